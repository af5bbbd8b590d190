// Facts about the workstation, and its taskbar.
#pragma once

#include <string>

#include "core/contexto.h"

namespace velmora {

// Measures the screen, and returns a warning if it is too small.
std::string ValidaResolucion(Contexto& ctx);

void GetOSDirs(Contexto& ctx);
std::string NombreSistemaOperativo(Sistema& sistema);

void PonBarraDeTareas(Escritorio& escritorio, bool visible);

}  // namespace velmora
