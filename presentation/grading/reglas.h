// The PowerPoint rules by theme. A theme has one name in three places: its rules here, its items in
// resources/slideprobe/reactivos/ and its cases in tests/cases/slideprobe/.
#pragma once

#include "engine/revision.h"

namespace velmora::powerpoint {

Reglas ReglasDeAnotaciones();
Reglas ReglasDeArchivos();
Reglas ReglasDeDiapositivas();
Reglas ReglasDeDiseno();
Reglas ReglasDeFormas();
Reglas ReglasDeListas();
Reglas ReglasDeNavegacion();
Reglas ReglasDeObjetos();
Reglas ReglasDePatrones();
Reglas ReglasDeSmartArt();
Reglas ReglasDeTexto();
Reglas ReglasDeTransiciones();

Reglas TodasLasReglas();

}  // namespace velmora::powerpoint
