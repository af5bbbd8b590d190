// A sheet's selection is either cells or one of its shapes.
#pragma once

#include "tests/office/excel/areas.h"

namespace velmora::office::excel {

Nodos FormasSeleccionadas(Nodo& hoja);  // None while cells are selected.
Nodo* FormaSeleccionada(Nodo& hoja);    // Null unless exactly one is.

// The shape on the clipboard lands on the cell, keeps its name and is selected.
bool HayFormaCopiada(Nodo& nodo);
void PegaForma(Nodo& hoja, const Objeto& celda);

}  // namespace velmora::office::excel
