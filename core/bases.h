// Opening and closing the item database and the offline server database.
#pragma once

#include "core/contexto.h"

namespace velmora {

bool AbreBasedeDatos(Contexto& ctx);
bool AbreBasedeDatosServidor(Contexto& ctx);

// Also deletes the extracted file. A second call does nothing.
void CierraBasedeDatos(Contexto& ctx);

// The open connections; a closed one is error 3709.
BaseDeDatos& BaseDeReactivos(Contexto& ctx);
BaseDeDatos& BaseDelServidor(Contexto& ctx);

void CuentaReactivos(Contexto& ctx);  // Sets TotalPreguntas.

}  // namespace velmora
