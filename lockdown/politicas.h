// The Office policies that disable commands and shortcut keys during an exam.
#pragma once

#include "core/contexto.h"
#include "lockdown/tabla_de_politicas.h"

namespace velmora {

void MSOPolicies(Contexto& ctx);
void EliminaPoliticas(Contexto& ctx);

}  // namespace velmora
