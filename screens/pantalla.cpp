#include "screens/pantalla.h"

#include "core/eventos.h"

namespace velmora {

FrmPantalla::FrmPantalla(Contexto& ctx, Aspecto aspecto, Enlaces enlaces)
    : Formulario(ctx, aspecto.nombre), enlaces_(std::move(enlaces)), aspecto_(std::move(aspecto)) {}

DisenoDeVentana FrmPantalla::Disena() {
    return {.titulo = aspecto_.titulo,
            .area = Centrado(aspecto_.tamano),
            .fondo = aspecto_.fondo,
            .arrastrable = true,
            .enBarraDeTareas = true,
            .controles = Controles()};
}

void FrmPantalla::AlCargar() {
    AplicaColorTransparente(aspecto_.clave);
    Prepara();
}

void FrmPantalla::AlCerrar(MotivoDeCierre motivo) {
    Formulario::AlCerrar(motivo);
    if (motivo != MotivoDeCierre::Codigo) enlaces_.abandono();
}

Control FrmPantalla::CmdCancelar(const Rectangulo& area) {
    const Accion termina = Manejador("CmdCancelar_Click", [this] {
        RegistraSalida(ctx_, nombre_, MotivoDeCierre::Usuario);
        ctx_.equipo.sistema.Termina();
    });
    return Boton("CmdCancelar", area, "boton_cerrar", "Cerrar", termina);
}

// In this order, because a program without windows ends.
void FrmPantalla::PasaA(const Accion& muestraOtra) {
    muestraOtra();
    Descarga();
}

}  // namespace velmora
