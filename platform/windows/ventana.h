// A Ventana as a borderless pop-up window.
//
// Another program can work it as a user would. The window's class name is its `nombre`, and
// GetProp(window, a control's `nombre`) is that control's child window. WM_GETTEXT reads a control
// (a picture answers with its name), WM_SETTEXT types into a field, WM_CHAR with VK_RETURN is the
// Enter key, and BM_CLICK clicks.
#pragma once

#include <list>
#include <optional>

#include "platform/interfaz.h"
#include "platform/windows/control.h"

namespace velmora {

class VentanaWindows : public Ventana {
public:
    VentanaWindows(DisenoDeVentana diseno, Imagenes& imagenes, Accion alDestruirse);
    ~VentanaWindows() override;

    void PonVisible(bool visible) override;
    bool Visible() const override;
    void Coloca(const Rectangulo& area) override;
    void AplicaColorTransparente(Color clave) override;

    Control Lee(const std::string& control) const override;
    void Actualiza(const Control& control) override;
    void Enfoca(const std::string& control) override;

private:
    const Lienzo& LienzoAlDia();
    void Redibuja();
    void RecuperaElFoco();
    bool SeArrastraDesde(POINT punto) const;
    ControlWindows* ControlCon(LPARAM manija);
    LRESULT PideCierre(MotivoDeCierre motivo);
    LRESULT Atiende(const MensajeDeVentana& mensaje);

    DisenoDeVentana diseno_;  // But for its controls, which `controles_` keeps up to date.
    Imagenes& imagenes_;
    const Accion alDestruirse_;
    bool transparente_ = false;
    std::optional<Lienzo> lienzo_;  // None: it must be composed again.
    HWND foco_ = nullptr;
    std::list<ControlWindows> controles_;
    VentanaNativa ventana_;
};

}  // namespace velmora
