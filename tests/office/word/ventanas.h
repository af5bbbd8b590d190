// Each document has one window, and its view says which story the selection is in.
#pragma once

#include "tests/office/word/historia.h"

namespace velmora::office::word {

// A Document's stories besides its body.
constexpr char kEncabezado[] = "_encabezado";
constexpr char kPie[] = "_pie";

// Of the document that the node belongs to.
Nodo& SeleccionDe(Nodo& nodo);
Nodo& HistoriaActiva(Nodo& nodo);

void Muestra(Nodo& historia);  // Makes it the active story of the active document.

// Puts the selection at the end of a comment's or a note's own text, as adding one does, until
// the view or its pane is left.
void AbreNota(Nodo& nota);

}  // namespace velmora::office::word
