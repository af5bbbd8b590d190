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
        ReglasDeAutoria(),
        ReglasDeDiseno(),
        ReglasDeEdicion(),
        ReglasDeEntrega(),
        ReglasDeEstructura(),
        ReglasDeFilas(),
        ReglasDeGalerias(),
        ReglasDeIlustraciones(),
        ReglasDeInforme(),
        ReglasDeMembrete(),
        ReglasDeObjetos(),
        ReglasDeOpciones(),
        ReglasDePersonalizacion(),
        ReglasDeReferencias(),
        ReglasDeTitulos(),
        ReglasDeVentanas(),
        ReglasDeVinculos(),
    });
}

}  // namespace velmora::word
