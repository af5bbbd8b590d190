// The Word rules by theme. A theme has one name in three places: its rules here, its items in
// resources/textprobe/reactivos/ and its cases in tests/cases/textprobe/.
#pragma once

#include "engine/revision.h"

namespace velmora::word {

Reglas ReglasDeAutocorreccion();
Reglas ReglasDeBloques();
Reglas ReglasDeBordes();
Reglas ReglasDeCampos();
Reglas ReglasDeComentarios();
Reglas ReglasDeDocumentos();
Reglas ReglasDeEdicion();
Reglas ReglasDeEncabezados();
Reglas ReglasDeEstilos();
Reglas ReglasDeFuentes();
Reglas ReglasDeGuardado();
Reglas ReglasDeImagenes();
Reglas ReglasDeInforme();
Reglas ReglasDeListas();
Reglas ReglasDeMarcadores();
Reglas ReglasDeObjetos();
Reglas ReglasDeOpciones();
Reglas ReglasDePaginas();
Reglas ReglasDeParrafos();
Reglas ReglasDeProteccion();
Reglas ReglasDeReferencias();
Reglas ReglasDeSecciones();
Reglas ReglasDeTablas();
Reglas ReglasDeVistas();

Reglas TodasLasReglas();

}  // namespace velmora::word
