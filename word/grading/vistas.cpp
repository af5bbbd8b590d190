// How the document is shown: reading view, print preview and the navigation pane.
#include "word/constantes.h"
#include "word/grading/reglas.h"

namespace velmora::word {
namespace {

Veredicto VistaDeLectura(Revision& r) {
    const Objeto vista = r.App("ActiveWindow")("View");
    if (vista("ReadingLayout")) return Resuelto();
    if (vista("Type") == wdPrintView) return NoResuelto();
    return Falla("No dejó el archivo en la vista Diseño de Lectura");
}

Veredicto VistaPreliminarEnUnaPagina(Revision& r) {
    const Objeto panel = r.App("ActiveWindow")("ActivePane");
    const int paginas = panel("Pages")("Count");
    const bool preliminar = r.App("ActiveDocument")("CommandBars", "Print Preview")("Visible");
    const int zoom = panel("View")("Zoom")("Percentage");
    if (paginas == 2 && !preliminar && zoom == 100) {
        r.Anota(NoResuelto());
        return NoResuelto();
    }
    if (paginas != 1 || !preliminar) {
        r.Anota(Falla(paginas != 1 ? "No redujo el documento para que ocupe sólo una página. "
                                   : "No dejó el documento en la vista preliminar. "));
        return Falla("Al haber un error en el inciso anterior, este inciso no se evalúa. ");
    }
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
        {19, VistaDeLectura},
        {24, VistaPreliminarEnUnaPagina, 2},
        {42, PanelDeNavegacion},
    };
}

}  // namespace velmora::word
