// Registry access by paths that may carry their root ("HKEY_CURRENT_USER\..." or "HKCU\...").
// Results are Windows error codes; only a value that cannot be converted throws.
#pragma once

#include <string>

#include "core/contexto.h"

namespace velmora {

class cQueryReg {
public:
    explicit cQueryReg(Registro& registro) : registro_(registro) {}

    int CreateKey(const std::string& sKey);
    Valor GetReg(const std::string& sKey, const std::string& sValue,
                 Raiz hKey = Raiz::UsuarioActual, bool bAsString = false);
    int SetReg(const std::string& sKey, const std::string& sName, const Valor& vValue, Raiz hKey,
               TipoDeDato tipo, bool bCreateKey);
    int DeleteKey(const std::string& sKey, const std::string& sValue = "");  // No value: the tree.
    int DeleteValue(const std::string& sKey, const std::string& sValue);

private:
    Registro& registro_;
};

// Writes one value, creating its key.
void SaveValue(Contexto& ctx, const Clave& clave, const std::string& nombre,
               const std::string& dato, TipoDeDato tipo);

}  // namespace velmora
