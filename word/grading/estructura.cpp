// How a document is put together: the order of its lines, paragraphs that stay together, its
// subdocuments, and a macro kept with it.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Grades how a document is assembled, reading line order, macro code, paragraph settings and
// subdocuments from Word. The rules move the selection or walk Word's collections and turn what
// they find into a verdict; ReglasDeEstructura lists them by number. Preconditions such as the
// count of bookmarks or subdocuments come first, because the later steps address items by name or
// position.
Veredicto MesesDeLaZALaA(Revision& r) {
    const int total = r.App("ActiveDocument")("Bookmarks")("Count");
    if (total == 0) return Falla("Eliminó el marcador que permite evaluar este ejercicio. ");
    if (total > 1) return Falla("Existen ({}) marcadores en el documento. ", total);

    const Objeto seleccion = IrAMarcador(r.App, "mes");
    for (const char* mes : ListaMeses) {
        seleccion("MoveDown", Arg("Unit", wdLine), Arg("Count", 1));
        seleccion("HomeKey", Arg("Unit", wdLine));
        seleccion("EndKey", Arg("Unit", wdLine), Arg("Extend", wdExtend));
        if (Quita(Quita(Normaliza(seleccion("Text")), "\r"), "\a") != mes) return NoResuelto();
    }
    return Resuelto();
}

Veredicto MacroDeEstiloDeTabla(Revision& r) {
    // The result is ignored on purpose: a failed activation does not stop the grading.
    Intenta([&] { r.App("ActiveDocument")("Activate"); });
    r.App.Pon("ShowVisualBasicEditor", true);
    // Declared right after the editor is shown, so each of the returns below hides it again.
    const Limpieza limpieza(r, [&] { r.App.Pon("ShowVisualBasicEditor", false); });

    // The editor has no code pane until a module has been opened in it.
    const Objeto panel = r.App("VBE")("ActiveCodePane");
    // A missing pane becomes an empty module and then 0 lines, so both cases share the message for
    // no code.
    const Objeto modulo = panel.EsNada() ? Objeto() : panel("CodeModule").ComoObjeto();
    const int lineas = modulo.EsNada() ? 0 : modulo("CountOfLines").Entero();
    if (lineas == 0) return Falla("No existe código en las macros de Word. ");

    for (int i = 1; i <= lineas; ++i) {
        // Lines are numbered from 1 and read one at a time. The whole normalised line must equal
        // the statement, so one with a trailing comment does not count.
        const std::string linea = Normaliza(modulo("Lines", i, 1));
        if (linea == R"(ACTIVEDOCUMENT.TABLES(1).STYLE = "TABLA CLÁSICA 3")") return Resuelto();
    }
    return NoResuelto();
}

Veredicto ConservaConElSiguiente(Revision& r) {
    // The setting is read from the Paragraphs collection, so one value stands for the whole
    // bookmarked selection.
    const Valor conserva = IrAMarcador(r.App, "Texto")("Paragraphs")("KeepWithNext");
    return conserva == true ? Resuelto() : NoResuelto();
}

// A section is known by its heading, or by the length of the heading alone or of all its text.
bool EsLaSeccion(const Objeto& subdocumento, const std::string& titulo, int solo, int completa) {
    const Objeto rango = subdocumento("Range");
    if (Mayusculas(rango("Text")).starts_with(titulo)) return true;
    // The count includes the paragraph mark: "INTRODUCCIÓN" has 12 letters and gives the 13 passed
    // below.
    const int caracteres = rango("Characters")("Count");
    return caracteres == solo || caracteres == completa;
}

Veredicto DosSubdocumentos(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    if (!documento("IsMasterDocument")) return NoResuelto();
    const Objeto subdocumentos = documento("Subdocuments");
    const int total = subdocumentos("Count");
    if (total < 2) return Falla("Solo creó un subdocumento. ");
    if (total > 2) return Falla("Creó ({}) subdocumentos. ", total);

    // Faults are gathered so that one message can report both sections. The order is fixed: the
    // introduction must be the first subdocument.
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

Reglas ReglasDeEstructura() {
    return {
        {58, MesesDeLaZALaA},
        {59, MacroDeEstiloDeTabla},
        {60, ConservaConElSiguiente},
        {65, DosSubdocumentos},
    };
}

}  // namespace velmora::word
