/*
 * Shows a window as one composed canvas with child windows for its controls. A change is stored in
 * the design or in a control, and Redibuja then drops the canvas and invalidates what shows it;
 * the next call to LienzoAlDia composes it again. Input comes back through Atiende, which hands it
 * to the control concerned, to the dragging of the window or to the close handler. The program
 * finds controls by name, Windows by handle.
 */
#include "platform/windows/ventana.h"

#include <algorithm>
#include <ranges>

#include <commctrl.h>

namespace velmora {
namespace {

// A tool window has no taskbar button and, unlike an owned one, is still in the task manager.
VentanaNativa::Molde MoldeDe(const DisenoDeVentana& diseno) {
    const DWORD encima = diseno.siempreEncima ? WS_EX_TOPMOST : 0;
    const DWORD enLaBarra = diseno.enBarraDeTareas ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    // WS_CLIPCHILDREN keeps the window's painting off its children, so a child that shows part of
    // the canvas has to be invalidated for itself, as Redibuja does.
    return {diseno.nombre, WS_POPUP | WS_CLIPCHILDREN, encima | enLaBarra, diseno.area};
}

// It goes with the window that owns it.
HWND CreaAyudas(HWND ventana) {
    return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, ventana, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// A template so that it searches the const list for Lee and the mutable one for the rest. An
// unknown name throws, so callers use the result untested; of two equal names the first wins.
template <class Controles>
auto& ControlLlamado(Controles& controles, const std::string& nombre) {
    for (auto& control : controles) {
        if (control.Estado().nombre == nombre) return control;
    }
    throw Error(kSeRequiereObjeto);
}

}  // namespace

VentanaWindows::VentanaWindows(DisenoDeVentana diseno, Imagenes& imagenes, Accion alDestruirse)
    : diseno_(std::move(diseno)),
      imagenes_(imagenes),
      alDestruirse_(std::move(alDestruirse)),
      ventana_(MoldeDe(diseno_), std::bind_front(&VentanaWindows::Atiende, this)) {
    SetWindowTextW(ventana_, Ancho(diseno_.titulo).c_str());
    const HWND ayudas = CreaAyudas(ventana_);
    // Windows puts each new child behind the others.
    for (const Control& control : diseno_.controles | std::views::reverse) {
        // Walking backwards while adding at the front leaves the list in the design's order. For
        // A, B, C the windows are created as C, B, A, so C ends in front; LienzoAlDia draws A
        // first and so overlaps them the same way.
        controles_.emplace_front(ventana_, ayudas,
                                 std::bind_front(&VentanaWindows::LienzoAlDia, this), control);
    }
}

// Runs while the window and its controls still exist, because members are destroyed after the
// body.
VentanaWindows::~VentanaWindows() { alDestruirse_(); }

void VentanaWindows::PonVisible(bool visible) {
    if (!visible) {
        ShowWindow(ventana_, SW_HIDE);
        return;
    }
    SetWindowPos(ventana_, HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
    // Paints the window and its children at once instead of waiting for the message loop.
    RedrawWindow(ventana_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool VentanaWindows::Visible() const { return IsWindowVisible(ventana_); }

void VentanaWindows::Coloca(const Rectangulo& area) {
    // The canvas takes its size from the design, so the new area is stored and the old canvas
    // dropped before SetWindowPos, which can bring on a paint.
    diseno_.area = area;
    Redibuja();
    SetWindowPos(ventana_, nullptr, area.x, area.y, area.ancho, area.alto,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void VentanaWindows::AplicaColorTransparente(Color clave) {
    diseno_.colorDeFondo = clave;
    transparente_ = true;
    Redibuja();
    // The style goes first: SetLayeredWindowAttributes fails on a window that is not layered.
    SetWindowLongW(ventana_, GWL_EXSTYLE, GetWindowLongW(ventana_, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(ventana_, clave, 0, LWA_COLORKEY);
}

Control VentanaWindows::Lee(const std::string& control) const {
    return ControlLlamado(controles_, control).Estado();
}

void VentanaWindows::Actualiza(const Control& control) {
    if (ControlLlamado(controles_, control.nombre).Actualiza(control)) Redibuja();
}

void VentanaWindows::Enfoca(const std::string& control) {
    // Remembered even while the window is hidden; RecuperaElFoco then applies it when the window
    // receives the focus.
    foco_ = ControlLlamado(controles_, control);
    if (Visible()) SetFocus(foco_);
}

// Several changes before a paint cost a single composition, since nothing is drawn until someone
// asks. The reference is good only until the next Redibuja.
const Lienzo& VentanaWindows::LienzoAlDia() {
    if (lienzo_) return *lienzo_;
    const Rectangulo todo{0, 0, diseno_.area.ancho, diseno_.area.alto};
    lienzo_.emplace(Tamano{todo.ancho, todo.alto}, diseno_.colorDeFondo, transparente_, imagenes_);
    lienzo_->DibujaImagen(diseno_.fondo, todo);
    for (const ControlWindows& hijo : controles_) {
        const Control& control = hijo.Estado();
        if (!control.visible || !hijo.EstaEnElLienzo()) continue;
        if (control.colorDeFondo) lienzo_->Rellena(control.area, *control.colorDeFondo);
        if (control.tipo == TipoDeControl::Imagen) {
            lienzo_->DibujaImagen(control.imagen, control.area);
        } else {
            lienzo_->DibujaEtiqueta(control);
        }
    }
    return *lienzo_;
}

void VentanaWindows::Redibuja() {
    lienzo_.reset();
    // Nothing is erased first, as the canvas fills the whole window and erasing would only
    // flicker.
    InvalidateRect(ventana_, nullptr, FALSE);
    for (const ControlWindows& control : controles_) {
        if (control.EstaEnElLienzo()) InvalidateRect(control, nullptr, FALSE);
    }
}

// The focus belongs to the control that had it last, or else to the first that takes keys.
void VentanaWindows::RecuperaElFoco() {
    for (const ControlWindows& control : controles_) {
        if (!foco_ && (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP)) foco_ = control;
    }
    if (foco_) SetFocus(foco_);
}

bool VentanaWindows::SeArrastraDesde(POINT punto) const {
    const auto loImpide = [&](const ControlWindows& hijo) {
        const Control& control = hijo.Estado();
        // PtInRect leaves out the right and bottom edges: a control at x 10 with width 20 blocks
        // dragging from 10 to 29.
        const RECT area = RectDe(control.area);
        return control.visible && !control.arrastra && PtInRect(&area, punto);
    };
    return diseno_.arrastrable && std::ranges::none_of(controles_, loImpide);
}

ControlWindows* VentanaWindows::ControlCon(LPARAM manija) {
    for (ControlWindows& control : controles_) {
        if (control == reinterpret_cast<HWND>(manija)) return &control;
    }
    return nullptr;
}

// Only reports the request and destroys nothing itself. The handler may destroy this window, so no
// member is touched after it.
LRESULT VentanaWindows::PideCierre(MotivoDeCierre motivo) {
    Dispara(diseno_.alPedirCierre, motivo);
    return 0;
}

LRESULT VentanaWindows::Atiende(const MensajeDeVentana& mensaje) {
    switch (mensaje.codigo) {
        case WM_PAINT: LienzoAlDia().Pinta(ventana_, {0, 0}); return 0;
        // There is no frame. Painting it, or its change on activation (-1), would take a shared DC.
        case WM_NCPAINT: return 0;
        case WM_NCACTIVATE:
            return MensajeDeVentana{ventana_, mensaje.codigo, mensaje.w, -1}.Predeterminado();
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            if (ControlWindows* control = ControlCon(mensaje.l)) {
                return reinterpret_cast<LRESULT>(
                    control->Colorea(reinterpret_cast<HDC>(mensaje.w)));
            }
            break;
        case WM_COMMAND:
            if (ControlWindows* control = ControlCon(mensaje.l)) {
                if (HIWORD(mensaje.w) == EN_SETFOCUS) foco_ = *control;
                if (HIWORD(mensaje.w) == EN_CHANGE || HIWORD(mensaje.w) == BN_CLICKED) {
                    control->AlNotificar();
                }
            }
            return 0;
        case WM_SETFOCUS: RecuperaElFoco(); return 0;
        case WM_LBUTTONDOWN:
            if (!SeArrastraDesde(mensaje.Punto())) return 0;
            // Windows moves the window as if its title bar had been pressed. This message wants
            // screen coordinates, which GetMessagePos gives, while Punto is relative to the
            // window.
            return SendMessageW(ventana_, WM_NCLBUTTONDOWN, HTCAPTION, GetMessagePos());
        // The user's close comes as a command; the task manager sends the bare message.
        case WM_SYSCOMMAND:
            // Windows uses the low four bits for itself: 0xF063 still has to match SC_CLOSE,
            // 0xF060.
            if ((mensaje.w & 0xFFF0) == SC_CLOSE) return PideCierre(MotivoDeCierre::Usuario);
            break;
        case WM_CLOSE:
            ReplyMessage(0);  // COM refuses to call Office while a sender is kept waiting.
            return PideCierre(MotivoDeCierre::AdministradorDeTareas);
        // A zero `w` means that the session is not ending after all.
        case WM_ENDSESSION: return mensaje.w ? PideCierre(MotivoDeCierre::FinDeWindows) : 0;
    }
    return mensaje.Predeterminado();
}

}  // namespace velmora
