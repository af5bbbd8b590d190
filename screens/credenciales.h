// Who the candidate is, by the word of the platform or of the offline server database.
#pragma once

#include <string>

#include "core/contexto.h"

namespace velmora {

// The user name's first letter picks the institution group, and with it `UrlPlataforma`. Any other
// letter leaves the group as it was.
void EligeGrupo(Contexto& ctx, const std::string& usuario);

// Fills in the candidate's identity. When it returns false it has told the candidate why.
bool ExisteElUsuario(Contexto& ctx, const std::string& usuario, const std::string& clave);

}  // namespace velmora
