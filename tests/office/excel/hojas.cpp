// The sheets of a workbook, and which of them is active.
#include <algorithm>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

constexpr int kLargoMaximoDeNombre = 31;

bool EsVisible(Nodo& hoja) { return hoja["Visible"] == xlSheetVisible; }

Nodos HojasDeCalculo(Nodo& nodo) {
    return Escoge(LibroDe(nodo).Hijo("Sheets").elementos, EsHojaDeCalculo);
}

Valor InsertaHoja(Nodo& hojas, const Llamada& llamada) {
    Nodo& libro = LibroDe(hojas);
    Nodo& hoja = AgregaHoja(libro, PosicionPedida(llamada).value_or(HojaActiva(libro).Indice()));
    ActivaHoja(hoja);
    return hoja.Ref();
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

void SeleccionaHoja(Nodo& hoja, const Llamada&) {
    if (!EsVisible(hoja) || &LibroDe(hoja) != &LibroActivo(hoja)) {
        throw ErrorEnMetodo("Select", "Worksheet");
    }
    ActivaHoja(hoja);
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

void ActivaHoja(Nodo& hoja) {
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

    modelo["Sheets"].ColeccionDe("Worksheet").Metodo("Add", {"Before", "After"}, InsertaHoja);
    modelo["Worksheets"]
        .ColeccionDe("Worksheet", Error(kIndiceFueraDeIntervalo), HojasDeCalculo)
        .Metodo("Add", {"Before", "After"}, InsertaHoja);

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
    modelo["Tab"].Propiedades({{"ColorIndex", xlColorIndexNone}});
}

}  // namespace velmora::office::excel
