#include "platform/windows/control.h"

#include <tuple>
#include <utility>

#include "platform/texto.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace velmora {
namespace {

constexpr int kAnchoDeLaMarca = 24;  // What a check box takes from its caption's room.

VentanaNativa::Molde MoldeDe(const Control& control, HWND padre) {
    const auto molde = [&](const char* clase, DWORD estilo) {
        return VentanaNativa::Molde{clase, WS_CHILD | WS_CLIPSIBLINGS | estilo, 0, control.area,
                                    padre};
    };
    switch (control.tipo) {
        case TipoDeControl::Campo: return molde("Edit", WS_TABSTOP | ES_AUTOHSCROLL);
        case TipoDeControl::CampoSecreto:
            return molde("Edit", WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD);
        case TipoDeControl::Lectura: return molde("Edit", WS_VSCROLL | ES_MULTILINE | ES_READONLY);
        case TipoDeControl::Casilla:
            return molde("Button", WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE);
        case TipoDeControl::Etiqueta: return molde("Etiqueta", 0);
        default: return molde("Imagen", 0);
    }
}

bool EsCampo(const Control& control) {
    return control.tipo == TipoDeControl::Campo || control.tipo == TipoDeControl::CampoSecreto;
}

std::string TextoNativo(const Control& control) {
    switch (control.tipo) {
        case TipoDeControl::Imagen: return control.imagen;
        case TipoDeControl::Casilla: return Reemplaza(control.texto, "&", "&&");
        case TipoDeControl::Lectura:
            return Reemplaza(Reemplaza(control.texto, "\r\n", "\n"), "\n", "\r\n");
        default: return control.texto;
    }
}

auto AspectoDe(const Control& c) {
    return std::tie(c.area, c.texto, c.imagen, c.fuente, c.colorDeTexto, c.colorDeFondo,
                    c.alineacion, c.visible);
}

}  // namespace

ControlWindows::ControlWindows(HWND padre, HWND ayudas, DaLienzo lienzo, const Control& control)
    : padre_(padre),
      ayudas_(ayudas),
      lienzo_(std::move(lienzo)),
      control_{.tipo = control.tipo, .visible = false},
      ventana_(MoldeDe(control, padre), std::bind_front(&ControlWindows::Atiende, this)) {
    // A themed check box ignores the text colour.
    if (control.tipo == TipoDeControl::Casilla) SetWindowTheme(ventana_, L"", L"");
    if (control.tipo == TipoDeControl::CampoSecreto) {
        SendMessageW(ventana_, EM_SETPASSWORDCHAR, L'*', 0);
    }
    SetPropW(padre, Ancho(control.nombre).c_str(), ventana_);
    Actualiza(control);
}

bool ControlWindows::EstaEnElLienzo() const {
    return control_.tipo == TipoDeControl::Etiqueta || control_.tipo == TipoDeControl::Imagen;
}

bool ControlWindows::Actualiza(const Control& nuevo) {
    const Control viejo = std::exchange(control_, nuevo);
    if (nuevo.ayuda != viejo.ayuda) PonAyuda();
    if (nuevo.marcada != viejo.marcada) SendMessageW(ventana_, BM_SETCHECK, nuevo.marcada, 0);
    if (AspectoDe(nuevo) == AspectoDe(viejo)) return false;

    // Setting the same text again would move the caret and the scroll bar.
    if (TextoNativo(nuevo) != TextoNativo(viejo)) {
        SetWindowTextW(ventana_, Ancho(TextoNativo(nuevo)).c_str());
    }
    if (!EstaEnElLienzo()) PonLetra();
    const auto [x, y, ancho, alto] = nuevo.area;
    SetWindowPos(ventana_, nullptr, x, y, ancho, alto,
                 SWP_NOZORDER | SWP_NOACTIVATE | (nuevo.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return EstaEnElLienzo();
}

void ControlWindows::PonLetra() {
    const Tamano espacio{control_.area.ancho - kAnchoDeLaMarca, control_.area.alto};
    Letra letra = control_.tipo == TipoDeControl::Casilla
                      ? Ajusta(control_.texto, control_.fuente, espacio).letra
                      : CreaLetra(control_.fuente);
    SendMessageW(ventana_, WM_SETFONT, reinterpret_cast<WPARAM>(letra.get()), TRUE);
    letra_ = std::move(letra);
}

void ControlWindows::PonAyuda() {
    std::wstring texto = Ancho(control_.ayuda);
    TOOLINFOW ayuda{.cbSize = TTTOOLINFOW_V2_SIZE,
                    .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                    .hwnd = padre_,
                    .uId = reinterpret_cast<UINT_PTR>(HWND(ventana_)),
                    .lpszText = texto.data()};
    SendMessageW(ayudas_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ayuda));
    if (!texto.empty()) SendMessageW(ayudas_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ayuda));
}

// The program's own changes are already in `control_`, so only the user's make a difference.
void ControlWindows::AlNotificar() {
    if (EsCampo(control_)) {
        const std::string texto = TextoDeVentana(ventana_);
        if (std::exchange(control_.texto, texto) != texto) Dispara(control_.alCambiar);
    } else if (control_.tipo == TipoDeControl::Casilla) {
        const bool marcada = SendMessageW(ventana_, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (std::exchange(control_.marcada, marcada) != marcada) Dispara(control_.alCambiar);
    }
}

// Windows' controls cannot be see-through: they take the colour that lies under their middle.
HBRUSH ControlWindows::Colorea(HDC dc) {
    const auto [x, y, ancho, alto] = control_.area;
    const Color fondo = control_.colorDeFondo ? *control_.colorDeFondo
                                              : lienzo_().ColorEn({x + ancho / 2, y + alto / 2});
    SetTextColor(dc, control_.colorDeTexto);
    SetBkColor(dc, fondo);
    SetDCBrushColor(dc, fondo);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

LRESULT ControlWindows::Atiende(const MensajeDeVentana& mensaje) {
    if (mensaje.codigo == WM_DESTROY) RemovePropW(padre_, Ancho(control_.nombre).c_str());
    if (mensaje.codigo == BM_CLICK && control_.tipo != TipoDeControl::Casilla) {
        if (IsWindowVisible(ventana_) && IsWindowEnabled(padre_)) Dispara(control_.alHacerClic);
        return 0;
    }
    if (EstaEnElLienzo()) return AtiendeEnElLienzo(mensaje);
    if (mensaje.codigo == WM_CHAR) return AtiendeTecla(mensaje);
    if (mensaje.codigo == WM_LBUTTONUP && control_.tipo == TipoDeControl::Lectura) {
        mensaje.Predeterminado();
        Dispara(control_.alHacerClic);
        return 0;
    }
    return mensaje.Predeterminado();
}

// The second press of a double click is no WM_LBUTTONDOWN, so a button acts once for the two.
LRESULT ControlWindows::AtiendeEnElLienzo(const MensajeDeVentana& mensaje) {
    switch (mensaje.codigo) {
        case WM_PAINT: lienzo_().Pinta(ventana_, {control_.area.x, control_.area.y}); return 0;
        case WM_NCPAINT: return 0;  // There is no frame, and painting it would take a shared DC.
        case WM_NCHITTEST:
            return control_.alHacerClic || !control_.ayuda.empty() ? HTCLIENT : HTTRANSPARENT;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, control_.alHacerClic ? IDC_HAND : IDC_ARROW));
            return TRUE;
        case WM_LBUTTONDOWN:
            SetCapture(ventana_);
            pulsado_ = true;
            return 0;
        case WM_CAPTURECHANGED: pulsado_ = false; return 0;
        case WM_LBUTTONUP: {
            const RECT propio{0, 0, control_.area.ancho, control_.area.alto};
            const bool esClic = pulsado_ && PtInRect(&propio, mensaje.Punto());
            ReleaseCapture();
            if (esClic) Dispara(control_.alHacerClic);
            return 0;
        }
        default: return mensaje.Predeterminado();
    }
}

LRESULT ControlWindows::AtiendeTecla(const MensajeDeVentana& mensaje) {
    if (mensaje.w == VK_RETURN) {
        Dispara(control_.alPulsarEntrar);
    } else if (mensaje.w == VK_TAB) {
        // Windows counts controls from front to back, the reverse of the design's order.
        const HWND otro = GetNextDlgTabItem(padre_, ventana_, GetKeyState(VK_SHIFT) >= 0);
        if (otro) SetFocus(otro);
    } else {
        return mensaje.Predeterminado();
    }
    return 0;
}

}  // namespace velmora
