/*
 * Copies parts of a Word document into standard containers, so that readings taken at different
 * times can be compared without the document. Tables become rows of strings, a style becomes three
 * maps of property readings, and the document's information a map of texts. A comparison means
 * something only when both sides went through the same function here. Nothing in the document is
 * changed.
 */
#include "word/instantaneas.h"

#include "word/constantes.h"

namespace velmora::word {
namespace {

Lecturas Lee(const Objeto& objeto, std::initializer_list<const char*> propiedades) {
    Lecturas lecturas;
    for (const char* propiedad : propiedades) lecturas[propiedad] = objeto(propiedad).Escalar();
    return lecturas;
}

}  // namespace

Tabla LeeTabla(const Objeto& tabla) {
    const int filas = tabla("Rows")("Count");
    const int columnas = tabla("Columns")("Count");
    Tabla textos(filas);
    // Word counts rows and cells from 1 and the vectors count from 0: row 1, column 2 lands in
    // textos[0][1]. Merged cells can make Word raise an error here, which is left to the caller;
    // TablaIgualA catches it.
    for (int f = 1; f <= filas; ++f) {
        const Objeto fila = tabla("Rows", f);
        for (int c = 1; c <= columnas; ++c) textos[f - 1].push_back(fila("Cells", c)("Range"));
    }
    return textos;
}

FormatoDeEstilo LeeEstilo(const Objeto& estilo) {
    // clang-format off
    return {
        .fuente = Lee(estilo("Font"), {
            "Name", "Size", "Bold", "Italic", "Underline", "UnderlineColor", "StrikeThrough",
            "DoubleStrikeThrough", "Outline", "Emboss", "Shadow", "Hidden", "SmallCaps", "AllCaps",
            "Color", "Engrave", "Superscript", "Subscript", "Scaling", "Kerning", "Animation"}),
        .parrafo = Lee(estilo("ParagraphFormat"), {
            "LeftIndent", "RightIndent", "SpaceBefore", "SpaceBeforeAuto", "SpaceAfter",
            "SpaceAfterAuto", "LineSpacingRule", "LineSpacing", "Alignment", "WidowControl",
            "KeepWithNext", "KeepTogether", "PageBreakBefore", "NoLineNumber", "Hyphenation",
            "FirstLineIndent", "OutlineLevel", "CharacterUnitLeftIndent",
            "CharacterUnitRightIndent", "CharacterUnitFirstLineIndent", "LineUnitBefore",
            "LineUnitAfter", "MirrorIndents", "TextboxTightWrap"}),
        .estilo = Lee(estilo, {
            "NoSpaceBetweenParagraphsOfSameStyle", "AutomaticallyUpdate", "BaseStyle",
            "NextParagraphStyle"}),
    };
    // clang-format on
}

Propiedades LeePropiedades(const Objeto& documento) {
    Propiedades propiedades;
    for (const int propiedad :
         {wdPropertyAuthor, wdPropertyCategory, wdPropertyComments, wdPropertyCompany,
          wdPropertyKeywords, wdPropertySubject, wdPropertyTitle}) {
        propiedades[propiedad] = documento("BuiltInDocumentProperties", propiedad).Texto();
    }
    // Word raises an error for a date that was never set.
    Intenta([&] {
        // The right side is evaluated first, so an error leaves no entry at all rather than an
        // empty one.
        propiedades[wdPropertyTimeCreated] =
            documento("BuiltInDocumentProperties", wdPropertyTimeCreated).Texto();
    });
    return propiedades;
}

}  // namespace velmora::word
