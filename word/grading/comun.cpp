/*
 * Supplies the small tests and ready-made verdicts that rules build on: comparisons with a
 * tolerance, checks on names and text, and answers for items that cannot be judged. The functions
 * keep no state of their own. Those that decide two sub-items at once note the verdict of the
 * first in the Revision and return that of the second.
 */
#include "word/grading/comun.h"

#include "word/constantes.h"

namespace velmora::word {

bool CasiEntre(double puntos, double desde, double hasta) {
    // Both ends are open but widened by 0.01, so a 21.6 that reads back as 21.6000004 still
    // matches 21.6, while 21.62 does not.
    return puntos > desde - 0.01 && puntos < hasta + 0.01;
}

bool CasiIgual(double puntos, double esperados) { return CasiEntre(puntos, esperados, esperados); }

std::string SinUltimo(const std::string& texto) { return Izquierda(texto, Largo(texto) - 1); }

bool EsDocumentoNuevo(const std::string& nombre) {
    return Mayusculas(nombre).starts_with("DOCUMENTO");
}

Veredicto NingunoResuelto(Revision& r) {
    r.Anota(NoResuelto());
    return NoResuelto();
}

Veredicto FallaElPrimero(Revision& r, const std::string& mensaje) {
    r.Anota(Falla(mensaje));
    return Falla("Al haber un error en el inciso anterior, este inciso no se evalúa. ");
}

Veredicto DocumentoAlterado() {
    return Falla("Los cambios realizados al documento no permiten evaluar este inciso. ");
}

Veredicto ConUnSoloMarcador(const Objeto& app) {
    const int total = app("ActiveDocument")("Bookmarks")("Count");
    if (total == 0) return Falla("Eliminó el marcador que permite evaluar este ejercicio. ");
    if (total > 1) return Falla("Existen ({}) marcadores en el documento. ", total);
    return Resuelto();
}

Veredicto ResultadoDeFormula(const Objeto& campo, const std::string& esperado) {
    // The type goes first, as another kind of field may show the expected result without
    // calculating it.
    if (campo("Type") != wdFieldExpression) {
        return Falla("El campo que insertó no corresponde a una 'Formula'. ");
    }
    const std::string resultado = campo("Result");
    if (resultado == esperado) return Resuelto();
    return Falla("El resutado ({}) no es correcto. ", resultado);
}

}  // namespace velmora::word
