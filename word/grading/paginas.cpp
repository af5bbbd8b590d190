// The whole page: its margins and its colour.
#include <cmath>

#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"

namespace velmora::word {
namespace {

// Checks on the page setup and on the page's background colour. Both recognise the untouched page
// first, then look for the requested result, and describe what they found if it differs. Measures
// are in points and are compared with a tolerance. The colour check is shared by two tasks: a
// ColorPedido brings the theme colour, a test for its tint and the name used in the messages.
Veredicto MargenesSimetricos(Revision& r) {
    // Pairs Word's property with the wording for the message, in the order in which the margins
    // are tested.
    constexpr std::pair<const char*, const char*> kMargenes[] = {
        {"TopMargin", "superior"},
        {"BottomMargin", "inferior"},
        {"LeftMargin", "izquierdo ó interior"},
        {"RightMargin", "derecho ó exterior"}};
    const Objeto pagina = r.App("ActiveDocument")("PageSetup");
    const auto mide = [&](const char* margen, double puntos) {
        return CasiIgual(pagina(margen), puntos);
    };
    const int orientacion = pagina("Orientation");
    const bool simetricos = pagina("MirrorMargins");
    // Margins of 2.5 and 3 cm on an upright page, with no mirroring. A single change is enough to
    // leave this case and be graded.
    if (mide("TopMargin", 70.85) && mide("BottomMargin", 70.85) && mide("LeftMargin", 85.05) &&
        mide("RightMargin", 85.05) && orientacion == wdOrientPortrait && !simetricos) {
        return NoResuelto();
    }
    // Turning the page turns its margins too, so each may be of 2 or of 1.5 cm.
    for (const auto& [margen, nombre] : kMargenes) {
        // 2 cm are 56.7 points and 1.5 cm about 42.52, which the narrow range takes in. The first
        // wrong margin ends the check.
        if (!mide(margen, 56.7) && !CasiEntre(pagina(margen), 42.5, 42.55)) {
            return Falla("El márgen {} no es correcto. Se suspendió la revisión. ", nombre);
        }
    }
    if (orientacion != wdOrientLandscape) {
        return Falla("No estableció la orientación horizontal. Se suspendió la revisión. ");
    }
    if (simetricos) return Resuelto();
    return Falla("No estableció la opción Márgenes simétricos. Se suspendió la revisión. ");
}

// What a colour task asks for. The name is for messages; the verdict rests on the theme colour and
// the tint test together.
struct ColorPedido {
    std::string nombre;
    int tema;
    // A function rather than a number, so that a task can accept a range of tints.
    bool (*esElMatiz)(double matiz);
};

// As the gallery names the colours of the Office theme; empty for one that it does not show.
std::string NombreDeColor(int tema) {
    switch (tema) {
        case wdThemeColorBackground1: return "Blanco, Fondo 1";
        case wdThemeColorText1: return "Negro, Texto 1";
        case wdThemeColorBackground2: return "Canela, Fondo 2";
        case wdThemeColorText2: return "Azul oscuro, Texto 2";
        case wdThemeColorAccent1: return "Azul, Énfasis 1";
        case wdThemeColorAccent2: return "Rojo, Énfasis 2";
        case wdThemeColorAccent3: return "Verde oliva, Énfasis 3";
        case wdThemeColorAccent4: return "Púrpura, Énfasis 4";
        case wdThemeColorAccent5: return "Aguamarina, Énfasis 5";
        case wdThemeColorAccent6: return "Anaranjado, Énfasis 6";
        // Standard and custom colours land here, and the caller takes the empty name as a failure.
        default: return "";
    }
}

Veredicto ColorDePagina(Revision& r, const ColorPedido& pedido) {
    const Objeto relleno = r.App("ActiveDocument")("Background")("Fill");
    const Objeto color = relleno("ForeColor");
    const int tema = color("ObjectThemeColor");
    // No theme colour is not enough to call the page untouched, since a standard colour has none
    // either. The fill must also be hidden.
    if (tema == wdNotThemeColor && !relleno("Visible")) return NoResuelto();
    std::string aplicado = NombreDeColor(tema);
    if (aplicado.empty()) return Falla("No aplicó un color de página '{}'", pedido.nombre);

    // Positive is lighter, negative is darker and 0 is the plain theme colour.
    const double matiz = color("TintAndShade");
    if (tema == pedido.tema && pedido.esElMatiz(matiz)) return Resuelto();
    if (matiz != 0) {
        // A tint of 0.4 reads as "Claro 40%" and one of -0.25 as "Oscuro 25%". The cast to float
        // drops the stray decimals that a tint kept in single precision shows once multiplied as a
        // double.
        aplicado += Formato(", {} {}%", matiz > 0 ? "Claro" : "Oscuro",
                            static_cast<float>(100 * std::abs(matiz)));
    } else if (tema != wdThemeColorBackground1 && tema != wdThemeColorAccent6) {
        return Falla("Aplicó un color de página '{}' en lugar de un color de página '{}'", aplicado,
                     pedido.nombre);
    }
    return Falla("Aplicó un color de página '{}' en lugar de '{}'", aplicado, pedido.nombre);
}

// Rounded because the tint is a fraction that need not be exactly 0.4; 0.4001 gives 40.01 and
// still counts as 40.
bool EsClaro40(double matiz) { return Redondea(100 * matiz) == 40; }
bool EsOscuro(double matiz) { return matiz < 0; }

}  // namespace

Reglas ReglasDePaginas() {
    return {
        {41, MargenesSimetricos},
        {70,
         Con(ColorDePagina, {"Anaranjado, Énfasis 6, Claro 40%", wdThemeColorAccent6, EsClaro40})},
        {138, Con(ColorDePagina, {"Rojo, Énfasis 2, Oscuro 25%", wdThemeColorAccent2, EsOscuro})},
    };
}

}  // namespace velmora::word
