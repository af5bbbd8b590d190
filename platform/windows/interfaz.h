// The program's windows, timers and message boxes, and the loop that runs them.
#pragma once

#include <cstdint>

#include "platform/interfaz.h"
#include "platform/windows/lienzo.h"

namespace velmora {

class InterfazWindows : public Interfaz {
public:
    InterfazWindows();
    InterfazWindows(const InterfazWindows&) = delete;
    InterfazWindows& operator=(const InterfazWindows&) = delete;
    ~InterfazWindows() override;

    std::unique_ptr<Ventana> CreaVentana(DisenoDeVentana diseno) override;
    // A timer also fires while an automation call waits, but never inside its own handler.
    std::unique_ptr<Temporizador> Cada(int milisegundos, Accion accion) override;
    bool Mensaje(const std::string& texto, const std::string& titulo, Estilo estilo) override;
    void AtiendeEventos() override;

    // Handles events until one of them leaves no window, shown or hidden.
    void AtiendeHastaElFin();

private:
    uintptr_t gdiplus_ = 0;
    Imagenes imagenes_;
    int ventanas_ = 0;
};

}  // namespace velmora
