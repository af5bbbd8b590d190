/*
 * Gives a class four linked colour members over one stored colour. The node keeps the colour
 * number and the tint, plus marks under names that begin with an underscore: whether a colour was
 * set, and which palette index or theme colour it came from. Writing a number, an index or a theme
 * colour ends in PonColor, which wipes the old origin before the caller notes the new one. Reading
 * starts from the marks: without a colour it gives the defaults, and without a remembered index it
 * searches the palette for the nearest entry.
 */
#include "tests/office/excel/colores.h"

#include <array>
#include <cmath>

#include "tests/office/dibujo.h"

namespace velmora::office::excel {
namespace {

// Excel's default palette, by ColorIndex from 1, as red, green and blue.
constexpr std::array<int, 56> kPaleta = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Swaps red and blue, because the palette is written red first and Excel's colour numbers hold red
// in the low byte: index 18, 0x993366, becomes 0x663399. The index counts from 1, and `at` throws
// for one outside the palette.
int ColorDelIndice(int indice) {
    const int rgb = kPaleta.at(indice - 1);
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

// Compares by the sum of squared channel differences, so no root is needed to rank them.
int IndiceMasCercano(int color) {
    const auto distancia = [&](int indice) {
        const Canales a = CanalesDe(color), b = CanalesDe(ColorDelIndice(indice));
        return std::pow(a[0] - b[0], 2) + std::pow(a[1] - b[1], 2) + std::pow(a[2] - b[2], 2);
    };
    int mejor = 1;
    for (int indice = 2; indice <= std::ssize(kPaleta); ++indice) {
        // The strict comparison keeps the lowest index on a tie. The palette repeats some colours:
        // pure blue is at 5 and 32, and a blue given by number reads as 5.
        if (distancia(indice) < distancia(mejor)) mejor = indice;
    }
    return mejor;
}

Error SinAsignar(const std::string& propiedad, Nodo& nodo) {
    return ErrorAlAsignar(propiedad, nodo.clase().nombre);
}

// The macro recorder writes the standard colours with the high byte set: -16776961 is red.
int ColorEscrito(Nodo& nodo, const Colorido& colorido, const Valor& valor) {
    const double numero = valor.Numero();
    // Adding 2^24 takes the high byte off: -16776961 + 16777216 = 255. Anything below -16777216 is
    // still negative afterwards and is refused.
    const double color = numero < 0 ? numero + 0x1000000 : numero;
    if (color < 0 || color > 0xFFFFFF) throw SinAsignar(colorido.color, nodo);
    return static_cast<int>(color);
}

// The flag that a colour was set. The stored colour starts at 0, which is also black, so the
// number alone could not tell the two apart.
std::string Marca(const Colorido& colorido) { return "_" + colorido.color; }

// The tint is applied at each read and the stored colour stays untinted, so changing the tint
// twice does not add one on top of the other. The default is returned without any tint.
Valor LeeColor(Nodo& nodo, const Colorido& colorido) {
    if (!TieneColor(nodo, colorido)) return colorido.predeterminado;
    return double(Matizado(nodo[colorido.color].Entero(), nodo[colorido.matiz].Numero()));
}

Valor LeeIndice(Nodo& nodo, const Colorido& colorido) {
    if (!TieneColor(nodo, colorido)) return colorido.sinColor;
    const Valor& elegido = nodo["_" + colorido.indice];
    // The index given is only true of the untinted colour. With a tint, the nearest index to the
    // tinted colour is looked for instead.
    if (!elegido.Es<Vacio>() && nodo[colorido.matiz] == 0) return elegido;
    return IndiceMasCercano(LeeColor(nodo, colorido).Entero());
}

// Forgets the index and the theme colour of an earlier choice, so PonIndice and PonTema must note
// theirs after calling this. The tint is left as it was.
void PonColor(Nodo& nodo, const Colorido& colorido, int color) {
    nodo[colorido.color] = double(color);
    nodo[Marca(colorido)] = true;
    nodo.Olvida("_" + colorido.indice);
    nodo.Olvida("_" + colorido.tema);
}

// Excel numbers its theme colours with the light and dark ones of each pair swapped against
// Office's: xlThemeColorDark1 is "Fondo 1", white in the Office theme.
int ColorDelTemaDeExcel(int tema) {
    // Only the first four theme colours are swapped; from 5 on, the number goes through unchanged.
    constexpr std::array<int, 4> kDeOffice = {msoThemeColorLight1, msoThemeColorDark1,
                                              msoThemeColorLight2, msoThemeColorDark2};
    return ColorDelTema(tema <= std::ssize(kDeOffice) ? kDeOffice[tema - 1] : tema);
}

void PonTema(Nodo& nodo, const Colorido& colorido, const Valor& valor) {
    const int tema = valor.Entero();
    // Must come before the conversion, which uses the number less one as an array position.
    if (tema < xlThemeColorDark1 || tema > xlThemeColorFollowedHyperlink) {
        throw SinAsignar(colorido.tema, nodo);
    }
    PonColor(nodo, colorido, ColorDelTemaDeExcel(tema));
    nodo["_" + colorido.tema] = tema;
}

// A colour that was not chosen from the theme has no theme colour to read.
Valor LeeTema(Nodo& nodo, const Colorido& colorido) {
    const Valor& tema = nodo["_" + colorido.tema];
    if (tema.Es<Vacio>()) {
        throw Error(kErrorDeAplicacion,
                    Formato("No se puede obtener la propiedad {} de la clase {}.", colorido.tema,
                            nodo.clase().nombre));
    }
    return tema;
}

void PonIndice(Nodo& nodo, const Colorido& colorido, const Valor& valor) {
    const int indice = valor.Entero();
    // Tested before the range, so the value that means no colour is accepted even when it is not a
    // palette index.
    if (indice == colorido.sinColor) return QuitaColor(nodo, colorido);
    if (indice < 1 || indice > std::ssize(kPaleta)) throw SinAsignar(colorido.indice, nodo);
    PonColor(nodo, colorido, ColorDelIndice(indice));
    nodo["_" + colorido.indice] = indice;
}

// Does not set the flag, so a tint given to a node without a colour has no effect on Color until a
// colour is set.
void PonMatiz(Nodo& nodo, const Colorido& colorido, const Valor& valor) {
    if (valor < -1 || valor > 1) throw SinAsignar(colorido.matiz, nodo);
    nodo.Guarda(colorido.matiz, valor);
}

}  // namespace

// The lambdas capture `colorido` by copy, so the caller's object need not outlive the call.
void DefineColor(Clase& clase, const Colorido& colorido) {
    clase.Propiedades({{colorido.color, 0.0}, {colorido.matiz, 0.0}})
        .Calculada(
            colorido.color, [=](Nodo& nodo) { return LeeColor(nodo, colorido); },
            [=](Nodo& nodo, const Valor& valor) {
                PonColor(nodo, colorido, ColorEscrito(nodo, colorido, valor));
            })
        .Calculada(
            colorido.indice, [=](Nodo& nodo) { return LeeIndice(nodo, colorido); },
            [=](Nodo& nodo, const Valor& valor) { PonIndice(nodo, colorido, valor); })
        .Calculada(
            colorido.matiz, [=](Nodo& nodo) { return nodo[colorido.matiz]; },
            [=](Nodo& nodo, const Valor& valor) { PonMatiz(nodo, colorido, valor); })
        .Calculada(
            colorido.tema, [=](Nodo& nodo) { return LeeTema(nodo, colorido); },
            [=](Nodo& nodo, const Valor& valor) { PonTema(nodo, colorido, valor); });
}

bool TieneColor(Nodo& nodo, const Colorido& colorido) { return nodo[Marca(colorido)].Logico(); }

// The tint is not among what is forgotten, so it applies again to the next colour set.
void QuitaColor(Nodo& nodo, const Colorido& colorido) {
    for (const std::string& propiedad :
         {colorido.color, Marca(colorido), "_" + colorido.indice, "_" + colorido.tema}) {
        nodo.Olvida(propiedad);
    }
}

}  // namespace velmora::office::excel
