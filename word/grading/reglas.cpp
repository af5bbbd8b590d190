#include "word/grading/reglas.h"

namespace velmora::word {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeAutoria(),
        ReglasDeDiseno(),
        ReglasDeEdicion(),
        ReglasDeEntrega(),
        ReglasDeGalerias(),
        ReglasDeIlustraciones(),
        ReglasDeInforme(),
        ReglasDeMembrete(),
        ReglasDePersonalizacion(),
        ReglasDeTitulos(),
        ReglasDeVentanas(),
        ReglasDeVinculos(),
    });
}

}  // namespace velmora::word
