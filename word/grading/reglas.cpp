#include "word/grading/reglas.h"

namespace velmora::word {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeAutoria(),  ReglasDeComentarios(), ReglasDeDatos(),
        ReglasDeDiseno(),   ReglasDeEdicion(),     ReglasDeEntrega(),
        ReglasDeFormato(),  ReglasDeGalerias(),    ReglasDeIlustraciones(),
        ReglasDeInforme(),  ReglasDeMembrete(),    ReglasDePersonalizacion(),
        ReglasDeTitulos(),  ReglasDeVentanas(),    ReglasDeVinculos(),
        ReglasDeGuardado(), ReglasDeInforme(),     ReglasDeMarcadores(),
        ReglasDePaginas(),  ReglasDeTablas(),      ReglasDeVistas(),
    });
}

}  // namespace velmora::word
