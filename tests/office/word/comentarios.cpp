// Comments. Each sits on its scope, and keeps its text in a story of its own.
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

Nodo& Comenta(const Rango& rango, const std::string& texto) {
    Nodo& comentario = Ancla(rango, "Comment");
    Sustituye(TextoPropioDe(comentario), texto);
    return comentario;
}

}  // namespace

void DefineComentarios(Modelo& modelo) {
    DefineColeccion(modelo, "Comments", "Comment")
        .Metodo("Add", {"Range", "Text"}, [](Nodo&, const Llamada& llamada) {
            return Comenta(RangoDe(llamada["Range"]), llamada.O("Text", "")).Ref();
        });
    DefineAncla(modelo, "Comment", Agarre::Objeto)
        .Hijo("_historia", "Historia")
        .Calculada("Range", [](Nodo& comentario) { return NuevoRange(TextoPropioDe(comentario)); })
        .Calculada("Scope", [](Nodo& comentario) { return NuevoRange(LugarDe(comentario)); })
        .Orden("Delete", {}, [](Nodo& comentario, const Llamada&) { comentario.Retira(); });
    modelo["Range"].Describe(
        "comentario", [](Nodo& range, const Dato& texto) { Comenta(RangoDe(range), texto.valor); });
}

}  // namespace velmora::office::word
