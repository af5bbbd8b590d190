#include "tests/office/word/formas.h"

#include <algorithm>
#include <cmath>

#include "tests/office/dibujo.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

void SeleccionaForma(Nodo& forma, const Llamada&) {
    Muestra(CuerpoDe(forma));
    SeleccionDe(forma)["_forma"] = forma.Indice();
}

Valor FormasSeleccionadas(Nodo& seleccion) {
    Nodo& formas = seleccion.Ancestro("Document").Hijo("Shapes");
    const int indice = seleccion["_forma"];
    if (indice < 1 || indice > std::ssize(formas.elementos)) throw FueraDeIntervalo();
    return RangoDeFormas(formas, {formas.elementos[indice - 1]})->Ref();
}

void DescribeFlotante(Nodo& range, const Dato& dato) {
    Nodo& formas = range.Ancestro("Document").Hijo("Shapes");
    AgregaForma(formas, msoPicture, "Imagen", Llamada({}, {})).Describe(dato);
}

void DescribeEnLinea(Nodo& range, const Dato& dato) {
    Nodo& imagen = InsertaEnLinea(RangoDe(range), wdInlineShapePicture);
    imagen.Describe(dato);
    Redefine(range, LugarDe(imagen));
}

void DescribeWordArt(Nodo& range, const Dato& dato) {
    Nodo& forma = InsertaEnLinea(RangoDe(range), wdInlineShapePicture);
    forma.Hijo("TextEffect").Describe(dato);
    Redefine(range, LugarDe(forma));
}

// The page colour is the fill of a shape behind everything, which starts with none.
Valor FondoDe(Nodo& documento) {
    Nodo& relleno = documento.Hijo("Background").Hijo("Fill");
    if (!relleno.Tiene("Visible")) relleno["Visible"] = msoFalse;
    return documento.Hijo("Background").Ref();
}

// Word numbers the theme's colours from 0, and puts the first background before the first text.
int ColorDelTemaDeWord(int indice) {
    if (indice < 0 || indice > wdThemeColorText2) throw FueraDeIntervalo();
    constexpr int kOrdenDeOffice[] = {14, 13, 16, 15};
    return ColorDelTema(indice < wdThemeColorBackground1
                            ? indice + 1
                            : kOrdenDeOffice[indice - wdThemeColorBackground1]);
}

double Canal(double p, double q, double t) {
    t -= std::floor(t);
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

// Office lightens (tint > 0) or darkens a colour in its luminance.
int Matizado(int bgr, double matiz) {
    const double rojo = (bgr & 0xFF) / 255.0, verde = (bgr >> 8 & 0xFF) / 255.0,
                 azul = (bgr >> 16 & 0xFF) / 255.0;
    const double mayor = std::max({rojo, verde, azul}), menor = std::min({rojo, verde, azul});
    const double delta = mayor - menor;
    double luz = (mayor + menor) / 2;
    const double saturacion = delta == 0 ? 0 : delta / (1 - std::abs(2 * luz - 1));
    double tono = 0;
    if (delta != 0 && mayor == rojo) tono = (verde - azul) / delta;
    if (delta != 0 && mayor == verde) tono = (azul - rojo) / delta + 2;
    if (delta != 0 && mayor == azul) tono = (rojo - verde) / delta + 4;
    tono /= 6;
    luz = matiz < 0 ? luz * (1 + matiz) : luz * (1 - matiz) + matiz;
    const double q = luz < 0.5 ? luz * (1 + saturacion) : luz + saturacion - luz * saturacion;
    const double p = 2 * luz - q;
    const auto octeto = [](double canal) { return static_cast<int>(std::lround(canal * 255)); };
    return octeto(Canal(p, q, tono + 1.0 / 3)) | octeto(Canal(p, q, tono)) << 8 |
           octeto(Canal(p, q, tono - 1.0 / 3)) << 16;
}

// A theme colour reads back as the RGB that it shows.
void PintaDelTema(Nodo& color) {
    const int tema = color["ObjectThemeColor"];
    if (tema == wdNotThemeColor) return;
    color["RGB"] = Matizado(ColorDelTemaDeWord(tema), color["TintAndShade"].Numero());
}

void DefineFondo(Modelo& modelo) {
    modelo["Document"].Hijo("Background", "Shape").Calculada("Background", FondoDe);
    modelo["ColorFormat"]
        .Propiedades({{"ObjectThemeColor", wdNotThemeColor}})
        .Calculada(
            "RGB", [](Nodo& color) { return color["RGB"]; },
            [](Nodo& color, const Valor& rgb) {
                color.Guarda("RGB", rgb);
                color.Olvida("ObjectThemeColor");
            })
        .Calculada(
            "ObjectThemeColor", [](Nodo& color) { return color["ObjectThemeColor"]; },
            [](Nodo& color, const Valor& tema) {
                if (tema != wdNotThemeColor) ColorDelTemaDeWord(tema);
                color.Guarda("ObjectThemeColor", tema);
                PintaDelTema(color);
            })
        .Calculada(
            "TintAndShade", [](Nodo& color) { return color["TintAndShade"]; },
            [](Nodo& color, const Valor& matiz) {
                color.Guarda("TintAndShade", matiz);
                PintaDelTema(color);
            });
}

void DefineFlotantes(Modelo& modelo) {
    modelo["Document"].Hijo("Shapes", "Shapes");
    modelo["Shape"]
        .Propiedades({{"RelativeHorizontalPosition", wdRelativeHorizontalPositionColumn},
                      {"RelativeVerticalPosition", wdRelativeVerticalPositionParagraph}})
        .Orden("Select", {"Replace"}, SeleccionaForma);
    modelo["ShapeRange"].Delega({"RelativeHorizontalPosition", "RelativeVerticalPosition"},
                                FormasDe);
    modelo["Selection"].Calculada("ShapeRange", FormasSeleccionadas);
}

}  // namespace

Nodo& InsertaEnLinea(const Rango& rango, int tipo) {
    Nodo& forma = Ancla(Edita(rango, kMarcaDeObjeto), "InlineShape");
    forma["Type"] = tipo;
    return forma;
}

void DefineFormas(Modelo& modelo) {
    DefineFlotantes(modelo);
    DefineFondo(modelo);
    DefineColeccion(modelo, "InlineShapes", "InlineShape");
    DefineAncla(modelo, "InlineShape", Agarre::Objeto)
        .Constantes({{"Type", wdInlineShapePicture}})
        .Propiedades({{"Width", 144.0f}, {"Height", 144.0f}})
        .Hijo("TextEffect", "TextEffectFormat")
        .Orden("Delete", {}, [](Nodo& forma, const Llamada&) { Edita(LugarDe(forma), ""); });

    modelo["Range"]
        .Describe("imagen", DescribeEnLinea)
        .Describe("flotante", DescribeFlotante)
        .Describe("wordart", DescribeWordArt);
    // Only the real document has the picture's pixels.
    for (const char* clase : {"Shape", "InlineShape"}) {
        modelo[clase].Describe("dibujo", [](Nodo&, const Dato&) {});
    }
}

}  // namespace velmora::office::word
