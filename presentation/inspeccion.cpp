/*
 * Reads the presentation that is active in PowerPoint and turns the readings into values that the
 * rules can compare. Most functions build on a shorter one: a title is the text of shape 1, and a
 * text is reached through the shape's text range. Nothing is cached, so each call sees the
 * presentation as it is at that moment. Slides and shapes are numbered from 1, as in PowerPoint's
 * object model.
 */
#include "presentation/inspeccion.h"

#include <algorithm>
#include <cmath>

namespace velmora::powerpoint {

Objeto Presentacion(Revision& r) { return r.App("ActivePresentation"); }

Objeto Diapositiva(Revision& r, int numero) { return Presentacion(r)("Slides", numero); }

int CuentaDiapositivas(Revision& r) { return Presentacion(r)("Slides")("Count"); }

int VistaDelPanel(Revision& r) { return r.App("ActiveWindow")("ActivePane")("ViewType"); }

// The selection must come first, since the range returned is whatever the window has selected. The
// selection stays changed afterwards, which the other readings here do not cause.
Objeto SeleccionaDiapositiva(Revision& r, int numero) {
    Diapositiva(r, numero)("Select");
    return r.App("ActiveWindow")("Selection")("SlideRange");
}

Objeto RangoDe(const Objeto& forma) { return forma("TextFrame")("TextRange"); }

std::string TextoDe(const Objeto& forma) { return RangoDe(forma)("Text"); }

std::string TituloDe(const Objeto& diapositiva) { return TextoDe(diapositiva("Shapes", 1)); }

bool SeTitula(const Objeto& diapositiva, const std::string& enMayusculas) {
    return Normaliza(TituloDe(diapositiva)) == enMayusculas;
}

int CuentaFormas(const Objeto& diapositiva) { return diapositiva("Shapes")("Count"); }

Veredicto NoEsLaDiapositiva(int numero, const std::string& esperada) {
    return Falla("La diapositiva {} no corresponde con la diapositiva {}. ", numero, esperada);
}

std::optional<Objeto> BuscaForma(const Objeto& diapositiva, const Criterio& criterio) {
    for (const Valor& forma : diapositiva("Shapes").Elementos()) {
        if (criterio(forma)) return forma.ComoObjeto();
    }
    return std::nullopt;
}

// Goes through slides in order and shapes in collection order, stopping at the first match. The
// criterion must cope with any kind of shape, because it is called on each one until then.
std::optional<Extraviada> BuscaEnOtras(Revision& r, const std::vector<int>& omitidas,
                                       const Criterio& criterio) {
    const int cuantas = CuentaDiapositivas(r);
    for (int i = 1; i <= cuantas; ++i) {
        if (std::ranges::count(omitidas, i) > 0) continue;
        if (const auto forma = BuscaForma(Diapositiva(r, i), criterio)) return {{i, *forma}};
    }
    return std::nullopt;
}

bool EstaEntre(double medida, double minimo, double maximo) {
    return medida >= minimo && medida <= maximo;
}

std::string EnCentimetros(double puntos) {
    // Works in whole tenths so that the decimal is always printed: 141.75 / 28.3 * 10 is 50.09,
    // rounds to 50 and gives "5.0"; 354 gives 125 and "12.5".
    const long decimas = std::lround(puntos / 28.3 * 10);
    return Formato("{}.{}", decimas / 10, decimas % 10);
}

std::string DireccionWeb(const Contexto& ctx) { return Minusculas(ctx.ajustes.direccionWeb); }

}  // namespace velmora::powerpoint
