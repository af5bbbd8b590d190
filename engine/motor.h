// The item engine: the one loop that runs an exam in any of the three applications, from the draw
// to the moment the workstation is given back.
#pragma once

#include <optional>

#include "engine/franja.h"
#include "engine/marcadores.h"
#include "engine/oficina.h"
#include "engine/recorrido.h"
#include "engine/revision.h"
#include "lockdown/bloqueo.h"

namespace velmora {

enum class MotivoFinalizacion { TiempoAgotado = 1, CanceladoPorUsuario, CerradoPorAdministrador };

// Showing it starts the exam.
class FrmMotordeReactivos : public Franja {
public:
    FrmMotordeReactivos(Contexto& ctx, Variante& variante, Reglas reglas, Bloqueo& bloqueo,
                        Formulario& cubierta, Accion muestraResultados);

private:
    // Events keep arriving under a message box and during calls to Office. The phase is what
    // makes a stray click do nothing and the exam end only once.
    enum class Fase { Resolviendo, Ocupada, PorTerminar, Terminada };

    void AlCargar() override;
    void AlCerrar(MotivoDeCierre motivo) override;
    void Evalua() override;
    void DejaParaDespues() override;
    void Reinicia() override;
    void Cancela() override;
    void AlternaReloj() override { reloj_.Alterna(); }
    void AlternaEjercicios() override { ejercicios_.Alterna(); }

    void Inicio();
    bool Confirma(const std::string& pregunta, const std::string& titulo);
    void Ocupada(const Accion& cambio);
    void Califica();
    void Avanza();
    void AbreActual();
    void Cubre();

    void EchaAAndarElReloj();
    void Tic();
    void ActualizaContadores();
    void SeAgotaElTiempo();

    void Termina(MotivoFinalizacion motivo);
    void Finaliza(MotivoFinalizacion motivo);
    void RetiraMarcadores();
    void Saliendo();

    Variante& variante_;
    const Reglas reglas_;
    Bloqueo& bloqueo_;
    Formulario& cubierta_;
    const Accion muestraResultados_;

    Oficina oficina_;
    Recorrido recorrido_;
    FrmReloj reloj_;
    FrmEjercicios ejercicios_;
    std::unique_ptr<Temporizador> tmr1_;
    std::unique_ptr<Temporizador> tmrAct_;
    std::unique_ptr<Temporizador> tmrUnload_;

    Fase fase_ = Fase::Resolviendo;
    std::optional<Reactivo> actual_;
};

}  // namespace velmora
