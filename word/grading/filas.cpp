// The rows of a document's only table: merging the first, and the height of them all.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Grades the first row and the row height of a table that must be the only one in the document.
// Both rules count the tables before they touch one, and share VariasTablas for the message when
// there are several. TituloCombinado works from the cells of row 1, AltoExacto from the rows at a
// bookmark.
Veredicto VariasTablas(int total) { return Falla("Existen ({}) tablas en el documento. ", total); }

Veredicto TituloCombinado(Revision& r) {
    const Objeto tablas = r.App("ActiveDocument")("Tables");
    const int total = tablas("Count");
    if (total == 0) return Falla("No hay ninguna tabla en el documento. ");
    if (total > 1) return VariasTablas(total);

    const Objeto celdas = tablas("Item", 1)("Rows", 1)("Cells");
    const int cuantas = celdas("Count");
    // Two cells are the row before merging and one is the result. With another count the alignment
    // is still judged, so both faults can appear together.
    if (cuantas == 2) return NoResuelto();
    std::string fallas;
    if (cuantas != 1) {
        fallas +=
            Formato("La primera fila de la tabla tiene ({}) celdas. No fue combinada. ", cuantas);
    }
    celdas("Item", 1)("Select");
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
    // Cut, not rounded: 17 points are about 0.5997 cm and read "0.599".
    const std::string alto = Izquierda(Valor(EnCentimetros(filas("Height"))), 5);
    if (alto == "0.599") return NoResuelto();
    // These are text comparisons: "1.5" and "1.499" pass, "1.49" does not, and "10.58" sorts after
    // "1.51" because a digit follows the point in character order.
    if (alto <= "1.49" || alto >= "1.51") {
        return Falla("El alto de las filas en la tabla ({}) cm. no es correcto. ", alto);
    }
    if (filas("HeightRule") == wdRowHeightExactly) return Resuelto();
    return Falla("No ajustó el alto de las filas al valor 'Exacto'. ");
}

}  // namespace

Reglas ReglasDeFilas() {
    return {
        {53, TituloCombinado},
        {56, AltoExacto},
    };
}

}  // namespace velmora::word
