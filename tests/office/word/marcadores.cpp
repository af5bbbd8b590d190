/*
 * Keeps bookmarks as "Bookmark" anchors in the text, found by name without regard to case. Both
 * Bookmarks.Add and the "marcador" of a described range end in AgregaMarcador, which removes a
 * namesake before it anchors the new one, so a name stays unique in the document. Listing the
 * collection goes through Visibles, which filters and sorts, while Exists searches the anchors
 * directly. The dialog's settings live in one "_marcadores" node under the document, shared by its
 * Bookmarks collections.
 */
#include "tests/office/word/marcadores.h"

#include <algorithm>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

bool EsNombreValido(const std::string& nombre) {
    // The test for empty comes first because nombre[0] is read right after it. A leading digit is
    // refused, but a leading "_" is accepted and makes the bookmark hidden.
    return !nombre.empty() && (nombre[0] < '0' || nombre[0] > '9') &&
           std::ranges::all_of(ACaracteres(nombre),
                               [](char32_t letra) { return letra == '_' || EsDePalabra(letra); });
}

Valor Agrega(Nodo& marcadores, const Llamada& llamada) {
    if (!EsNombreValido(llamada["Name"])) throw Error(5828, "Nombre de marcador incorrecto.");
    return AgregaMarcador(RangoPedido(marcadores, llamada), llamada["Name"]).Ref();
}

Nodo& OpcionesDeMarcadores(Nodo& nodo) { return nodo.Ancestro("Document").Hijo("_marcadores"); }

// In alphabetical order, and without the hidden ones unless ShowHidden asks for them.
Listado Visibles(const Listado& todos) {
    // The listing is captured by value, since the function returned here is called after Visibles
    // has ended.
    return [todos](Nodo& coleccion) {
        // The same uppercase key serves the filter and the sort, so "beta" comes after "Alfa"
        // whatever their case.
        const auto nombre = [](const auto& marcador) { return Mayusculas((*marcador)["Name"]); };
        Nodos marcadores = todos(coleccion);
        // This hides names from the listing only: Exists and Add still find "_x" through
        // BuscaMarcador.
        if (!OpcionesDeMarcadores(coleccion)["ShowHidden"].Logico()) {
            std::erase_if(marcadores, [&](const auto& m) { return nombre(m).starts_with('_'); });
        }
        std::ranges::sort(marcadores, {}, nombre);
        return marcadores;
    };
}

}  // namespace

Nodo* BuscaMarcador(Nodo& nodo, const std::string& nombre) {
    for (const auto& marcador : AnclasDe(CuerpoDe(nodo), "Bookmark")) {
        if (IgualesSinCaja((*marcador)["Name"], nombre)) return marcador.get();
    }
    return nullptr;
}

Nodo& AgregaMarcador(const Rango& rango, const std::string& nombre) {
    // The search runs over the whole document of the range's story, so a namesake elsewhere goes
    // too: adding "uno" removes "Uno".
    if (Nodo* anterior = BuscaMarcador(*rango.historia, nombre)) anterior->Retira();
    Nodo& marcador = Ancla(rango, "Bookmark");
    marcador["Name"] = nombre;
    return marcador;
}

void DefineMarcadores(Modelo& modelo) {
    DefineAncla(modelo, "Bookmark", Agarre::Extension)
        .Constantes({{"Name", ""}})
        .Predeterminado("Name")
        .Calculada("Start", [](Nodo& marcador) { return LugarDe(marcador).inicio; })
        .Orden("Delete", {}, [](Nodo& marcador, const Llamada&) { marcador.Retira(); });
    Clase& marcadores = DefineColeccion(modelo, "Bookmarks", "Bookmark", Alcance::RangeYSelect);
    // Visibles wraps the listing that DefineColeccion has already set in elementos, so this has to
    // come after it.
    marcadores.ColeccionDe("Bookmark", ElementoInexistente(), Visibles(marcadores.elementos))
        .Delega({"DefaultSorting", "ShowHidden"},
                [](Nodo& coleccion) { return OpcionesDeMarcadores(coleccion).Ref(); })
        .Metodo("Add", {"Name", "Range"}, Agrega)
        .Metodo("Exists", {"Name"}, [](Nodo& coleccion, const Llamada& llamada) {
            return BuscaMarcador(coleccion, llamada["Name"]) != nullptr;
        });
    // What the Bookmark dialog shows, kept for the document.
    modelo["Document"].Hijo("_marcadores", "Opciones de marcadores");
    modelo["Opciones de marcadores"].Propiedades(
        {{"DefaultSorting", wdSortByName}, {"ShowHidden", false}});
    modelo["Range"].Describe("marcador", [](Nodo& range, const Dato& nombre) {
        AgregaMarcador(RangoDe(range), nombre.valor);
    });
}

}  // namespace velmora::office::word
