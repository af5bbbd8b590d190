// AutoCorrect entries. The preparation deletes them when the item is left.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/preparacion.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Grades two exercises on AutoCorrect entries by looking an entry up under its short name and
// comparing its replacement text with the wanted one. One of them goes on to the page footer,
// where the same phrase has to stand centred. There the entry's verdict goes through r.Anota and
// the footer's verdict is returned, so a wrong entry does not stop the footer from being graded.
constexpr char kAsociacion[] = "ASOCIACIÓN NACIONAL DE ARTISTAS";

// The accented form is tried first, then the one without accents, and case is ignored in both. So
// "fermin quardel" gets the message about the missing accent instead of the general one.
Veredicto ValorDeAutocorreccion(const Objeto& entrada, const std::string& nombre,
                                const std::string& pedido, const std::string& sinAcento) {
    const std::string valor = entrada("Value");
    if (IgualesSinCaja(valor, pedido)) return Resuelto();
    if (IgualesSinCaja(valor, sinAcento)) return Falla("Faltó el acento ({}). ", valor);
    return Falla("El valor del elemento de autocorrección {} ({}) no es el solicitado. ", nombre,
                 valor);
}

Veredicto PieDeLaAsociacion(Revision& r) {
    const Objeto seleccion = IrAlPie(r.App);
    // Takes as many characters as the phrase is long, so text typed ahead of it pushes its end out
    // of the selection and fails the comparison below.
    Extiende(seleccion, wdCharacter, Largo(kAsociacion));
    // Word counts one character even for a bare insertion point, so 1 means the selection found
    // nothing to extend over.
    if (seleccion("Characters")("Count") == 1) return NoResuelto();

    const Limpieza limpieza(r, [&] { VuelveAlCuerpo(r.App); });
    const std::string texto = seleccion("Text");
    if (!Contiene(Mayusculas(texto), kAsociacion)) {
        return Falla("El texto en el pie de pagina ({}) no es el solicitado. ", SinUltimo(texto));
    }
    if (seleccion("ParagraphFormat")("Alignment") == wdAlignParagraphCenter) return Resuelto();
    return Falla("El texto en el pie de pagina no esta alineado al centro");
}

Veredicto AutocorreccionEnElPie(Revision& r) {
    const Objeto entrada = BuscaAutocorreccion(r.App, "ANDA");
    if (entrada.EsNada()) return NingunoResuelto(r);
    r.Anota(ValorDeAutocorreccion(entrada, "ANDA", kAsociacion, "ASOCIACION NACIONAL DE ARTISTAS"));
    return PieDeLaAsociacion(r);
}

Veredicto AutocorreccionFq(Revision& r) {
    const Objeto entrada = BuscaAutocorreccion(r.App, "FQ");
    if (entrada.EsNada()) return NoResuelto();
    return ValorDeAutocorreccion(entrada, "FQ", "FERMÍN QUARDEL", "FERMIN QUARDEL");
}

}  // namespace

Reglas ReglasDeAutocorreccion() {
    return {
        {2, AutocorreccionEnElPie, 2},
        {129, AutocorreccionFq},
    };
}

}  // namespace velmora::word
