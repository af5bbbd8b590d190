// The strip at the bottom of the screen: its look, its layout and the controls that only concern
// itself. What its buttons do is the engine's business.
#pragma once

#include "core/formulario.h"

namespace velmora {

class Franja : public Formulario {
protected:
    explicit Franja(Contexto& ctx);

    virtual void Evalua() = 0;
    virtual void DejaParaDespues() = 0;
    virtual void Reinicia() = 0;
    virtual void Cancela() = 0;
    virtual void AlternaReloj() = 0;
    virtual void AlternaEjercicios() = 0;

    // Hides the taskbar, takes its place and lays the controls out for the screen's size.
    void Interfaz();

private:
    DisenoDeVentana Disena() override;
    Rectangulo AreaDesde(int arriba) const;
    void Distribuye();
    void AlternaTamano();
    void AjustaResolucion();
    void CambiaTamanoLetra();
};

}  // namespace velmora
