// Copying and moving sheets, one or several, within a workbook or to another.
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// Counts from 2 and adds to the full name given: "Hoja1" becomes "Hoja1 (2)" and then "Hoja1 (3)",
// while a copy of "Hoja1 (2)" becomes "Hoja1 (2) (2)".
std::string NombreLibre(Nodo& hojas, const std::string& nombre) {
    std::string libre = nombre;
    for (int n = 2; BuscaPorNombre(hojas, libre); ++n) libre = Formato("{} ({})", nombre, n);
    return libre;
}

enum class Original { SeQueda, SeVa };

// Without Before or After, the sheets go to a workbook of their own.
void Traslada(const Nodos& hojas, const Llamada& llamada, Original original) {
    // Before wins if both are given.
    const Valor vecina = llamada.O("Before", llamada.O("After", {}));
    Nodo& destino = vecina.Es<Objeto>()
                        ? NodoDe(vecina).Padre()
                        : NodoDe(hojas.front()->App().Ref()("Workbooks")("Add")).Hijo("Sheets");
    // Empties the new workbook of the sheets it was created with, so that it holds only those that
    // arrive.
    if (!vecina.Es<Objeto>()) destino.elementos.clear();

    int posicion = PosicionPedida(llamada).value_or(1);
    for (const auto& hoja : hojas) {
        const auto copia = hoja->Clona();
        if (original == Original::SeVa) {
            // Taking away a sheet that stood before the target moves the target back one. With A,
            // B and C, moving A before C asks for position 3, which becomes 2 and gives B, A, C.
            // It must run before Retira, while the sheet still has its place.
            if (&hoja->Padre() == &destino && hoja->Indice() < posicion) --posicion;
            hoja->Retira();
        }
        (*copia)["Name"] = NombreLibre(destino, (*copia)["Name"]);
        ActivaHoja(destino.Inserta(copia, posicion++));
    }
}

void DefineTraslado(Modelo& modelo, const std::string& metodo, Original original) {
    const Nombres lugar = {"Before", "After"};
    modelo["Worksheet"].Orden(metodo, lugar, [=](Nodo& hoja, const Llamada& llamada) {
        Traslada({hoja.shared_from_this()}, llamada, original);
    });
    modelo["Sheets"].Orden(metodo, lugar, [=](Nodo& hojas, const Llamada& llamada) {
        // A copy of the list, since moving takes sheets out of the collection during the loop.
        Traslada(Nodos(hojas.elementos), llamada, original);
    });
}

// An array of names or positions gives a collection of just those sheets.
Funcion UnaOVarias(const Funcion& una) {
    return [una](Nodo& hojas, const Llamada& llamada) -> Valor {
        if (!llamada["Index"].Es<Matriz>()) return una(hojas, llamada);
        const auto varias = LibroDe(hojas).Vista("Sheets");
        for (const Valor& indice : llamada["Index"].Elementos()) {
            varias->elementos.push_back(NodoDe(hojas.Lee("Item", {indice})).shared_from_this());
        }
        return varias->Ref();
    };
}

}  // namespace

void DefineCopiaDeHojas(Modelo& modelo) {
    for (const char* coleccion : {"Sheets", "Worksheets"}) {
        Clase& hojas = modelo[coleccion];
        // Wraps the Item already defined and then replaces it, so the collections must have theirs
        // before this runs; `at` throws otherwise.
        hojas.Metodo("Item", {"Index"}, UnaOVarias(hojas.miembros.at("Item").lee));
    }
    DefineTraslado(modelo, "Copy", Original::SeQueda);
    DefineTraslado(modelo, "Move", Original::SeVa);
}

}  // namespace velmora::office::excel
