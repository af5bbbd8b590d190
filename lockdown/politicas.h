// The Office policies that disable commands and shortcut keys during an exam.
#pragma once

#include "core/contexto.h"

namespace velmora {

constexpr char kArbolDePoliticas[] = R"(HKEY_CURRENT_USER\Software\Policies\Microsoft\Office)";

void MSOPolicies(Contexto& ctx);
void EliminaPoliticas(Contexto& ctx);

}  // namespace velmora
