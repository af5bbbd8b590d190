// Character formatting: replacing a font, applying one and clearing it.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_texto.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Grades character formatting: a replaced font, small capitals, coloured bold lettering and a
// title cleared of its format. Rules select a bookmark, a line or a paragraph and compare the Font
// properties Word reports with the original and the requested ones. TituloYColumnas yields two
// verdicts through TituloCentrado and TextoEnDosColumnas, which share EnNegritasCon and differ in
// the Letra they pass and the layout they check.
Veredicto FuenteReemplazada(Revision& r) {
    const std::string fuente = IrAMarcador(r.App, "VerFuente")("Font")("Name");
    if (fuente == "Comic Sans MS") return Resuelto();
    if (fuente == "Verdana") return NoResuelto();
    if (fuente.empty()) return Falla("No modificó todas las instancias de la fuente VERDANA. ");
    return Falla("La fuente asignada ({}) es incorrecta. ", fuente);
}

Veredicto PrimeraLineaEnVersalitas(Revision& r) {
    const Objeto fuente = IrALinea(r.App, 1)("Font");
    const Valor versalitas = fuente("SmallCaps");
    const Valor negrita = fuente("Bold");
    const Valor tamano = fuente("Size");
    const std::string nombre = fuente("Name");
    // The original state is recognised only when nothing has changed: small capitals alone, for
    // example, lead to a message on the other three points.
    if (versalitas == false && negrita == false && tamano == 12 && nombre == "Verdana") {
        return NoResuelto();
    }
    std::string fallas;
    if (versalitas != true) fallas += "No aplicó el efecto Versalitas. ";
    if (negrita != true) fallas += "No aplicó el estilo negrita. ";
    if (tamano != 16) fallas += "No aplicó el tamaño de 16 puntos. ";
    // The requested font is compared in capitals, so the case in which Word gives its name does
    // not matter.
    if (Mayusculas(nombre) != "BERLIN SANS FB") fallas += "No aplicó la fuente BERLIN SANS FB. ";
    return SegunFallas(fallas);
}

// What EnNegritasCon requires of a text, with the colour both as a value to compare and as a word
// for the message.
struct Letra {
    const char* nombre;
    int color;
    const char* nombreDelColor;
    int tamano;
};

// Tells untouched text from wrong text; callers combine it with their own layout test before
// answering NoResuelto.
bool EsLaLetraOriginal(const Objeto& fuente) {
    return IgualesSinCaja(fuente("Name"), "Times New Roman") &&
           fuente("Color") == wdColorAutomatic && fuente("Bold") != true && fuente("Size") == 12;
}

Veredicto EnNegritasCon(const Objeto& fuente, const Letra& letra) {
    if (const std::string nombre = fuente("Name"); !IgualesSinCaja(nombre, letra.nombre)) {
        return Falla("La fuente asignada ({}) no es correcta. ", nombre);
    }
    // Word colours hold red in the lowest byte, so 0x50D092 is red 92, green D0, blue 50.
    if (fuente("Color") != letra.color) {
        return Falla("El color asignado al título no es {}. ", letra.nombreDelColor);
    }
    if (fuente("Bold") != true) return Falla("No estableció el formato negritas. ");
    if (const Valor tamano = fuente("Size"); tamano != letra.tamano) {
        return Falla("El tamaño de la fuente ({} pto.) no es correcto. ", tamano);
    }
    return Resuelto();
}

Veredicto TituloCentrado(const Objeto& titulo) {
    const Objeto fuente = titulo("Font");
    const int alineacion = titulo("ParagraphFormat")("Alignment");
    // An undefined alignment means the title's lines differ among themselves, which is not yet the
    // centring asked for.
    const bool sinAlinear = alineacion == wdAlignParagraphLeft || alineacion == wdUndefined;
    if (sinAlinear && EsLaLetraOriginal(fuente)) return NoResuelto();
    const Veredicto letra = EnNegritasCon(fuente, {"Verdana", 0xC07000, "AZUL", 16});
    // The lettering decides first; alignment is reported only once the lettering is right.
    if (!letra.correcto || alineacion == wdAlignParagraphCenter) return letra;
    return Falla("No centró las dos línea de título. ");
}

Veredicto TextoEnDosColumnas(const Objeto& texto) {
    const Objeto fuente = texto("Font");
    const int columnas = texto("PageSetup")("TextColumns")("Count");
    if (columnas == 1 && EsLaLetraOriginal(fuente)) return NoResuelto();
    const Veredicto letra = EnNegritasCon(fuente, {"Berlin Sans FB", 0x50D092, "VERDE MAR", 13});
    // letra is returned both when it is a fault and when lettering and columns are right, as it is
    // then the solved verdict.
    if (!letra.correcto || columnas == 2) return letra;
    return Falla("El número de columnas ({}) no es correcto. ", columnas);
}

Veredicto TituloYColumnas(Revision& r) {
    // Noted first, because the value returned stands for the second verdict.
    r.Anota(TituloCentrado(IrAMarcador(r.App, "uno")));
    return TextoEnDosColumnas(IrAMarcador(r.App, "dos"));
}

Veredicto TituloSinFormato(Revision& r) {
    // The duplicate check comes first, since the later calls take the title to be paragraph 1.
    // After it, a title that still has its format is unsolved, and ParrafoSinFormato judges the
    // rest.
    if (Veredicto duplicado = ParrafoDuplicado(r.App); !duplicado.correcto) return duplicado;
    if (ParrafoConFormatoTitulo(r.App, 1)) return NoResuelto();
    return ParrafoSinFormato(r.App, 1);
}

}  // namespace

Reglas ReglasDeFuentes() {
    return {
        {21, FuenteReemplazada},
        {31, PrimeraLineaEnVersalitas},
        {43, TituloYColumnas, 2},
        {133, TituloSinFormato},
    };
}

}  // namespace velmora::word
