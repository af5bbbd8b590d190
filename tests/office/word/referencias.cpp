// Footnotes, endnotes and tables of contents. Their options hold for the whole document.
#include "platform/formato.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/campos.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

// `clase` is "Footnote" or "Endnote".
void DefineNotas(Modelo& modelo, const std::string& clase, int lugar, int numeracion) {
    const std::string opciones = clase + "Options";
    const auto delDocumento = [opciones](Nodo& nodo) {
        return Valor(nodo.Ancestro("Document").Hijo("_" + opciones).Ref());
    };
    modelo[opciones].Propiedades({{"Location", lugar}, {"NumberStyle", numeracion}});
    modelo["Document"].Hijo("_" + opciones, opciones);
    for (const char* dueno : kClasesDeRango) modelo[dueno].Calculada(opciones, delDocumento);

    DefineColeccion(modelo, clase + "s", clase)
        .Delega({"Location", "NumberStyle"}, delDocumento)
        .Metodo("Add", {"Range", "Reference", "Text"}, [clase](Nodo&, const Llamada& llamada) {
            const Rango rango = RangoDe(llamada["Range"]);
            Nodo& nota = Ancla(Edita(rango.En(rango.fin), kMarcaDeNota), clase);
            Sustituye(TextoPropioDe(nota), llamada.O("Text", ""));
            return nota.Ref();
        });
    DefineAncla(modelo, clase, Agarre::Objeto)
        .Hijo("_historia", "Historia")
        .Calculada("Range", [](Nodo& nota) { return NuevoRange(TextoPropioDe(nota)); });
}

// Each entry takes the style of its heading's level.
Valor AgregaIndice(Nodo& indices, const Llamada& llamada) {
    constexpr int kNiveles = 3;
    std::string entradas;
    std::vector<int> niveles;
    for (const auto& parrafo : AnclasDe(CuerpoDe(indices), "Paragraph")) {
        if (NivelDeEsquema(*parrafo) > kNiveles) continue;
        const Rango titulo = LugarDe(*parrafo).SinMarca();
        entradas += Formato("{}\t{}\r", TextoDe(titulo), PaginaEn(titulo));
        niveles.push_back(NivelDeEsquema(*parrafo));
    }
    if (entradas.empty()) entradas = "No se encontraron elementos de tabla de contenido.";
    Nodo& campo = InsertaCampo(RangoDe(llamada["Range"]), wdFieldTOC, R"(TOC \o "1-3")", entradas);
    const Nodos parrafos = AnclasEn(LugarDe(campo), "Paragraph");
    for (size_t i = 0; i < niveles.size(); ++i) {
        parrafos[i]->Ref().Pon("Style", Formato("TDC {}", niveles[i]));
    }
    return Ancla(LugarDe(campo), "TableOfContents").Ref();
}

void DefineIndices(Modelo& modelo) {
    modelo["Document"].Hijo("_indices", "Formato de índices");
    modelo["Formato de índices"].Propiedades({{"Format", wdTOCTemplate}});
    DefineAncla(modelo, "TableOfContents", Agarre::Objeto);
    DefineColeccion(modelo, "TablesOfContents", "TableOfContents", Alcance::Range, {"Document"})
        .Delega({"Format"},
                [](Nodo& indices) { return indices.Ancestro("Document").Hijo("_indices").Ref(); })
        .Metodo("Add", {"Range"}, AgregaIndice);
}

}  // namespace

void DefineReferencias(Modelo& modelo) {
    DefineNotas(modelo, "Footnote", wdBottomOfPage, wdNoteNumberStyleArabic);
    DefineNotas(modelo, "Endnote", wdEndOfDocument, wdNoteNumberStyleLowercaseRoman);
    DefineIndices(modelo);
}

}  // namespace velmora::office::word
