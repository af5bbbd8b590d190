// Layouts, themes and the page set-up.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

// The layout is judged before the alignment, because the column to align exists only in the
// two-column layout. The original layout means no attempt, even if something else was changed.
Veredicto DosColumnasAlineadasAlMedio(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 2);
    if (!SeTitula(diapositiva, "REPORTE SISMOLÓGICO")) return Falla(kOrdenModificado);
    const int diseno = diapositiva("Layout");
    if (diseno == ppLayoutObject) return NoResuelto();
    if (diseno != ppLayoutTwoObjects) {
        return Falla("No aplicó el diseño TÍTULO Y TEXTO A DOS COLUMNAS. ");
    }
    // Added or removed shapes would make the placeholder below a doubtful target, so the count
    // must be 4 before it is picked by position.
    if (CuentaFormas(diapositiva) != 4) {
        return Falla(
            "Debido a que ha agregado ó eliminado uno o más cuadros de texto, este inciso no se "
            "evalúa. ");
    }
    // The title is the first placeholder and the left column the second.
    const Objeto derecho = diapositiva("Shapes")("Placeholders")("Item", 3);
    if (derecho("TextFrame")("VerticalAnchor") == msoAnchorMiddle) return Resuelto();
    return Falla(
        "LA ALINEACIÓN DEL TEXTO PARA EL MARCADOR DE CONTENIDO NO SE ESTABLECIÓ AL VALOR MEDIO. ");
}

// Serves slides and the master alike, since both have a Design. The result is in upper case, so
// themes must be compared with upper-case names.
std::string TemaDe(const Objeto& diapositivaOPatron) {
    return Mayusculas(diapositivaOPatron("Design")("Name"));
}

// `otroTema` is the sentence for a theme that is neither the one asked for nor the scenario's.
std::string FallaDeTema(int numero, bool esLaEsperada, const std::string& tema,
                        const std::string& otroTema) {
    if (!esLaEsperada) {
        return Formato(
            "La diapositiva {} no corresponde a la diapositiva esperada para evaluar esta tarea. ",
            numero);
    }
    // NUBES is the theme the exercise starts with, so finding it means that none was applied to
    // this slide. An empty result means that this slide has nothing wrong.
    if (tema == "NUBES") {
        return Formato("No aplicó ningúna plantilla de diseño a la diapositiva {}. ", numero);
    }
    return tema == "VIAJES" ? "" : otroTema;
}

Veredicto TemaViajesEnDosDiapositivas(Revision& r) {
    const Objeto tercera = Diapositiva(r, 3);
    const Objeto cuarta = Diapositiva(r, 4);
    const std::string tema3 = TemaDe(tercera);
    const std::string tema4 = TemaDe(cuarta);
    const bool esActuacion = IgualesSinCaja(TextoDe(tercera("Shapes", 2)), "Actuación");
    const std::string texto4 = TextoDe(cuarta("Shapes", 2));
    // Only two equal themes can give a verdict here. If both are some third theme, neither line
    // below returns and the sentences are built as for unequal ones.
    if (esActuacion && IgualesSinCaja(texto4, "Calendario") && tema3 == tema4) {
        if (tema3 == "VIAJES") return Resuelto();
        if (tema3 == "NUBES") return NoResuelto();
    }
    // Each slide adds its own sentence or nothing. With slide 3 in VIAJES and slide 4 still in
    // NUBES, only the one for slide 4 is left.
    return Falla(FallaDeTema(3, esActuacion, tema3,
                             "No aplicó la plantilla de diseño 'Viajes' a la diapositiva 3. ") +
                 FallaDeTema(4, texto4 == "Calendario", tema4,
                             "No aplicó la plantilla de diseño VIAJES a la diapositiva 4. "));
}

Veredicto OrientacionVertical(Revision& r) {
    const int orientacion = Presentacion(r)("PageSetup")("SlideOrientation");
    // Vertical is the answer and horizontal the starting point; any other value is reported as a
    // change that did not reach all the slides.
    if (orientacion == msoOrientationVertical) return Resuelto();
    if (orientacion == msoOrientationHorizontal) return NoResuelto();
    return Falla("No cambió la orientación de todas las diapositivas a vertical.");
}

Veredicto PantallaPanoramica(Revision& r) {
    const int tamano = Presentacion(r)("PageSetup")("SlideSize");
    // The plain on-screen size is the starting point, so only a size that is neither of these two
    // counts as a wrong choice.
    if (tamano == ppSlideSizeOnScreen16x10) return Resuelto();
    if (tamano == ppSlideSizeOnScreen) return NoResuelto();
    return Falla("El tamaño de la diapositiva no corresponde a presentación en pantalla (16:10)");
}

// The master decides. The cover is looked at only while the master still has its original theme,
// to tell a theme applied to the slides from no attempt at all.
Veredicto TemaVerticeEnElPatron(Revision& r) {
    const std::string original = "ORIENTACIÓN DEL EMPLEADO";
    const std::string delPatron = TemaDe(Presentacion(r)("SlideMaster"));
    if (delPatron == "VÉRTICE") return Resuelto();
    // Any other theme on the master fails right away and is named, whatever the slides have.
    if (delPatron != original) {
        return Falla("El tema ({}) que aplicó no corresponde con el solicitado VÉRTICE.",
                     delPatron);
    }
    const std::string deLaPortada = TemaDe(Diapositiva(r, 1));
    if (deLaPortada == original) return NoResuelto();
    if (deLaPortada == "VÉRTICE") {
        return Falla(
            "Aplicó el tema vertice pero lo aplicó a las diapositivas en lugar de hacerlo al "
            "patrón de diapositivas");
    }
    return Falla("Aplicó el tema {} a las diapositivas lo cual es incorrecto.", deLaPortada);
}

}  // namespace

// Only this function is visible outside the file; a judge left out of the list is never run.
Reglas ReglasDeDiseno() {
    return {
        {1, DosColumnasAlineadasAlMedio}, {3, TemaViajesEnDosDiapositivas},
        {21, OrientacionVertical},        {34, PantallaPanoramica},
        {48, TemaVerticeEnElPatron},
    };
}

}  // namespace velmora::powerpoint
