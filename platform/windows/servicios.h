// The seams whose Win32 side has nothing to show but its interface.
#pragma once

#include <memory>

#include "platform/equipo.h"

namespace velmora {

std::unique_ptr<Archivos> CreaArchivos();
std::unique_ptr<Escritorio> CreaEscritorio();
std::unique_ptr<Procesos> CreaProcesos();
std::unique_ptr<Red> CreaRed();
std::unique_ptr<Registro> CreaRegistro();
std::unique_ptr<Reloj> CreaReloj();
std::unique_ptr<Sistema> CreaSistema();  // While it exists, later instances find this one.

}  // namespace velmora
