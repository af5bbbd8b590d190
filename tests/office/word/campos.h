// Fields. Unlike Word's, a field's code takes no positions: its anchor sits on the result alone.
#pragma once

#include <string>

#include "tests/office/word/historia.h"

namespace velmora::office::word {

// Puts a field in the range's place. `tipo` is a WdFieldType; the result cannot be empty.
Nodo& InsertaCampo(const Rango& rango, int tipo, const std::string& codigo,
                   const std::string& resultado);
// A field added where the insertion point stands leaves it after the field, so that what the
// recorder types next follows it.
void SaltaElCampo(const Rango& lugar, Nodo& campo);

}  // namespace velmora::office::word
