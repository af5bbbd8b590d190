// One running program: the shared parts, wired together around a Producto.
#pragma once

#include <memory>

#include "platform/equipo.h"
#include "programs/productos.h"

namespace velmora {

class Programa {
public:
    Programa(Equipo equipo, Producto producto);
    ~Programa();

    // Shows the start window. The program runs on its windows' events until none is left.
    void Arranca();

private:
    struct Partes;
    std::unique_ptr<Partes> partes_;
};

}  // namespace velmora
