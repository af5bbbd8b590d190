#include "engine/motor.h"

#include "core/carpetas.h"
#include "core/plataforma.h"
#include "core/procesos.h"
#include "engine/resultados.h"
#include "lockdown/politicas.h"

namespace velmora {
namespace {

constexpr int kSegundoMs = 1000;
constexpr int kPausaEntreInstanciasMs = 500;

const char* MensajeDe(MotivoFinalizacion motivo) {
    switch (motivo) {
        case MotivoFinalizacion::CanceladoPorUsuario:
            return "Reactivo NO resuelto. El usuario canceló la prueba";
        case MotivoFinalizacion::CerradoPorAdministrador:
            return "Reactivo NO resuelto. El Administrador de tareas finalizó la aplicación.";
        default: return "Reactivo NO resuelto. Tiempo de prueba agotado";
    }
}

}  // namespace

FrmMotordeReactivos::FrmMotordeReactivos(Contexto& ctx, Variante& variante, Reglas reglas,
                                         Bloqueo& bloqueo, Formulario& cubierta,
                                         Accion muestraResultados)
    : Franja(ctx),
      variante_(variante),
      reglas_(std::move(reglas)),
      bloqueo_(bloqueo),
      cubierta_(cubierta),
      muestraResultados_(std::move(muestraResultados)),
      oficina_(ctx, variante),
      recorrido_(ctx),
      reloj_(ctx),
      ejercicios_(ctx) {}

void FrmMotordeReactivos::AlCargar() {
    ctx_.examen.MinutosReloj = kMinutosDeExamen - 1;
    ctx_.examen.SegundosReloj = 59;
    const int segundos =
        variante_.costumbres.enviaSegundosAlIniciar ? ctx_.examen.SegundosReloj : 0;
    Ocupada([this] {
        if (variante_.costumbres.descubreAlIniciar) cubierta_.Descarga();
        bloqueo_.Activa();
        InstalaLibrerias(ctx_);
        ProtegeEnExamen(ctx_, "Inicio", [this] { Inicio(); });
        cubierta_.Descarga();
    });
    if (fase_ == Fase::Terminada) return;

    tmrAct_ = ctx_.equipo.interfaz.Cada(kSegundoMs, [this] { ActualizaContadores(); });
    reloj_.Muestra();
    ejercicios_.Muestra();
    Interfaz();
    ActualizaResultadoDelVoucher(ctx_, EstatusVoucher::ExamenIniciado, 0, 0, segundos);
}

void FrmMotordeReactivos::Inicio() {
    recorrido_.Sortea();
    actual_ = recorrido_.Siguiente();
    MSOPolicies(ctx_);
    AbreActual();
}

void FrmMotordeReactivos::Evalua() {
    Ocupada([this] {
        if (variante_.costumbres.cubreAlEvaluar) Cubre();
        tmr1_.reset();
        oficina_.ConfiguraEspera();
        if (!actual_) {
            Avanza();
        } else if (ctx_.AppOffice.EsNada() || IsAppLoad(ctx_) == 0) {
            oficina_.DejaReactivo();
            AbreActual();
        } else {
            ctx_.AppOffice.Pon("Visible", true);
            if (oficina_.ValidaEscenario(*actual_)) Califica();
            PonTexto("INST", actual_->QUEST);
        }
        if (variante_.costumbres.descubreTrasEvaluar) cubierta_.Descarga();
    });
}

void FrmMotordeReactivos::Califica() {
    cubierta_.Descarga();
    const std::vector<Veredicto> veredictos = CalificaReactivo(ctx_, variante_, reglas_, *actual_);
    if (fase_ == Fase::Terminada) return;
    Cubre();

    int inciso = 0;
    for (const Veredicto& veredicto : veredictos) {
        GuardarResultados(ctx_, actual_->ID, ++inciso, veredicto);
    }
    recorrido_.MarcaCalificado(*actual_);
    oficina_.CierraEscenario();
    Avanza();
}

void FrmMotordeReactivos::DejaParaDespues() {
    if (!Confirma("Al seleccionar Enviar pregunta al final, perderá los cambios realizados en esta "
                  "pregunta y deberá resolverla al final de la prueba. ¿Desea Continuar?",
                  "Restablecer")) {
        return;
    }
    Ocupada([this] {
        Cubre();
        if (actual_) recorrido_.Omite(*actual_);
        Avanza();
        cubierta_.Descarga();
    });
}

void FrmMotordeReactivos::Reinicia() {
    if (!Confirma("Perderá los cambios realizados en esta pregunta, ¿Desea Continuar?",
                  "Restablecer")) {
        return;
    }
    Ocupada([this] {
        Cubre();
        if (variante_.costumbres.cierraAlReiniciar) oficina_.CierraEscenario();
        Avanza();  // Nothing has moved on, so this opens the same item.
        cubierta_.Descarga();
    });
}

void FrmMotordeReactivos::Cancela() {
    if (!Confirma("Esta a punto de cancelar este examen.\r\n"
                  "Si continua con esta operación, su resultado se calculará en base a los "
                  "aciertos obtenidos del total de preguntas.\r\n\r\n"
                  "¿Desea cancelar esta prueba?",
                  kTituloDeMensajes)) {
        return;
    }
    fase_ = Fase::PorTerminar;
    Cubre();
    ctx_.equipo.reloj.Espera(kSegundoMs);
    tmrUnload_ = ctx_.equipo.interfaz.Cada(kSegundoMs, [this] {
        tmrUnload_.reset();
        oficina_.CierraEscenario();
        Intenta([this] { ctx_.AppOffice("Quit"); });
        Termina(MotivoFinalizacion::CanceladoPorUsuario);
    });
}

// False too if the exam ended while the question was open.
bool FrmMotordeReactivos::Confirma(const std::string& pregunta, const std::string& titulo) {
    if (fase_ != Fase::Resolviendo) return false;
    reloj_.Oculta();
    ejercicios_.Oculta();
    const bool si = ctx_.equipo.interfaz.Mensaje(pregunta, titulo, Estilo::Pregunta);
    if (fase_ != Fase::Resolviendo) return false;
    reloj_.Muestra();
    ejercicios_.Muestra();
    return si;
}

// Runs a change of item. However it goes, the candidate gets the strip and the clock back.
void FrmMotordeReactivos::Ocupada(const Accion& cambio) {
    if (fase_ != Fase::Resolviendo) return;
    fase_ = Fase::Ocupada;
    ProtegeEnExamen(ctx_, "", cambio);
    // The clicks that piled up meanwhile must not fall on the next item.
    if (fase_ == Fase::Ocupada) ctx_.equipo.interfaz.AtiendeEventos();

    if (fase_ == Fase::Ocupada) {
        fase_ = Fase::Resolviendo;
        EchaAAndarElReloj();
    } else if (!Cargado()) {
        oficina_.Termina();  // Closed halfway: the rest of the change may have started Office.
    }
}

// Opens whichever item is due in a fresh Office, or ends the exam.
void FrmMotordeReactivos::Avanza() {
    if (fase_ == Fase::Terminada) return;
    const std::optional<Reactivo> siguiente = recorrido_.Siguiente();
    if (!siguiente) return Termina(MotivoFinalizacion::TiempoAgotado);

    actual_ = siguiente;
    PonVisible("CmdSkip", !recorrido_.EnRevision());
    oficina_.Termina();
    ctx_.equipo.reloj.Espera(kPausaEntreInstanciasMs);
    AbreActual();
}

void FrmMotordeReactivos::AbreActual() {
    if (fase_ == Fase::Terminada) return;
    oficina_.Abre(actual_.value());
    PonTexto("INST", actual_->QUEST);
}

void FrmMotordeReactivos::Cubre() {
    if (fase_ != Fase::Terminada) cubierta_.Muestra();
}

void FrmMotordeReactivos::EchaAAndarElReloj() {
    if (tmr1_) return;
    // Not a Manejador: a tick in the middle of a call must not rename the running procedure.
    tmr1_ = ctx_.equipo.interfaz.Cada(kSegundoMs, [this] { Tic(); });
}

// A tick shows the time and then takes a second off, so between ticks the seconds may be -1.
void FrmMotordeReactivos::Tic() {
    Examen& examen = ctx_.examen;
    if (examen.SegundosReloj == -1) {
        --examen.MinutosReloj;
        examen.SegundosReloj = 59;
    }
    const bool esElUltimo = examen.MinutosReloj == 0 && examen.SegundosReloj == 1;
    if (esElUltimo && fase_ != Fase::Resolviendo) return;  // It waits for the change to finish.

    reloj_.Marca(examen.MinutosReloj, esElUltimo ? 0 : examen.SegundosReloj);
    --examen.SegundosReloj;
    if (esElUltimo) Manejador("Tmr1_Timer", [this] { SeAgotaElTiempo(); })();
}

// A count that cannot be read leaves the last one on show.
void FrmMotordeReactivos::ActualizaContadores() {
    Intenta([this] { ejercicios_.Marca(recorrido_.Cuenta()); });
}

void FrmMotordeReactivos::SeAgotaElTiempo() {
    fase_ = Fase::PorTerminar;
    RetiraMarcadores();
    ctx_.equipo.interfaz.Mensaje("El tiempo límite para esta aplicación ha terminado",
                                 ctx_.equipo.sistema.NombreDelPrograma(), Estilo::Simple);
    Cubre();
    Termina(MotivoFinalizacion::TiempoAgotado);
}

void FrmMotordeReactivos::AlCerrar(MotivoDeCierre motivo) {
    if (motivo == MotivoDeCierre::AdministradorDeTareas) {
        AnotaSalida(ctx_, nombre_, motivo);  // The results window still needs the database.
        return Termina(MotivoFinalizacion::CerradoPorAdministrador);
    }
    if (fase_ != Fase::Terminada) Saliendo();
    RegistraSalida(ctx_, nombre_, motivo);
}

void FrmMotordeReactivos::Termina(MotivoFinalizacion motivo) {
    if (fase_ == Fase::Terminada) return;
    Protege(ctx_, EnSilencio("Finaliza"), [&] { Finaliza(motivo); });
    Saliendo();
    Descarga();
    Protege(ctx_, {.modulo = nombre_}, muestraResultados_);
}

void FrmMotordeReactivos::Finaliza(MotivoFinalizacion motivo) {
    for (const Reactivo& reactivo : recorrido_.SinCalificar()) {
        for (int inciso = 1; inciso <= reactivo.Incisos; ++inciso) {
            GuardarResultados(ctx_, reactivo.ID, inciso, Falla(MensajeDe(motivo)));
        }
    }
}

void FrmMotordeReactivos::RetiraMarcadores() {
    tmr1_.reset();
    tmrAct_.reset();
    reloj_.Descarga();
    ejercicios_.Descarga();
}

// The workstation comes first: Office may be too hung to answer.
void FrmMotordeReactivos::Saliendo() {
    fase_ = Fase::Terminada;
    tmrUnload_.reset();
    RetiraMarcadores();
    bloqueo_.Libera();
    oficina_.Termina();
    Protege(ctx_, EnSilencio("Saliendo"), [this] { variante_.TerminaExamen(); });
    cubierta_.Descarga();
}

}  // namespace velmora
