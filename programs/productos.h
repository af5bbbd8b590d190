// All that makes one of the three programs; the rest is shared.
#pragma once

#include <memory>
#include <string>

#include "core/producto.h"
#include "engine/revision.h"

namespace velmora {

struct Producto {
    std::string nombre;
    ParametrosProducto parametros;
    std::unique_ptr<Variante> (*creaVariante)(Contexto&);
    int (*documentoDe)(const Reactivo&);  // The id of an item's stored scenario; 0 for none.
    Reglas reglas;
};

template <class V>
std::unique_ptr<Variante> CreaVariante(Contexto& ctx) {
    return std::make_unique<V>(ctx);
}

Producto Calcprobe();
Producto Textprobe();
Producto Slideprobe();

}  // namespace velmora
