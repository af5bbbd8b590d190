// The open documents. The newest is the first.
#pragma once

#include "tests/office/word/historia.h"

namespace velmora::office::word {

Nodo& NuevoDocumento(Nodo& nodo, const std::string& nombre);  // Empty, and active.
Nodo& DocumentoActivo(Nodo& nodo);
void Activa(Nodo& documento);

}  // namespace velmora::office::word
