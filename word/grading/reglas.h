// The Word rules by theme. A theme has one name in three places: its rules here, its items in
// resources/textprobe/reactivos/ and its cases in tests/cases/textprobe/.
#pragma once

#include "engine/revision.h"

namespace velmora::word {

Reglas ReglasDeAutoria();
Reglas ReglasDeDiseno();
Reglas ReglasDeEdicion();
Reglas ReglasDeEntrega();
Reglas ReglasDeGalerias();
Reglas ReglasDeIlustraciones();
Reglas ReglasDeInforme();
Reglas ReglasDeMembrete();
Reglas ReglasDePersonalizacion();
Reglas ReglasDeTitulos();
Reglas ReglasDeVentanas();
Reglas ReglasDeVinculos();

Reglas TodasLasReglas();

}  // namespace velmora::word
