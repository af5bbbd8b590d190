// Comments and ink annotations.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

// Checks the slide first, then that there is a comment, its text and at last its position, so the
// student is told of the earliest thing that went wrong. Only the first comment counts.
Veredicto ComentarioEnLaPortada(Revision& r) {
    constexpr double kEsquina = 1.25;  // Where a comment lands when nothing is selected.
    const Objeto portada = Diapositiva(r, 1);
    if (TextoDe(portada("Shapes", 33)) != "Plan de mercadotecnia") {
        return NoEsLaDiapositiva(1, "PLAN DE MERCADOTECNIA");
    }
    if (portada("Comments")("Count") <= 0) return NoResuelto();
    const Objeto comentario = portada("Comments", 1);
    if (const std::string texto = comentario("Text"); !IgualesSinCaja(texto, "¡Mejor!")) {
        return Falla("El comentario que agregó ({}) no corresponde a ¡Mejor!. ", texto);
    }
    // Both coordinates must match, since a comment added with an object selected lands elsewhere.
    // 1.25 has an exact binary form, so comparing with == is sound.
    if (comentario("Top") == kEsquina && comentario("Left") == kEsquina) return Resuelto();
    return Falla("Agregó el comentario pero no lo asocio a la diapositiva. ");
}

// Office keeps red in the lowest byte, so this is red 0x00, green 0x70, blue 0xC0.
constexpr int kTintaAzul = 0xC07000;
constexpr double kGrosorDeLaPluma = 1.5;

// A stroke's length must lie strictly between the limits. One that does not is called short below
// `corta`, and long otherwise.
struct Longitud {
    int minima;
    int maxima;
    int corta;

    // Both limits are excluded. With {340, 390, 350}, 341 and 389 pass; 340 is refused and called
    // short, being under 350, and 390 is refused and called long. 345 passes although it is under
    // `corta`, which only words a refusal.
    bool Admite(double medida) const { return medida > minima && medida < maxima; }
};

struct Encuadre {
    int arribaMaximo;
    Longitud ancho;
    Longitud alto;
};

// An ink stroke and a freeform get different limits for the bottom, the width and the height of
// their position; the smallest Top and the range of Left are the same for both and stand in
// FallaDeEncuadre.
constexpr Encuadre kDeTinta = {150, {330, 400, 330}, {30, 60, 35}};
constexpr Encuadre kDeFormaLibre = {160, {340, 390, 350}, {22, 60, 22}};

// The first side of the stroke that is out of place; empty if it encloses the text.
std::string FallaDeEncuadre(const Objeto& trazo, const Encuadre& pedido) {
    // The sides are tried in the order top, left, right, bottom. The right and bottom ones are
    // judged by width and height, which make sense only once Top and Left are known to be in
    // range. An ink stroke at Top 100 and Left 90 with Width 320 fails on the right, as 320 is
    // under 330.
    const double arriba = trazo("Top");
    if (arriba > pedido.arribaMaximo) {
        return "El límite superior de la selección esta sobre ó debajo del texto Plan de "
               "lanzamiento. ";
    }
    if (arriba < 95) {
        return "El límite superior de la selección esta por arriba del texto Plan de lanzamiento. ";
    }
    const double izquierda = trazo("Left");
    // The limits themselves are accepted here, unlike those of Longitud: 80 and 120 are both in
    // place.
    if (izquierda > 120) {
        return "El límite izquierdo de la selección no se encuentra al inicio del texto Plan de "
               "lanzamiento. ";
    }
    if (izquierda < 80) {
        return "El límite izquierdo de la selección se encuentra antes del texto Plan de "
               "lanzamiento. ";
    }
    if (const double ancho = trazo("Width"); !pedido.ancho.Admite(ancho)) {
        if (ancho < pedido.ancho.corta) {
            return "El límite derecho de la de selección NO cubre el texto Plan de lanzamiento. ";
        }
        return "El límite derecho de la de selección sobrepasó el texto Plan de lanzamiento. ";
    }
    if (const double alto = trazo("Height"); !pedido.alto.Admite(alto)) {
        if (alto < pedido.alto.corta) {
            return "El límite inferior de la de selección NO cubre por completo el texto Plan de "
                   "lanzamiento. ";
        }
        return "El límite inferior de la de selección sobrepasó el texto Plan de lanzamiento. ";
    }
    return "";
}

bool EsTinta(const Objeto& forma) { return forma("Type") == msoInkComment; }

// A freeform has no preset outline, and Office reports msoShapeNotPrimitive for it.
bool EsFormaLibre(const Objeto& forma) { return forma("AutoShapeType") == msoShapeNotPrimitive; }

// Position comes before looks: a stroke that does not enclose the text is turned down without a
// word on its pen or colour.
Veredicto TrazoCenidoYAzul(const Objeto& trazo) {
    const bool esTinta = EsTinta(trazo);
    const std::string fuera = FallaDeEncuadre(trazo, esTinta ? kDeTinta : kDeFormaLibre);
    if (!fuera.empty()) return Falla(fuera);

    const Objeto linea = trazo("Line");
    const bool esAzul = linea("ForeColor")("RGB") == kTintaAzul;
    const bool tieneSuGrosor = linea("Weight") == kGrosorDeLaPluma;
    if (esAzul && tieneSuGrosor) return Resuelto();
    const bool usoLaPluma = esTinta ? linea("InsetPen") == msoTriStateMixed : tieneSuGrosor;
    std::string fallas;
    if (!usoLaPluma) fallas += "No utilizó el comando opción de puntero rotulador. ";
    if (!esAzul) fallas += "No aplicó el color de tinta azul. ";
    return Falla(fallas);
}

Veredicto EncerrarConLaPluma(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 3);
    if (TituloDe(diapositiva) != "Estrategias de lanzamiento") {
        return NoEsLaDiapositiva(3, "ESTRATEGIAS DE LANZAMIENTO");
    }
    // The whole slide is searched for ink before any freeform is considered, so ink wins even if a
    // freeform comes earlier.
    for (const auto esTrazo : {EsTinta, EsFormaLibre}) {
        if (const auto trazo = BuscaForma(diapositiva, esTrazo)) return TrazoCenidoYAzul(*trazo);
    }
    if (CuentaFormas(diapositiva) > 7) return NoResuelto();
    return Falla("La anotación que agregó no corresponde a la solicitada. ");
}

Veredicto ModificarElComentario(Revision& r) {
    const std::string original = "Este es el sismo de mayor intensidad presentado este año";
    const Objeto diapositiva = Diapositiva(r, 4);
    if (!SeTitula(diapositiva, "SISMOS MÁS IMPORTANTES")) return NoEsLaDiapositiva(4, "SISMOS");
    if (diapositiva("Comments")("Count") <= 0) {
        return Falla(
            "No existen comentarios en la diapositiva 4 (Sismos), por lo tanto este inciso no se "
            "evalúa. ");
    }
    const std::string texto = diapositiva("Comments", 1)("Text");
    // The space after the colon is optional, and so is the case of the letters. A comment still
    // equal to the original counts as not attempted, while any other text is a failure that quotes
    // it.
    for (const char* prefijo : {"Importante: ", "Importante:"}) {
        if (IgualesSinCaja(texto, prefijo + original)) return Resuelto();
    }
    if (IgualesSinCaja(texto, original)) return NoResuelto();
    return Falla("El comentario que modificó ({}) no corresponde a Importante: {}. ", texto,
                 original);
}

Veredicto OcultarLosComentarios(Revision& r) {
    return Presentacion(r)("DisplayComments") == msoFalse ? Resuelto() : NoResuelto();
}

}  // namespace

// The judges are private to this file and are reached only through this table, so a new one has no
// effect until it is listed here.
Reglas ReglasDeAnotaciones() {
    return {
        {9, ComentarioEnLaPortada},
        {22, EncerrarConLaPluma},
        {23, ModificarElComentario},
        {47, OcultarLosComentarios},
    };
}

}  // namespace velmora::powerpoint
