// The look and the layout of pages: colour, numbering, cover, sections, columns and paper.
#include <cmath>
#include <map>

#include "engine/constantes_office.h"
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/inspeccion_texto.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// What a colour rule asks for: the name to quote in messages, the theme colour that must match
// exactly, and a test for the tint, which is a function so that each item can set its own
// tolerance.
struct ColorPedido {
    std::string nombre;
    int tema;
    bool (*esElMatiz)(double matiz);
};

// As the gallery names the colours of the Office theme; empty for one that it does not show.
std::string NombreDeColor(int tema) {
    switch (tema) {
        case wdThemeColorBackground1: return "Blanco, Fondo 1";
        case wdThemeColorText1: return "Negro, Texto 1";
        case wdThemeColorBackground2: return "Canela, Fondo 2";
        case wdThemeColorText2: return "Azul oscuro, Texto 2";
        case wdThemeColorAccent1: return "Azul, Énfasis 1";
        case wdThemeColorAccent2: return "Rojo, Énfasis 2";
        case wdThemeColorAccent3: return "Verde oliva, Énfasis 3";
        case wdThemeColorAccent4: return "Púrpura, Énfasis 4";
        case wdThemeColorAccent5: return "Aguamarina, Énfasis 5";
        case wdThemeColorAccent6: return "Anaranjado, Énfasis 6";
        default: return "";
    }
}

Veredicto ColorDePagina(Revision& r, const ColorPedido& pedido) {
    const Objeto relleno = r.App("ActiveDocument")("Background")("Fill");
    const Objeto color = relleno("ForeColor");
    const int tema = color("ObjectThemeColor");
    // No theme colour and no visible fill means that the page was left alone. A visible fill
    // outside the theme goes on, gets an empty name and fails below.
    if (tema == wdNotThemeColor && !relleno("Visible")) return NoResuelto();
    std::string aplicado = NombreDeColor(tema);
    if (aplicado.empty()) return Falla("No aplicó un color de página '{}'", pedido.nombre);

    const double matiz = color("TintAndShade");
    if (tema == pedido.tema && pedido.esElMatiz(matiz)) return Resuelto();
    if (matiz != 0) {
        // The tint is above zero for a lighter colour and below zero for a darker one. A 40% tint
        // held in single precision may read 0.400000006; times 100 and cast to float it is 40
        // again, so the message shows no stray digits.
        aplicado += Formato(", {} {}%", matiz > 0 ? "Claro" : "Oscuro",
                            static_cast<float>(100 * std::abs(matiz)));
    } else if (tema != wdThemeColorBackground1 && tema != wdThemeColorAccent6) {
        return Falla("Aplicó un color de página '{}' en lugar de un color de página '{}'", aplicado,
                     pedido.nombre);
    }
    return Falla("Aplicó un color de página '{}' en lugar de '{}'", aplicado, pedido.nombre);
}

// Rounding absorbs the same imprecision: 0.400000006 gives 40 and passes, 0.6 gives 60 and does
// not.
bool EsClaro40(double matiz) { return Redondea(100 * matiz) == 40; }
bool EsOscuro(double matiz) { return matiz < 0; }

// The pedido must be a key of formatos, since the messages look it up with at, which throws when
// the key is missing.
Veredicto FormatoDeNumeracion(Revision& r, const int& pedido) {
    const std::map<int, std::string> formatos = {
        {wdPageNumberStyleUppercaseRoman, "I,II,III, ..."},
        {wdPageNumberStyleLowercaseRoman, "i, ii, iii, ..."},
        {wdPageNumberStyleUppercaseLetter, "A, B, C, ..."},
        {wdPageNumberStyleLowercaseLetter, "a, b, c, ..."},
        {wdPageNumberStyleNumberInDash, "- 1 -, - 2 -, - 3 -, ..."},
    };
    r.App("WordBasic")("ViewFooterOnly");
    // Set up once the footer is open, so that each return below puts the view back on the main
    // text.
    const Limpieza limpieza(r, [&] { Vista(r.App).Pon("SeekView", wdSeekMainDocument); });
    const Objeto seleccion = r.App("Selection");
    Extiende(seleccion, wdCharacter, 1);

    const int estilo = seleccion("HeaderFooter")("PageNumbers")("NumberStyle");
    if (estilo == pedido) return Resuelto();
    if (estilo == wdPageNumberStyleArabic) return NoResuelto();
    if (!formatos.contains(estilo)) {
        return Falla("No aplicó la númeración de página al formato '{}'", formatos.at(pedido));
    }
    return Falla("Aplicó la númeración de página al formato '{}' en lugar del formato '{}'",
                 formatos.at(estilo), formatos.at(pedido));
}

Veredicto PortadaContraste(Revision& r) {
    // DescribePortada answers with a sentence that serves as the failure message as it stands. The
    // one that means success is matched letter for letter, so a change to its wording has to be
    // made in both places.
    const std::string portada = DescribePortada(r.App);
    return portada == "Insertó una portada de tipo Contraste" ? Resuelto() : Falla(portada);
}

Veredicto SaltoTrasWaterloo(Revision& r) {
    const Objeto secciones = r.App("ActiveDocument")("Sections");
    const int total = secciones("Count");
    if (total == 3) return NoResuelto();
    if (total < 3) return Falla("Eliminó {} saltos de sección. ", total - 1);
    if (total > 4) return Falla("Insertó {} saltos de sección. ", total - 1);

    // Four sections are the right number but may be split in the wrong place. The word count of
    // the third tells where the break fell, and the range leaves room for a few words more or
    // less.
    const int palabras = secciones("Item", 3)("Range")("Words")("Count");
    if (palabras >= 370 && palabras <= 380) return Resuelto();
    return Falla(
        "No insertó el salto de sección para debajo del texto 'al sur del pueblo de Waterloo.' ");
}

Veredicto BatallaEnDosColumnas(Revision& r) {
    return ParrafoEnDosColumnas(r.App).correcto ? Resuelto() : NoResuelto();
}

Veredicto PrimeraPaginaDiferente(Revision& r) {
    // The value is compared as it was read, not turned into a bool first: that conversion, on
    // which AlgunaPrimeraPaginaDiferente relies, lets wdUndefined through as true.
    const Valor diferente = r.App("ActiveDocument")("PageSetup")("DifferentFirstPageHeaderFooter");
    return diferente == true ? Resuelto() : NoResuelto();
}

// Sections that differ read as wdUndefined, so one of them is enough.
Veredicto AlgunaPrimeraPaginaDiferente(Revision& r) {
    const bool diferente = r.App("ActiveDocument")("PageSetup")("DifferentFirstPageHeaderFooter");
    return diferente ? Resuelto() : NoResuelto();
}

Veredicto CitaAlFinal(Revision& r) {
    const Objeto formas = r.App("ActiveDocument")("Shapes");
    const int total = formas("Count");
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Agregó más de un cuadro de texto al documento actual.");

    const Objeto cuadro = formas("Item", 1);
    if (cuadro("AutoShapeType") != msoShapeDoubleBracket) {
        return Falla("El objeto que insertó no corresponde a un cuadro de texto 'Cita Austera'.");
    }
    // The place is judged by the page on which the box's text ends. The 4 is a fixed expectation
    // about this scenario, not a count of its pages, so edits that push the box to another page
    // change the verdict.
    const int pagina =
        cuadro("TextFrame")("ContainingRange")("Information", wdActiveEndAdjustedPageNumber);
    if (pagina == 4) return Resuelto();
    return Falla(
        "Insertó el cuadro de texto en la página {}, en lugar de insertaló al final del documento.",
        pagina);
}

// A section on other paper starts a page of its own, and so does the one after it.
Veredicto ColumnasEnPapelCarta(Revision& r) {
    // Information gives the page total of the whole document, whichever range is asked. Untouched
    // it is 3; the page starts before and after the letter-size section add one each, which makes
    // 5.
    const int paginas =
        r.App("ActiveDocument")("Sections", 3)("Range")("Information", wdNumberOfPagesInDocument);
    if (paginas == 3) return NoResuelto();
    if (paginas != 5) {
        return Falla("El número de páginas encontradas no se aproximan a la respuesta esperada.");
    }
    const Objeto seleccion = IrAlInicio(r.App);
    // The jump starts from the top of the document. PaperSize is then read at the selection, so it
    // tells the paper of that section alone.
    seleccion("GoTo", Arg("What", wdGoToPage), Arg("Which", wdGoToNext), Arg("Name", "2"));
    if (seleccion("PageSetup")("PaperSize") == wdPaperLetter) return Resuelto();
    return Falla("No configuró el tamaño del papel carta solamente para el texto en columnas.");
}

}  // namespace

// Con ties a rule to its extra argument, so items 69 and 107 share one function and differ only in
// the style they expect.
Reglas ReglasDeDiseno() {
    return {
        {68, AlgunaPrimeraPaginaDiferente},
        {69, Con(FormatoDeNumeracion, wdPageNumberStyleUppercaseRoman)},
        {70,
         Con(ColorDePagina, {"Anaranjado, Énfasis 6, Claro 40%", wdThemeColorAccent6, EsClaro40})},
        {107, Con(FormatoDeNumeracion, wdPageNumberStyleUppercaseLetter)},
        {108, PortadaContraste},
        {111, SaltoTrasWaterloo},
        {112, BatallaEnDosColumnas},
        {122, PrimeraPaginaDiferente},
        {125, CitaAlFinal},
        {138, Con(ColorDePagina, {"Rojo, Énfasis 2, Oscuro 25%", wdThemeColorAccent2, EsOscuro})},
        {144, ColumnasEnPapelCarta},
    };
}

}  // namespace velmora::word
