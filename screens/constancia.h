// The candidate's certificate: the score and the results by category, as a PDF in Constancias.
#pragma once

#include "core/contexto.h"
#include "screens/puntuacion.h"

namespace velmora {

// Writes a new file, never over an earlier one, and opens it. It reports its own failures, and
// leaves no unfinished file.
void GeneraConstancia(Contexto& ctx, const Calificacion& calificacion);

}  // namespace velmora
