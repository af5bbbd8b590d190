// Section breaks, and what one section may have to itself: orientation, columns and paper.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_texto.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Orientation at the picture and number of pages are judged as a pair. Portrait with 1 page is the
// untouched document and landscape with 3 is the answer; any other pair, such as landscape with 2,
// is a Falla.
Veredicto ImagenEnPaginaHorizontal(Revision& r) {
    const Objeto seleccion = IrAMarcador(r.App, "e12");
    // One character on from the bookmark, so that the page setup read is the one in force there.
    Avanza(seleccion, wdCharacter, 1);
    const int orientacion = seleccion("PageSetup")("Orientation");
    const int paginas = r.App("ActiveWindow")("ActivePane")("Pages")("Count");
    if (orientacion == wdOrientPortrait && paginas == 1) return NoResuelto();
    if (orientacion == wdOrientLandscape && paginas == 3) return Resuelto();

    std::string fallas;
    // Word gives an undefined value when sections differ, so this holds only if the whole document
    // is still portrait. Portrait with 3 pages thus gets both sentences of the message.
    if (r.App("ActiveDocument")("PageSetup")("Orientation") == wdOrientPortrait) {
        fallas =
            "La orientación de la página en la que se encuentra la imagen es diferente a "
            "HORIZONTAL. ";
    }
    return Falla(fallas +
                 "La imagen no se encuentra sola en una página o los saltos de página insertados "
                 "no son los esperados. ");
}

// A section's word count tells where its break is.
Veredicto SaltosAntesDeDosClausulas(Revision& r) {
    constexpr int kPaginas = 9;
    const Objeto documento = r.App("ActiveDocument");
    // Word counts punctuation and paragraph marks as words too, so these figures are not the ones
    // its status bar shows.
    const auto palabras = [&](int seccion) {
        return documento("Sections", seccion)("Range")("Words")("Count").Entero();
    };
    const int secciones = documento("Sections")("Count");
    if (secciones == 1) return NoResuelto();

    const int paginas = documento("BuiltInDocumentProperties", wdPropertyPages)("Value");
    // With both breaks in and the right number of pages, the length of the first section places
    // the first break and that of the third places the second. Three sections on another number of
    // pages fall through to the general messages.
    if (secciones == 3 && paginas == kPaginas) {
        if (palabras(1) != 497) {
            return Falla("Error al insertar el salto de sección para la CLAUSULA TERCERA. ");
        }
        if (palabras(3) == 1951) return Resuelto();
        return Falla("Error al insertar el salto de sección para la CLAUSULA QUINTA. ");
    }
    std::string fallas;
    if (paginas < kPaginas) {
        fallas = "No insertó los saltos de sección página siguiente necesarios. ";
    } else if (paginas > kPaginas) {
        fallas = "Insertó más saltos de página de los necesarios. ";
    }
    // There is one break fewer than there are sections: 4 sections are reported as 3 breaks. With
    // 3 sections on 8 pages, the message joins the missing next-page breaks with the 2 inserted.
    if (secciones != 2) return Falla("{}Insertó {} saltos de sección. ", fallas, secciones - 1);
    return Falla("{}No insertó el salto de sección para la CLAUSULA {}. ", fallas,
                 palabras(1) == 499 ? "QUINTA" : "TERCERA");
}

// The scenario starts with three sections and the answer has four, so the count alone tells an
// untouched document from a changed one.
Veredicto SaltoTrasWaterloo(Revision& r) {
    const Objeto secciones = r.App("ActiveDocument")("Sections");
    const int total = secciones("Count");
    if (total == 3) return NoResuelto();
    if (total < 3) return Falla("Eliminó {} saltos de sección. ", total - 1);
    if (total > 4) return Falla("Insertó {} saltos de sección. ", total - 1);

    // There are exactly four sections here. The new break ends the third one, whose length shows
    // where it was put; the range, both ends included, leaves a little room around the spot.
    const int palabras = secciones("Item", 3)("Range")("Words")("Count");
    if (palabras >= 370 && palabras <= 380) return Resuelto();
    return Falla(
        "No insertó el salto de sección para debajo del texto 'al sur del pueblo de Waterloo.' ");
}

// There is no Falla here: a paragraph that is not as asked counts as not solved.
Veredicto BatallaEnDosColumnas(Revision& r) {
    return ParrafoEnDosColumnas(r.App).correcto ? Resuelto() : NoResuelto();
}

// A section on other paper starts a page of its own, and so does the one after it.
Veredicto ColumnasEnPapelCarta(Revision& r) {
    // The figure is for the whole document, though it is asked of the third section's range. The
    // two page starts that the new paper brings turn 3 pages into 5.
    const int paginas =
        r.App("ActiveDocument")("Sections", 3)("Range")("Information", wdNumberOfPagesInDocument);
    if (paginas == 3) return NoResuelto();
    if (paginas != 5) {
        return Falla("El número de páginas encontradas no se aproximan a la respuesta esperada.");
    }
    // From the top, so that the jump to page 2 does not depend on where the cursor was left.
    const Objeto seleccion = IrAlInicio(r.App);
    seleccion("GoTo", Arg("What", wdGoToPage), Arg("Which", wdGoToNext), Arg("Name", "2"));
    // The page setup of the selection belongs to the section that page 2 is in.
    if (seleccion("PageSetup")("PaperSize") == wdPaperLetter) return Resuelto();
    return Falla("No configuró el tamaño del papel carta solamente para el texto en columnas.");
}

}  // namespace

Reglas ReglasDeSecciones() {
    return {
        {23, ImagenEnPaginaHorizontal}, {38, SaltosAntesDeDosClausulas}, {111, SaltoTrasWaterloo},
        {112, BatallaEnDosColumnas},    {144, ColumnasEnPapelCarta},
    };
}

}  // namespace velmora::word
