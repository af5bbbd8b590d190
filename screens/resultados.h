// The window that ends every exam: it shows the score, and sees that it is recorded.
#pragma once

#include <memory>

#include "screens/pantalla.h"
#include "screens/puntuacion.h"

namespace velmora {

class FrmResultados : public FrmPantalla {
public:
    explicit FrmResultados(Contexto& ctx);

private:
    std::vector<Control> Controles() override;
    void Prepara() override;
    void AlCerrar(MotivoDeCierre motivo) override;

    // Does the timer's work unless it is done, so that no quick click can lose the score.
    void PublicaSiFalta();
    void Publica();
    void GeneraInforme();
    void Termina();

    std::unique_ptr<Temporizador> tmr1_;
    Calificacion calificacion_;
};

}  // namespace velmora
