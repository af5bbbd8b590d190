// A master document's subdocuments, without the section breaks that Word puts around each.
#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// Each heading of the first one's level starts a subdocument.
void CreaDesde(Nodo& subdocumentos, const Llamada& llamada) {
    const Valor vista = subdocumentos.Ancestro("Document").Ref()("ActiveWindow")("View")("Type");
    const Nodos parrafos = AnclasEn(RangoDe(llamada["Range"]), "Paragraph");
    const int nivel = NivelDeEsquema(*parrafos.front());
    if (vista != wdOutlineView || nivel == wdOutlineLevelBodyText) {
        throw NoDisponible();
    }
    std::vector<Rango> secciones;
    for (const auto& parrafo : parrafos) {
        if (NivelDeEsquema(*parrafo) == nivel) secciones.push_back(LugarDe(*parrafo));
        secciones.back().fin = LugarDe(*parrafo).fin;
    }
    for (const Rango& seccion : secciones) Ancla(seccion, "Subdocument");
}

// A collapsed subdocument shows only a link to its own file, which is not kept here.
void Contrae(Nodo&, const Valor& expandidos) {
    if (!expandidos.Logico()) throw NoDisponible();
}

}  // namespace

void DefineSubdocumentos(Modelo& modelo) {
    DefineAncla(modelo, "Subdocument", Agarre::Extension);
    DefineColeccion(modelo, "Subdocuments", "Subdocument", Alcance::Range, {"Document", "Range"})
        .Orden("AddFromRange", {"Range"}, CreaDesde)
        .Calculada(
            "Expanded", [](Nodo&) { return true; }, Contrae);
    modelo["Document"].Calculada("IsMasterDocument", [](Nodo& documento) {
        return !AnclasDe(CuerpoDe(documento), "Subdocument").empty();
    });
}

}  // namespace velmora::office::word
