// The owner of a window handle, which passes the window's messages to a C++ function.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/interfaz.h"
#include "platform/windows/comun.h"

namespace velmora {

struct MensajeDeVentana {
    HWND ventana;
    UINT codigo;
    WPARAM w;
    LPARAM l;

    LRESULT Predeterminado() const;  // What the window's class does with it.
    POINT Punto() const { return {static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))}; }
};

// As a member it goes last, so that no message reaches an object that is half destroyed.
class VentanaNativa {
public:
    // It may destroy the VentanaNativa. An exception that escapes it ends in std::terminate, since
    // none can cross Windows' own frames.
    using Receptor = std::function<LRESULT(const MensajeDeVentana&)>;

    struct Molde {
        std::string clase;  // Registered as a plain window unless Windows knows it.
        DWORD estilo = 0;
        DWORD estiloExtendido = 0;
        Rectangulo area;
        HWND padre = nullptr;
    };

    VentanaNativa(const Molde& molde, Receptor receptor);
    VentanaNativa(const VentanaNativa&) = delete;
    VentanaNativa& operator=(const VentanaNativa&) = delete;
    ~VentanaNativa();

    operator HWND() const { return ventana_; }

private:
    static LRESULT CALLBACK Procedimiento(HWND ventana, UINT codigo, WPARAM w, LPARAM l) noexcept;

    const Receptor receptor_;
    HWND ventana_;  // Null once it has gone with its parent.
};

std::string TextoDeVentana(HWND ventana);

inline RECT RectDe(const Rectangulo& area) {
    return {area.x, area.y, area.x + area.ancho, area.y + area.alto};
}

// By value: the handler may destroy the window or timer that holds it.
template <class... A>
void Dispara(std::function<void(A...)> manejador, A... argumentos) {
    if (manejador) manejador(argumentos...);
}

}  // namespace velmora
