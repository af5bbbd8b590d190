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

std::optional<double> NumeroDeCelda(const std::string& texto);  // "$1,200.50" is one.

}  // namespace velmora::office::word
