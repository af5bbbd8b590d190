/*
 * Reads formulas in a form fit for comparison, whatever plus sign or letter case was typed.
 */
#include "grading/spreadsheet/celdas.h"

namespace velmora::excel {

Objeto SeleccionaCelda(Revision& r, const std::string& direccion) {
    const Objeto celda = r.App("Range", direccion);
    celda("Select");
    return celda;
}

std::string FormulaSinMas(const Objeto& celda) { return Reemplaza(celda("Formula"), "=+", "="); }

// Texts inside the formula are raised too: =+IF(A1,"yes") becomes =IF(A1,"YES").
std::string FormulaNormalizada(const Objeto& celda) { return Mayusculas(FormulaSinMas(celda)); }

}  // namespace velmora::excel
