// XML elements tagged in the text.
#include <algorithm>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// Common to the Add method and to the scenario's "etiqueta", so both anchor and name an element in
// the same way.
Nodo& Etiqueta(const Rango& rango, const std::string& nombre) {
    Nodo& elemento = Ancla(rango, "XMLNode");
    elemento["BaseName"] = nombre;
    return elemento;
}

Valor Agrega(Nodo& elementos, const Llamada& llamada) {
    return Etiqueta(RangoPedido(elementos, llamada), llamada["Name"]).Ref();
}

// In the order of their opening tags: an element comes before those that it holds.
Listado PorApertura(const Listado& todos) {
    // The lambda holds its own copy of the listing function, since it outlives this call.
    return [todos](Nodo& coleccion) {
        Nodos elementos = todos(coleccion);
        std::ranges::sort(elementos, {}, [](const auto& elemento) {
            const Rango lugar = LugarDe(*elemento);
            // The negated end puts the longer first when two start together: 0 to 10 gives (0,
            // -10) and sorts before 0 to 4, which gives (0, -4).
            return std::pair(lugar.inicio, -lugar.fin);
        });
        return elementos;
    };
}

}  // namespace

void DefineEtiquetas(Modelo& modelo) {
    DefineAncla(modelo, "XMLNode", Agarre::Objeto)
        .Constantes({{"BaseName", ""}})
        .Calculada("Text", [](Nodo& elemento) { return TextoDe(LugarDe(elemento)); });
    Clase& elementos = DefineColeccion(modelo, "XMLNodes", "XMLNode");
    // Wraps the listing function that DefineColeccion has just set, so it must come after that
    // call.
    elementos.ColeccionDe("XMLNode", ElementoInexistente(), PorApertura(elementos.elementos))
        .Metodo("Add", {"Name", "Namespace", "Range"}, Agrega);
    modelo["View"].Propiedades({{"ShowXMLMarkup", -1}});
    modelo["Range"].Describe("etiqueta", [](Nodo& range, const Dato& nombre) {
        Etiqueta(RangoDe(range), nombre.valor);
    });
}

}  // namespace velmora::office::word
