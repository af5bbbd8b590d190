#include "core/formulario.h"

#include "core/eventos.h"

namespace velmora {

Formulario::Formulario(Contexto& ctx, std::string nombre) : ctx_(ctx), nombre_(std::move(nombre)) {}

void Formulario::Carga() {
    if (Cargado()) return;
    DisenoDeVentana diseno = Disena();
    diseno.nombre = nombre_;
    diseno.alPedirCierre = [this](MotivoDeCierre motivo) { AlPedirCierre(motivo); };
    ventana_ = ctx_.equipo.interfaz.CreaVentana(std::move(diseno));
    Manejador("Form_Load", [this] { AlCargar(); })();
}

void Formulario::Muestra() {
    Carga();
    if (Cargado()) ventana_->PonVisible(true);
}

void Formulario::Oculta() {
    if (Cargado()) ventana_->PonVisible(false);
}

void Formulario::Descarga(MotivoDeCierre motivo) {
    if (!Cargado() || cerrando_) return;
    cerrando_ = true;
    Protege(ctx_, {.modulo = nombre_}, [&] { AlCerrar(motivo); });
    cerrando_ = false;
    ventana_.reset();
}

void Formulario::AlCerrar(MotivoDeCierre motivo) { RegistraSalida(ctx_, nombre_, motivo); }

Accion Formulario::Manejador(const std::string& procedimiento, Accion cuerpo, bool mostrar) {
    const Reporte reporte{.modulo = nombre_, .procedimiento = procedimiento, .mostrar = mostrar};
    return [this, reporte, cuerpo = std::move(cuerpo)] { Protege(ctx_, reporte, cuerpo); };
}

Rectangulo Formulario::Centrado(Tamano tamano) const {
    const Tamano pantalla = ctx_.equipo.escritorio.Pantalla();
    return {(pantalla.ancho - tamano.ancho) / 2, (pantalla.alto - tamano.alto) / 2, tamano.ancho,
            tamano.alto};
}

void Formulario::Coloca(const Rectangulo& area) {
    if (Cargado()) ventana_->Coloca(area);
}

void Formulario::AplicaColorTransparente(Color clave) {
    if (Cargado()) ventana_->AplicaColorTransparente(clave);
}

void Formulario::Enfoca(const std::string& control) {
    if (Cargado()) ventana_->Enfoca(control);
}

void Formulario::Cambia(const std::string& control, const std::function<void(Control&)>& cambio) {
    if (!Cargado()) return;
    Control actual = ventana_->Lee(control);
    cambio(actual);
    ventana_->Actualiza(actual);
}

void Formulario::PonTexto(const std::string& control, const std::string& texto) {
    Cambia(control, [&](Control& c) { c.texto = texto; });
}

void Formulario::PonImagen(const std::string& control, const std::string& imagen) {
    Cambia(control, [&](Control& c) { c.imagen = imagen; });
}

void Formulario::PonVisible(const std::string& control, bool visible) {
    Cambia(control, [&](Control& c) { c.visible = visible; });
}

Control Formulario::Lee(const std::string& control) const {
    if (!Cargado()) throw Error(kObjetoNulo);
    return ventana_->Lee(control);
}

}  // namespace velmora
