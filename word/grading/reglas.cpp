/*
 * Joins the rule lists of the themes named below into a single Reglas through Reune, so a caller
 * needs one call to have them together. A theme takes part only if its function is called in that
 * list.
 */
#include "word/grading/reglas.h"

namespace velmora::word {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeAutocorreccion(), ReglasDeBloques(),    ReglasDeBordes(),     ReglasDeCampos(),
        ReglasDeComentarios(),    ReglasDeDocumentos(), ReglasDeEdicion(),    ReglasDeEncabezados(),
        ReglasDeEstilos(),        ReglasDeFuentes(),    ReglasDeGuardado(),   ReglasDeImagenes(),
        ReglasDeInforme(),        ReglasDeListas(),     ReglasDeMarcadores(), ReglasDeObjetos(),
        ReglasDeOpciones(),       ReglasDePaginas(),    ReglasDeParrafos(),   ReglasDeProteccion(),
        ReglasDeReferencias(),    ReglasDeSecciones(),  ReglasDeTablas(),     ReglasDeVistas(),
    });
}

}  // namespace velmora::word
