#include "grading/spreadsheet/reglas.h"

namespace velmora::excel {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeFormatos(),
        ReglasDeFunciones(),
        ReglasDeReferencias(),
        ReglasDeTablas(),
    });
}

}  // namespace velmora::excel
