/*
 * Runs the program's windows and timers without a screen, with the test in the place of the user
 * and of time. Windows and timers add themselves to the interface's lists when built and leave
 * them when destroyed; the program owns them, so the interface must outlive them. Pulsa, Teclea
 * and PulsaEntrar find a visible control, update it where needed and run its handler, while Avanza
 * moves the clock and fires the timers. A test that names a window or control that is missing, or
 * acts on a hidden one, gets a std::logic_error.
 */
#include "tests/fakes/interfaz_falsa.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {
namespace {

// A copy runs: the handler may destroy the window or timer that holds it.
void Dispara(const Accion& accion) {
    if (accion) Accion{accion}();
}

// Returning auto& keeps the constness of the design: Lee gets a const control, Actualiza one it
// can assign to.
template <class Diseno>
auto& ControlDe(Diseno& diseno, const std::string& nombre) {
    const auto control = std::ranges::find(diseno.controles, nombre, &Control::nombre);
    if (control == diseno.controles.end()) throw std::logic_error("no control " + nombre);
    return *control;
}

}  // namespace

Fecha RelojFalso::Ahora() {
    // Whole seconds only: 1999 ms count as 1. The serial is in days, so 43,200,000 ms add 0.5.
    const int segundos = transcurridoMs / 1000;
    return Fecha::DeSerie(inicio.Serie() + segundos / 86400.0);
}

// Starts hidden. The design is public so that the interface can change a control as a user would,
// without going through Actualiza.
class InterfazFalsa::VentanaFalsa : public Ventana {
public:
    VentanaFalsa(InterfazFalsa& interfaz, DisenoDeVentana inicial)
        : diseno(std::move(inicial)), interfaz_(interfaz) {
        interfaz_.ventanas_.push_back(this);
    }
    ~VentanaFalsa() override { interfaz_.ventanas_.remove(this); }

    void PonVisible(bool visible) override { visible_ = visible; }
    bool Visible() const override { return visible_; }
    void Coloca(const Rectangulo& area) override { diseno.area = area; }
    void AplicaColorTransparente(Color clave) override { diseno.colorDeFondo = clave; }
    Control Lee(const std::string& control) const override { return ControlDe(diseno, control); }
    // Replaces the whole control, handlers included, so the caller should start from a copy that
    // Lee gave.
    void Actualiza(const Control& control) override { ControlDe(diseno, control.nombre) = control; }
    // Only checks that the control exists; the focus is not recorded.
    void Enfoca(const std::string& control) override { ControlDe(diseno, control); }

    DisenoDeVentana diseno;

private:
    InterfazFalsa& interfaz_;
    bool visible_ = false;
};

// vence is a point on the clock, in the same milliseconds as transcurridoMs, not the time left.
class InterfazFalsa::TemporizadorFalso : public Temporizador {
public:
    TemporizadorFalso(InterfazFalsa& interfaz, int milisegundos, Accion alVencer)
        : intervalo(milisegundos),
          vence(interfaz.reloj_.transcurridoMs + milisegundos),
          accion(std::move(alVencer)),
          interfaz_(interfaz) {
        interfaz_.temporizadores_.push_back(this);
    }
    ~TemporizadorFalso() override { interfaz_.temporizadores_.remove(this); }

    const int intervalo;
    int vence;
    const Accion accion;

private:
    InterfazFalsa& interfaz_;
};

std::unique_ptr<Ventana> InterfazFalsa::CreaVentana(DisenoDeVentana diseno) {
    return std::make_unique<VentanaFalsa>(*this, std::move(diseno));
}

std::unique_ptr<Temporizador> InterfazFalsa::Cada(int milisegundos, Accion accion) {
    // The timer runs only while the caller holds the pointer; letting go of it takes it off the
    // list.
    return std::make_unique<TemporizadorFalso>(*this, milisegundos, std::move(accion));
}

bool InterfazFalsa::Mensaje(const std::string& texto, const std::string& titulo, Estilo estilo) {
    const MensajeMostrado mensaje{texto, titulo, estilo};
    // Recorded before the answer is worked out, so responde already finds the message in the list.
    mensajes.push_back(mensaje);
    return responde(mensaje);
}

// As in Windows, the ticks that fall due while the thread is busy arrive as one.
void InterfazFalsa::Avanza(int milisegundos) {
    int& ahora = reloj_.transcurridoMs;
    const int fin = ahora + milisegundos;
    // The list is looked at afresh on each round because a handler may create or destroy timers. A
    // 1000 ms timer and Avanza(3500) give ticks at 1000, 2000 and 3000, and the clock ends at
    // 3500.
    while (!temporizadores_.empty()) {
        TemporizadorFalso* proximo =
            *std::ranges::min_element(temporizadores_, {}, &TemporizadorFalso::vence);
        if (proximo->vence > fin) break;
        // If the handler of the tick at 1000 moves the clock to 3500, the ticks due at 2000 and
        // 3000 become one at 3500, and the next is due at 4500.
        ahora = std::max(ahora, proximo->vence);
        // Has to be done before the handler runs: the handler may destroy this timer, or call
        // Avanza itself and find it still due.
        proximo->vence = ahora + proximo->intervalo;
        Dispara(proximo->accion);
    }
    // A handler may have moved the clock past the end already, and time must not go back.
    ahora = std::max(ahora, fin);
}

void InterfazFalsa::Pulsa(const std::string& ventana, const std::string& control) {
    Control& pulsado = ALaVista(ventana, control);
    const bool esCasilla = pulsado.tipo == TipoDeControl::Casilla;
    // The box changes before its handler runs, as the handler may read the new state. Other
    // controls get their click handler instead.
    if (esCasilla) pulsado.marcada = !pulsado.marcada;
    Dispara(esCasilla ? pulsado.alCambiar : pulsado.alHacerClic);
}

void InterfazFalsa::Teclea(const std::string& ventana, const std::string& control,
                           const std::string& texto) {
    Control& campo = ALaVista(ventana, control);
    // The text is replaced as a whole and the handler runs once, not once per key.
    campo.texto = texto;
    Dispara(campo.alCambiar);
}

void InterfazFalsa::PulsaEntrar(const std::string& ventana, const std::string& control) {
    Dispara(ALaVista(ventana, control).alPulsarEntrar);
}

void InterfazFalsa::Cierra(const std::string& ventana, MotivoDeCierre motivo) {
    // A copy, because the handler may destroy the window that holds it. Nothing is closed here;
    // that is left to the handler.
    const auto alPedirCierre = Diseno(ventana).alPedirCierre;
    alPedirCierre(motivo);
}

bool InterfazFalsa::Visible(const std::string& ventana) const {
    // False when no window has the name, where Busca would throw, so a test can also use it to
    // check that a window is gone.
    return std::ranges::any_of(ventanas_, [&](const VentanaFalsa* v) {
        return v->diseno.nombre == ventana && v->Visible();
    });
}

const DisenoDeVentana& InterfazFalsa::Diseno(const std::string& ventana) const {
    return Busca(ventana).diseno;
}

Control InterfazFalsa::Lee(const std::string& ventana, const std::string& control) const {
    return Busca(ventana).Lee(control);
}

InterfazFalsa::VentanaFalsa& InterfazFalsa::Busca(const std::string& ventana) const {
    // If several windows share a name, the one created first is found.
    for (VentanaFalsa* v : ventanas_) {
        if (v->diseno.nombre == ventana) return *v;
    }
    throw std::logic_error("no window " + ventana);
}

Control& InterfazFalsa::ALaVista(const std::string& ventana, const std::string& control) {
    Control& buscado = ControlDe(Busca(ventana).diseno, control);
    if (!Visible(ventana) || !buscado.visible) throw std::logic_error(control + " is hidden");
    return buscado;
}

}  // namespace velmora
