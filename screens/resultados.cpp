/*
 * Shows the result of the exam and publishes it exactly once, whatever is clicked first. Prepara
 * starts tmr1_, and a timer that still exists means that the score is still to be published. The
 * timer, the report button and each way of closing lead to PublicaSiFalta, which runs Publica and
 * then the close that is waiting. While publicando_ is set, Cierra merely stores the request.
 */
#include "screens/resultados.h"

#include <utility>

#include "core/bases.h"
#include "core/carpetas.h"
#include "core/historial.h"
#include "core/plataforma.h"
#include "lockdown/bloqueo.h"
#include "platform/formato.h"
#include "screens/constancia.h"

namespace velmora {
namespace {

constexpr int kPausaMs = 1000;
constexpr int kTiempoParaPintarseMs = 100;

Control Renglon(const std::string& nombre, int y, int alto, const std::string& texto) {
    return Etiqueta(nombre, Twips(5640, y, 4035, alto), texto, 12, kGrisOscuro, Alineacion::Centro);
}

}  // namespace

FrmResultados::FrmResultados(Contexto& ctx)
    : FrmPantalla(ctx, {"FrmResultados", "resultados", kClaveRoja, {740, 476}}) {}

std::vector<Control> FrmResultados::Controles() {
    return {
        Renglon("Label1", 1800, 300, LeyendaConGrupo(ctx_)),
        Renglon("LblTema", 2310, 750, "Los resultados están siendo enviados al servidor"),
        {.tipo = TipoDeControl::Etiqueta,
         .nombre = "Picture1",
         .area = Twips(5760, 3120, 3795, 435),
         .colorDeFondo = kBlanco,
         .visible = false},
        Renglon("LblPun", 3840, 300, "Puntuación:"),
        Renglon("Lblmsg", 4320, 1110, "Un momento, por favor."),
        Etiqueta("LblVersion", Twips(600, 5840, 9960, 270), LeyendaConVoucher(ctx_), 9.75,
                 kGrisClaro),
        Boton("CmdGen", Twips(5610, 600, 4080, 615), "boton_informe", "Generar informe en PDF",
              Manejador("CmdGen_Click", [this] { GeneraInforme(); })),
        Boton("CmdEnd", Twips(9960, 360, 195, 195), "boton_cerrar", "Cerrar",
              Manejador("CmbClose", [this] { Termina(); })),
    };
}

void FrmResultados::Prepara() {
    VaciaCarpetasPersonales(ctx_);
    GeneraRespaldo(ctx_);
    RegresaLlaves(ctx_);
    ctx_.equipo.reloj.Espera(kPausaMs);
    // The short delay lets the window paint its waiting texts before Publica takes over. Cada
    // repeats, and the reset in PublicaSiFalta makes it fire once.
    tmr1_ = ctx_.equipo.interfaz.Cada(kTiempoParaPintarseMs, [this] { PublicaSiFalta(); });
}

void FrmResultados::AlCerrar(MotivoDeCierre motivo) {
    // Covers a close that did not come through Cierra; after a normal one there is nothing left to
    // publish.
    PublicaSiFalta();
    FrmPantalla::AlCerrar(motivo);
}

void FrmResultados::AlPedirCierre(MotivoDeCierre motivo) {
    Cierra([this, motivo] { Descarga(motivo); });
}

void FrmResultados::PublicaSiFalta() {
    if (tmr1_) {
        // Dropped before the work starts, so a call that arrives while Publica waits on a message
        // box does not publish a second time.
        tmr1_.reset();
        publicando_ = true;
        Manejador("Tmr1_Timer", [this] { Publica(); })();
        publicando_ = false;
    }
    // The exchange empties the slot before the call, because the close may come back here through
    // AlCerrar and must not run twice.
    if (cierrePendiente_) std::exchange(cierrePendiente_, nullptr)();
}

void FrmResultados::Publica() {
    PonTexto("LblTema", "Resultados de la Prueba");
    // Kept in the member so that GeneraInforme can repeat the certificate without scoring again.
    calificacion_ = CalculaPuntuacion(BaseDeReactivos(ctx_));
    PonTexto("Lblmsg", calificacion_.Aprobado()
                           ? "¡ FELICIDADES !"
                           : "Solicita el apoyo de tu profesor para realizar una nueva prueba. ");
    PonTexto("LblPun", Formato("Puntuación: {}", calificacion_.Puntuacion));

    RegistraHistorial(ctx_, calificacion_.Puntuacion);
    // Without a connection the voucher is left alone, but the history and the certificate are
    // still made.
    if (!ctx_.estacion.ModoSinConexion) {
        PonVisible("Picture1", true);
        ActualizaResultadoDelVoucher(ctx_, EstatusVoucher::ExamenTerminado,
                                     calificacion_.Puntuacion, ctx_.examen.MinutosReloj,
                                     ctx_.examen.SegundosReloj);
    }
    GeneraConstancia(ctx_, calificacion_);
}

void FrmResultados::GeneraInforme() {
    if (tmr1_) {
        PublicaSiFalta();  // Which ends with the first certificate.
    } else {
        GeneraConstancia(ctx_, calificacion_);
    }
}

void FrmResultados::Termina() {
    Cierra([this] {
        // The database is closed before the working files are cleaned, and the program ends last.
        CierraBasedeDatos(ctx_);
        LimpiaArchivosDeTrabajo(ctx_);
        ctx_.equipo.sistema.Termina();
    });
}

void FrmResultados::Cierra(Accion cierre) {
    // The first request wins: a second one made while it waits is dropped.
    if (!cierrePendiente_) cierrePendiente_ = std::move(cierre);
    // During publication the request stays in the slot, and the PublicaSiFalta already running
    // picks it up at its end.
    if (!publicando_) PublicaSiFalta();
}

}  // namespace velmora
