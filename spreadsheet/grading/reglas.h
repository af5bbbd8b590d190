// The Excel rules by theme. A theme has one name in three places: its rules here, its items in
// resources/calcprobe/reactivos/ and its cases in tests/cases/calcprobe/.
#pragma once

#include "engine/revision.h"

namespace velmora::excel {

Reglas ReglasDeArchivos();
Reglas ReglasDeEdicion();
Reglas ReglasDeEntorno();
Reglas ReglasDeFormas();
Reglas ReglasDeFormatos();
Reglas ReglasDeFunciones();
Reglas ReglasDeGraficos();
Reglas ReglasDeHipervinculos();
Reglas ReglasDeHojas();
Reglas ReglasDeLibros();
Reglas ReglasDeListas();
Reglas ReglasDeReferencias();
Reglas ReglasDeTablas();
Reglas ReglasDeValidacion();

Reglas TodasLasReglas();

}  // namespace velmora::excel
