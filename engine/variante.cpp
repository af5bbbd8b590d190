/*
 * Holds what the variants share: guarded steps, the placing and stripping of Office's window, and
 * the way out of Office.
 */
#include "engine/variante.h"

#include "core/consulta_registro.h"

namespace velmora {
namespace {

constexpr uint32_t kBotonesDeMinimizarYMaximizar = 0x30000;
constexpr int kUltimaOpcionDelMenuDeSistema = 6;

}  // namespace

Reporte EnSilencio(const std::string& procedimiento) {
    return {.modulo = kModuloDelMotor, .procedimiento = procedimiento, .mostrar = false};
}

bool ProtegeEnExamen(Contexto& ctx, const std::string& procedimiento, const Accion& paso) {
    if (!procedimiento.empty()) ctx.ProcedimientoActual = procedimiento;
    const auto error = Intenta(paso);
    if (error) {
        // `enCurso` is read after the step has run, since the exam may have ended during it; the
        // error is then logged without a message box.
        RegistraEvento(ctx, *error, {.modulo = kModuloDelMotor, .mostrar = ctx.examen.enCurso});
    }
    return !error && ctx.examen.enCurso;
}

Rectangulo AreaDeOffice(const Estacion& estacion) {
    // The strip is left free at the bottom: a screen 768 high leaves 768 - 120 = 648 for Office.
    return {0, 0, estacion.AnchoPantalla, estacion.AltoPantalla - kAltoDeFranja};
}

Variante::Variante(Contexto& ctx, Costumbres propias) : costumbres(std::move(propias)), ctx_(ctx) {}

void Variante::ColocaVentanaOffice(IdVentana ventana, int x) {
    Rectangulo area = AreaDeOffice(ctx_.estacion);
    area.x = x;
    ctx_.equipo.escritorio.Coloca(ventana, area);
}

void Variante::DeshabilitaVentanaOffice(IdVentana ventana) {
    Escritorio& escritorio = ctx_.equipo.escritorio;
    escritorio.CambiaEstiloVentana(ventana, kBotonesDeMinimizarYMaximizar, false);
    // From the last position down, because each removal would shift the entries after it. Position
    // 0 is kept.
    for (int posicion = kUltimaOpcionDelMenuDeSistema; posicion >= 1; --posicion) {
        escritorio.QuitaDelMenuDeSistema(ventana, posicion);
    }
}

void Variante::NoRecovery() {
    cQueryReg(ctx_.equipo.registro)
        .DeleteKey(ctx_.producto.ClaveDeOffice() + R"(\Resiliency\DocumentRecovery)");
}

void Variante::CierraTodoYSale(const std::string& documentoActivo) {
    // With no application object there is nothing to close or quit.
    if (App().EsNada()) return;
    // Bounded: a window that refuses to close must not hang the exam.
    for (int quedan = App()("Windows")("Count"); quedan > 0; --quedan) {
        App()(documentoActivo)("Close", false);
        if (App()("Windows")("Count") == 0) break;
    }
    // Reached even when windows are left after the last try.
    App()("Quit");
}

}  // namespace velmora
