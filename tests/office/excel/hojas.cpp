// The sheets of a workbook, and which of them is active.
#include <algorithm>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/colores.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

constexpr int kLargoMaximoDeNombre = 31;

bool EsVisible(Nodo& hoja) { return hoja["Visible"] == xlSheetVisible; }

Nodos HojasDeCalculo(Nodo& nodo) {
    return Escoge(LibroDe(nodo).Hijo("Sheets").elementos, EsHojaDeCalculo);
}

// Several sheets go in as one after another at the same place. A chart or macro sheet is not
// modelled.
Valor InsertaHoja(Nodo& hojas, const Llamada& llamada) {
    const int cuantas = llamada.O("Count", 1);
    if (cuantas < 1 || llamada.O("Type", xlWorksheet) != xlWorksheet) {
        throw Error(kErrorDeAplicacion);
    }
    Nodo& libro = LibroDe(hojas);
    const int posicion = PosicionPedida(llamada).value_or(HojaActiva(libro).Indice());
    Nodo* hoja = nullptr;
    for (int i = 0; i < cuantas; ++i) hoja = &AgregaHoja(libro, posicion);
    ActivaHoja(*hoja);
    return hoja->Ref();
}

void Renombra(Nodo& hoja, const Valor& valor) {
    const std::string nombre = valor;
    const Nodo* homonima = BuscaPorNombre(hoja.Padre(), nombre);
    if (nombre.empty() || Largo(nombre) > kLargoMaximoDeNombre ||
        nombre.find_first_of(R"(:\/?*[])") != std::string::npos ||
        (homonima && homonima != &hoja)) {
        throw Error(kErrorDeAplicacion, "Escribió un nombre no válido para una hoja o un gráfico.");
    }
    hoja["Name"] = nombre;
}

bool SePuedeSeleccionar(Nodo& hoja) {
    return EsVisible(hoja) && &LibroDe(hoja) == &LibroActivo(hoja);
}

void Desagrupa(Nodo& libro) {
    for (const auto& hoja : libro.Hijo("Sheets").elementos) hoja->Olvida("_agrupada");
}

void SeleccionaHoja(Nodo& hoja, const Llamada&) {
    if (!SePuedeSeleccionar(hoja)) throw ErrorEnMetodo("Select", "Worksheet");
    Desagrupa(LibroDe(hoja));
    ActivaHoja(hoja);
}

// The first sheet of the group becomes the active one. Replace:=False adds to the selection.
void AgrupaHojas(Nodo& hojas, const Llamada& llamada) {
    Nodos grupo;
    for (const Valor& hoja : hojas.Elementos()) grupo.push_back(NodoDe(hoja).shared_from_this());
    if (grupo.empty() ||
        !std::ranges::all_of(grupo, [](auto& h) { return SePuedeSeleccionar(*h); })) {
        throw ErrorEnMetodo("Select", "Sheets");
    }
    Nodo& libro = LibroDe(*grupo.front());
    if (llamada.O("Replace", true)) {
        Desagrupa(libro);
    } else {
        HojaActiva(libro)["_agrupada"] = true;
    }
    for (const auto& hoja : grupo) (*hoja)["_agrupada"] = true;
    ActivaHoja(*grupo.front());
}

// The active sheet and those grouped with it.
Valor HojasSeleccionadas(Nodo& ventana) {
    Nodo& libro = LibroDe(ventana);
    Nodo& activa = HojaActiva(libro);
    const auto seleccion = libro.Hijo("Sheets").Vista("Sheets");
    for (const auto& hoja : libro.Hijo("Sheets").elementos) {
        const bool agrupada = activa["_agrupada"] && (*hoja)["_agrupada"];
        if (agrupada || hoja.get() == &activa) seleccion->elementos.push_back(hoja);
    }
    return seleccion->Ref();
}

void EliminaHoja(Nodo& hoja, const Llamada&) {
    const auto queda = [&](const auto& otra) { return otra.get() != &hoja && EsVisible(*otra); };
    if (std::ranges::none_of(hoja.Padre().elementos, queda)) {
        throw Error(kErrorDeAplicacion, "Un libro debe contener al menos una hoja visible.");
    }
    hoja.Retira();
}

}  // namespace

Nodo& HojaActiva(Nodo& libro) {
    Nodo* activa = nullptr;
    for (const auto& hoja : libro.Hijo("Sheets").elementos) {
        if (EsVisible(*hoja) && (!activa || (*hoja)["_activa"])) activa = hoja.get();
    }
    if (!activa) throw Error(kErrorDeAplicacion);
    return *activa;
}

// Activating a sheet outside the group breaks it up.
void ActivaHoja(Nodo& hoja) {
    if (!hoja["_agrupada"]) Desagrupa(LibroDe(hoja));
    for (const auto& otra : hoja.Padre().elementos) (*otra)["_activa"] = otra.get() == &hoja;
    ActivaLibro(LibroDe(hoja));
}

Nodo& AgregaHoja(Nodo& libro, int posicion) {
    Nodo& hojas = libro.Hijo("Sheets");
    int numero = 1;
    while (BuscaPorNombre(hojas, Formato("Hoja{}", numero))) ++numero;
    Nodo& hoja = hojas.Agrega(posicion);
    hoja["Name"] = Formato("Hoja{}", numero);
    return hoja;
}

std::optional<int> PosicionPedida(const Llamada& llamada) {
    if (llamada.Tiene("Before")) return NodoDe(llamada["Before"]).Indice();
    if (llamada.Tiene("After")) return NodoDe(llamada["After"]).Indice() + 1;
    return std::nullopt;
}

void DefineHojas(Modelo& modelo) {
    const Lector hojaActiva = [](Nodo& libro) { return HojaActiva(libro).Ref(); };
    modelo["Application"].Calculada("ActiveSheet", DelLibroActivo(hojaActiva));
    modelo["Workbook"]
        .Hijo("Sheets", "Sheets")
        .Hijo("Worksheets", "Worksheets")
        .Calculada("ActiveSheet", hojaActiva);

    modelo["Sheets"].ColeccionDe("Worksheet");
    modelo["Worksheets"].ColeccionDe("Worksheet", Error(kIndiceFueraDeIntervalo), HojasDeCalculo);
    for (const char* coleccion : {"Sheets", "Worksheets"}) {
        modelo[coleccion]
            .Metodo("Add", {"Before", "After", "Count", "Type"}, InsertaHoja)
            .Orden("Select", {"Replace"}, AgrupaHojas);
    }
    modelo["Window"].Calculada("SelectedSheets", HojasSeleccionadas);

    modelo["Worksheet"]
        .Propiedades({{"Name", ""}, {"Visible", xlSheetVisible}})
        .Constantes({{"ProtectContents", false}})
        .Hijo("Tab", "Tab")
        .Calculada(
            "Name", [](Nodo& hoja) { return hoja["Name"]; }, Renombra)
        .Calculada("Index", [](Nodo& hoja) { return hoja.Indice(); })
        .Orden("Delete", {}, EliminaHoja)
        .Orden("Select", {"Replace"}, SeleccionaHoja)
        .Orden("Activate", {}, [](Nodo& hoja, const Llamada&) { ActivaHoja(hoja); });
    // A tab without colour reads Color as False.
    DefineColor(modelo["Tab"], {"Color", "ColorIndex", "TintAndShade", false, xlColorIndexNone});
}

}  // namespace velmora::office::excel
