// A sheet's selection is either cells or one of its shapes.
#pragma once

#include "tests/office/excel/areas.h"

namespace velmora::office::excel {

Nodo* FormaSeleccionada(Nodo& hoja);  // Null while cells are selected.

}  // namespace velmora::office::excel
