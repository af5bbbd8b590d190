// Headers and footers: a date, the page numbers' format, and a first page that differs.
#include <map>

#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// One step to the right takes in a whole field, but only one letter of a typed date.
Veredicto FechaCentradaEnElPie(Revision& r) {
    const Objeto seleccion = IrAlPie(r.App);
    Extiende(seleccion, wdCharacter, 1);
    // An untouched footer and a typed date both stop here, before the first field is asked for,
    // which has to exist for the test below.
    if (seleccion("Characters")("Count") == 1) return NoResuelto();

    const Limpieza limpieza(r, [&] { VuelveAlCuerpo(r.App); });
    // Code is the field's instruction and not the date it shows. The literal stands for TIME \@,
    // where the switch introduces a date format.
    if (!Contiene(Mayusculas(seleccion("Fields", 1)("Code")), "TIME \\@")) {
        return Falla(
            "La información agregada ({}) no corresponde a una fecha insertada mediante la barra "
            "de herramientas ENCABEZADO Y PIE DE PÁGINA. ",
            SinUltimo(seleccion("Text")));
    }
    if (seleccion("ParagraphFormat")("Alignment") == wdAlignParagraphCenter) return Resuelto();
    return Falla("Insertó la fecha pero no la alineó al centro");
}

Veredicto FormatoDeNumeracion(Revision& r, const int& pedido) {
    // The samples are only quoted in messages; the verdict rests on the style numbers.
    const std::map<int, std::string> formatos = {
        {wdPageNumberStyleUppercaseRoman, "I,II,III, ..."},
        {wdPageNumberStyleLowercaseRoman, "i, ii, iii, ..."},
        {wdPageNumberStyleUppercaseLetter, "A, B, C, ..."},
        {wdPageNumberStyleLowercaseLetter, "a, b, c, ..."},
        {wdPageNumberStyleNumberInDash, "- 1 -, - 2 -, - 3 -, ..."},
    };
    const Objeto seleccion = IrAlPie(r.App);
    // The footer has to be open while its page numbers are read, and the guard takes the selection
    // back to the body whichever return is taken.
    const Limpieza limpieza(r, [&] { VuelveAlCuerpo(r.App); });
    const int estilo = seleccion("HeaderFooter")("PageNumbers")("NumberStyle");
    if (estilo == pedido) return Resuelto();
    // Arabic is Word's default, so it counts as a format that was not changed. The requested style
    // is tested before it.
    if (estilo == wdPageNumberStyleArabic) return NoResuelto();
    // A style outside the table has no sample to quote; testing for it here keeps
    // formatos.at(estilo) below from throwing.
    if (!formatos.contains(estilo)) {
        return Falla("No aplicó la númeración de página al formato '{}'", formatos.at(pedido));
    }
    return Falla("Aplicó la númeración de página al formato '{}' en lugar del formato '{}'",
                 formatos.at(estilo), formatos.at(pedido));
}

Veredicto PrimeraPaginaDiferente(Revision& r) {
    const Valor diferente = r.App("ActiveDocument")("PageSetup")("DifferentFirstPageHeaderFooter");
    return diferente == true ? Resuelto() : NoResuelto();
}

// Sections that differ read as wdUndefined, so one of them is enough.
Veredicto AlgunaPrimeraPaginaDiferente(Revision& r) {
    const bool diferente = r.App("ActiveDocument")("PageSetup")("DifferentFirstPageHeaderFooter");
    return diferente ? Resuelto() : NoResuelto();
}

}  // namespace

// Items 68 and 122 read the same property but treat its value differently, so their rules are not
// interchangeable.
Reglas ReglasDeEncabezados() {
    return {
        {25, FechaCentradaEnElPie},
        {68, AlgunaPrimeraPaginaDiferente},
        {69, Con(FormatoDeNumeracion, wdPageNumberStyleUppercaseRoman)},
        {107, Con(FormatoDeNumeracion, wdPageNumberStyleUppercaseLetter)},
        {122, PrimeraPaginaDiferente},
    };
}

}  // namespace velmora::word
