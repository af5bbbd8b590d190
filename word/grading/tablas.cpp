// A document's only table: inserting it, turning it into text, and its rows.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Selecting the first table makes its columns and rows those of the selection. Columns, rows and
// width are then judged in that order, and the first mismatch ends the check.
Veredicto TablaDeAnchoFijo(Revision& r) {
    constexpr double kAnchoAutomatico = 108.05;  // A quarter of the scenario's page.
    const Objeto tablas = r.App("ActiveDocument")("Tables");
    if (tablas("Count") == 0) return NoResuelto();
    tablas("Item", 1)("Select");
    const Objeto seleccion = r.App("Selection");
    const Objeto columnas = seleccion("Columns");
    if (const int cuantas = columnas("Count"); cuantas != 4) {
        return Falla(
            "El número de columnas especificado ({}) no es correcto. La revisión se suspendió. ",
            cuantas);
    }
    if (const int filas = seleccion("Rows")("Count"); filas != 10) {
        return Falla(
            "El número de filas especificado ({}) no es correcto. La revisión se suspendió. ",
            filas);
    }
    // Widths are in points with decimals, so they are compared with some tolerance and not for
    // equality.
    if (CasiIgual(columnas("PreferredWidth"), kAnchoAutomatico)) return Resuelto();
    return Falla(
        "Al insertar la tabla, no seleccionó la opción ANCHO DE COLUMNA FIJO con el valor AUTO. "
        "La revisión se suspendió. ");
}

// Each separator leaves its own counts. The converted text is still selected.
Veredicto TablaConvertidaEnTexto(Revision& r) {
    // Pages, paragraphs and words together tell which separator was used, with no need to read the
    // text. The figures belong to this item's scenario and have to change with it.
    const Objeto documento = r.App("ActiveDocument");
    const int paginas = documento("ActiveWindow")("ActivePane")("Pages")("Count");
    const int parrafos = documento("Paragraphs")("Count");
    if (documento("Tables")("Count") == 1) {
        // With the table still in place, 2 pages and 179 paragraphs mean that nothing was done;
        // any other pair means the document was changed in some other way.
        return paginas == 2 && parrafos == 179 ? NoResuelto() : DocumentoAlterado();
    }
    // Two outcomes share this layout, the right separator and a wrong one, so the number of words
    // has to tell them apart.
    const bool unParrafoPorFila = paginas == 1 && parrafos == 43;
    if (unParrafoPorFila && documento("Words")("Count") == 519) return Resuelto();

    // Relies on the selection that the conversion left; nothing above may move it.
    const int seleccionadas = r.App("Selection")("Words")("Count");
    // With paragraph marks as separators the cells no longer share a paragraph by row, hence 145
    // paragraphs in place of 43.
    if (paginas == 3 && parrafos == 145 && seleccionadas == 404) {
        return Falla(
            "Realizó la conversión de la tabla en texto utilizándo MARCAS DE PÁARAFO como "
            "separadores. ");
    }
    // The right answer has already returned, so this layout now means a different separator.
    if (unParrafoPorFila && seleccionadas == 400) {
        return Falla(
            "Realizó la conversión de la tabla en texto utilizándo COMAS o algún otro caracter "
            "como separador. ");
    }
    return Falla("No convirtió correctamente la tabla en texto según lo solicitado. ");
}

// Shared by the checks that need the table to be the only one.
Veredicto VariasTablas(int total) { return Falla("Existen ({}) tablas en el documento. ", total); }

// The first row starts with two cells and should end with one. The alignment is judged even when
// the merge is wrong, so both faults can be reported.
Veredicto TituloCombinado(Revision& r) {
    const Objeto tablas = r.App("ActiveDocument")("Tables");
    const int total = tablas("Count");
    if (total == 0) return Falla("No hay ninguna tabla en el documento. ");
    if (total > 1) return VariasTablas(total);

    const Objeto celdas = tablas("Item", 1)("Rows", 1)("Cells");
    const int cuantas = celdas("Count");
    if (cuantas == 2) return NoResuelto();
    std::string fallas;
    // Not 1 and not 2: a row split into 3 cells, for instance.
    if (cuantas != 1) {
        fallas +=
            Formato("La primera fila de la tabla tiene ({}) celdas. No fue combinada. ", cuantas);
    }
    celdas("Item", 1)("Select");
    // If the paragraphs of the cell differ in alignment, Word gives an undefined value, which is
    // not centred either.
    if (r.App("Selection")("ParagraphFormat")("Alignment") != wdAlignParagraphCenter) {
        fallas += "La alineación de la primera fila de la tabla no es correcta. ";
    }
    return SegunFallas(fallas);
}

Veredicto AltoExacto(Revision& r) {
    const int total = r.App("ActiveDocument")("Tables")("Count");
    if (total == 0) return Falla("No existe una tabla en el documento. ");
    if (total > 1) return VariasTablas(total);

    // The centimetres are judged as the message quotes them: cut to five characters.
    const Objeto filas = IrAMarcador(r.App, "tabla")("Rows");
    // A height of 17 points is 0.5997 cm, which is cut to "0.599", the starting value looked for
    // below.
    const std::string alto = Izquierda(r.App("PointsToCentimeters", filas("Height")), 5);
    if (alto == "0.599") return NoResuelto();
    // These are comparisons of text, character by character. A height of 42.5 points is cut to
    // "1.499", which comes after "1.49" and before "1.51", so it passes; "1.51" itself does not.
    // They count on a point as decimal sign.
    if (alto <= "1.49" || alto >= "1.51") {
        return Falla("El alto de las filas en la tabla ({}) cm. no es correcto. ", alto);
    }
    // The right height is not enough: rows that may still grow with their content have another
    // rule.
    if (filas("HeightRule") == wdRowHeightExactly) return Resuelto();
    return Falla("No ajustó el alto de las filas al valor 'Exacto'. ");
}

}  // namespace

Reglas ReglasDeTablas() {
    return {
        {37, TablaDeAnchoFijo},
        {47, TablaConvertidaEnTexto},
        {53, TituloCombinado},
        {56, AltoExacto},
    };
}

}  // namespace velmora::word
