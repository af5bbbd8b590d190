// Bookmarks, for the areas that go to one or add their own.
#pragma once

#include <string>

#include "tests/office/word/historia.h"

namespace velmora::office::word {

Nodo* BuscaMarcador(Nodo& nodo, const std::string& nombre);           // In the node's document.
Nodo& AgregaMarcador(const Rango& rango, const std::string& nombre);  // Replaces a namesake.

}  // namespace velmora::office::word
