// Pages and sections: orientation, breaks, margins and the footer.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

Veredicto ImagenEnPaginaHorizontal(Revision& r) {
    const Objeto seleccion = IrAMarcador(r.App, "e12");
    Avanza(seleccion, wdCharacter, 1);
    const int orientacion = seleccion("PageSetup")("Orientation");
    const int paginas = r.App("ActiveWindow")("ActivePane")("Pages")("Count");
    if (orientacion == wdOrientPortrait && paginas == 1) return NoResuelto();
    if (orientacion == wdOrientLandscape && paginas == 3) return Resuelto();

    std::string fallas;
    if (r.App("ActiveDocument")("PageSetup")("Orientation") == wdOrientPortrait) {
        fallas =
            "La orientación de la página en la que se encuentra la imagen es diferente a "
            "HORIZONTAL. ";
    }
    return Falla(fallas +
                 "La imagen no se encuentra sola en una página o los saltos de página insertados "
                 "no son los esperados. ");
}

// One step to the right takes in a whole field, but only one letter of a typed date.
Veredicto FechaCentradaEnElPie(Revision& r) {
    const Objeto vista = Vista(r.App);
    vista.Pon("Type", wdPrintView);
    vista.Pon("SeekView", wdSeekCurrentPageFooter);
    const Objeto seleccion = r.App("Selection");
    Extiende(seleccion, wdCharacter, 1);
    if (seleccion("Characters")("Count") == 1) return NoResuelto();

    const Limpieza limpieza(r, [&] { vista.Pon("SeekView", wdSeekMainDocument); });
    if (!Contiene(Mayusculas(seleccion("Fields", 1)("Code")), "TIME \\@")) {
        return Falla(
            "La información agregada ({}) no corresponde a una fecha insertada mediante la barra "
            "de herramientas ENCABEZADO Y PIE DE PÁGINA. ",
            SinUltimo(seleccion("Text")));
    }
    if (seleccion("ParagraphFormat")("Alignment") == wdAlignParagraphCenter) return Resuelto();
    return Falla("Insertó la fecha pero no la alineó al centro");
}

// A section's word count tells where its break is.
Veredicto SaltosAntesDeDosClausulas(Revision& r) {
    constexpr int kPaginas = 9;
    const Objeto documento = r.App("ActiveDocument");
    const auto palabras = [&](int seccion) {
        return documento("Sections", seccion)("Range")("Words")("Count").Entero();
    };
    const int secciones = documento("Sections")("Count");
    if (secciones == 1) return NoResuelto();

    const int paginas = documento("BuiltInDocumentProperties", wdPropertyPages)("Value");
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
    if (secciones != 2) return Falla("{}Insertó {} saltos de sección. ", fallas, secciones - 1);
    return Falla("{}No insertó el salto de sección para la CLAUSULA {}. ", fallas,
                 palabras(1) == 499 ? "QUINTA" : "TERCERA");
}

Veredicto MargenesSimetricos(Revision& r) {
    constexpr std::pair<const char*, const char*> kMargenes[] = {
        {"TopMargin", "superior"},
        {"BottomMargin", "inferior"},
        {"LeftMargin", "izquierdo ó interior"},
        {"RightMargin", "derecho ó exterior"}};
    const Objeto pagina = r.App("ActiveDocument")("PageSetup");
    const auto mide = [&](const char* margen, double puntos) {
        return CasiIgual(pagina(margen), puntos);
    };
    const int orientacion = pagina("Orientation");
    const bool simetricos = pagina("MirrorMargins");
    if (mide("TopMargin", 70.85) && mide("BottomMargin", 70.85) && mide("LeftMargin", 85.05) &&
        mide("RightMargin", 85.05) && orientacion == wdOrientPortrait && !simetricos) {
        return NoResuelto();
    }
    // Turning the page turns its margins too, so each may be of 2 or of 1.5 cm.
    for (const auto& [margen, nombre] : kMargenes) {
        if (!mide(margen, 56.7) && !mide(margen, 42.55)) {
            return Falla("El márgen {} no es correcto. Se suspendió la revisión. ", nombre);
        }
    }
    if (orientacion != wdOrientLandscape) {
        return Falla("No estableció la orientación horizontal. Se suspendió la revisión. ");
    }
    if (simetricos) return Resuelto();
    return Falla("No estableció la opción Márgenes simétricos. Se suspendió la revisión. ");
}

}  // namespace

Reglas ReglasDePaginas() {
    return {
        {23, ImagenEnPaginaHorizontal},
        {25, FechaCentradaEnElPie},
        {38, SaltosAntesDeDosClausulas},
        {41, MargenesSimetricos},
    };
}

}  // namespace velmora::word
