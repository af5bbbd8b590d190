// Comments. Each sits on its scope, and keeps its text in a story of its own.
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

Nodo& Comenta(const Rango& rango, const std::string& texto) {
    Nodo& comentario = Ancla(rango, "Comment");
    Sustituye(TextoPropioDe(comentario), texto);
    return comentario;
}

}  // namespace

void DefineComentarios(Modelo& modelo) {
    // Added through the Selection without its text, a comment takes the insertion point, so that
    // what is typed next fills it.
    DefineColeccion(modelo, "Comments", "Comment")
        .Metodo("Add", {"Range", "Text"}, [](Nodo& comentarios, const Llamada& llamada) {
            Nodo& comentario = Comenta(RangoDe(llamada["Range"]), llamada.O("Text", ""));
            if (EsSeleccion(comentarios.Padre()) && !llamada.Tiene("Text")) AbreNota(comentario);
            return comentario.Ref();
        });
    DefineAncla(modelo, "Comment", Agarre::Objeto)
        .Hijo("_historia", "Historia")
        .Calculada("Range", [](Nodo& comentario) { return NuevoRange(TextoPropioDe(comentario)); })
        .Calculada("Scope", [](Nodo& comentario) { return NuevoRange(LugarDe(comentario)); })
        .Orden("Delete", {}, [](Nodo& comentario, const Llamada&) { comentario.Retira(); })
        .Orden("Edit", {}, [](Nodo& comentario, const Llamada&) { AbreNota(comentario); });
    modelo["Range"].Describe(
        "comentario", [](Nodo& range, const Dato& texto) { Comenta(RangoDe(range), texto.valor); });
}

}  // namespace velmora::office::word
