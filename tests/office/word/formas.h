// Pictures and objects: floating, in a document's Shapes, or in line with the text.
#pragma once

#include "tests/office/word/historia.h"

namespace velmora::office::word {

// Puts an inline shape (of a WdInlineShapeType) in the range's place.
Nodo& InsertaEnLinea(const Rango& rango, int tipo);

}  // namespace velmora::office::word
