// How a sheet is seen, on screen and on paper: the window's panes, visible cells and page setup.
#include <set>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// In reading order: without a vertical split, the second is the lower one.
void RehazPaneles(Nodo& ventana) {
    Nodo& paneles = ventana.Hijo("Panes");
    paneles.elementos.clear();
    const int filas = ventana["SplitRow"];
    const auto agregaFranja = [&](int primeraFila) {
        paneles.Agrega()["ScrollRow"] = primeraFila;
        if (ventana["SplitColumn"] > 0) paneles.Agrega()["ScrollRow"] = primeraFila;
    };
    agregaFranja(1);
    if (filas > 0) agregaFranja(filas + 1);
}

// Each sheet keeps its own view: Normal, Page Break Preview or Page Layout.
Valor Vista(Nodo& ventana) {
    const Valor vista = HojaActiva(LibroDe(ventana))["_vista"];
    return vista.Es<Vacio>() ? Valor(xlNormalView) : vista;
}

void PonVista(Nodo& ventana, const Valor& vista) {
    Nodo& hoja = HojaActiva(LibroDe(ventana));
    if (!EsHojaDeCalculo(hoja) || vista < xlNormalView || vista > xlPageLayoutView) {
        throw ErrorAlAsignar("View", "Window");
    }
    hoja["_vista"] = vista.Entero();
}

void DefineVentana(Modelo& modelo) {
    Clase& clase = modelo["Window"];
    clase
        .Propiedades(
            {{"Zoom", 100.0}, {"DisplayFormulas", false}, {"SplitRow", 0}, {"SplitColumn", 0}})
        .Hijo("Panes", "Panes")
        .Calculada("Split", [](Nodo& v) { return v["SplitRow"] > 0 || v["SplitColumn"] > 0; })
        .Calculada("View", Vista, PonVista);
    for (const std::string eje : {"SplitRow", "SplitColumn"}) {
        clase.Calculada(
            eje, [eje](Nodo& ventana) { return ventana[eje]; },
            [eje](Nodo& ventana, const Valor& lineas) {
                ventana.Guarda(eje, lineas);
                RehazPaneles(ventana);
            });
    }
    modelo["Panes"].ColeccionDe("Pane");
    modelo["Pane"].Propiedades({{"ScrollRow", 1}});
}

// What is left of the areas without their hidden rows, or without their hidden columns.
Areas SinOcultas(const Areas& areas, const Nodos& lineas, int Lugar::*eje) {
    Areas visibles;
    for (Area resto : areas) {
        for (const auto& linea : lineas) {
            const int numero = LugarDe(*linea).*eje;
            if (!(*linea)["Hidden"] || numero < resto.inicio.*eje || numero > resto.fin.*eje) {
                continue;
            }
            Area anterior = resto;
            anterior.fin.*eje = numero - 1;
            if (numero > resto.inicio.*eje) visibles.push_back(anterior);
            resto.inicio.*eje = numero + 1;
        }
        if (resto.inicio.*eje <= resto.fin.*eje) visibles.push_back(resto);
    }
    return visibles;
}

// Only the visible ones. Error 1004 if there are none.
Valor CeldasEspeciales(Nodo& rango, const Llamada& llamada) {
    if (llamada["Type"] != xlCellTypeVisible) throw ErrorEnMetodo("SpecialCells", "Range");
    Nodo& hoja = HojaDe(rango);
    const Areas filas = SinOcultas(AreasDe(rango), hoja.Hijo("_filas").elementos, &Lugar::fila);
    return Rango(hoja, SinOcultas(filas, hoja.Hijo("_columnas").elementos, &Lugar::columna))->Ref();
}

// The print area is the sheet's name Print_Area.
constexpr char kAreaDeImpresion[] = "Print_Area";

Valor AreaDeImpresion(Nodo& pagina) {
    Nodo& hoja = HojaDe(pagina);
    Nodo* nombre = NombreDeHoja(hoja, kAreaDeImpresion);
    return nombre ? Quita(Quita((*nombre)["RefersTo"], "="), PrefijoDeHoja(hoja)) : "";
}

void PonAreaDeImpresion(Nodo& pagina, const Valor& direccion) {
    Nodo& hoja = HojaDe(pagina);
    if (direccion == "") {
        if (Nodo* nombre = NombreDeHoja(hoja, kAreaDeImpresion)) nombre->Retira();
        return;
    }
    const std::string prefijo = PrefijoDeHoja(hoja);
    const Nombres areas = Divide(hoja.Ref()("Range", direccion)("Address"), ",");
    DefineEnHoja(hoja, kAreaDeImpresion, "=" + prefijo + Une(areas, "," + prefijo));
}

// The manual breaks, and the automatic ones that the rows between them need.
Valor CuentaSaltos(Nodo& saltos) {
    constexpr int kFilasPorPagina = 43;  // Of 15 points, on letter paper with inch margins.
    std::set<int> cortes = {AreaUsada(HojaDe(saltos)).fin.fila + 1};
    for (const auto& salto : saltos.elementos) cortes.insert((*salto)["_fila"].Entero());
    int paginas = 0;
    int inicio = 1;
    for (const int corte : cortes) {
        paginas += (corte - inicio + kFilasPorPagina - 1) / kFilasPorPagina;
        inicio = corte;
    }
    return paginas - 1;
}

void AgregaSalto(Nodo& saltos, const Llamada& llamada) {
    saltos.Agrega()["_fila"] = llamada["Before"]("Row");
}

}  // namespace

void DefineVistas(Modelo& modelo) {
    DefineVentana(modelo);
    modelo["Range"].Metodo("SpecialCells", {"Type", "Value"}, CeldasEspeciales);

    modelo["Worksheet"].Hijo("PageSetup", "PageSetup").Hijo("HPageBreaks", "HPageBreaks");
    modelo["HPageBreaks"]
        .ColeccionDe("HPageBreak")
        .Calculada("Count", CuentaSaltos)
        .Orden("Add", {"Before"}, AgregaSalto);
    modelo["HPageBreak"].Orden("Delete", {}, Retira);
    modelo["PageSetup"]
        .Propiedades({{"LeftHeader", ""}, {"CenterHeader", ""}, {"RightHeader", ""}})
        .Calculada("PrintArea", AreaDeImpresion, PonAreaDeImpresion);
}

}  // namespace velmora::office::excel
