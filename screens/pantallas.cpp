/*
 * Links the windows into a chain of actions, so that each window knows its neighbours only through
 * the Enlaces it was given. Entre binds the step before, the step after and a close that also
 * takes importante_ along. The lambdas capture this and look a member up when they run, so sesion_
 * can refer to bienvenida_, which is built after it. None of them may be called before the
 * constructor has finished.
 */
#include "screens/pantallas.h"

namespace velmora {

// Members are built in the order of the header, and each action received is moved into the one
// window that uses it.
Pantallas::Pantallas(Contexto& ctx, Accion muestraCubierta, Accion iniciaExamen)
    : sesion_(ctx, Entre({}, [this] { bienvenida_.Muestra(); })),
      bienvenida_(ctx, Entre([this] { sesion_.MuestraConCredenciales(); },
                             [this] { instrucciones_.Muestra(); })),
      instrucciones_(ctx, "FrmInstrucciones", "instrucciones", kClaveRoja,
                     Entre([this] { bienvenida_.Muestra(); }, [this] { controles_.Muestra(); })),
      controles_(ctx, "FrmControles", "controles", kClaveCian,
                 Entre([this] { instrucciones_.Muestra(); }, [this] { sugerencias_.Muestra(); })),
      sugerencias_(ctx, "FrmSugerencias", "sugerencias", kClaveRoja,
                   Entre([this] { controles_.Muestra(); }, [this] { importante_.Muestra(); })),
      importante_(ctx, Entre([this] { sugerencias_.Muestra(); }, std::move(muestraCubierta)),
                  std::move(iniciaExamen)),
      resultados_(ctx) {}

void Pantallas::MuestraInicioDeSesion() { sesion_.Muestra(); }

// Does nothing once importante_ is no longer visible, so a late timer is harmless here.
void Pantallas::CierraConfirmacion() {
    if (importante_.Visible()) importante_.Descarga();
}

void Pantallas::MuestraResultados() { resultados_.Muestra(); }

// A hidden FrmImportante goes with the screen that is closed, or it would keep the program alive.
Enlaces Pantallas::Entre(Accion anterior, Accion siguiente) {
    return {std::move(anterior), std::move(siguiente),
            [this] { importante_.Descarga(MotivoDeCierre::Propietario); }};
}

}  // namespace velmora
