// A floating picture and a SmartArt graphic.
#include "word/constantes.h"
#include "word/grading/reglas.h"

namespace velmora::word {
namespace {

// The centre of a radial cycle, and six circles with their arcs.
constexpr int kFormasDelCiclo = 13;

Veredicto ImagenALaDerecha(Revision& r) {
    const Objeto formas = r.App("ActiveDocument")("Shapes");
    if (formas("Count") == 0) return Falla("No existe una imagen para evaluar este inciso. ");
    // For an aligned picture Word returns a special constant here in place of a distance in
    // points, so one merely dragged to the right edge does not match wdShapeRight.
    const double izquierda = formas("Item", 1)("Left");
    if (izquierda == wdShapeRight) return Resuelto();
    if (izquierda == wdShapeLeft) return NoResuelto();
    return Falla("No alineó la imagen horizontalmente justo a la derecha con respecto al márgen. ");
}

Veredicto TextoDeLaUltimaForma(const Objeto& marco) {
    if (!marco("HasText")) {
        return Falla("No agregó el texto INICIO o no lo hizo en el lugar indicado. ");
    }
    const std::string texto = marco("TextRange")("Text");
    if (Mayusculas(texto) == "INICIO") return Resuelto();
    return Falla("El texto agregado ({}) no es el solicitado. ", texto);
}

Veredicto CicloRadial(Revision& r) {
    // For a fault in the first part: it notes that fault and returns the dependent verdict for the
    // second, so both are still given.
    const auto fallaElPrimero = [&](const std::string& mensaje) {
        r.Anota(Falla(mensaje));
        return Falla("Al haber un error en el inciso anterior, este inciso no se evalúa. ");
    };
    const Objeto documento = r.App("ActiveDocument");
    // An empty Word document still has one character, its final paragraph mark. Testing this first
    // also avoids asking for an inline shape that is not there.
    if (documento("Characters")("Count") == 1) {
        r.Anota(NoResuelto());
        return NoResuelto();
    }
    if (documento("InlineShapes", 1)("Type") != wdInlineShapeSmartArt) {
        return fallaElPrimero("El gráfico SmartArt que agregó no es de tipo CICLO RADIAL. ");
    }
    const Objeto formas = documento("Characters", 1)("InlineShapes", 1)("GroupItems");
    // One centre and six circles with an arc each make 1 + 6 x 2 = 13.
    if (formas("Count") != kFormasDelCiclo) {
        return fallaElPrimero("No agregó dos formas al gráfico SmartArt. ");
    }
    r.Anota(Resuelto());
    // The count was just confirmed, so the same constant is the index of the last shape, where the
    // text is expected.
    return TextoDeLaUltimaForma(formas("Item", kFormasDelCiclo)("TextFrame2"));
}

}  // namespace

Reglas ReglasDeIlustraciones() {
    return {
        {11, ImagenALaDerecha},
        {13, CicloRadial, 2},
    };
}

}  // namespace velmora::word
