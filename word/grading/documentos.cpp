// What involves more than one text: combined versions, templates, a macro and subdocuments.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"

namespace velmora::word {
namespace {

bool QuedanCambios(Revision& r) { return r.App("ActiveDocument")("Revisions")("Count") != 0; }

// The reproche closes the parenthesis that this message opens, so it must begin with one:
// "Acta.docx" and ") y no en uno nuevo. " end up as "(Acta.docx) y no en uno nuevo. ".
Veredicto CombinoSobreElDocumento(Revision& r, const std::string& reproche) {
    return Falla("Realizó la comparación y combinación sobre el documento ({}{}",
                 r.App("ActiveDocument")("Name"), reproche);
}

// With a single window there is no separate result to look for, so the active document's name
// tells where the combination went. It passes when the combination is found, no changes are
// pending and the name is neither the original's nor the revised one's.
Veredicto CombinacionEnUnaVentana(Revision& r) {
    const std::string nombre = Mayusculas(r.App("ActiveDocument")("Name"));
    const bool esElOriginal = EsUnoDe(nombre, {"WC03Q04.DOCX", "WC03Q04.DOC", "WC03Q04"});
    if (!SeRealizoLaCombinacion(r.ctx)) {
        if (esElOriginal) return NoResuelto();
        return Falla(
            "Se detectaron cambios en el documento pero no corresponden al proceso de Comparación "
            "y combinación. ");
    }
    // Pending changes are looked at before the name, so that one message can tell both mistakes.
    if (QuedanCambios(r)) {
        return CombinoSobreElDocumento(
            r, ") y no sobre uno nuevo. Tampoco aceptó todos los cambios. ");
    }
    if (esElOriginal) return CombinoSobreElDocumento(r, ") y no en uno nuevo. ");
    if (nombre == "REVISADO.DOCX") return CombinoSobreElDocumento(r, ") y no sobre uno nuevo. ");
    return Resuelto();
}

Veredicto CombinacionEn(Revision& r, const Objeto& resultado) {
    if (!SeRealizoLaCombinacion(r.ctx, resultado)) {
        return Falla(
            "Se detectaron cambios pero no corresponden al proceso de Comparación y combinación. ");
    }
    if (!QuedanCambios(r)) return Resuelto();
    return Falla(
        "Realizó la comparación y combinación correctamente pero no aceptó todos los cambios. ");
}

Veredicto CombinaVersiones(Revision& r) {
    if (r.App("Windows")("Count") == 1) return CombinacionEnUnaVentana(r);
    for (const Valor& documento : r.App("Documents").Elementos()) {
        // "Comparar resultado" and "Combinar resultado" are 18 characters long, so the cut drops
        // whatever number Word puts after them. The first document that matches decides the
        // verdict.
        const std::string inicio = Mayusculas(Izquierda(documento("Name"), 18));
        if (EsUnoDe(inicio, {"COMPARAR RESULTADO", "COMBINAR RESULTADO"})) {
            return CombinacionEn(r, documento);
        }
    }
    // No open document is named as a result, but the combination may still have been made over an
    // existing one, which gets a more exact message than finding nothing.
    if (!SeRealizoLaCombinacion(r.ctx)) {
        return Falla(
            "No se encontró un documento nuevo en el cual se pueda evaluar el proceso de "
            "comparación y combinación. ");
    }
    return CombinoSobreElDocumento(
        r, QuedanCambios(r) ? ") y no en uno nuevo. Además no aceptó todos los cambios. "
                            : ") y no en uno nuevo. ");
}

// Word lists the newest first. Nothing if none is open.
Objeto ActivaElMasNuevo(const Objeto& app) {
    const Objeto documentos = app("Documents");
    // Asking an empty list for its first item would be an error, so the count comes first; callers
    // test the empty object with EsNada.
    if (documentos("Count") == 0) return {};
    documentos("Item", 1)("Activate");
    return app("ActiveDocument");
}

Veredicto DocumentoDesdePlantilla(Revision& r) {
    const Objeto documento = ActivaElMasNuevo(r.App);
    if (documento.EsNada()) return NoResuelto();
    const std::string plantilla = documento("AttachedTemplate");
    if (plantilla == "Normal.dotm") {
        return Falla(
            "El documento activo corresponde a un documento basado en la plantilla Normal.dotm ");
    }
    // Tested before the template's name, so that a template is told apart from a document whatever
    // it is based on.
    if (documento("Type") == wdTypeTemplate) {
        return Falla("Creó una plantilla en lugar de crear un documento. ");
    }
    if (plantilla == "Calendario.dot") return Resuelto();
    return Falla(
        "La plantilla seleccionada ({}) no es la solicitada o no creó un Documento sino una "
        "Plantilla. ",
        plantilla);
}

// Word names a new template "Plantilla1".
Veredicto PlantillaDesdeOtra(Revision& r) {
    const Objeto documento = ActivaElMasNuevo(r.App);
    if (documento.EsNada()) return NoResuelto();
    const std::string nombre = documento("Name");
    if (EsDocumentoNuevo(nombre)) {
        return Falla("Generó un documento nuevo de tipo .DOCX y no de tipo Plantilla (.DOTX) ");
    }
    if (!Mayusculas(nombre).starts_with("PLANTILLA")) {
        return Falla("El documento que abrió no es una Plantilla de documento. ");
    }
    // A name such as "Plantilla1" says nothing of the template it came from, so a phrase of the
    // text serves as proof.
    if (Contiene(documento("Content"), "BITS, BYTES AND CHIPS")) return Resuelto();
    return Falla("No creó un nuevo documento de plantilla basado en la Plantilla Triptico.dotx ");
}

Veredicto MacroDeEstiloDeTabla(Revision& r) {
    Intenta([&] { r.App("ActiveDocument")("Activate"); });
    // The code pane is reached through the editor, which is shown for that and hidden again by the
    // guard at each return.
    r.App.Pon("ShowVisualBasicEditor", true);
    const Limpieza limpieza(r, [&] { r.App.Pon("ShowVisualBasicEditor", false); });

    // The editor has no code pane until a module has been opened in it.
    const Objeto panel = r.App("VBE")("ActiveCodePane");
    // No pane gives no module, and no module gives 0 lines, so an editor with nothing open ends in
    // the same message as an empty module.
    const Objeto modulo = panel.EsNada() ? Objeto() : panel("CodeModule").ComoObjeto();
    const int lineas = modulo.EsNada() ? 0 : modulo("CountOfLines").Entero();
    if (lineas == 0) return Falla("No existe código en las macros de Word. ");

    for (int i = 1; i <= lineas; ++i) {
        // Lines counts from 1. The whole normalized line has to match, capitals included, so the
        // statement must stand alone on its line to be found.
        const std::string linea = Normaliza(modulo("Lines", i, 1));
        if (linea == R"(ACTIVEDOCUMENT.TABLES(1).STYLE = "TABLA CLÁSICA 3")") return Resuelto();
    }
    return NoResuelto();
}

// A section is known by its heading, or by the length of the heading alone or of all its text.
bool EsLaSeccion(const Objeto& subdocumento, const std::string& titulo, int solo, int completa) {
    const Objeto rango = subdocumento("Range");
    // The text is turned to capitals, so titulo must come in capitals too. The lengths serve when
    // the text does not begin with the heading: INTRODUCCIÓN has 12 letters, which with its
    // paragraph mark make 13.
    if (Mayusculas(rango("Text")).starts_with(titulo)) return true;
    const int caracteres = rango("Characters")("Count");
    return caracteres == solo || caracteres == completa;
}

Veredicto DosSubdocumentos(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    if (!documento("IsMasterDocument")) return NoResuelto();
    const Objeto subdocumentos = documento("Subdocuments");
    const int total = subdocumentos("Count");
    // A master document has at least one subdocument, so fewer than 2 means exactly one.
    if (total < 2) return Falla("Solo creó un subdocumento. ");
    if (total > 2) return Falla("Creó ({}) subdocumentos. ", total);

    // Both sections are checked even if the first one fails, so a single message can carry both
    // mistakes.
    std::string fallas;
    if (!EsLaSeccion(subdocumentos("Item", 1), "INTRODUCCIÓN", 13, 1611)) {
        fallas += "No creó un subdocumento de la sección INTRODUCCIÓN. ";
    }
    if (!EsLaSeccion(subdocumentos("Item", 2), "FACTORES DE RIESGO MÁS IMPORTANTES", 36, 2133)) {
        fallas += "No creó un subdocumento de la sección FACTORES DE RIESGO MÁS IMPORTANTES ";
    }
    return SegunFallas(fallas);
}

}  // namespace

Reglas ReglasDeDocumentos() {
    return {
        {4, CombinaVersiones},      {6, DocumentoDesdePlantilla}, {44, PlantillaDesdeOtra},
        {59, MacroDeEstiloDeTabla}, {65, DosSubdocumentos},
    };
}

}  // namespace velmora::word
