// The Word rules by theme. A theme has one name in three places: its rules here, its items in
// resources/textprobe/reactivos/ and its cases in tests/cases/textprobe/.
#pragma once

#include "engine/revision.h"

namespace velmora::word {

Reglas ReglasDeAutoria();
Reglas ReglasDeComentarios();
Reglas ReglasDeDatos();
Reglas ReglasDeDiseno();
Reglas ReglasDeEdicion();
Reglas ReglasDeEntrega();
Reglas ReglasDeFormato();
Reglas ReglasDeEstructura();
Reglas ReglasDeFilas();
Reglas ReglasDeGalerias();
Reglas ReglasDeIlustraciones();
Reglas ReglasDeInforme();
Reglas ReglasDeMembrete();
Reglas ReglasDeObjetos();
Reglas ReglasDeOpciones();
Reglas ReglasDePersonalizacion();
Reglas ReglasDeReferencias();
Reglas ReglasDeTitulos();
Reglas ReglasDeVentanas();
Reglas ReglasDeVinculos();
Reglas ReglasDeGuardado();
Reglas ReglasDeInforme();
Reglas ReglasDeMarcadores();
Reglas ReglasDePaginas();
Reglas ReglasDeTablas();
Reglas ReglasDeVistas();

Reglas TodasLasReglas();

}  // namespace velmora::word
