#include "grading/spreadsheet/reglas.h"

namespace velmora::excel {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeFormatos(),
        ReglasDeListas(),
        ReglasDeValidacion(),
        ReglasDeEdicion(),
        ReglasDeFunciones(),
        ReglasDeReferencias(),
        ReglasDeTablas(),
    });
}

}  // namespace velmora::excel
