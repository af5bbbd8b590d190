// Files embedded as objects, and tables.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

constexpr char kNoEsObjeto[] = "El elemento que agregó no fué insertado como objeto. ";

// Stops at the first fault, unlike the arrow and button rules, which gather them all. The order
// matters: the shape must exist and be an embedded object before its program is read.
Veredicto LibroComoIcono(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 2);
    if (TituloDe(diapositiva) != "Reporte sismológico") {
        return Falla("La diapositiva 2 no corresponde con la diapositiva REPORTE SISMOLÓGICO");
    }
    // Title and content are the two starting shapes, so a third is what was inserted.
    if (CuentaFormas(diapositiva) == 2) return NoResuelto();
    const Objeto objeto = diapositiva("Shapes", 3);
    // A linked file or a pasted picture has another type. OLEFormat can only be read from OLE
    // shapes, so this test must precede the next.
    if (objeto("Type") != msoEmbeddedOLEObject) return Falla(kNoEsObjeto);
    // This is the class of the 97-2003 workbook; an .xlsx workbook embeds as Excel.Sheet.12 and
    // does not pass.
    if (objeto("OLEFormat")("ProgId") != "Excel.Sheet.8") {
        return Falla("El objeto que insertó no corresponde a un archivo de Excel. ");
    }
    // Both ranges are in points and mark the lower right corner of the slide.
    if (!EstaEntre(objeto("Top"), 460, 500)) {
        return Falla(
            "El icono que insertó se encuentra horizontalmente alejado del borde inferior de la "
            "diapositiva. ");
    }
    if (!EstaEntre(objeto("Left"), 630, 670)) {
        return Falla(
            "El icono que insertó se encuentra verticalmente alejado del borde derecho de la "
            "diapositiva. ");
    }
    return Resuelto();
}

Veredicto ImagenComoObjeto(Revision& r) {
    const Objeto portada = Diapositiva(r, 1);
    if (Mayusculas(TituloDe(portada)) != "OFI-CENTRO") return NoEsLaDiapositiva(1, "OFI-CENTRO");
    if (CuentaFormas(portada) == 2) return NoResuelto();
    const Objeto objeto = portada("Shapes", 3);
    if (objeto("Type") != msoEmbeddedOLEObject) return Falla(kNoEsObjeto);
    // Which class an image gets depends on the program registered for it: bitmaps can embed as
    // Paint.Picture, and files without an OLE server of their own are wrapped as Package.
    if (!EsUnoDe(objeto("OLEFormat")("ProgId"), {"Paint.Picture", "Package"})) {
        return Falla("El objeto que insertó no corresponde a un archivo de imagen. ");
    }
    // Only its size tells that an object is shown as an icon.
    if (objeto("Height") == 56.25 && objeto("Width") == 88.5) {
        return Falla(
            "El objeto que insertó corresponde a un archivo imagen, pero seleccionó la casilla de "
            "mostrar como icono. ");
    }
    // The upper left corner, with up to 50 points of margin. An object that starts outside the
    // slide has a negative coordinate and fails.
    if (!EstaEntre(objeto("Top"), 0, 50)) {
        return Falla(
            "El objeto se encuentra horizontalmente alejado del borde superior de la "
            "diapositiva. ");
    }
    if (!EstaEntre(objeto("Left"), 0, 50)) {
        return Falla(
            "El objeto se encuentra verticalmente alejado del borde izquierdo de la diapositiva. ");
    }
    return Resuelto();
}

Veredicto EstiloDeLaTabla(Revision& r) {
    const std::string titulo = "SISMOS MÁS IMPORTANTES";
    // Written in upper case because the name read from the table is raised before comparing.
    const std::string pedido = "ESTILO MEDIO 1 - ÉNFASIS 3";
    const Objeto diapositiva = Diapositiva(r, 4);
    if (!SeTitula(diapositiva, titulo)) return NoEsLaDiapositiva(4, titulo);
    // The exercise changes only the table's style, so any other number of shapes means the slide
    // was altered. This also ensures that the third shape exists.
    if (CuentaFormas(diapositiva) != 3) {
        return Falla(
            "Modificó el contenido de la diapositiva 4, por lo tanto este ejercicio no se evalúa. "
            "\"");
    }
    const Objeto forma = diapositiva("Shapes", 3);
    // Table can only be read from a shape that has one, so HasTable is asked first.
    if (forma("HasTable") != msoTrue) {
        return Falla(
            "Se eliminó la tabla de la diapositiva 4, por lo tanto este ejercicio no se evalúa. ");
    }
    const std::string estilo = Mayusculas(forma("Table")("Style")("Name"));
    if (estilo == pedido) return Resuelto();
    // A table without a style name is in its starting state; any other name was applied by the
    // student and is quoted.
    if (estilo.empty()) return NoResuelto();
    return Falla(
        "Aplico el estilo ({}) a la tabla de la diapositiva 4 en lugar de aplicar el estilo {}",
        estilo, pedido);
}

}  // namespace

Reglas ReglasDeObjetos() {
    return {
        {10, LibroComoIcono},
        {12, ImagenComoObjeto},
        {44, EstiloDeLaTabla},
    };
}

}  // namespace velmora::powerpoint
