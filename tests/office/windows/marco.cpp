/*
 * Runs the window where a document is shown and statements are typed. Messages reach
 * `Procedimiento`, which finds the `Marco` stored in the window and lets `Atiende` handle them or
 * leave them to Windows. `Ejecuta` runs the typed text against `app_` and then calls `Refresca`,
 * which reads visibility, name and contents back from `app_`, so the window keeps only a copy of
 * that state. Other events ask for a refresh through a short timer, and a second, steady timer
 * keeps topmost windows in front.
 */
#include "tests/office/windows/marco.h"

#include <commctrl.h>

#include <ranges>
#include <utility>

#include "platform/formato.h"
#include "platform/texto.h"
#include "platform/windows/ventana_nativa.h"
#include "tests/office/sentencias.h"

namespace velmora::office {
namespace {

// These come back in the `w` of WM_TIMER. Setting a timer again with the same number replaces it.
enum Cronometro { kRefresco = 1, kRonda, kSalida };

constexpr UINT kDespedidaMs = 2000;
constexpr UINT kRondaMs = 150;
constexpr UINT kCalmaMs = 60;
constexpr int kMargen = 10;
constexpr int kAltoDeCabecera = 44;
constexpr int kAltoDeSentencias = 64;
constexpr int kAltoDeEstado = 36;
constexpr int kAnchoDeBoton = 96;

HFONT CreaLetra(const wchar_t* nombre, int pixeles) {
    // A negative height asks for the size of the characters, without the font's internal leading.
    return CreateFontW(-pixeles, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                       ANTIALIASED_QUALITY, 0, nombre);
}

// Lists the visible topmost windows from front to back, the order in which `GetWindow` walks them.
std::vector<HWND> VentanasDeEncima() {
    std::vector<HWND> encima;
    for (HWND ventana = GetTopWindow(nullptr); ventana; ventana = GetWindow(ventana, GW_HWNDNEXT)) {
        const bool siempreEncima = GetWindowLongW(ventana, GWL_EXSTYLE) & WS_EX_TOPMOST;
        if (siempreEncima && IsWindowVisible(ventana)) encima.push_back(ventana);
    }
    return encima;
}

// Enter runs the statements; with Shift it starts a new line.
LRESULT CALLBACK ProcedimientoDeCaja(HWND caja, UINT mensaje, WPARAM w, LPARAM l, UINT_PTR,
                                     DWORD_PTR) {
    // `GetKeyState` is negative while the key is down, so this means Enter without Shift.
    // Returning here keeps the line break out of the box.
    if (mensaje == WM_CHAR && w == VK_RETURN && GetKeyState(VK_SHIFT) >= 0) {
        // BN_CLICKED is 0, so it can stand for the whole parameter and reads the same as a click
        // on the button.
        return SendMessageW(GetParent(caja), WM_COMMAND, BN_CLICKED, 0);
    }
    return DefSubclassProc(caja, mensaje, w, l);
}

}  // namespace

Marco::Marco(Aspecto aspecto)
    : aspecto_(std::move(aspecto)),
      letra_(CreaLetra(L"Carlito", 14)),
      letraDeTitulo_(CreaLetra(L"Carlito", 22)),
      letraDeCodigo_(CreaLetra(L"Liberation Mono", 14)) {
    InitCommonControls();
    const std::wstring clase = Ancho(aspecto_.claseDeVentana);
    const WNDCLASSW registro{.style = CS_HREDRAW | CS_VREDRAW,
                             .lpfnWndProc = Procedimiento,
                             .hInstance = GetModuleHandleW(nullptr),
                             .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                             .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                             .lpszClassName = clase.c_str()};
    RegisterClassW(&registro);
    ventana_.reset(CreateWindowW(clase.c_str(), Ancho(aspecto_.titulo).c_str(),
                                 WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 960, 600, nullptr,
                                 nullptr, registro.hInstance, nullptr));
    if (!ventana_) throw ErrorDeWindows();

    lista_ = CreaControl(L"Vista", WC_LISTBOXW, L"", Hoja::kEstilo, letra_.get());
    sentencias_ = CreaControl(L"TxtSentencias", WC_EDITW, L"",
                              WS_BORDER | WS_VSCROLL | ES_MULTILINE, letraDeCodigo_.get());
    boton_ = CreaControl(L"CmdEjecutar", WC_BUTTONW, L"Ejecutar", 0, letra_.get());
    const std::string pista = "Escriba lo que haría en Office y pulse Entrar. Por ejemplo:  ";
    estado_ = CreaControl(L"LblEstado", WC_STATICW, Ancho(pista + aspecto_.ejemplo).c_str(),
                          SS_NOPREFIX, letra_.get());
    SetWindowSubclass(sentencias_, ProcedimientoDeCaja, 0, 0);
    // Set only once the controls exist: until then `Procedimiento` finds a null pointer and leaves
    // messages to Windows, so `Atiende` does not run with handles still unset.
    SetWindowLongPtrW(ventana_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The controls were created with no size, and the WM_SIZE messages sent before this point did
    // not reach `Atiende`.
    Distribuye();
    SetTimer(ventana_.get(), kRonda, kRondaMs, nullptr);
}

// As in the programs' windows, a control can be found from outside by its name.
HWND Marco::CreaControl(const wchar_t* nombre, const wchar_t* clase, const wchar_t* texto,
                        DWORD estilo, HFONT letra) {
    const HWND control = CreateWindowW(clase, texto, WS_CHILD | WS_VISIBLE | estilo, 0, 0, 0, 0,
                                       ventana_.get(), nullptr, nullptr, nullptr);
    SetPropW(ventana_.get(), nombre, control);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(letra), FALSE);
    return control;
}

// Each call restarts the wait, so a burst of messages ends in a single refresh, 60 ms after the
// last.
void Marco::RefrescaLuego() { SetTimer(ventana_.get(), kRefresco, kCalmaMs, nullptr); }

// Leaves the message loop running for two more seconds, so that calls still on their way can be
// served.
void Marco::Despide() {
    app_.Pon("Visible", false);
    SetTimer(ventana_.get(), kSalida, kDespedidaMs, nullptr);
}

LRESULT CALLBACK Marco::Procedimiento(HWND ventana, UINT mensaje, WPARAM w, LPARAM l) {
    auto* marco = reinterpret_cast<Marco*>(GetWindowLongPtrW(ventana, GWLP_USERDATA));
    return marco && marco->Atiende(mensaje, w, l) ? 0 : DefWindowProcW(ventana, mensaje, w, l);
}

// True means handled, with 0 as the result; false passes the message on to `DefWindowProcW`.
bool Marco::Atiende(UINT mensaje, WPARAM w, LPARAM l) {
    switch (mensaje) {
        case WM_SIZE: Distribuye(); return true;
        case WM_PAINT: Pinta(); return true;
        case WM_TIMER:
            if (w == kRefresco) Refresca();
            if (w == kRonda) ReponeLasDeEncima();
            if (w == kSalida) PostQuitMessage(0);
            return true;
        case WM_SETFOCUS: SetFocus(sentencias_); return true;
        // Ends the message loop but does not destroy the window, as the default handling would.
        case WM_CLOSE: PostQuitMessage(0); return true;
        case WM_COMMAND:
            // Notices from the edit box arrive here too, with other codes; they only cause a
            // refresh.
            if (HIWORD(w) == BN_CLICKED) Ejecuta();
            RefrescaLuego();
            return true;
        // Returns false because the default handling gives the window the focus, which WM_SETFOCUS
        // then hands to the statement box.
        case WM_ACTIVATE: RefrescaLuego(); return false;
        case WM_DRAWITEM: hoja_.Dibuja(*reinterpret_cast<DRAWITEMSTRUCT*>(l)); return true;
        default: return false;
    }
}

// Stacks the controls from the bottom up, and the list takes what remains. In a client area of 900
// by 500, the status line starts at 464, the statements at 395, and the list runs from 54 for 331
// pixels.
void Marco::Distribuye() {
    RECT area;
    GetClientRect(ventana_.get(), &area);
    const int ancho = area.right - 2 * kMargen;
    const int yEstado = area.bottom - kAltoDeEstado;
    const int ySentencias = yEstado - kAltoDeSentencias - kMargen / 2;
    const int yLista = kAltoDeCabecera + kMargen;
    MoveWindow(lista_, kMargen, yLista, ancho, ySentencias - yLista - kMargen, TRUE);
    MoveWindow(sentencias_, kMargen, ySentencias, ancho - kAnchoDeBoton - kMargen,
               kAltoDeSentencias, TRUE);
    MoveWindow(boton_, kMargen + ancho - kAnchoDeBoton, ySentencias, kAnchoDeBoton,
               kAltoDeSentencias, TRUE);
    MoveWindow(estado_, kMargen, yEstado, ancho, kAltoDeEstado, TRUE);
}

void Marco::Pinta() {
    PAINTSTRUCT pintura;
    // `BeginPaint` also marks the area as painted; without it Windows would keep sending WM_PAINT.
    const HDC lienzo = BeginPaint(ventana_.get(), &pintura);
    RECT cabecera;
    GetClientRect(ventana_.get(), &cabecera);
    cabecera.bottom = kAltoDeCabecera;
    FillRect(lienzo, &cabecera,
             Dueno<HBRUSH, DeleteObject>(CreateSolidBrush(aspecto_.color)).get());

    cabecera.left += kMargen;
    SelectObject(lienzo, letraDeTitulo_.get());
    SetBkMode(lienzo, TRANSPARENT);
    SetTextColor(lienzo, RGB(255, 255, 255));
    DrawTextW(lienzo, Ancho(documento_).c_str(), -1, &cabecera,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    EndPaint(ventana_.get(), &pintura);
}

void Marco::Refresca() {
    // Windows timers repeat, so this makes the refresh happen once. It also drops a pending one
    // when `Ejecuta` calls directly.
    KillTimer(ventana_.get(), kRefresco);
    bool visible = false;
    // If the read fails, `visible` stays false and the window is hidden.
    Intenta([&] { visible = app_("Visible"); });
    // Acts only on a change, since showing a window can alter which ones are in front.
    if (visible != static_cast<bool>(IsWindowVisible(ventana_.get()))) {
        ShowWindow(ventana_.get(), visible ? SW_SHOW : SW_HIDE);
    }
    if (!visible) return;

    std::string vista;
    // Set beforehand, so it remains when reading the active document's name fails.
    documento_ = "Ningún documento abierto";
    Intenta([&] {
        documento_ = app_(aspecto_.documentoActivo)("Name").Texto();
        vista = app_("Candidato")("Vista").Texto();
    });
    hoja_.Muestra(lista_, letra_.get(), vista);
    // Forgetting the list makes the next round differ from it if there is any topmost window, and
    // so puts them back in front.
    encima_.clear();
    InvalidateRect(ventana_.get(), nullptr, FALSE);
}

// On Wine's virtual desktop a window that is shown or gets the focus covers even the topmost ones,
// such as the exam's clock.
void Marco::ReponeLasDeEncima() {
    // `exchange` returns the old list while `encima_` already holds the new one; if they match,
    // there is nothing to restore.
    if (std::exchange(encima_, VentanasDeEncima()) == encima_) return;
    // The last one placed ends up in front, so going backwards keeps their order: for A over B, B
    // is raised first and then A. Going forwards would swap them, and the next round would see a
    // change again.
    for (const HWND ventana : encima_ | std::views::reverse) {
        // The zeros are ignored because of the flags, and without activation the user's typing is
        // not interrupted.
        SetWindowPos(ventana, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Marco::Ejecuta() {
    std::string respuesta;
    try {
        const Valor valor = EjecutaSentencias(app_, Quita(TextoDeVentana(sentencias_), "\r"));
        respuesta = "Hecho.";
        Intenta([&] { respuesta += " " + valor.Texto(); });  // Not every value has a text.
        // Reached only if all the lines ran; after an error the text stays in the box to be
        // corrected.
        SetWindowTextW(sentencias_, L"");
    } catch (const Error& error) {
        respuesta = Formato("Error {}: {}", error.Numero(), error.what());
    } catch (const std::exception& fallo) {
        respuesta = Formato("Error: {}", fallo.what());
    }
    SetWindowTextW(estado_, Ancho(respuesta).c_str());
    SetFocus(sentencias_);
    // Done after errors as well, since the lines before the failing one may have changed the
    // document.
    Refresca();
}

}  // namespace velmora::office
