// Heading styles, a numbered outline, and a style of the candidate's own.
#include <algorithm>

#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// The style name is matched exactly, in the Spanish of Word's own styles; a name other than these
// two is quoted back.
Veredicto TituloDeNivel1(Revision& r) {
    const std::string estilo = IrAMarcador(r.App, "para")("Style");
    if (estilo == "Título 1") return Resuelto();
    if (estilo == "Normal") return NoResuelto();
    return Falla("El estilo aplicado ({}) no el solicitado. ", estilo);
}

Veredicto TituloDeLaIntroduccion(Revision& r) {
    const Objeto seleccion = IrAMarcador(r.App, "intro");
    // "Introducción" has 12 characters. The text is checked before the style, since a style read
    // from any other text would say nothing about the answer.
    Extiende(seleccion, wdCharacter, 12);
    if (!IgualesSinCaja(seleccion("Text"), "Introducción")) {
        return Falla("No existe el texto INTRODUCCIÓN por lo que la pregunta no se evalúa. ");
    }
    const std::string estilo = seleccion("Style");
    if (IgualesSinCaja(estilo, "Normal")) return NoResuelto();
    if (estilo == "Título 2") return Resuelto();
    return Falla("El estilo aplicado ({}) no corresponde al estilo TÌTULO 2", estilo);
}

// One paragraph of the outline: the bookmark that finds it, the style it must have and its left
// indent in points.
struct Apartado {
    const char* marcador;
    const char* estilo;
    double sangria;  // Once it is numbered.
};

// Body text has indent 0 before and after numbering, so only the headings tell the two states
// apart.
constexpr Apartado kEsquema[] = {
    {"e1", "Título 1", 21.6}, {"e2", "Título 2", 28.8}, {"e3", "Título 3", 36},
    {"e4", "Normal", 0},      {"e5", "Título 3", 36},   {"e6", "Normal", 0},
    {"e7", "Título 2", 28.8}, {"e8", "Normal", 0},      {"e9", "Título 2", 28.8},
    {"e10", "Normal", 0},
};

// Styles are checked in both states and only the expected indent changes: "e2" must be at 0 before
// numbering and at 28.8 after it. The first paragraph that differs ends the search.
bool SigueElEsquema(const Objeto& app, bool numerado) {
    return std::ranges::all_of(kEsquema, [&](const Apartado& apartado) {
        const Objeto texto = IrAMarcador(app, apartado.marcador)("FormattedText");
        return texto("ParagraphFormat")("Style") == apartado.estilo &&
               CasiIgual(texto("Paragraphs")("Format")("LeftIndent"),
                         numerado ? apartado.sangria : 0);
    });
}

// The two states cannot both hold, as "e1" is at 0 in one and at 21.6 in the other. A document
// that fits neither, such as one with a heading restyled, is a Falla.
Veredicto EsquemaNumerado(Revision& r) {
    if (SigueElEsquema(r.App, false)) return NoResuelto();
    if (SigueElEsquema(r.App, true)) return Resuelto();
    return Falla("No aplicó correctamente el esquema numerado. ");
}

bool EsDeFuenteRoja(const std::string& descripcion) {
    const std::string etiqueta = "COLOR DE FUENTE: ";
    // The label is found in an uppercase copy, but the colour is cut from the original so that it
    // keeps its case. A position of 0 means not found.
    const int posicion = Posicion(Mayusculas(descripcion), etiqueta);
    if (posicion == 0) return false;
    const std::string resto = Extrae(descripcion, posicion + Largo(etiqueta));
    // The colour ends at the next comma, or at the end of the text if there is none. "Rojo,
    // Negrita" gives "Rojo", while "Rojo oscuro" is turned down.
    return Recorta(resto.substr(0, resto.find(','))) == "Rojo";
}

}  // namespace

Reglas ReglasDeTitulos() {
    return {
        {3, TituloDeNivel1},
        {7, Con(CreaEstiloRapido, {"Elementos", EsDeFuenteRoja})},
        {8, EsquemaNumerado},
        {9, TituloDeLaIntroduccion},
    };
}

}  // namespace velmora::word
