// Work across documents and in Word's panes: combining two versions, a template, navigation.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

bool QuedanCambios(Revision& r) { return r.App("ActiveDocument")("Revisions")("Count") != 0; }

// The message opens a parenthesis before the name and leaves it open, so each reproche has to
// begin by closing it.
Veredicto CombinoSobreElDocumento(Revision& r, const std::string& reproche) {
    return Falla("Realizó la comparación y combinación sobre el documento ({}{}",
                 r.App("ActiveDocument")("Name"), reproche);
}

// For a single open window, where the active document is the only one to judge. Whether a
// combination took place is asked first, then whether changes are pending, and only then does the
// name tell a new document from an old one.
Veredicto CombinacionEnUnaVentana(Revision& r) {
    const std::string nombre = Mayusculas(r.App("ActiveDocument")("Name"));
    const bool esElOriginal = EsUnoDe(nombre, {"WC03Q04.DOCX", "WC03Q04.DOC", "WC03Q04"});
    if (!SeRealizoLaCombinacion(r.ctx)) {
        // No combination and still the original name: nothing was done. Under another name, the
        // changes came from something else.
        if (esElOriginal) return NoResuelto();
        return Falla(
            "Se detectaron cambios en el documento pero no corresponden al proceso de Comparación "
            "y combinación. ");
    }
    if (QuedanCambios(r)) {
        return CombinoSobreElDocumento(
            r, ") y no sobre uno nuevo. Tampoco aceptó todos los cambios. ");
    }
    // The changes are accepted by now, so the name decides. Either of these two means that the
    // result went into an existing document; any other name passes as a new one.
    if (esElOriginal) return CombinoSobreElDocumento(r, ") y no en uno nuevo. ");
    if (nombre == "REVISADO.DOCX") return CombinoSobreElDocumento(r, ") y no sobre uno nuevo. ");
    return Resuelto();
}

// Takes the document that CombinaVersiones picked by its name and tests the combination on it.
Veredicto CombinacionEn(Revision& r, const Objeto& resultado) {
    if (!SeRealizoLaCombinacion(r.ctx, resultado)) {
        return Falla(
            "Se detectaron cambios pero no corresponden al proceso de Comparación y combinación. ");
    }
    if (!QuedanCambios(r)) return Resuelto();
    return Falla(
        "Realizó la comparación y combinación correctamente pero no aceptó todos los cambios. ");
}

// Picks how to judge by what is open: a single window, a result document that still has Word's own
// name, or neither of these.
Veredicto CombinaVersiones(Revision& r) {
    if (r.App("Windows")("Count") == 1) return CombinacionEnUnaVentana(r);
    for (const Valor& documento : r.App("Documents").Elementos()) {
        // Both prefixes are 18 characters long, so "Combinar resultado 1" is cut to "Combinar
        // resultado" and matches whatever number follows.
        const std::string inicio = Mayusculas(Izquierda(documento("Name"), 18));
        if (EsUnoDe(inicio, {"COMPARAR RESULTADO", "COMBINAR RESULTADO"})) {
            return CombinacionEn(r, documento);
        }
    }
    // No open document has such a name, so the work can only have gone into an existing one. From
    // here on the verdict is a Falla, and the tests only choose its message.
    if (!SeRealizoLaCombinacion(r.ctx)) {
        return Falla(
            "No se encontró un documento nuevo en el cual se pueda evaluar el proceso de "
            "comparación y combinación. ");
    }
    return CombinoSobreElDocumento(
        r, QuedanCambios(r) ? ") y no en uno nuevo. Además no aceptó todos los cambios. "
                            : ") y no en uno nuevo. ");
}

Veredicto DocumentoDesdePlantilla(Revision& r) {
    const Objeto documentos = r.App("Documents");
    // Has to come first: with no document open, asking for ActiveDocument raises an error.
    if (documentos("Count") == 0) return NoResuelto();
    documentos("Item", 1)("Activate");
    const Objeto documento = r.App("ActiveDocument");
    const std::string plantilla = documento("AttachedTemplate");
    if (plantilla == "Normal.dotm") {
        return Falla(
            "El documento activo corresponde a un documento basado en la plantilla Normal.dotm ");
    }
    // Asked before the template name is accepted, because a new template based on "Calendario.dot"
    // would pass that test too.
    if (documento("Type") == wdTypeTemplate) {
        return Falla("Creó una plantilla en lugar de crear un documento. ");
    }
    if (plantilla == "Calendario.dot") return Resuelto();
    return Falla(
        "La plantilla seleccionada ({}) no es la solicitada o no creó un Documento sino una "
        "Plantilla. ",
        plantilla);
}

Veredicto NavegaAlTitulo(Revision& r) {
    const Objeto ventana = r.App("ActiveWindow");
    if (!ventana("DocumentMap")) return NoResuelto();
    // Set up only once the pane is known to be open, so there is something to close.
    const Limpieza limpieza(r, [&] { ventana.Pon("DocumentMap", false); });
    const Objeto seleccion = r.App("Selection");
    // The two words are taken from where the cursor was left, so it has to be at the start of the
    // heading; further on, the selected text would differ.
    Extiende(seleccion, wdWord, 2);
    if (seleccion("Text") == "Exploración lunar") return Resuelto();
    return Falla("No movió el cursor al Título Exploración Lunar. ");
}

Veredicto PanelReferencia(Revision& r) {
    const Objeto paneles = r.App("TaskPanes");
    // The research pane is looked at before the others, so it counts even if another one is open
    // too.
    if (const Objeto referencia = paneles("Item", wdTaskPaneResearch); referencia("Visible")) {
        // The verdict is already settled here; this only closes the pane on the way out.
        const Limpieza limpieza(r, [&] { referencia.Pon("Visible", false); });
        return Resuelto();
    }
    const int cuantos = paneles("Count");
    for (int i = 0; i < cuantos; ++i) {
        if (paneles("Item", i)("Visible")) {
            return Falla("Abrió un panel pero no es el panel REFERENCIA. ");
        }
    }
    return NoResuelto();
}

}  // namespace

Reglas ReglasDeVentanas() {
    return {
        {4, CombinaVersiones},
        {5, NavegaAlTitulo},
        {6, DocumentoDesdePlantilla},
        {14, PanelReferencia},
    };
}

}  // namespace velmora::word
