/*
 * Joins the themes' rules into one list, in the order given here. BuscaRegla takes the first rule
 * with an ID, so an ID must not occur in two themes.
 */
#include "grading/spreadsheet/reglas.h"

namespace velmora::excel {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeArchivos(),
        ReglasDeEntorno(),
        ReglasDeHojas(),
        ReglasDeLibros(),
        ReglasDeFormatos(),
        ReglasDeListas(),
        ReglasDeValidacion(),
        ReglasDeEdicion(),
        ReglasDeGraficos(),
        ReglasDeFormas(),
        ReglasDeHipervinculos(),
        ReglasDeFunciones(),
        ReglasDeReferencias(),
        ReglasDeTablas(),
    });
}

}  // namespace velmora::excel
