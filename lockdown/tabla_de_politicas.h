// What the lock-down writes to the registry, as data.
#pragma once

#include <string>
#include <vector>

#include "core/producto.h"

namespace velmora {

constexpr char kArbolDePoliticas[] = R"(HKEY_CURRENT_USER\Software\Policies\Microsoft\Office)";

struct Politica {
    std::string nombre;
    Valor dato;  // A text is a REG_SZ, an int a REG_DWORD, a Binario a REG_BINARY; Nulo deletes.
};

struct ClaveDePoliticas {
    std::string ruta;
    std::vector<Politica> valores;  // With none, the key is only created.
};

// In the order of writing. Each program restricts all five Office applications.
std::vector<ClaveDePoliticas> TablaPoliticas(const ParametrosProducto& producto);

}  // namespace velmora
