// SmartArt graphics: inserted, converted from a list, or pruned.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"
#include "presentation/variante.h"

namespace velmora::powerpoint {
namespace {

// Serves items 6 and 17. The count of pieces picks the case: 9 means nothing was removed, 7 is the
// count that her box and its line leave behind, and any other number is reported as figures added
// or removed. It relies on her box being the last of GroupItems while all nine pieces are there.
// `asistente` is in capitals because each text is compared after Mayusculas.
Veredicto QuitarALaAsistente(Revision& r) {
    constexpr int kPiezas = 9;                  // Five boxes and four lines; hers is the last.
    constexpr int kSinAsistente = kPiezas - 2;  // Her line goes with her box.
    const std::string asistente = "DAMIRA T. V.";
    const Objeto diapositiva = Diapositiva(r, 1);
    const std::string titulo = TituloDe(diapositiva);
    if (Mayusculas(titulo) != "ESTRUCTURA KVO") {
        return Falla("El título de la diapositiva ('{}') no corresponde a 'ESTRUCTURA KVO'",
                     titulo);
    }
    const Objeto organigrama = diapositiva("Shapes", 2);
    if (organigrama("Type") != msoPlaceholder) {
        return Falla("La diapositiva no contiene un marcador de posición de SmartArt diagrama.");
    }
    // GroupItems counts connector lines as well as boxes, which is why the expected totals are 9
    // and 7 rather than 5 and 4.
    const Objeto piezas = organigrama("GroupItems");
    const int cuantas = piezas("Count");
    // With all nine pieces present the exercise can't be solved. If the last box still has her
    // name it is untouched; any other text means that the candidate rewrote the box instead of
    // deleting it.
    if (cuantas == kPiezas) {
        const std::string texto = TextoDe(piezas("Item", kPiezas));
        if (Mayusculas(texto) == asistente) return NoResuelto();
        return Falla("Modificó el contenido de la figura de la asistente '{}' por: '{}'", asistente,
                     texto);
    }
    if (cuantas > kPiezas) return Falla("Agregó {} figuras al organigrama", cuantas - kPiezas);
    // Eight pieces give 9 - 8 = 1 removed, and five give 4. More than nine has already returned,
    // so the difference is positive here.
    if (cuantas != kSinAsistente) {
        return Falla("Elimino {}figuras del organigrama", kPiezas - cuantas);
    }
    // Seven pieces alone prove nothing, since another box and line may have gone. Her name must
    // also be missing from what is left. Lines are passed over before their text is read.
    for (int i = 1; i <= cuantas; ++i) {
        const Objeto pieza = piezas("Item", i);
        if (pieza("Type") != msoLine && Mayusculas(TextoDe(pieza)) == asistente) {
            return Falla("No eliminó la figura de la asistente {}", asistente);
        }
    }
    return Resuelto();
}

bool EsSmartArt(const Objeto& forma) { return forma("Type") == msoSmartArt; }

// Every SmartArt graphic reads msoShapeMixed; only its layout's Id, the same in any language, tells
// the basic pyramid from the rest.
bool EsPiramideBasica(const Objeto& forma) {
    return forma("AutoShapeType") == msoShapeMixed &&
           forma("SmartArt")("Layout")("Id") ==
               "urn:microsoft.com/office/officeart/2005/8/layout/pyramid1";
}

// Office colour values hold red in the lowest byte, so 0x00C0FF is red 255, green 192, blue 0. The
// match is exact: a nearby shade of orange fails.
bool TieneFondoNaranja(const Objeto& forma) {
    constexpr int kNaranja = 0x00C0FF;
    return forma("Fill")("ForeColor")("RGB") == kNaranja;
}

// Reached when slide 4 has gained no shape. It looks for SmartArt on the other slides, and finding
// none means that nothing was done. Whatever it finds fails, even an orange pyramid, because it is
// on the wrong slide; the tests here only choose the wording.
Veredicto PiramideEnOtraDiapositiva(Revision& r) {
    const auto diagrama = BuscaEnOtras(r, {4}, EsSmartArt);
    if (!diagrama) return NoResuelto();
    std::string fallas = "El diagrama que insertó no corresponde a un diagrama de tipo piramidal. ";
    if (diagrama->forma("Diagram")("Type") == msoDiagramPyramid) {
        // Replaces the first sentence instead of adding to it: the type is right, so the misplaced
        // slide becomes the complaint. `fallas` therefore has text on either path, and the
        // background sentence is appended to it.
        fallas =
            Formato("No agregó el diagrama tipo piramidal en la diapositiva 4. Dispositiva ({})",
                    diagrama->diapositiva);
    }
    if (!TieneFondoNaranja(diagrama->forma)) {
        fallas += "El diagrama que insertó no tiene un fondo naranja. ";
    }
    return Falla(fallas);
}

Veredicto PiramideNaranja(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 4);
    if (Mayusculas(TituloDe(diapositiva)) != "¿CÓMO LO HICIMOS?") {
        return NoEsLaDiapositiva(4, "¿Cómo lo hicimos?");
    }
    // The slide is expected to start with two shapes, so an inserted diagram is shape 3. A count
    // of 2 must be handled before that index is read, as there would be no third shape.
    if (CuentaFormas(diapositiva) == 2) return PiramideEnOtraDiapositiva(r);
    const Objeto forma = diapositiva("Shapes", 3);
    if (!EsSmartArt(forma)) {
        return Falla("El objeto que insertó no corresponde a un objeto SmartArt. ");
    }
    // The checks go from general to particular: SmartArt, then pyramid layout, then fill. Each
    // relies on the one before, because the layout is read through a SmartArt property that other
    // shapes lack.
    if (!EsPiramideBasica(forma)) {
        return Falla("El objeto SmartArt que insertó no corresponde a una piramide básica. ");
    }
    if (TieneFondoNaranja(forma)) return Resuelto();
    return Falla("El diagrama que insertó no tiene un fondo con relleno solido color 'Naranja'. ");
}

// Tells three states of shape 2 apart: converted, still the list as it opened, or edited. The
// second needs TextoOriginal, which AbreEscenario fills just for items 7 and 50, so another item
// that uses this rule has to be added there too.
Veredicto ConvertirLaLista(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 2);
    if (!SeTitula(diapositiva, "ORDEN DEL DÍA")) return NoEsLaDiapositiva(2, "ORDEN DEL DÍA");
    const Objeto lista = diapositiva("Shapes", 2);
    if (EsSmartArt(lista)) return Resuelto();
    if (TextoDe(lista) == PowerPoint(r).TextoOriginal) return NoResuelto();
    return Falla("Modifico el contenido del texto en viñetas.");
}

bool SonCincoOvalos(const Objeto& piezas) {
    // The count is checked first so that the indexes 1 to 5 below all exist; four ovals or six
    // fail without any piece being read.
    if (piezas("Count") != 5) return false;
    for (int i = 1; i <= 5; ++i) {
        if (piezas("Range", i)("AutoShapeType") != msoShapeOval) return false;
    }
    return true;
}

// PreparaReactivo gives item 51 one blank slide, so the expected state is one slide holding one
// object, and whatever is on it came from the candidate. Slides are counted before shapes because
// Diapositiva(r, 1) needs a slide to exist.
Veredicto DiagramaDeCincoOvalos(Revision& r) {
    const auto noSeEvalua = [](const std::string& motivo) {
        return Falla("{}, por lo tanto este ejercicio no se evalúa.", motivo);
    };
    const int diapositivas = CuentaDiapositivas(r);
    if (diapositivas == 0) return noSeEvalua("Eliminó la diapositiva de la presentación");
    if (diapositivas > 1) {
        return noSeEvalua(Formato("Agregó {} diapositivas a la presentación", diapositivas - 1));
    }
    const Objeto diapositiva = Diapositiva(r, 1);
    const int objetos = CuentaFormas(diapositiva);
    if (objetos == 0) return Falla("{}.", kSinResolver);
    if (objetos > 1) {
        return noSeEvalua(
            Formato("Agregó {} objetos a la diapositiva de la presentación", objetos));
    }
    const Objeto forma = diapositiva("Shapes", 1);
    // The order matters: GroupItems is read only once the shape is known to be SmartArt.
    if (EsSmartArt(forma) && SonCincoOvalos(forma("GroupItems"))) return Resuelto();
    return noSeEvalua(
        "El objeto que agregó a la diapositiva de la presentación no corresponde al solicitado");
}

}  // namespace

// Ties item numbers to rules. Items 6 and 17 share one function, so a change to it affects both.
Reglas ReglasDeSmartArt() {
    return {
        {6, QuitarALaAsistente}, {13, PiramideNaranja},       {17, QuitarALaAsistente},
        {50, ConvertirLaLista},  {51, DiagramaDeCincoOvalos},
    };
}

}  // namespace velmora::powerpoint
