// What frames a page's text: a box around a paragraph, and a footer typed with AutoCorrect.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/preparacion.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Checks a boxed and shadowed paragraph, and a centred footer typed through an AutoCorrect entry.
// The footer task yields two verdicts: the one on the entry is noted, and the one on the footer is
// returned. Reading the footer means switching Word's view to it, so the selection works there
// until the view goes back to the main text.
constexpr char kAsociacion[] = "ASOCIACIÓN NACIONAL DE ARTISTAS";

Veredicto BordeConSombra(Revision& r) {
    const Objeto lados = IrAMarcador(r.App, "primero")("Borders");
    const int cuantos = lados("Count").Entero() - 2;  // Without the diagonals.
    for (int i = 1; i <= cuantos; ++i) {
        if (lados("Item", i)("Visible")) continue;
        // A missing first side is taken as no box at all. A gap found later means that some sides
        // were set, which is a wrong kind of border.
        if (i == 1) return NoResuelto();
        return Falla("El tipo de borde no corresponde con el valor TODOS. ");
    }
    const Objeto bordes = r.App("ActiveDocument")("Paragraphs")("First")("Borders");
    const int ancho = bordes("OutsideLineWidth");
    if (ancho != wdLineWidth600pt) {
        return Falla("El ancho establecido al borde ({})  no es de 6 pto. ", AnchoDeBorde(ancho));
    }
    if (bordes("Shadow") == true) return Resuelto();
    return Falla("El tipo de borde aplicado no corresponde al valor SOMBRA. ");
}

Veredicto PieDeLaAsociacion(Revision& r) {
    const Objeto vista = Vista(r.App);
    // Word can seek the footer only in print layout, so the view type must be set before SeekView.
    vista.Pon("Type", wdPrintView);
    vista.Pon("SeekView", wdSeekCurrentPageFooter);
    const Objeto seleccion = r.App("Selection");
    Extiende(seleccion, wdCharacter, Largo(kAsociacion));
    // An empty footer has nothing but its paragraph mark, so the selection cannot grow past one
    // character.
    if (seleccion("Characters")("Count") == 1) return NoResuelto();

    // The text and the alignment are read with the selection still in the footer, so the return to
    // the body is left to the cleanup.
    const Limpieza limpieza(r, [&] { vista.Pon("SeekView", wdSeekMainDocument); });
    const std::string texto = seleccion("Text");
    if (!Contiene(Mayusculas(texto), kAsociacion)) {
        return Falla("El texto en el pie de pagina ({}) no es el solicitado. ", SinUltimo(texto));
    }
    if (seleccion("ParagraphFormat")("Alignment") == wdAlignParagraphCenter) return Resuelto();
    return Falla("El texto en el pie de pagina no esta alineado al centro");
}

Veredicto AutocorreccionEnElPie(Revision& r) {
    const Objeto entrada = BuscaAutocorreccion(r.App, "ANDA");
    if (entrada.EsNada()) {
        // The rule counts two results, so this path must give two as well: one noted and one
        // returned.
        r.Anota(NoResuelto());
        return NoResuelto();
    }
    r.Anota(ValorDeAutocorreccion(entrada, "ANDA", kAsociacion, "ASOCIACION NACIONAL DE ARTISTAS"));
    return PieDeLaAsociacion(r);
}

}  // namespace

Reglas ReglasDeMembrete() {
    return {
        {1, BordeConSombra},
        {2, AutocorreccionEnElPie, 2},
    };
}

}  // namespace velmora::word
