// How a story divides into characters, words, lines and pages.
#pragma once

#include <vector>

#include "tests/office/word/historia.h"

namespace velmora::office::word {

// Where each unit (a WdUnits) that the range touches starts, and then where the last one ends.
std::vector<int> CortesEn(const Rango& rango, int unidad);

// The position some units after a point, or before it if `cuantas` is negative.
int Avanza(const Rango& punto, int unidad, int cuantas);

struct Linea {
    int inicio;
    int fin;
    int pagina;
};

// An estimate from the average width of each font. It is good to about a tenth of a page, so no
// scenario should have its page count hang on less.
std::vector<Linea> LineasDe(Nodo& historia);
int PaginaEn(const Rango& punto);
int PaginasDe(Nodo& nodo);  // Of the document that the node belongs to.

bool EsDePalabra(char32_t caracter);

}  // namespace velmora::office::word
