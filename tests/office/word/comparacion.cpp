// Comparing or combining two versions: the revised text, with a revision on each paragraph that
// the original lacks.
#include <set>

#include "platform/formato.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/documentos.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// Without a Destination the result goes to a new document. The count sits on the application and
// both verbs share it, so a comparison named "Comparar resultado 1" is followed by "Combinar
// resultado 2".
Nodo& DestinoDe(Nodo& app, const Llamada& llamada, const std::string& verbo) {
    const int destino = llamada.O("Destination", wdCompareDestinationNew);
    if (destino == wdCompareDestinationOriginal) return NodoDe(llamada["OriginalDocument"]);
    if (destino == wdCompareDestinationRevised) return NodoDe(llamada["RevisedDocument"]);
    app["_resultados"] = app["_resultados"].Entero() + 1;
    return NuevoDocumento(app, Formato("{} resultado {}", verbo, app["_resultados"]));
}

Funcion Compara(const std::string& verbo) {
    return [verbo](Nodo& app, const Llamada& llamada) {
        // The texts are gathered before the destination is filled, because the destination may be
        // the original itself. Being a set, it ignores place and repetition: a paragraph that only
        // moved gets no revision, while one with a single changed letter is marked whole.
        std::set<std::string> originales;
        for (const Valor& parrafo : llamada["OriginalDocument"]("Paragraphs").Elementos()) {
            originales.insert(TextoDe(RangoDe(parrafo)));
        }
        Nodo& revisado = NodoDe(llamada["RevisedDocument"]);
        Nodo& destino = DestinoDe(app, llamada, verbo);
        // When the result goes into the revised document, its styles and body are already there
        // and only the marking below is left to do.
        if (&destino != &revisado) {
            destino.Hijo("Styles").Restaura(revisado.Hijo("Styles").Serializa());
            CuerpoDe(destino).Restaura(CuerpoDe(revisado).Serializa());
        }
        for (const auto& parrafo : AnclasDe(CuerpoDe(destino), "Paragraph")) {
            const Rango lugar = LugarDe(*parrafo);
            if (!originales.contains(TextoDe(lugar))) Ancla(lugar, "Revision");
        }
        // A new document is active since its creation, but an existing one chosen as destination
        // has to be brought forward.
        Activa(destino);
        return destino.Ref();
    };
}

}  // namespace

void DefineComparacion(Modelo& modelo) {
    // What the dialog's switches choose to show changes nothing in the text that results.
    const Nombres comunes{"OriginalDocument",  "RevisedDocument",   "Destination",
                          "Granularity",       "CompareFormatting", "CompareCaseChanges",
                          "CompareWhitespace", "CompareTables",     "CompareHeaders",
                          "CompareFootnotes",  "CompareTextboxes",  "CompareFields",
                          "CompareComments",   "CompareMoves"};
    Nombres comparar = comunes;
    comparar.insert(comparar.end(), {"RevisedAuthor", "IgnoreAllComparisonWarnings"});
    Nombres combinar = comunes;
    combinar.insert(combinar.end(), {"OriginalAuthor", "RevisedAuthor", "FormatFrom"});
    modelo["Application"]
        .Metodo("CompareDocuments", comparar, Compara("Comparar"))
        .Metodo("MergeDocuments", combinar, Compara("Combinar"));
}

}  // namespace velmora::office::word
