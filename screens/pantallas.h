// The candidate's way through the windows: login, five steps, and after the exam the results.
#pragma once

#include "screens/inicio_de_sesion.h"
#include "screens/instrucciones.h"
#include "screens/resultados.h"

namespace velmora {

class Pantallas {
public:
    Pantallas(Contexto& ctx, Accion muestraCubierta, Accion iniciaExamen);

    void MuestraInicioDeSesion();
    void CierraConfirmacion();  // For the cover's timer: starts the exam if the candidate waits.
    void MuestraResultados();

private:
    Enlaces Entre(Accion anterior, Accion siguiente);

    FrmIniciodeSesion sesion_;
    FrmBienvenida bienvenida_;
    FrmPaso instrucciones_;
    FrmPaso controles_;
    FrmPaso sugerencias_;
    FrmImportante importante_;
    FrmResultados resultados_;
};

}  // namespace velmora
