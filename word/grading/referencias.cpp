// What points the reader elsewhere: a table of contents, an endnote and a footnote.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// The number of tables decides first, since format and page are only judged for a single one.
// Those two faults are then gathered, so the candidate can be told of both at once.
Veredicto IndiceSofisticado(Revision& r) {
    const Objeto tablas = r.App("ActiveDocument")("TablesOfContents");
    const int total = tablas("Count");
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Insertó ({}) Tablas de contenido en el documento. ", total);

    // Set up before the selection starts to move, so that it covers the way out below.
    const Limpieza limpieza(r, [&] { VuelveAlCuerpo(r.App); });
    // From the top, or the page read could be wherever the candidate left the cursor.
    const Objeto seleccion = IrAlInicio(r.App);
    // Going to the next field from the top reaches the first field of the document, which is taken
    // to be the table of contents.
    seleccion("GoTo", Arg("What", wdGoToField), Arg("Which", wdGoToNext), Arg("Count", 1),
              Arg("Name", ""));
    std::string fallas;
    if (tablas("Format") != wdTOCFancy) {
        fallas += "El Índice que agregó no corresponde al formato 'Sofisticado'. ";
    }
    // The adjusted number follows any page numbering set in the document, not the plain count of
    // sheets.
    if (const int pagina = seleccion("Information", wdActiveEndAdjustedPageNumber); pagina != 5) {
        fallas += Formato(
            "La Tabla de contenido que agregó está en la página ({}) y no en la última página del "
            "documento. ",
            pagina);
    }
    return SegunFallas(fallas);
}

// The checks run from the number of notes to format, place and text, and the first one that fails
// gives the verdict.
Veredicto NotaAlFinal(Revision& r) {
    const Objeto notas = r.App("ActiveDocument")("Endnotes");
    const int total = notas("Count");
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Agregó ({}) notas al documento. ", total);

    // The options come from the notes at the bookmark, while the text below comes from the
    // document's own collection.
    const Objeto opciones = IrAMarcador(r.App, "medicamentos")("Endnotes");
    if (opciones("NumberStyle") != wdNoteNumberStyleLowercaseRoman) {
        return Falla("No selecionó el formato de numeración i, ii, iii,… ");
    }
    if (opciones("Location") != wdEndOfDocument) {
        return Falla("No colocó la nota al final del documento. ");
    }
    // The total is 1 by now, so the first item exists. Its text must match whole, though not in
    // case.
    const std::string texto = notas("Item", 1)("Range")("Text");
    if (IgualesSinCaja(texto, "Estrictamente bajo supervisión de su médico")) return Resuelto();
    return Falla("El texto de la nota ({}) no es el solicitado. ", texto);
}

// The title is searched for and selected together with what follows it, so only a footnote placed
// there is counted. One put elsewhere in the document leaves the item as not solved.
Veredicto NotaAlPieDelTitulo(Revision& r) {
    const std::string titulo = "PROPIEDADES DE JÚPITER";
    const Objeto seleccion = IrAlInicio(r.App);
    PreparaBusqueda(r.App, titulo)("Execute");
    // Moving left from a found text drops the selection and leaves the cursor at its start, where
    // the extension below has to begin.
    seleccion("MoveLeft", Arg("Unit", wdCharacter), Arg("Count", 1));
    Extiende(seleccion, wdCharacter, Largo(titulo) + 2);  // The reference mark follows it.

    const Objeto notas = seleccion("Footnotes");
    const int total = notas("Count");
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Insertó ({}) referencias en el documento. ", total);

    // Read from the same selection, so the options are those that apply at the title.
    const Objeto opciones = seleccion("FootnoteOptions");
    if (opciones("Location") != wdBottomOfPage) {
        return Falla("No insertó la referencia en el pie del documento");
    }
    if (opciones("NumberStyle") != wdNoteNumberStyleLowercaseLetter) {
        return Falla("No uso el formato de número a,b,c,… para la referencia. ");
    }
    const std::string texto = notas("Item", 1)("Range");
    if (Mayusculas(texto) == "PROPIEDADES GENERALES DEL PLANETA") return Resuelto();
    return Falla("El texto ({}) de la Nota al pie no es correcto. ", texto);
}

}  // namespace

Reglas ReglasDeReferencias() {
    return {
        {52, IndiceSofisticado},
        {54, NotaAlFinal},
        {55, NotaAlPieDelTitulo},
    };
}

}  // namespace velmora::word
