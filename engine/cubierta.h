// The white window that covers the screen whenever it must not be used for a moment.
#pragma once

#include "core/formulario.h"

namespace velmora {

class FrmSponsorScreen : public Formulario {
public:
    // `trasUnSegundo` runs once per load: it is how the start confirmation hands over to the exam.
    FrmSponsorScreen(Contexto& ctx, Accion trasUnSegundo);

private:
    DisenoDeVentana Disena() override;
    void AlCargar() override;
    void AlCerrar(MotivoDeCierre motivo) override;

    Accion trasUnSegundo_;
    std::unique_ptr<Temporizador> timer2_;
    std::unique_ptr<Temporizador> tmrUnload_;
};

}  // namespace velmora
