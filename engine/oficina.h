// The Office instance of the current item. Every item gets a new one, and the old one is ended by
// force, whatever state the candidate left it in. Each step reports its own errors.
#pragma once

#include "engine/variante.h"

namespace velmora {

class Oficina {
public:
    Oficina(Contexto& ctx, Variante& variante) : ctx_(ctx), variante_(variante) {}

    void ConfiguraEspera();
    void Abre(Reactivo& reactivo);  // A new instance with the item's scenario.
    bool ValidaEscenario(Reactivo& reactivo);

    void DejaReactivo();
    void CierraEscenario();
    void Termina();

private:
    Contexto& ctx_;
    Variante& variante_;
    bool enReactivo_ = false;
};

}  // namespace velmora
