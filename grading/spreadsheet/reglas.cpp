#include "grading/spreadsheet/reglas.h"

namespace velmora::excel {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeFunciones(),
    });
}

}  // namespace velmora::excel
