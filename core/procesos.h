// Finding and ending Office's processes and windows.
#pragma once

#include <string>

#include "core/contexto.h"

namespace velmora {

// The display names of the running Office applications, a line each.
std::string ValidaMSOffice(Contexto& ctx);

// The main window of the application under test, or 0.
IdVentana IsAppLoad(Contexto& ctx);

// The window sweep: ends the process of the application under test.
void MostrarWindows(Contexto& ctx);

}  // namespace velmora
