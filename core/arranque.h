// The start window, and the checks that a workstation must pass before anyone logs in.
#pragma once

#include <memory>

#include "core/formulario.h"

namespace velmora {

class FrmInicio : public Formulario {
public:
    FrmInicio(Contexto& ctx, Accion muestraInicioDeSesion);

private:
    DisenoDeVentana Disena() override;
    void AlCargar() override;
    void AlCerrar(MotivoDeCierre motivo) override;

    void Comprueba();
    void Main();

    Accion muestraInicioDeSesion_;
    std::unique_ptr<Temporizador> tmrLoad_;
};

}  // namespace velmora
