// The login window: from a user name and a password to a candidate with a voucher.
#pragma once

#include "screens/pantalla.h"

namespace velmora {

class FrmIniciodeSesion : public FrmPantalla {
public:
    FrmIniciodeSesion(Contexto& ctx, Enlaces enlaces);

    void MuestraConCredenciales();  // Those of the candidate who has come back to it.

private:
    std::vector<Control> Controles() override;
    void Prepara() override;

    Control CampoDeTexto(TipoDeControl tipo, const std::string& nombre, const Rectangulo& area,
                         Color color, Accion alPulsarEntrar);
    void ActualizaBoton();
    void Continua();
};

}  // namespace velmora
