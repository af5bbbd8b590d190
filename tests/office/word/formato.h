// Formatting comes in layers: what was applied directly, over the style, over the styles that it
// is based on. A layer holds only what it changes, as a private value named like the property.
#pragma once

#include <string>
#include <vector>

#include "tests/office/word/historia.h"

namespace velmora::office::word {

using Capas = std::vector<Nodo*>;  // The top one first.

Capas CapasDelEstilo(Nodo& estilo);
Capas CapasDelParrafo(Nodo& parrafo);
Capas CapasDelCaracter(const Rango& rango);  // Of its first character.

// A property of Font or of ParagraphFormat.
Valor Resuelve(const Capas& capas, const std::string& propiedad);
void Aplica(Nodo& capa, const std::string& propiedad, const Valor& valor);

// The layers that a Font's owner reads, a uniform piece of text at a time.
std::vector<Capas> CapasDeFuente(Nodo& dueno);
// The same for a write, whose top layer is then each piece's own; none at an insertion point.
std::vector<Capas> CapasPropiasDeFuente(Nodo& dueno);

int NivelDeEsquema(Nodo& parrafo);  // A WdOutlineLevel.

// A range cut wherever its character formatting may change.
std::vector<Rango> TrozosUniformes(const Rango& rango);

// What a layer says about the font, and taking that away, text effects too.
std::vector<Inicial> FuentePropiaDe(Nodo& capa);
void QuitaFuente(Nodo& capa);
void QuitaEfectos(Nodo& capa);

Nodo& EstiloLlamado(Nodo& nodo, const std::string& nombre);  // In the node's document.
Nodo& EstiloDe(Nodo& parrafo);
// One of the document's table styles, or one that Word has built in, which joins the document.
Nodo& EstiloDeTabla(Nodo& nodo, const std::string& nombre);
void AgregaEstilosIntegrados(Nodo& documento);

}  // namespace velmora::office::word
