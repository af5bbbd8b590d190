#include "word/grading/reglas.h"

namespace velmora::word {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeAutoria(),
        ReglasDeDiseno(),
        ReglasDeEdicion(),
        ReglasDeEntrega(),
        ReglasDeGalerias(),
        ReglasDeInforme(),
    });
}

}  // namespace velmora::word
