// What many rules ask of a cell or a sheet.
#pragma once

#include <string>
#include <vector>

#include "engine/revision.h"

namespace velmora::excel {

// Selects a cell of the active sheet, and returns it.
Objeto SeleccionaCelda(Revision& r, const std::string& direccion);

// Has Excel work out a formula in a spare cell of the active sheet, written through `propiedad`.
Valor Sondea(Revision& r, const std::string& direccion, const std::string& propiedad,
             const std::string& formula);

// The cell's English formula as if typed without a leading plus sign.
std::string FormulaSinMas(const Objeto& celda);
std::string FormulaNormalizada(const Objeto& celda);  // The same, in upper case.

// The address of every cell of a block such as "B2:F11", whose columns have one letter.
std::vector<std::string> CeldasPorFilas(const std::string& bloque);
std::vector<std::string> CeldasPorColumnas(const std::string& bloque);

// The first of these cells whose value is not the same on both sheets; empty if there is none.
std::string PrimeraDiferencia(const Objeto& hoja, const Objeto& otra,
                              const std::vector<std::string>& celdas);

// Excel answers Null about a mixed range, and that is no evidence of a difference.
inline bool Difieren(const Valor& a, const Valor& b) { return a < b || a > b; }

bool TieneHoja(const Objeto& libro, const std::string& nombre);  // In any letter case.

}  // namespace velmora::excel
