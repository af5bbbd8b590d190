// Eight presentations serve all the items; this is what fits one of them to a particular item.
#pragma once

#include <array>

#include "engine/variante.h"

namespace velmora::powerpoint {

// The shapes that items 39 to 43 find on their slide, in points.
struct Figura {
    int tipo;
    int izquierda;
    int arriba;
    int ancho;
    int alto;
    const char* texto;
};
extern const std::array<Figura, 3> kFiguras;

// Works on the active presentation, and writes the files that the candidate is to insert.
void PreparaReactivo(Contexto& ctx, int id);

// Mends the typing errors of older banks, and puts the web address setting in place of "{web}".
void CorrigeInstruccion(const Contexto& ctx, Reactivo& reactivo);

}  // namespace velmora::powerpoint
