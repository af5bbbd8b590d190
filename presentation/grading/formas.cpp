// Drawing, sizing, aligning and formatting shapes.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"
#include "presentation/preparacion.h"

namespace velmora::powerpoint {
namespace {

// Collects every mismatch instead of stopping at the first; an empty result means the arrow meets
// all the conditions.
std::string FallasDeLaFlechaConBandas(const Objeto& flecha) {
    std::string fallas;
    if (flecha("AutoShapeType") != msoShapeStripedRightArrow) {
        fallas +=
            "El objeto agregado no corresponde a una autoforma FLECHA A LA DERECHA CON BANDAS. ";
    }
    // PowerPoint measures in points, and a size typed in centimetres rarely gives a whole number:
    // 3.5 cm is about 99.21 points. Hence the rounding before the comparison.
    const auto mide = [&](const char* lado, double medida, int pedida) {
        if (Redondea(medida) == pedida) return;
        fallas += Formato("El {} establecido ({}) no corresponde al solicitadó. ", lado,
                          EnCentimetros(medida));
    };
    mide("ancho", flecha("Width"), 99);
    mide("alto", flecha("Height"), 65);
    // On a slide of 720 by 540 points, a centred shape of 99 by 65 has Left 310.5 and Top 237.5.
    // Both fall inside these ranges, which leave room for placing it by hand.
    if (!EstaEntre(flecha("Left"), 300, 320)) {
        fallas +=
            "La ubicación horizontal de la imagen no corresponde al centro de la diapositiva. ";
    }
    if (!EstaEntre(flecha("Top"), 200, 250)) {
        fallas += "La ubicación vertical de la imagen no corresponde al centro de la diapositiva. ";
    }
    // Rotation counts clockwise in degrees, so a quarter turn to the left reads 270.
    if (flecha("Rotation") != 270) {
        fallas += "El giro de la imagen no coresponde a 90º a la izquierda";
    }
    return fallas;
}

Veredicto FlechaConBandas(Revision& r) {
    // Selecting a slide and a shape needs a view that shows them, so the view is set before
    // anything else.
    r.App("ActiveWindow").Pon("ViewType", ppViewNormal);
    if (!SeTitula(Diapositiva(r, 1), "¡FENÓMENOS NATURALES!")) return Falla(kOrdenModificado);
    const Objeto portada = SeleccionaDiapositiva(r, 1);
    // With two shapes nothing has been added yet; the next one added takes index 3.
    if (CuentaFormas(portada) == 2) return NoResuelto();
    const Objeto flecha = portada("Shapes", 3);
    flecha("Select");
    return SegunFallas(FallasDeLaFlechaConBandas(flecha));
}

Veredicto AnchoDeLaFlecha(Revision& r) {
    r.App("ActiveWindow").Pon("ViewType", ppViewNormal);
    if (!SeTitula(Diapositiva(r, 1), "CRONOGRAMA ANUAL")) return Falla(kOrdenModificado);
    const Objeto flecha = SeleccionaDiapositiva(r, 1)("Shapes", 31);
    const double ancho = flecha("Width");
    // 56.625 is the width before the exercise. It is tested first, so an arrow of that width is
    // unsolved whatever its other properties say.
    if (Redondea(ancho, 3) == 56.625) return NoResuelto();
    flecha("Select");
    // Type and corner identify the arrow at index 31. Both coordinates have exact binary
    // fractions, so they can be compared without rounding.
    if (flecha("AutoShapeType") != msoShapeRightArrow || flecha("Left") != 463.5 ||
        flecha("Top") != 398.25) {
        return Falla(kEstructuraModificada);
    }
    std::string fallas;
    // 6.5 cm at 28.34646 points each is 184.252, which rounds to 184.25.
    if (Redondea(ancho, 2) != 184.25) {
        fallas += Formato("El ancho establecido ({}) no es el ancho solicitadó (6.5 cm.). ",
                          EnCentimetros(ancho));
    }
    // 18 points are 0.635 cm, shown as 0.64 in the message. A change of width that also scales the
    // height ends here.
    if (flecha("Height") != 18) {
        fallas += "El alto que aplicó no corresponde al predeterminado que es de 0.64 cm. ";
    }
    return SegunFallas(fallas);
}

// The rest work on the rectangle, triangle and oval that the preparation draws.
using Figuras = Matriz;
using Formateo = Veredicto (*)(const Figuras&);

// Shared answer for figures still as they were drawn. It is a Falla with its own text, not the
// NoResuelto of the rules above.
Veredicto FigurasIntactas() { return Falla("Ejercicio sinresolver"); }

// Makes sure that there are as many shapes as drawn figures before `formateo` runs, because the
// judges below index the matrix without checking its size.
Veredicto TresFiguras(Revision& r, const Formateo& formateo) {
    const Figuras figuras = Diapositiva(r, 1)("Shapes").Elementos();
    // std::ssize is signed, so a missing figure gives a negative number: two left of three is -1,
    // reported as 1.
    const int sobran = std::ssize(figuras) - std::ssize(kFiguras);
    if (sobran < 0) {
        return Falla(
            "Elimino {} figura(s) de la diapositiva, por lo tanto el ejercicio no se evalúa",
            -sobran);
    }
    if (sobran > 0) {
        return Falla(
            "Existen {} figura(s) más de las esperadas en la diapositiva, por lo tanto el "
            "ejercicio no se evalúa",
            sobran);
    }
    return formateo(figuras);
}

Veredicto RectanguloSinContorno(const Figuras& figuras) {
    return figuras[0]("Line")("Visible") == msoFalse ? Resuelto() : FigurasIntactas();
}

Veredicto RectanguloDegradado(const Figuras& figuras) {
    const int relleno = figuras[0]("Fill")("Type");
    if (relleno == msoFillGradient) return Resuelto();
    // Solid is the fill the figure was drawn with, so it means no change; any other type is a
    // wrong change.
    if (relleno == msoFillSolid) return FigurasIntactas();
    return Falla(
        "Modificó el relleno de la figura rectangular pero no aplicó un relleno degradado");
}

Veredicto Centradas(const Figuras& figuras) {
    constexpr int kAnchoDeDiapositiva = 720;
    constexpr int kAltoDeDiapositiva = 540;
    // In the order of kFiguras, since the same index reads the name, the drawn figure and the
    // shape on the slide.
    const char* const nombres[] = {"rectangulo", "triangulo", "circulo"};
    bool intactas = true;
    std::string ultimaFalla;
    for (size_t i = 0; i < kFiguras.size(); ++i) {
        const Figura& dibujada = kFiguras[i];
        const double arriba = figuras[i]("Top");
        const double izquierda = figuras[i]("Left");
        // Stays true only while every figure keeps both of its drawn coordinates.
        intactas = intactas && arriba == dibujada.arriba && izquierda == dibujada.izquierda;
        const auto noAlineo = [&](const char* sentido) {
            // Each mismatch replaces the one before, so the message names only the last: if the
            // rectangle and the circle are both off, it speaks of the circle.
            ultimaFalla =
                Formato("No alineó el {} {} al centro de la diapositiva", nombres[i], sentido);
        };
        // The target comes from the size as drawn, not from the current one. A figure 100 points
        // high belongs at (540 - 100) / 2 = 220.
        if (arriba != (kAltoDeDiapositiva - dibujada.alto) / 2.0) noAlineo("verticalmente");
        if (izquierda != (kAnchoDeDiapositiva - dibujada.ancho) / 2.0) noAlineo("horizontalmente");
    }
    // Untouched figures are tested first; otherwise they would be told that they are not centred.
    return intactas ? FigurasIntactas() : SegunFallas(ultimaFalla);
}

Veredicto TextoDelRectanguloGirado(const Figuras& figuras) {
    const int orientacion = figuras[0]("TextFrame")("Orientation");
    if (orientacion == msoTextOrientationDownward) return Resuelto();
    if (orientacion == msoTextOrientationHorizontal) return FigurasIntactas();
    return Falla(
        "Modificó la orientación del texto de la figura rectangular, pero no la giró 90 grados.");
}

Veredicto TrianguloConEfectoModerado(const Figuras& figuras) {
    const Objeto relleno = figuras[1]("Fill");
    const int tipo = relleno("Type");
    if (tipo == msoFillSolid) return FigurasIntactas();
    // The effect is recognised by two traits together: a gradient, and a back colour taken from
    // the theme's third accent.
    if (tipo == msoFillGradient &&
        relleno("BackColor")("ObjectThemeColor") == msoThemeColorAccent3) {
        return Resuelto();
    }
    return Falla(
        "Modificó el relleno de la figura triangular, pero no aplicó el efecto moderado énfasis "
        "3.");
}

}  // namespace

// Con supplies the second argument of TresFiguras, so every entry can be called with the Revision
// alone.
Reglas ReglasDeFormas() {
    return {
        {5, FlechaConBandas},
        {30, AnchoDeLaFlecha},
        {39, Con(TresFiguras, RectanguloSinContorno)},
        {40, Con(TresFiguras, RectanguloDegradado)},
        {41, Con(TresFiguras, Centradas)},
        {42, Con(TresFiguras, TextoDelRectanguloGirado)},
        {43, Con(TresFiguras, TrianguloConEfectoModerado)},
    };
}

}  // namespace velmora::powerpoint
