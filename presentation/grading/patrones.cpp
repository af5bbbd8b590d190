// The masters, and their headers and footers.
#include "presentation/grading/fecha_escrita.h"
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

// Only 97-2003 files are sure to have a title master; in Open XML the title layout stands for it.
Objeto PatronDeTitulos(const Objeto& presentacion) {
    Objeto patron;
    // Reading TitleMaster raises an error when there is none. Intenta catches it and returns
    // something that tests true, and only then is the layout used.
    const auto noLoTiene = Intenta([&] { patron = presentacion("TitleMaster"); });
    if (noLoTiene) patron = presentacion("SlideMaster")("CustomLayouts", 1);
    return patron;
}

Veredicto FuenteDelPatronDeTitulos(Revision& r) {
    const Objeto ventana = r.App("ActiveWindow");
    ventana.Pon("ViewType", ppViewSlideMaster);
    // Set up before the first read, so the window returns to the normal view whichever return is
    // taken, even if a read below fails.
    const Limpieza limpieza(r, [&] { ventana.Pon("ViewType", ppViewNormal); });

    const Objeto titulo = PatronDeTitulos(Presentacion(r))("Shapes", "Rectangle 8");
    const Objeto fuente = RangoDe(titulo)("Font");
    const std::string nombre = fuente("Name");
    const Valor tamano = fuente("Size");
    // Tahoma at 28 is the starting state and Tahoma at 24 the goal. Another font left at 28
    // therefore gets both messages.
    if (nombre == "Tahoma" && tamano == 28) return NoResuelto();
    std::string fallas;
    if (nombre != "Tahoma") fallas += Formato("La fuente aplicada ({}) no es Tahoma. ", nombre);
    if (tamano != 24) {
        fallas += Formato("El tamaño de fuente aplicado ({}) no es de 24 puntos. ", tamano);
    }
    return SegunFallas(fallas);
}

// A layout holds placeholders alone, so any other shape there is an error.
bool EsMarcadorDePie(const Objeto& marcador) {
    return marcador("PlaceholderFormat")("Type") == ppPlaceholderFooter;
}

// Slides also hold shapes that are not placeholders, and PlaceholderFormat fails on those. The
// type is tested first so that && skips the second test.
bool EsPieDePagina(const Objeto& forma) {
    return forma("Type") == msoPlaceholder && EsMarcadorDePie(forma);
}

// Looks for the footer on the title layout first; slide 1 is examined only when that footer is
// present but empty.
Veredicto FechaEnElPieDelDiseno(Revision& r) {
    const Objeto diseno = Presentacion(r)("SlideMaster")("CustomLayouts", 1);
    const auto pie = BuscaForma(diseno, EsMarcadorDePie);
    if (!pie) {
        return Falla(
            "Eliminó el marcador de posición del píe de página en el patrón de diapositivas.");
    }
    const std::string texto = RangoDe(*pie)("TrimText");
    const Equipo& equipo = r.ctx.equipo;
    // A field that updates itself shows the current day, so the text is compared with the clock at
    // the moment of grading, in the order of the regional settings.
    if (NombraLaFecha(texto, equipo.reloj.Ahora(), EscribeElDiaPrimero(equipo.sistema))) {
        return Resuelto();
    }
    if (!texto.empty()) {
        return Falla(
            "El contenido ({}) del marcador de posicion del píe de página del patrón de "
            "diapositivas no corresponde a una fecha que se actualice de forma automática.",
            texto);
    }
    // An empty footer on the layout may mean that the text was put on the slide itself, which
    // deserves its own message.
    const auto deLaPortada = BuscaForma(Diapositiva(r, 1), EsPieDePagina);
    if (!deLaPortada) return NoResuelto();
    return Falla(
        "Agregó un píe de página ({}) a la diapositiva en vez agregarlo al patrón de diapositiva.",
        RangoDe(*deLaPortada)("TrimText").Texto());
}

// An empty result means no footer text; upper case makes the comparison ignore how it was typed.
std::string PieDe(const Objeto& patron) {
    return Mayusculas(patron("HeadersFooters")("Footer")("Text"));
}

Veredicto PieSoloEnLosDocumentos(Revision& r) {
    // The slides are examined first: a footer there fails the exercise even when the one in the
    // documents is right.
    const std::string deDiapositivas = PieDe(Presentacion(r)("SlideMaster"));
    if (!deDiapositivas.empty()) {
        return Falla(
            "Agregó un pie de página ({}) a las diapositivas, en lugar de solo agregarlo a los "
            "documentos para la audiencia.",
            deDiapositivas);
    }
    const std::string deDocumentos = PieDe(Presentacion(r)("NotesMaster"));
    if (deDocumentos == "VELMORA LEARNING") return Resuelto();
    if (deDocumentos.empty()) return NoResuelto();
    return Falla(
        "El píe de página ({}) que agregó en los documentos para la audiencia no corresponde con "
        "VELMORA LEARNING",
        deDocumentos);
}

// Two settings give four cases. Numbers on and title slide excluded is solved, both still at their
// starting values is unsolved, and each setting changed alone has its own message.
Veredicto NumeroSalvoEnLaPortada(Revision& r) {
    const Objeto pies = Presentacion(r)("SlideMaster")("HeadersFooters");
    const bool numeradas = pies("SlideNumber")("Visible") == msoTrue;
    // The sense is the reverse of the option in the dialog: ticking "do not show on title slide"
    // makes this msoFalse.
    const int enLaPortada = pies("DisplayOnTitleSlide");
    if (numeradas && enLaPortada == msoFalse) return Resuelto();
    if (numeradas) {
        return Falla(
            "Agregó el número de diapositiva, pero no activó la opción NO MOSTRAR EN DIAPOSITIVA "
            "DE TÍTULO.");
    }
    if (enLaPortada == msoTrue) return NoResuelto();
    return Falla(
        "Activo la opción NO MOSTRAR EN DIAPOSITIVA DE TÍTULO, pero no agregó el número de "
        "diapositiva al píe de página.");
}

}  // namespace

Reglas ReglasDePatrones() {
    return {
        {19, FuenteDelPatronDeTitulos},
        {37, FechaEnElPieDelDiseno},
        {46, PieSoloEnLosDocumentos},
        {49, NumeroSalvoEnLaPortada},
    };
}

}  // namespace velmora::powerpoint
