// A table is text too: each cell ends in a cell mark, and each row in one more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/office/word/historia.h"

namespace velmora::office::word {

using Filas = std::vector<Nombres>;  // The text of each cell.

std::string TextoDeTabla(const Filas& filas);
// Makes a table, with equal columns from margin to margin, of the text of those rows.
Nodo& FormaTabla(const Rango& texto, const Filas& filas);

Nodo& TablaEn(const Rango& rango);
Nodos CeldasDe(Nodo& fila);
Nodo& CeldaDe(Nodo& tabla, int fila, int columna);

// Tab and Mayús+Tab: the text of a cell that many ahead or back is selected, and going past the
// last cell adds rows. Extending takes in whole cells.
void SaltaDeCelda(Nodo& seleccion, int cuantas, bool extiende);
// Mayús with the arrows down and up goes through a cell's column line by line, and once it reaches
// another row the selection is the column's cells between. False where it stays in the cell.
bool ExtiendePorColumna(Nodo& seleccion, int lineas);
// The first or last cell of the row or the column (a WdUnits) that holds one end of the range.
Rango CeldaExtrema(const Rango& rango, int unidad, bool ultima);

// A block of cells is a selection that is no run of text: the cells of some columns in the rows
// that the selection's run crosses, which runs from the block's first cell to its last.
void SeleccionaBloque(Nodo& primera, Nodo& ultima);
bool EsBloque(Nodo& objeto);
Nodos CeldasDelBloque(Nodo& seleccion);
void OlvidaBloque(Nodo& seleccion);
// The cells of a range, or those of the block that the selection is.
Nodos CeldasEn(Nodo& dueno);

std::optional<double> NumeroDeCelda(const std::string& texto);  // "$1,200.50" is one.

}  // namespace velmora::office::word
