// A Control as a child window. Text boxes and check boxes are Windows' own; labels and pictures
// show their part of the window's canvas.
#pragma once

#include <functional>

#include "platform/interfaz.h"
#include "platform/windows/lienzo.h"
#include "platform/windows/ventana_nativa.h"

namespace velmora {

class ControlWindows {
public:
    using DaLienzo = std::function<const Lienzo&()>;

    ControlWindows(HWND padre, HWND ayudas, DaLienzo lienzo, const Control& control);

    operator HWND() const { return ventana_; }
    const Control& Estado() const { return control_; }
    bool EstaEnElLienzo() const;

    // True if what it puts on the canvas has changed.
    bool Actualiza(const Control& nuevo);

    // For the messages that Windows' controls send to their parent.
    void AlNotificar();
    HBRUSH Colorea(HDC dc);

private:
    void PonLetra();
    void PonAyuda();

    LRESULT Atiende(const MensajeDeVentana& mensaje);
    LRESULT AtiendeEnElLienzo(const MensajeDeVentana& mensaje);
    LRESULT AtiendeTecla(const MensajeDeVentana& mensaje);

    const HWND padre_;
    const HWND ayudas_;
    const DaLienzo lienzo_;
    Control control_;
    Letra letra_;
    bool pulsado_ = false;
    VentanaNativa ventana_;
};

}  // namespace velmora
