#include "engine/cubierta.h"

namespace velmora {
namespace {

constexpr Tamano kLogo{682, 248};
constexpr int kDuracionMs = 6000;

}  // namespace

FrmSponsorScreen::FrmSponsorScreen(Contexto& ctx, Accion trasUnSegundo)
    : Formulario(ctx, "FrmSponsorScreen"), trasUnSegundo_(std::move(trasUnSegundo)) {}

DisenoDeVentana FrmSponsorScreen::Disena() {
    return {.area = {0, 0, ctx_.estacion.AnchoPantalla, ctx_.estacion.AltoPantalla},
            .siempreEncima = true,
            .controles = {{.tipo = TipoDeControl::Imagen,
                           .nombre = "ImgLogo",
                           .area = Centrado(kLogo),
                           .imagen = "logo",
                           .alHacerClic = Manejador("ImgLogo_Click", [this] { Descarga(); })}}};
}

void FrmSponsorScreen::AlCargar() {
    Interfaz& interfaz = ctx_.equipo.interfaz;
    tmrUnload_ = interfaz.Cada(kDuracionMs, [this] { Descarga(); });
    timer2_ = interfaz.Cada(1000, Manejador("Timer2_Timer", [this] {
                                timer2_.reset();
                                trasUnSegundo_();
                            }));
}

void FrmSponsorScreen::AlCerrar(MotivoDeCierre) {
    timer2_.reset();
    tmrUnload_.reset();
}

}  // namespace velmora
