// The serving side of a late-bound call: each argument under its parameter's name, whether it came
// by position or by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/valor.h"

namespace velmora {

using Nombres = std::vector<std::string>;

// Member names are ASCII and match in any letter case.
struct SinCaja {
    bool operator()(const std::string& a, const std::string& b) const;
};
template <class T>
using PorNombre = std::map<std::string, T, SinCaja>;

class Llamada {
public:
    Llamada(const Nombres& parametros, const Argumentos& argumentos);

    bool Tiene(const std::string& parametro) const;
    const Valor& operator[](const std::string& parametro) const;  // Error 449 if omitted.
    Valor O(const std::string& parametro, const Valor& siFalta) const;

private:
    PorNombre<Valor> valores_;
};

}  // namespace velmora
