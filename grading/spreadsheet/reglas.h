// The Excel rules by theme. A theme has one name in three places: its rules here, its items in
// resources/calcprobe/reactivos/ and its cases in tests/cases/calcprobe/.
#pragma once

#include "engine/revision.h"

namespace velmora::excel {

Reglas ReglasDeArchivos();
Reglas ReglasDeEntorno();
Reglas ReglasDeHojas();
Reglas ReglasDeLibros();
Reglas ReglasDeFormatos();
Reglas ReglasDeListas();
Reglas ReglasDeValidacion();
Reglas ReglasDeEdicion();
Reglas ReglasDeGraficos();
Reglas ReglasDeFormas();
Reglas ReglasDeHipervinculos();
Reglas ReglasDeFunciones();
Reglas ReglasDeReferencias();
Reglas ReglasDeTablas();

Reglas TodasLasReglas();

}  // namespace velmora::excel
