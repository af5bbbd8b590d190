// Moving a paragraph and replacing words.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/inspeccion_texto.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// The bookmark travels with the paragraph, which starts out below an empty line.
Veredicto ParrafoBajoElSubtitulo(Revision& r) {
    const std::string subtitulo = "ACTOS REGISTRADOS";
    // Reads as many characters as the subtitle has, 17, from the start of the line above. If the
    // paragraph has not moved, those are the mark of the empty line and the 16 characters "Con
    // objeto de pr", which is why the mark is taken out before the second comparison.
    const std::string texto =
        InicioDeLaLineaAnterior(IrAMarcador(r.App, "Parrafo"), Largo(subtitulo));
    if (texto == subtitulo) return Resuelto();
    if (Quita(texto, "\r") == "Con objeto de pr") return NoResuelto();
    return Falla("No movió de forma correcta el párrafo. ");
}

Veredicto DuendecilloPorHombrecillo(Revision& r) {
    const int quedan = BuscaTexto(r.App, "DUENDECILLO").instancias;
    // The scenario starts with 15, so finding them all means that nothing was replaced.
    if (quedan == 15) return NoResuelto();
    if (quedan > 0) {
        return Falla(
            "No reemplazó todas las palabras del texto duendecillo por el texto hombrecillo");
    }
    if (DeVerdadNoHizoNada(r.App)) {
        return Falla("No reemplazó las palabras del texto duendecillo por el texto hombrecillo");
    }
    // Having no duendecillo left does not prove what took its place, so the new word is searched
    // for too.
    return SegunFallas(BuscaTexto(r.App, "HOMBRECILLO").falla);
}

Veredicto ConsumidorDestacado(Revision& r) {
    const auto cuantas = [&](const std::string& palabra, bool negrita, int subrayado) {
        return BuscaTextoFormato(r.App, palabra, negrita, false, subrayado).instancias;
    };
    // All 6 still plain means untouched. With 5 changed, the plain count is 1 and the formatted
    // one 5, so the next test fails the answer.
    if (cuantas("CONSUMIDOR", false, wdUnderlineNone) == 6) return NoResuelto();
    if (cuantas("CONSUMIDOR", true, wdUnderlineWords) != 6) {
        return Falla("No reemplazó todas las palabras del texto CONSUMIDOR.");
    }
    // The plural contains the singular, so a replacement not limited to whole words would mark it
    // too; its 3 uses must still be plain.
    if (cuantas("CONSUMIDORES", false, wdUnderlineNone) == 3) return Resuelto();
    return Falla(
        "Reemplazó una o más palabras del texto CONSUMIDORES, en lugar del texto CONSUMIDOR.");
}

}  // namespace

Reglas ReglasDeEdicion() {
    return {
        {18, ParrafoBajoElSubtitulo},
        {105, DuendecilloPorHombrecillo},
        {132, ConsumidorDestacado},
    };
}

}  // namespace velmora::word
