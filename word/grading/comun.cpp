#include "word/grading/comun.h"

#include <cmath>

namespace velmora::word {

bool CasiIgual(double puntos, double esperados) { return std::abs(puntos - esperados) < 0.01; }

void CierraYBorra(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    const std::string ArchivoGuardado = documento("FullName");
    documento("Close", Arg("SaveChanges", false));
    r.BorraDelTrabajo(ArchivoGuardado);
}

}  // namespace velmora::word
