#include "platform/windows/interfaz.h"

#include <utility>

#include "platform/windows/ventana.h"

#include <commctrl.h>
#include <gdiplus.h>

namespace velmora {
namespace {

// A window of its own takes with it any tick that is still queued.
class TemporizadorWindows : public Temporizador {
public:
    TemporizadorWindows(int milisegundos, Accion accion)
        : accion_(std::move(accion)),
          ventana_({.clase = "Temporizador", .padre = HWND_MESSAGE},
                   std::bind_front(&TemporizadorWindows::Atiende, this)) {
        Exige(SetTimer(ventana_, 1, milisegundos, nullptr));
    }

private:
    LRESULT Atiende(const MensajeDeVentana& mensaje) {
        if (mensaje.codigo != WM_TIMER) return mensaje.Predeterminado();
        const std::shared_ptr<bool> enCurso = enCurso_;  // The action may destroy the timer.
        if (std::exchange(*enCurso, true)) return 0;
        Dispara(accion_);
        *enCurso = false;
        return 0;
    }

    const Accion accion_;
    const std::shared_ptr<bool> enCurso_ = std::make_shared<bool>(false);
    VentanaNativa ventana_;
};

void Despacha(const MSG& mensaje) {
    TranslateMessage(&mensaje);
    DispatchMessageW(&mensaje);
}

}  // namespace

InterfazWindows::InterfazWindows() {
    InitCommonControls();
    // While Office starts, Windows would offer to kill the program and leave the lock-down on.
    DisableProcessWindowsGhosting();
    const Gdiplus::GdiplusStartupInput opciones;
    ULONG_PTR testigo = 0;
    Gdiplus::GdiplusStartup(&testigo, &opciones, nullptr);
    gdiplus_ = testigo;
}

InterfazWindows::~InterfazWindows() { Gdiplus::GdiplusShutdown(gdiplus_); }

std::unique_ptr<Ventana> InterfazWindows::CreaVentana(DisenoDeVentana diseno) {
    auto ventana = std::make_unique<VentanaWindows>(std::move(diseno), imagenes_, [this] {
        // A message that is sent, not posted, is handled without GetMessage returning.
        if (--ventanas_ == 0) PostMessageW(nullptr, WM_NULL, 0, 0);
    });
    ++ventanas_;
    return ventana;
}

std::unique_ptr<Temporizador> InterfazWindows::Cada(int milisegundos, Accion accion) {
    return std::make_unique<TemporizadorWindows>(milisegundos, std::move(accion));
}

// It has no owner, which a timer could destroy under it; it disables every window instead.
bool InterfazWindows::Mensaje(const std::string& texto, const std::string& titulo, Estilo estilo) {
    const UINT opciones = static_cast<UINT>(estilo) | MB_TASKMODAL | MB_TOPMOST | MB_SETFOREGROUND;
    return MessageBoxW(nullptr, Ancho(texto).c_str(), Ancho(titulo).c_str(), opciones) == IDYES;
}

void InterfazWindows::AtiendeEventos() {
    MSG mensaje;
    while (PeekMessageW(&mensaje, nullptr, 0, 0, PM_REMOVE)) Despacha(mensaje);
}

void InterfazWindows::AtiendeHastaElFin() {
    MSG mensaje;
    while (ventanas_ > 0 && GetMessageW(&mensaje, nullptr, 0, 0) > 0) Despacha(mensaje);
}

}  // namespace velmora
