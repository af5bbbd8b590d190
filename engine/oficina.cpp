#include "engine/oficina.h"

#include <utility>

#include "core/procesos.h"
#include "platform/formato.h"

namespace velmora {
namespace {

constexpr int kEsperaDeAutomatizacionMs = 2000;
constexpr int kPausaDeArranqueMs = 1000;
constexpr int kPausaAntesDelEscenarioMs = 500;

}  // namespace

void Oficina::ConfiguraEspera() {
    ctx_.equipo.automatizacion.ConfiguraEspera({
        .limiteMs = kEsperaDeAutomatizacionMs,
        .titulo = kTituloDeMensajes,
        .textoOcupado = "Se está cargando el Interfaz para esta prueba, espere un momento.",
        .textoPendiente = Formato("La aplicación {} se esta cargando, espere un momento",
                                  ctx_.producto.NombreAplicacion),
    });
}

void Oficina::Abre(Reactivo& reactivo) {
    const bool arranco = ProtegeEnExamen(ctx_, "Abre" + ctx_.producto.NombreAplicacion, [&] {
        ConfiguraEspera();
        ctx_.AppOffice = ctx_.equipo.automatizacion.Crea(ctx_.producto.ProgIdAplicacion);
        ctx_.equipo.reloj.Espera(kPausaDeArranqueMs);
    });
    if (!arranco) return;
    ctx_.equipo.reloj.Espera(kPausaAntesDelEscenarioMs);
    enReactivo_ = true;
    ProtegeEnExamen(ctx_, "AbreEscenario", [&] { variante_.AbreEscenario(reactivo); });
}

bool Oficina::ValidaEscenario(Reactivo& reactivo) {
    bool valido = false;
    Protege(ctx_, EnSilencio("ValidaEscenario"),
            [&] { valido = variante_.ValidaEscenario(reactivo); });
    return valido;
}

void Oficina::DejaReactivo() {
    if (!std::exchange(enReactivo_, false)) return;
    Protege(ctx_, EnSilencio("DejaReactivo"), [&] { variante_.DejaReactivo(); });
}

void Oficina::CierraEscenario() {
    DejaReactivo();
    // A rule may already have made Office quit.
    if (IsAppLoad(ctx_) == 0) return;
    Protege(ctx_, EnSilencio("CierraEscenario"), [&] { variante_.CierraEscenario(); });
}

void Oficina::Termina() {
    DejaReactivo();
    MostrarWindows(ctx_);
    ctx_.AppOffice = {};
}

}  // namespace velmora
