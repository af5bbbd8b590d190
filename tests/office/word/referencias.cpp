// Footnotes, endnotes and tables of contents. Their options hold for the whole document.
#include "platform/formato.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/campos.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

// The mark is a number, or the text that "Marca personal" gives it.
std::string MarcaDeNota(const Llamada& llamada) {
    // Leaving out Reference and passing an empty one end alike, in kMarcaDeNota, so that the
    // anchor made by Add does not fall on an empty range.
    if (!llamada.Tiene("Reference")) return kMarcaDeNota;
    const Valor& marca = llamada["Reference"];
    if (!marca.Es<std::string>()) throw NoDisponible();  // A symbol, which is not kept here.
    return marca.Texto().empty() ? kMarcaDeNota : marca.Texto();
}

// `clase` is "Footnote" or "Endnote". Added through the Selection without its text, a note takes
// the insertion point, so that what is typed next fills it.
void DefineNotas(Modelo& modelo, const std::string& clase, int lugar, int numeracion) {
    const std::string opciones = clase + "Options";
    // Captured by value, because the model keeps this function after DefineNotas has returned. It
    // climbs to the Document, so a Range, the Selection and the notes collection all reach one
    // object: a StartingNumber set through one is read through the others.
    const auto delDocumento = [opciones](Nodo& nodo) {
        return Valor(nodo.Ancestro("Document").Hijo("_" + opciones).Ref());
    };
    modelo[opciones].Propiedades({{"Location", lugar},
                                  {"NumberStyle", numeracion},
                                  {"NumberingRule", wdRestartContinuous},
                                  {"StartingNumber", 1}});
    modelo["Document"].Hijo("_" + opciones, opciones);
    for (const char* dueno : kClasesDeRango) modelo[dueno].Calculada(opciones, delDocumento);

    DefineColeccion(modelo, clase + "s", clase)
        .Delega({"Location", "NumberStyle", "NumberingRule", "StartingNumber"}, delDocumento)
        .Metodo("Add", {"Range", "Reference", "Text"},
                [clase](Nodo& notas, const Llamada& llamada) {
                    const Rango rango = RangoDe(llamada["Range"]);
                    // The mark goes in at the end of the given range, whose text stays. Edita lets
                    // this insertion be tracked; the note's own text, below, is written with plain
                    // Sustituye.
                    const Rango marca = Edita(rango.En(rango.fin), MarcaDeNota(llamada));
                    Nodo& nota = Ancla(marca, clase);
                    Sustituye(TextoPropioDe(nota), llamada.O("Text", ""));
                    // Padre() is the owner through which the script reached the collection. From a
                    // Document or a Range, or with a Text given, the cursor is not moved here.
                    if (EsSeleccion(notas.Padre()) && !llamada.Tiene("Text")) {
                        PonCursor(marca.En(marca.fin));
                        AbreNota(nota);
                    }
                    return nota.Ref();
                });
    DefineAncla(modelo, clase, Agarre::Objeto)
        .Hijo("_historia", "Historia")
        .Calculada("Range", [](Nodo& nota) { return NuevoRange(TextoPropioDe(nota)); });
}

// What the "Tabla de contenido" dialog chose, with Word's defaults.
struct Indice {
    // Throws on a bad argument, so it has to be built before the document is touched. Levels count
    // if either flag is on: as each defaults to True, both must be passed as False to switch
    // porNiveles off.
    explicit Indice(const Llamada& llamada)
        : superior(llamada.O("UpperHeadingLevel", 1)),
          inferior(llamada.O("LowerHeadingLevel", 9)),
          porNiveles(llamada.O("UseHeadingStyles", true).Logico() ||
                     llamada.O("UseOutlineLevels", true).Logico()),
          conPaginas(llamada.O("IncludePageNumbers", true)) {
        // Styles of one's own, as "Opciones" lists them, are not kept here.
        if (llamada.O("AddedStyles", "").Texto() != "") throw NoDisponible();
        // Levels 2 to 2 are accepted and list a single level; 3 to 2, 0 to 3 and 1 to 10 throw.
        if (superior < 1 || inferior > 9 || superior > inferior) throw ValorFueraDeIntervalo();
    }

    // Word numbers body text as outline level 10, so the limit of 9 keeps ordinary paragraphs out.
    bool Incluye(int nivel) const { return porNiveles && nivel >= superior && nivel <= inferior; }

    std::string Codigo(const Llamada& llamada) const {
        std::string codigo = "TOC";
        if (porNiveles) codigo += Formato(R"( \o "{}-{}")", superior, inferior);
        if (llamada.O("UseHyperlinks", true).Logico()) codigo += R"( \h)";
        if (llamada.O("HidePageNumbersInWeb", true).Logico()) codigo += R"( \z)";
        if (!conPaginas) codigo += R"( \n)";
        if (llamada.O("UseOutlineLevels", true).Logico()) codigo += R"( \u)";
        return codigo;
    }

    int superior;
    int inferior;
    bool porNiveles;
    bool conPaginas;
};

// Each entry takes the style of its heading's level.
Valor AgregaIndice(Nodo& indices, const Llamada& llamada) {
    const Indice indice(llamada);
    std::string entradas;
    std::vector<int> niveles;
    // Headings are gathered before the field goes in: the index cannot list its own entries, and
    // each page number is the one the heading has at that moment.
    for (const auto& parrafo : AnclasDe(CuerpoDe(indices), "Paragraph")) {
        if (!indice.Incluye(NivelDeEsquema(*parrafo))) continue;
        const Rango titulo = LugarDe(*parrafo).SinMarca();
        // SinMarca drops the heading's paragraph mark, because the entry ends with its own. A
        // heading Objetivos on page 3 becomes Objetivos, a tab, 3 and one paragraph mark.
        entradas += indice.conPaginas ? Formato("{}\t{}\r", TextoDe(titulo), PaginaEn(titulo))
                                      : TextoDe(titulo) + "\r";
        niveles.push_back(NivelDeEsquema(*parrafo));
    }
    // niveles is empty in this case too, so the loop below gives the message no entry style.
    if (entradas.empty()) entradas = "No se encontraron elementos de tabla de contenido.";
    Nodo& campo =
        InsertaCampo(RangoDe(llamada["Range"]), wdFieldTOC, indice.Codigo(llamada), entradas);
    // Relies on the field's paragraphs coming in the order of the entries, so that niveles[i]
    // belongs to parrafos[i]. A heading of level 2 gets the style TDC 2.
    const Nodos parrafos = AnclasEn(LugarDe(campo), "Paragraph");
    for (size_t i = 0; i < niveles.size(); ++i) {
        parrafos[i]->Ref().Pon("Style", Formato("TDC {}", niveles[i]));
    }
    Nodo& tabla = Ancla(LugarDe(campo), "TableOfContents");
    for (const char* opcion : {"UseHeadingStyles", "UseFields", "RightAlignPageNumbers",
                               "IncludePageNumbers", "UseHyperlinks", "HidePageNumbersInWeb"}) {
        // Just what the call passed is stored; the defaults in DefineIndices answer for the rest.
        // They must agree with those that Indice and Codigo assume: UseHyperlinks, for one, is
        // True in both places.
        if (llamada.Tiene(opcion)) tabla.Guarda(opcion, llamada[opcion]);
    }
    tabla.Guarda("UpperHeadingLevel", indice.superior);
    tabla.Guarda("LowerHeadingLevel", indice.inferior);
    if (llamada.Tiene("TableID")) tabla.Guarda("TableID", llamada["TableID"]);
    return tabla.Ref();
}

void DefineIndices(Modelo& modelo) {
    // Format belongs to the collection and not to a table, so it is kept once in the document,
    // where the Delega below finds it.
    modelo["Document"].Hijo("_indices", "Formato de índices");
    modelo["Formato de índices"].Propiedades({{"Format", wdTOCTemplate}});
    DefineAncla(modelo, "TableOfContents", Agarre::Objeto)
        .Propiedades({{"UseHeadingStyles", true},
                      {"UseFields", false},
                      {"UpperHeadingLevel", 1},
                      {"LowerHeadingLevel", 9},
                      {"RightAlignPageNumbers", true},
                      {"IncludePageNumbers", true},
                      {"UseHyperlinks", true},
                      {"HidePageNumbersInWeb", true},
                      {"TableID", ""},
                      {"TabLeader", wdTabLeaderDots}})
        .Orden("Delete", {}, [](Nodo& tabla, const Llamada&) { Edita(LugarDe(tabla), ""); });
    DefineColeccion(modelo, "TablesOfContents", "TableOfContents", Alcance::Range, {"Document"})
        .Delega({"Format"},
                [](Nodo& indices) { return indices.Ancestro("Document").Hijo("_indices").Ref(); })
        .Metodo("Add",
                {"Range", "UseHeadingStyles", "UpperHeadingLevel", "LowerHeadingLevel", "UseFields",
                 "TableID", "RightAlignPageNumbers", "IncludePageNumbers", "AddedStyles",
                 "UseHyperlinks", "HidePageNumbersInWeb", "UseOutlineLevels"},
                AgregaIndice);
}

}  // namespace

void DefineReferencias(Modelo& modelo) {
    DefineNotas(modelo, "Footnote", wdBottomOfPage, wdNoteNumberStyleArabic);
    DefineNotas(modelo, "Endnote", wdEndOfDocument, wdNoteNumberStyleLowercaseRoman);
    DefineIndices(modelo);
}

}  // namespace velmora::office::word
