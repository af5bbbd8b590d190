// Data transposed, replaced, filled as a series or split into columns.
#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

constexpr int kLibroDeTextoEnColumnas = 301;

Veredicto RangoTranspuesto(Revision& r) {
    const Objeto resumen = r.App("Worksheets", "Resumen");
    resumen("Select");
    // Counts the filled cells where the result should be; zero means that nothing was pasted. K2
    // lies outside the block, as the formula would otherwise refer to itself.
    if (Sondea(r, "K2", "Value", "=CountA(B6:F14)") == 0) return NoResuelto();

    const Objeto referencia = r.App("Worksheets", "Hoja1");  // Made by the item's preparation.
    referencia.Pon("Visible", xlSheetVisible);
    // Compares 25 cells, each with the cell of the same address on the reference sheet.
    if (PrimeraDiferencia(resumen, referencia, CeldasPorColumnas("B9:F13")).empty()) {
        return Resuelto();
    }
    return Falla("No transpuso correctamente el rango de celdas. ");
}

// Judges by how many cells now hold the new word: 3 is right, 0 is untouched, 1 or 2 means that
// some were missed, and 4 or more that other departments were changed.
Veredicto DepartamentoReemplazado(Revision& r) {
    constexpr int kEmpleadosDeDesarrollo = 3;
    if (!TieneHoja(r.App("ActiveWorkbook"), "Nomina")) {
        return Falla("No existe una hoja con el nombre Nomina. ");
    }
    r.App("Sheets", "Nomina")("Select");

    // Seen from D29, R[-27]C:R[-1]C is D2:D28, which ends just above the probe. COUNTIF ignores
    // letter case.
    const int reemplazos =
        Sondea(r, "D29", "FormulaR1C1", R"(=COUNTIF(R[-27]C:R[-1]C,"investigación"))");
    if (reemplazos == kEmpleadosDeDesarrollo) return Resuelto();
    if (reemplazos == 0) return NoResuelto();
    if (reemplazos < kEmpleadosDeDesarrollo) {
        return Falla("No reemplazó todas las instancias de la palabra Desarollo");
    }
    return Falla("Asignó a Investigación uno o más empleados de otro departamento. ");
}

Veredicto SerieDeMeses(Revision& r) {
    // An empty B3 means that the series was not begun.
    if (Normaliza(r.App("Range", "B3")("Value")).empty()) return NoResuelto();
    const std::pair<const char*, const char*> meses[] = {
        {"C3", "FEBRERO"}, {"D3", "MARZO"}, {"E3", "ABRIL"}, {"F3", "MAYO"}, {"G3", "JUNIO"}};
    for (const auto& [celda, mes] : meses) {
        const std::string valor = r.App("Range", celda)("Value");
        // Stops at the first month that does not match, so the message names a single cell.
        if (Normaliza(valor) == mes) continue;
        return Falla(
            "El contenido de la celda ( '{} ={} no corresponde con ' {} por lo tanto se suspende "
            "la revisión.",
            celda, valor, mes);
    }
    return Resuelto();
}

// The sheets SR and CORR hold the data untouched and correctly split.
Objeto LibroConReferencias(Revision& r) {
    const Objeto libro = r.App("Workbooks", kLibroDelCandidato);
    const Objeto referencias =
        Excel(r).AbreGuardado(kLibroDeTextoEnColumnas, r.ctx.estacion.EnPrograma("EJRES66.XLS"));
    // One Copy with both names puts SR and CORR in front of the candidate's sheets. Positions
    // shift by two, so sheets must be looked up by name afterwards.
    referencias("Sheets", Matriz{"SR", "CORR"})("Copy", Arg("Before", libro("Sheets", 1)));
    // Closed without saving, so that Excel does not ask about it.
    referencias("Close", Arg("SaveChanges", false));
    // Opening the other workbook made that one active.
    libro("Activate");
    return libro;
}

Veredicto TextoEnColumnas(Revision& r) {
    const Objeto libro = LibroConReferencias(r);
    const Objeto hoja = libro("Sheets", "Hoja1");
    // B2 still equal to the untouched copy means that the text was never split. This has to come
    // before the comparison with CORR, which would report a fault instead.
    if (hoja("Range", "B2")("Value") == libro("Sheets", "SR")("Range", "B2")("Value")) {
        return NoResuelto();
    }
    const Objeto correcta = libro("Sheets", "CORR");
    // Goes down column A first, then B and on to G, 70 cells in all.
    const std::string celda = PrimeraDiferencia(hoja, correcta, CeldasPorColumnas("A2:G11"));
    if (celda.empty()) return Resuelto();
    return Falla(
        "El valor de la celda ({}={}) No corresponde con el esperado ({}). La revisión se "
        "suspendió",
        celda, hoja("Range", celda)("Value"), correcta("Range", celda)("Value"));
}

}  // namespace

Reglas ReglasDeEdicion() {
    return {
        {7, RangoTranspuesto},
        {25, DepartamentoReemplazado},
        {53, SerieDeMeses},
        {66, TextoEnColumnas},
    };
}

}  // namespace velmora::excel
