// Text effects, pasted text and WordArt.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

// Equal character height decides the result by itself. Without it, the font is examined to tell a
// title that got some other effect from one that was left alone.
Veredicto IgualarAltoDeCaracteres(Revision& r) {
    const Objeto titulo = Diapositiva(r, 3)("Shapes", 1);
    if (Normaliza(TextoDe(titulo)) != "ÚLTIMOS SISMOS") return Falla(kOrdenModificado);
    if (titulo("TextEffect")("NormalizedHeight") == msoTrue) return Resuelto();
    const Objeto fuente = RangoDe(titulo)("Font");
    // Reached only when the heights were not equalised. Comparing with 0 rather than msoTrue
    // matters: msoTrue is -1, a mixed setting has a value of its own, and BaselineOffset is a
    // fraction that can be positive or negative. Each of these counts as an effect, and six zeros
    // mean an untouched title.
    for (const char* efecto :
         {"Emboss", "Bold", "Italic", "Underline", "Shadow", "BaselineOffset"}) {
        if (fuente(efecto) != 0) return Falla("No aplicó un efecto de RELIEVE al título. ");
    }
    return NoResuelto();
}

// `sentido` is the word with which the sentence about its place describes the distance.
std::string FallasDelPegado(const Objeto& forma, const std::string& sentido) {
    // With red in the lowest byte, this is red 102, green 255, blue 255.
    constexpr int kTurquesa = 0xFFFF66;
    const Objeto fuente = RangoDe(forma)("Font");
    std::string fallas;
    // The four readings together stand for the source formatting, so one mismatch is enough, and
    // the sentence is added once however many differ.
    if (fuente("Name") != "Showcard Gothic" || fuente("Size") != 60 || fuente("Bold") != msoTrue ||
        fuente("Color")("RGB") != kTurquesa) {
        fallas += "No utilizó el botón de opciones de pegado para mantener el formato de origen. ";
    }
    if (!EstaEntre(forma("Top"), 430, 475)) {
        fallas += Formato("El texto se encuentra {} alejado del borde inferior de la diapositiva. ",
                          sentido);
    }
    return fallas;
}

Veredicto PegarConFormatoDeOrigen(Revision& r) {
    const Objeto portada = Diapositiva(r, 1);
    if (TituloDe(portada) != "Ofi-Centro") {
        return Falla("La diapositiva 1 no corresponde a la esperada OFI-CENTRO. ");
    }
    // Two shapes mean that nothing was added to the cover, so the text is looked for elsewhere.
    // Slides 1 and 5 are left out of the search, and a VACANTES on either is not taken for a
    // misplaced copy.
    if (CuentaFormas(portada) == 2) {
        const auto copia = BuscaEnOtras(r, {1, 5}, [](const Objeto& forma) {
            // The criterion runs on every shape of the searched slides, pictures included.
            // HasTextFrame goes first because reading the text of a shape without a frame raises
            // an error in PowerPoint.
            return forma("HasTextFrame") == msoTrue && TextoDe(forma) == "VACANTES";
        });
        if (!copia) return NoResuelto();
        // Always a failure, even with perfect formatting: in that case FallasDelPegado adds
        // nothing and only the sentence about the slide remains.
        return Falla("No agregó el texto VACANTES en la diapositiva 1. Dispositiva ({}){}",
                     copia->diapositiva, FallasDelPegado(copia->forma, "verticalmente"));
    }
    // The cover is expected to start with two shapes, so the pasted one is the third. A wrong text
    // does not stop the check; its sentence is joined to those about format and place, and the
    // candidate gets them all in one verdict.
    const Objeto pegada = portada("Shapes", 3);
    const std::string texto = TextoDe(pegada);
    std::string fallas;
    if (texto != "VACANTES") {
        fallas = Formato("El texto pegado ({}) no corresponde al esperado VACANTES. ", texto);
    }
    return SegunFallas(fallas + FallasDelPegado(pegada, "horizontalmente"));
}

Veredicto TamanoDelWordArt(Revision& r) {
    const Objeto forma = Diapositiva(r, 5)("Shapes")("Item", 4);
    // Makes sure that shape 4 is still the WordArt before its size is judged. Only the start of
    // the name is compared, so a number after it does no harm.
    if (!Mayusculas(forma("Name")).starts_with("WORDART")) return Falla(kEstructuraModificada);
    const double ancho = forma("Width");
    const double alto = forma("Height");
    // Sizes are in points, at 72 to the inch: 12.5 cm is 354.33 and 5 cm is 141.73, which round to
    // 354 and 142. Rounding absorbs the small differences left by the conversion from centimetres.
    if (Redondea(ancho) == 354 && Redondea(alto) == 142) return Resuelto();
    // The size that counts as untouched. It is compared with two decimals, so that a slight resize
    // is not mistaken for no answer.
    if (Redondea(ancho, 2) == 527.38 && Redondea(alto, 2) == 187.13) return NoResuelto();
    if (alto != 141.75) {
        return Falla("El alto del objeto WORDART no corresponde a la medida solicitada de 5 cm. ");
    }
    return Falla("El ancho del objeto WORDART no corresponde a la medida solicitada de 12.5 cm. ");
}

// Compares the WordArt with the default style one property at a time and reports the first that
// differs. The text comes last, so a wrong text is mentioned only when the style is right. Case is
// ignored in it: '¡ANALÍZATE!' passes.
Veredicto WordArtPredeterminado(const Objeto& efecto) {
    if (efecto("Alignment") != msoTextEffectAlignmentCentered) {
        return Falla("El estilo de WordArt que aplicó no corresponde al predeterminado. ");
    }
    // The reading is kept in a variable so that the message quotes the same value that was tested.
    if (const Valor fuente = efecto("FontName"); fuente != "Times New Roman") {
        return Falla(
            "El tipo de fuente que aplicó {} no corresponde al predeterminado que es Times New "
            "Roman. ",
            fuente);
    }
    if (const Valor tamano = efecto("FontSize"); tamano != 54) {
        return Falla(
            "El tamaño de fuente que aplicó {} no corresponde al predeterminado que es de tamaño "
            "54. ",
            tamano);
    }
    const auto sobra = [](const char* formato) {
        return Falla(
            "El formato {} que aplicó no corresponde al predeterminado que es formato normal. ",
            formato);
    };
    if (efecto("FontBold") != msoFalse) return sobra("NEGRITA");
    if (efecto("FontItalic") != msoFalse) return sobra("CURSIVA");
    const std::string texto = efecto("Text");
    if (IgualesSinCaja(texto, "¡Analízate!")) return Resuelto();
    return Falla("El texto de WordArt que inserto ({}) no corresponde al solicitado ¡Analízate!",
                 texto);
}

Veredicto InsertarWordArt(Revision& r) {
    if (CuentaDiapositivas(r) != 3) {
        return Falla(
            "Modificó la estructura original de la presentación. Por lo tanto este ejercicio no se "
            "evalúa");
    }
    const Objeto diapositiva = Diapositiva(r, 2);
    const int objetos = CuentaFormas(diapositiva);
    // PreparaReactivo empties slide 2 for item 27, so no shapes means no attempt, and a single
    // shape must be the candidate's. If that step changed, these counts would have to change with
    // it.
    if (objetos == 0) return NoResuelto();
    if (objetos > 1) {
        return Falla(
            "Agregó {} objetos a la diapositiva 2. Por lo tanto este ejercicio no se evalúa",
            objetos);
    }
    const Objeto forma = diapositiva("Shapes", 1);
    if (forma("Type") != msoAutoShape) {
        return Falla("El objeto que insertó no corresponde a un objeto de WordArt. ");
    }
    return WordArtPredeterminado(forma("TextEffect"));
}

}  // namespace

Reglas ReglasDeTexto() {
    return {
        {2, IgualarAltoDeCaracteres},
        {16, PegarConFormatoDeOrigen},
        {18, TamanoDelWordArt},
        {27, InsertarWordArt},
    };
}

}  // namespace velmora::powerpoint
