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
    void AlPedirCierre(MotivoDeCierre motivo) override;

    // Does the timer's work unless it is done, so that no quick click can lose the score, then any
    // close asked meanwhile.
    void PublicaSiFalta();
    void Publica();
    void GeneraInforme();
    void Termina();
    // A close waits for the certificate, which a message box or a page may hold up.
    void Cierra(Accion cierre);

    std::unique_ptr<Temporizador> tmr1_;
    bool publicando_ = false;
    Accion cierrePendiente_;  // The first asked.
    Calificacion calificacion_;
};

}  // namespace velmora
