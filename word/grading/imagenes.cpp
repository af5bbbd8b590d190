// A floating picture's place and light.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"

namespace velmora::word {
namespace {

// Grades a floating picture's alignment, absolute position, brightness and contrast from the
// properties of Word's Shapes. The rules first check how many shapes there are, then separate the
// untouched values from the requested ones. PosicionAbsoluta requires both positions to be
// measured from the margin before DistanciaAlMargen judges the distances. ReglasDeImagenes links
// the rules to their numbers.
Veredicto ImagenALaDerecha(Revision& r) {
    const Objeto formas = r.App("ActiveDocument")("Shapes");
    if (formas("Count") == 0) return Falla("No existe una imagen para evaluar este inciso. ");
    const double izquierda = formas("Item", 1)("Left");
    if (izquierda == wdShapeRight) return Resuelto();
    if (izquierda == wdShapeLeft) return NoResuelto();
    return Falla("No alineó la imagen horizontalmente justo a la derecha con respecto al márgen. ");
}

// The divisors are not quite centimetres: they make 2.5 cm read as 3, with room on either side.
Veredicto DistanciaAlMargen(double arriba, double izquierda) {
    // In points, 2.5 cm are about 70.87, and 70.87 / 23.5 = 3.02 rounds to 3; 11 cm are about
    // 311.81, and 311.81 / 28 = 11.14 rounds to 11.
    const double vertical = arriba / 23.5;
    const double horizontal = izquierda / 28;
    if (Redondea(vertical) == 3 && Redondea(horizontal) == 11) return Resuelto();

    std::string fallas;
    // These bands are much narrower than the rounding above and lie inside it, so a distance that
    // failed there is named here.
    if (!CasiEntre(arriba, 70.85, 70.9)) {
        fallas +=
            Formato("Estableció la posición vertical absoluta en ({}) cm. ", Redondea(vertical, 2));
    }
    if (!CasiEntre(izquierda, 311.8, 311.85)) {
        fallas += Formato("Estableció la posición horizontal absoluta en ({}) cm. ",
                          Redondea(horizontal, 2));
    }
    return Falla(fallas);
}

Veredicto PosicionAbsoluta(Revision& r) {
    const Objeto formas = r.App("ActiveDocument")("Shapes");
    if (formas("Count") != 1) return Falla("No existe ningún objeto en el documento. ");
    // The position is read through the selection's ShapeRange, so the shape has to be selected
    // first.
    formas("Item", 1)("Select");
    const Objeto imagen = r.App("Selection")("ShapeRange");
    const double arriba = imagen("Top");
    const double izquierda = imagen("Left");
    // Compared with a tolerance, as Word's coordinates are fractions that need not match exactly.
    if (CasiIgual(arriba, 0.05) && CasiIgual(izquierda, -0.35)) return NoResuelto();

    std::string fallas;
    if (imagen("RelativeVerticalPosition") != wdRelativeVerticalPositionMargin) {
        fallas +=
            "No estableció la posición vertical absoluta de la imagen por debajo del margen. ";
    }
    if (imagen("RelativeHorizontalPosition") != wdRelativeHorizontalPositionMargin) {
        fallas +=
            "No estableció la posición horizontal absoluta de la imagen a la derecha del margen. ";
    }
    // Distances are judged only when both references are right; measured from elsewhere, the same
    // numbers would mean another place.
    return fallas.empty() ? DistanciaAlMargen(arriba, izquierda) : Falla(fallas);
}

Veredicto BrilloYContraste(Revision& r) {
    constexpr int kPedido = 92;  // Word's dialog, which runs from -100 to 100, shows it as 84.
    const Objeto formas = r.App("ActiveDocument")("Shapes");
    const int total = formas("Count");
    if (total == 0) {
        return Falla(
            "No hay ninguna imagen en el documento por lo que este ejercicio no se evalúa. ");
    }
    if (total > 1) {
        return Falla(
            "Existe más de una imagen en el documento por lo que este ejercicio no se evalúa. ");
    }
    const Objeto imagen = formas("Item", 1);
    // The name identifies the picture supplied with the exercise, so a replacement is not graded.
    if (imagen("Name") != "Imagen 2") return Falla("La imagen en le documento no es la original. ");

    const Objeto formato = imagen("PictureFormat");
    // Word gives a fraction from 0 to 1. Rounding after the multiplication turns 0.92 into exactly
    // 92, which the equality tests below need.
    const double brillo = Redondea(100 * formato("Brightness").Numero());
    const double contraste = Redondea(100 * formato("Contrast").Numero());
    // 50 is the neutral middle, shown as 0 in the dialog: 2 x 50 - 100 = 0, just as 2 x 92 - 100 =
    // 84.
    if (brillo == 50 && contraste == 50) return NoResuelto();
    std::string fallas;
    if (brillo != kPedido) fallas += Formato("Establecio el brillo de la imagen a un {}% ", brillo);
    if (contraste != kPedido) {
        fallas += Formato("Establecio el contrate de la imagen a un {}% ", contraste);
    }
    return SegunFallas(fallas);
}

}  // namespace

Reglas ReglasDeImagenes() {
    return {
        {11, ImagenALaDerecha},
        {57, PosicionAbsoluta},
        {62, BrilloYContraste},
    };
}

}  // namespace velmora::word
