/*
 * Joins the tables of all the themes into one; a new theme's function must be added to this list
 * for its rules to be included.
 */
#include "presentation/grading/reglas.h"

namespace velmora::powerpoint {

Reglas TodasLasReglas() {
    return Reune({
        ReglasDeAnotaciones(),
        ReglasDeArchivos(),
        ReglasDeDiapositivas(),
        ReglasDeDiseno(),
        ReglasDeFormas(),
        ReglasDeListas(),
        ReglasDeNavegacion(),
        ReglasDeObjetos(),
        ReglasDePatrones(),
        ReglasDeSmartArt(),
        ReglasDeTexto(),
        ReglasDeTransiciones(),
    });
}

}  // namespace velmora::powerpoint
