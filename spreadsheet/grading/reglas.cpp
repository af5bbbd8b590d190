/*
 * Joins the rule tables of the separate themes into one for Excel; a theme has to be listed here
 * for its rules to be part of it.
 */
#include "spreadsheet/grading/reglas.h"

namespace velmora::excel {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeArchivos(),
        ReglasDeEdicion(),
        ReglasDeEntorno(),
        ReglasDeFormas(),
        ReglasDeFormatos(),
        ReglasDeFunciones(),
        ReglasDeGraficos(),
        ReglasDeHipervinculos(),
        ReglasDeHojas(),
        ReglasDeLibros(),
        ReglasDeListas(),
        ReglasDeReferencias(),
        ReglasDeTablas(),
        ReglasDeValidacion(),
    });
}

}  // namespace velmora::excel
