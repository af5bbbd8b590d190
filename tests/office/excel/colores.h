// Colours as Excel keeps them: a colour in blue-green-red order, its index in the palette of 56,
// and a tint or shade that lightens or darkens it.
#pragma once

#include "tests/office/excel/areas.h"

namespace velmora::office::excel {

struct Colorido {
    std::string color;     // "Color", "PatternColor"
    std::string indice;    // "ColorIndex", "PatternColorIndex"
    std::string matiz;     // "TintAndShade", "PatternTintAndShade"
    std::string tema;      // "ThemeColor", "PatternThemeColor"
    Valor predeterminado;  // What Color reads while none has been given.
    int sinColor;          // What ColorIndex reads then, and what gives it back.
};

// Defines the four members, tied as Excel ties them: an index or a theme colour reads as its
// colour, a colour as the nearest index, and a tint changes both.
void DefineColor(Clase& clase, const Colorido& colorido);
bool TieneColor(Nodo& nodo, const Colorido& colorido);
void QuitaColor(Nodo& nodo, const Colorido& colorido);

}  // namespace velmora::office::excel
