// The tables of the economic report. It has eight, and each task changes one of them.
#include <algorithm>
#include <array>

#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// Checks on the tables of the report, which share one gate. EnTabla compares the document's table
// count with kTablas, fetches the requested table by its position and passes it to the check
// paired with that number. A check sees its table only when the count matches, because an added or
// deleted table would make the position point elsewhere.
constexpr int kTablas = 8;
constexpr int kTablaDeComercio = 2;
constexpr int kTablaDeBancos = 4;
constexpr int kTablaDeInformes = 5;

struct TablaPedida {
    int numero;
    Veredicto (*revisa)(Revision&, const Objeto& tabla);
};

// The tables are found by number, so none may have come or gone.
Veredicto EnTabla(Revision& r, const TablaPedida& pedida) {
    const Objeto tablas = r.App("ActiveDocument")("Tables");
    const int total = tablas("Count");
    if (total == 0) return Falla("No hay ninguna tabla en el documento. ");
    if (total > kTablas) return Falla("Agregó{} tabla(s) en el documento. ", total - kTablas);
    if (total < kTablas) return Falla("Eliminó ({} tabla(s) del documento. ", kTablas - total);
    return pedida.revisa(r, tablas("Item", pedida.numero));
}

Veredicto OrdenadaPorFecha(Revision& r, const Objeto& tabla) {
    const Escenario& escenario = Word(r).escenario;
    // The untouched table is ruled out first, so it counts as not attempted rather than as badly
    // sorted.
    if (EsLaTablaOriginal(tabla, escenario)) return NoResuelto();
    if (EstaOrdenada(tabla, escenario)) return Resuelto();
    return Falla("No ordenó la tabla de acuerdo a lo solicitado.");
}

Veredicto ColumnasDeDosCentimetros(Revision& r, const Objeto& tabla) {
    const Objeto columnas = tabla("Columns");
    // Raised before use, so the six original widths are compared with columns 1 to 6. The lambda
    // holds it by reference, which keeps one count across the calls.
    int columna = 0;
    const auto conservaSuAncho = [&](double ancho) {
        return columnas("Item", ++columna)("Width") == ancho;
    };
    if (std::ranges::all_of(std::array{84.5, 69.8, 104.6, 60.9, 62.0, 111.6}, conservaSuAncho)) {
        return NoResuelto();
    }
    // Word gives one width for the whole set only when the columns agree, so mixed widths fail
    // here. Rounding lets 56.7 points pass as 2 cm.
    if (Redondea(r.App("PointsToCentimeters", columnas("Width"))) == 2) return Resuelto();
    return Falla("No modificó el ancho de las columnas de forma equitativa a 2 cm.");
}

Veredicto FilaQueCuenta(Revision& r, const Objeto& tabla) {
    const int filas = tabla("Rows")("Count");
    if (filas == 9 && EsLaTablaOriginal(tabla, Word(r).escenario)) return NoResuelto();
    // Nine rows with altered content also end here; ten means that one row was added.
    if (filas != 10) return Falla("Modificó el contenido de la tabla.");

    // Selecting the cell makes the first field of the selection the formula under test.
    tabla("Rows", 10)("Cells", 1)("Select");
    return ResultadoDeFormula(r.App("Selection")("Fields", 1), "8");
}

Veredicto PaisYNombreCombinadas(Revision& /*r*/, const Objeto& tabla) {
    const Objeto celdas = tabla("Rows", 1)("Cells");
    const int total = celdas("Count");
    if (total == 6) return NoResuelto();

    std::string fallas;
    // Failures add up: merging some other pair leaves five cells and gives just the second
    // message.
    if (total != 5) fallas += Formato("La primera fila de la tabla tiene ({}) celdas. ", total);
    const std::string texto = Mayusculas(celdas("Item", 1)("Range"));
    if (!Contiene(texto, "PAÍS") || !Contiene(texto, "NOMBRE")) {
        fallas += "No combinó las celdas País y Nombre. ";
    }
    return SegunFallas(fallas);
}

}  // namespace

Reglas ReglasDeInforme() {
    return {
        {114, Con(EnTabla, {kTablaDeInformes, OrdenadaPorFecha})},
        {121, Con(EnTabla, {kTablaDeComercio, ColumnasDeDosCentimetros})},
        {123, Con(EnTabla, {kTablaDeBancos, FilaQueCuenta})},
        {126, Con(EnTabla, {kTablaDeBancos, PaisYNombreCombinadas})},
    };
}

}  // namespace velmora::word
