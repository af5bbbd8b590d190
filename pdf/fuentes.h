// The standard fonts that the component offers. Every viewer has them, so a document only names
// them; their widths are needed to centre and to right-align.
#pragma once

#include <string>

namespace velmora::pdf {

enum class FuenteBase { Helvetica = 1, Times_Italic = 8 };

// In thousandths of the font size.
struct Metricas {
    const char* nombre;
    int ascenso;
    int descenso;
    const short* anchos;  // Of the WinAnsi characters, from the blank on.

    double AnchoDe(const std::string& ansi, double puntos) const;
};

const Metricas& MetricasDe(FuenteBase fuente);  // Error 5 for any other number.

}  // namespace velmora::pdf
