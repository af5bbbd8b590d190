// Windows without a screen and a clock that only moves when told: a whole exam takes milliseconds.
#pragma once

#include <list>

#include "platform/interfaz.h"

namespace velmora {

class RelojFalso : public Reloj {
public:
    Fecha Ahora() override;
    void Espera(int milisegundos) override { transcurridoMs += milisegundos; }
    uint32_t Semilla() override { return semilla; }

    Fecha inicio{2013, 9, 19, 10, 15, 2};
    int transcurridoMs = 0;
    uint32_t semilla = 1;
};

struct MensajeMostrado {
    std::string texto;
    std::string titulo;
    Estilo estilo;
};

class InterfazFalsa : public Interfaz {
public:
    explicit InterfazFalsa(RelojFalso& reloj) : reloj_(reloj) {}

    std::unique_ptr<Ventana> CreaVentana(DisenoDeVentana diseno) override;
    std::unique_ptr<Temporizador> Cada(int milisegundos, Accion accion) override;
    bool Mensaje(const std::string& texto, const std::string& titulo, Estilo estilo) override;
    void AtiendeEventos() override { Avanza(0); }

    // What the user does. A hidden or missing window or control is a std::logic_error.
    void Avanza(int milisegundos);
    void Pulsa(const std::string& ventana, const std::string& control);  // A check box toggles.
    void Teclea(const std::string& ventana, const std::string& control, const std::string& texto);
    void PulsaEntrar(const std::string& ventana, const std::string& control);
    void Cierra(const std::string& ventana, MotivoDeCierre motivo);

    // What the user sees.
    bool Visible(const std::string& ventana) const;
    bool HayVentanas() const { return !ventanas_.empty(); }  // Without any the program ends.
    const DisenoDeVentana& Diseno(const std::string& ventana) const;
    Control Lee(const std::string& ventana, const std::string& control) const;

    std::vector<MensajeMostrado> mensajes;
    // Runs while the box is open, and answers it.
    std::function<bool(const MensajeMostrado&)> responde = [](const auto&) { return true; };

private:
    class VentanaFalsa;
    class TemporizadorFalso;

    VentanaFalsa& Busca(const std::string& ventana) const;
    Control& ALaVista(const std::string& ventana, const std::string& control);

    RelojFalso& reloj_;
    std::list<VentanaFalsa*> ventanas_;
    std::list<TemporizadorFalso*> temporizadores_;
};

}  // namespace velmora
