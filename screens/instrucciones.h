// The five steps from the login to the exam. What they explain is written on their pictures.
#pragma once

#include "screens/pantalla.h"

namespace velmora {

// A step with nothing but its picture and the buttons to go back and on.
class FrmPaso : public FrmPantalla {
public:
    FrmPaso(Contexto& ctx, const std::string& nombre, const std::string& fondo, Color clave,
            Enlaces enlaces);

protected:
    std::vector<Control> Controles() override;
    virtual void Regresa() { PasaA(enlaces_.anterior); }
    virtual void Continua() { PasaA(enlaces_.siguiente); }
};

// The candidate confirms the name that the certificate will bear.
class FrmBienvenida : public FrmPaso {
public:
    FrmBienvenida(Contexto& ctx, Enlaces enlaces);

private:
    std::vector<Control> Controles() override;
    void Prepara() override;

    Control ChkDatosCorrectos();
};

// The last question. `siguiente` only raises the cover: the exam starts when the program unloads
// this window, which is why going back merely hides it.
class FrmImportante : public FrmPaso {
public:
    FrmImportante(Contexto& ctx, Enlaces enlaces, Accion iniciaExamen);

private:
    std::vector<Control> Controles() override;
    void Regresa() override;
    void Continua() override;
    void AlCerrar(MotivoDeCierre motivo) override;

    const Accion iniciaExamen_;
    bool confirmado_ = false;
};

}  // namespace velmora
