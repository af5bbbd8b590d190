// Making Word one's own: a built-in style changed, a new one, and an AutoCorrect entry.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// The style as it stands is compared with two formats: the scenario's own, which means nothing was
// done, and that same one with the two requested changes. Any third result is a Falla, so size 16
// without centring fails as well.
Veredicto Titulo2GrandeYCentrado(Revision& r) {
    const FormatoDeEstilo& original = Word(r).escenario.FormatoTitulo2;
    const FormatoDeEstilo actual = LeeEstilo(r.App("ActiveDocument")("Styles", "Título 2"));
    if (actual == original) return NoResuelto();

    // The copy keeps every recorded property outside the two set below, so an extra change to the
    // style makes the comparison fail.
    FormatoDeEstilo pedido = original;
    pedido.fuente["Size"] = 16;
    pedido.parrafo["Alignment"] = wdAlignParagraphCenter;
    if (actual == pedido) return Resuelto();
    return Falla("Modificó más caracteristicas del estilo Título2");
}

// The whole description has to match once normalized, so one attribute more or less turns it down.
bool EsElFormatoUlvendo(const std::string& descripcion) {
    return Normaliza(descripcion) ==
           "FUENTE: (PREDETERMINADO) ARIAL, 12.5 PTO, COLOR DE FUENTE: NEGRO, SOMBRA, VERSALES, "
           "ESTILO: VINCULADO, ESTILO RÁPIDO, BASADO EN: NORMAL";
}

// The entry is deleted when the item is left.
Veredicto AutocorreccionFq(Revision& r) {
    const Objeto entrada = BuscaAutocorreccion(r.App, "FQ");
    if (entrada.EsNada()) return NoResuelto();
    // The name is passed with and without its accent.
    return ValorDeAutocorreccion(entrada, "FQ", "FERMÍN QUARDEL", "FERMIN QUARDEL");
}

}  // namespace

Reglas ReglasDePersonalizacion() {
    return {
        {118, Titulo2GrandeYCentrado},
        {120, Con(CreaEstiloRapido, {"Ulvendo", EsElFormatoUlvendo})},
        {129, AutocorreccionFq},
    };
}

}  // namespace velmora::word
