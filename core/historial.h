// The two records that outlive a run: the history line and the backup of the result rows.
#pragma once

#include "core/contexto.h"

namespace velmora {

void RegistraHistorial(Contexto& ctx, int puntuacion);
void GeneraRespaldo(Contexto& ctx);

}  // namespace velmora
