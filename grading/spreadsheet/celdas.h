// What many rules ask of a cell.
#pragma once

#include <string>

#include "engine/revision.h"

namespace velmora::excel {

// Selects a cell of the active sheet, and returns it.
Objeto SeleccionaCelda(Revision& r, const std::string& direccion);

// The cell's English formula as if typed without a leading plus sign.
std::string FormulaSinMas(const Objeto& celda);
std::string FormulaNormalizada(const Objeto& celda);  // The same, in upper case.

}  // namespace velmora::excel
