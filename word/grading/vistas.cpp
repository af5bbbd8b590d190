// How the document is shown: views and panes.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// The pane has to be open before the cursor is looked at. The selection is then stretched by two
// words from wherever the candidate left it, so only a cursor standing right before "Exploración
// lunar" gives that exact text.
Veredicto NavegaAlTitulo(Revision& r) {
    const Objeto ventana = r.App("ActiveWindow");
    if (!ventana("DocumentMap")) return NoResuelto();
    // Created only after the early return, so a pane that was closed all along is not touched.
    const Limpieza limpieza(r, [&] { ventana.Pon("DocumentMap", false); });
    const Objeto seleccion = r.App("Selection");
    Extiende(seleccion, wdWord, 2);
    if (seleccion("Text") == "Exploración lunar") return Resuelto();
    return Falla("No movió el cursor al Título Exploración Lunar. ");
}

Veredicto PanelReferencia(Revision& r) {
    const Objeto paneles = r.App("TaskPanes");
    if (const Objeto referencia = paneles("Item", wdTaskPaneResearch); referencia("Visible")) {
        const Limpieza limpieza(r, [&] { referencia.Pon("Visible", false); });
        return Resuelto();
    }
    const int total = paneles("Count");
    for (int i = 0; i < total; ++i) {
        if (paneles("Item", i)("Visible")) {
            return Falla("Abrió un panel pero no es el panel REFERENCIA. ");
        }
    }
    return NoResuelto();
}

Veredicto VistaDeLectura(Revision& r) {
    const Objeto vista = r.App("ActiveWindow")("View");
    if (vista("ReadingLayout")) return Resuelto();
    // Print view counts as no attempt, while another view, such as draft or outline, is a wrong
    // answer.
    if (vista("Type") == wdPrintView) return NoResuelto();
    return Falla("No dejó el archivo en la vista Diseño de Lectura");
}

Veredicto VistaPreliminarEnUnaPagina(Revision& r) {
    const Objeto panel = r.App("ActiveWindow")("ActivePane");
    const int paginas = panel("Pages")("Count");
    const bool preliminar = r.App("ActiveDocument")("CommandBars", "Print Preview")("Visible");
    const int zoom = panel("View")("Zoom")("Percentage");
    // Two pages, no preview and a zoom of 100% together mean that nothing was done. One change is
    // enough to go on: with 1 page, no preview and 100%, the first verdict is the failure about
    // the preview.
    if (paginas == 2 && !preliminar && zoom == 100) return NingunoResuelto(r);
    if (paginas != 1) {
        return FallaElPrimero(r, "No redujo el documento para que ocupe sólo una página. ");
    }
    if (!preliminar) return FallaElPrimero(r, "No dejó el documento en la vista preliminar. ");
    // The first of the two verdicts is noted here and the zoom decides the second: 88 resolves it,
    // 90 fails with "(90%)".
    r.Anota(Resuelto());
    if (zoom == 88) return Resuelto();
    return Falla("El valor del Zoom ({}%) no es el solicitado. ", zoom);
}

Veredicto PanelDeNavegacion(Revision& r) {
    const Objeto ventana = r.App("ActiveWindow");
    if (!ventana("DocumentMap").Logico()) return NoResuelto();
    const Limpieza limpieza(r, [&] { ventana.Pon("DocumentMap", false); });
    return Resuelto();
}

}  // namespace

Reglas ReglasDeVistas() {
    return {
        {5, NavegaAlTitulo},     {14, PanelReferencia},
        {19, VistaDeLectura},    {24, VistaPreliminarEnUnaPagina, 2},
        {42, PanelDeNavegacion},
    };
}

}  // namespace velmora::word
