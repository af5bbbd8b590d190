// What the windows before and after the exam have in common: a shaped picture in the middle of the
// screen, with a close button and a few labels on it.
#pragma once

#include <string>
#include <vector>

#include "core/formulario.h"

namespace velmora {

struct Aspecto {
    std::string nombre;
    std::string fondo;
    Color clave;
    Tamano tamano;
    std::string titulo = kTituloDeMensajes;
};

// Where a screen leads; it does not know its neighbours.
struct Enlaces {
    Accion anterior;
    Accion siguiente;
    Accion abandono = [] {};  // It has been closed, and not by the program.
};

class FrmPantalla : public Formulario {
protected:
    FrmPantalla(Contexto& ctx, Aspecto aspecto, Enlaces enlaces = {});

    virtual std::vector<Control> Controles() = 0;
    virtual void Prepara() {}  // The screen's own part of the load.
    void AlCerrar(MotivoDeCierre motivo) override;

    Control CmdCancelar(const Rectangulo& area);  // Ends the program.
    void PasaA(const Accion& muestraOtra);

    const Enlaces enlaces_;

private:
    DisenoDeVentana Disena() final;
    void AlCargar() final;

    const Aspecto aspecto_;
};

}  // namespace velmora
