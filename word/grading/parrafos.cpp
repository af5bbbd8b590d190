// Paragraph formatting: spacing and pagination.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Checks on line spacing, space before paragraphs and keeping a paragraph with the next. The
// spacing checks select the whole document and read one value for it, which Word can give only
// when the paragraphs agree; a mixed document therefore matches no expected value. The last task
// needs more: it tests the start of the document and then walks the paragraphs to see that the
// other pages differ.
Veredicto InterlineadoExacto(Revision& r) {
    const Objeto formato = SeleccionaTodo(r.App)("ParagraphFormat");
    const int regla = formato("LineSpacingRule");
    const Valor puntos = formato("LineSpacing");
    if (regla == wdLineSpaceSingle && puntos == 12) return NoResuelto();
    // The rule comes before the size, because 16 points count only as an exact spacing.
    if (regla != wdLineSpaceExactly) {
        return Falla("El criterio EN del interlineado que aplicó no es correcto. ");
    }
    if (puntos == 16) return Resuelto();
    return Falla("El interlineado que aplicó ({} pto.) no es correcto. ", puntos);
}

Veredicto ConservaConElSiguiente(Revision& r) {
    const Valor conserva = IrAMarcador(r.App, "Texto")("Paragraphs")("KeepWithNext");
    // Compared with true rather than just tested, since Word answers for paragraphs that disagree
    // with a large number, which is not zero.
    return conserva == true ? Resuelto() : NoResuelto();
}

Veredicto InterlineadoDoble(Revision& r) {
    const Objeto formato = SeleccionaTodo(r.App)("ParagraphFormat");
    const int regla = formato("LineSpacingRule");
    if (regla == wdLineSpaceSingle && formato("LineSpacing") == 12) return NoResuelto();
    if (regla == wdLineSpaceDouble) return Resuelto();
    return Falla("El interlineado que aplicó ({}) no es correcto. ", regla);
}

Veredicto DemasPaginasIntactas(const Objeto& app) {
    const Objeto seleccion = IrAlInicio(app);
    bool hayOtraPagina = false;
    for (const Valor& parrafo : app("ActiveDocument")("Paragraphs").Elementos()) {
        // The page is asked of the selection, so each paragraph has to be selected first. For one
        // that crosses a page break, the page is that of its end.
        parrafo("Range")("Select");
        const int pagina = seleccion("Information", wdActiveEndAdjustedPageNumber);
        if (pagina == 1) continue;
        // Elsewhere a space of 12 points before is the fault: it belongs to page 1 alone.
        if (parrafo("LineSpacingRule") != wdLineSpaceSingle || parrafo("SpaceBefore") == 12) {
            return Falla(
                "Modificó los espaciados de la página '{}', en lugar de sólo la página 1. ",
                pagina);
        }
        hayOtraPagina = true;
    }
    // With no paragraph past page 1 there was nothing to compare, so the task is not taken as
    // solved.
    return hayOtraPagina ? Resuelto() : NoResuelto();
}

Veredicto EspaciadoDeLaPrimeraPagina(Revision& r) {
    const Objeto todo = SeleccionaTodo(r.App)("ParagraphFormat");
    // The same spacing throughout means that no page was set apart from the others.
    if (todo("LineSpacingRule") == wdLineSpaceSingle && todo("SpaceBefore") == 12 &&
        todo("SpaceAfter") == 0) {
        return NoResuelto();
    }
    const Objeto seleccion = IrAlInicio(r.App);
    // The first page is judged by its opening 30 lines, which must share one spacing.
    ExtiendeLineas(seleccion, 30);
    const Objeto formato = seleccion("ParagraphFormat");
    if (formato("LineSpacingRule") != wdLineSpaceSingle) {
        return Falla("Cambió el interlineado de los parrafos. ");
    }
    if (const Valor antes = formato("SpaceBefore"); antes != 12) {
        return Falla("El espaciado anterior que aplicó ({} pto.) no es correcto. ", antes);
    }
    // Left for last because it moves the selection, and because it matters only once page 1 is
    // right.
    return DemasPaginasIntactas(r.App);
}

}  // namespace

Reglas ReglasDeParrafos() {
    return {
        {26, InterlineadoExacto},
        {60, ConservaConElSiguiente},
        {110, InterlineadoDoble},
        {135, EspaciadoDeLaPrimeraPagina},
    };
}

}  // namespace velmora::word
