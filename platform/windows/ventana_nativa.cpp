/*
 * Creates a window of a given class and redirects its messages to a receiver. The object's address
 * is kept in the window's user data, where Procedimiento looks it up for each message; without it
 * the message gets the class's own treatment. Whichever goes first, window or object, cuts that
 * link for the other.
 */
#include "platform/windows/ventana_nativa.h"

namespace velmora {
namespace {

constexpr int kIconoDelPrograma = 1;

void AseguraClase(const std::wstring& nombre) {
    const HINSTANCE programa = GetModuleHandleW(nullptr);
    WNDCLASSW clase;
    if (GetClassInfoW(nullptr, nombre.c_str(), &clase)) return;  // One of Windows' own.
    if (GetClassInfoW(programa, nombre.c_str(), &clase)) return;
    // Under Wine a shared DC holds on to the picture of the last window it drew, a whole screen's
    // for the cover, until it is used again. A window's own DC goes with the window.
    clase = {.style = CS_DBLCLKS | CS_OWNDC,
             .lpfnWndProc = DefWindowProcW,
             .hInstance = programa,
             .hIcon = LoadIconW(programa, MAKEINTRESOURCEW(kIconoDelPrograma)),
             .hCursor = LoadCursorW(nullptr, IDC_ARROW),
             .lpszClassName = nombre.c_str()};
    Exige(RegisterClassW(&clase));
}

}  // namespace

LRESULT MensajeDeVentana::Predeterminado() const {
    // Only this window's procedure was replaced, not the class's, so an edit box still finds its
    // own behaviour here.
    const auto deLaClase = reinterpret_cast<WNDPROC>(GetClassLongPtrW(ventana, GCLP_WNDPROC));
    return CallWindowProcW(deLaClase, ventana, codigo, w, l);
}

VentanaNativa::VentanaNativa(const Molde& molde, Receptor receptor)
    : receptor_(std::move(receptor)) {
    const std::wstring clase = Ancho(molde.clase);
    AseguraClase(clase);
    const auto [x, y, ancho, alto] = molde.area;
    ventana_ = CreateWindowExW(molde.estiloExtendido, clase.c_str(), L"", molde.estilo, x, y, ancho,
                               alto, molde.padre, nullptr, GetModuleHandleW(nullptr), nullptr);
    Exige(ventana_ != nullptr);
    SetWindowLongPtrW(ventana_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Goes last, once the owner can be looked up. Messages sent during creation, such as
    // WM_CREATE, have therefore gone by without reaching the receiver.
    SetWindowLongPtrW(ventana_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedimiento));
}

VentanaNativa::~VentanaNativa() {
    if (!ventana_) return;
    // DestroyWindow sends more messages, and with the link cut they no longer reach an owner in
    // destruction.
    SetWindowLongPtrW(ventana_, GWLP_USERDATA, 0);
    DestroyWindow(ventana_);
}

LRESULT CALLBACK VentanaNativa::Procedimiento(HWND ventana, UINT codigo, WPARAM w,
                                              LPARAM l) noexcept {
    const MensajeDeVentana mensaje{ventana, codigo, w, l};
    auto* const dueno = reinterpret_cast<VentanaNativa*>(GetWindowLongPtrW(ventana, GWLP_USERDATA));
    if (!dueno) return mensaje.Predeterminado();
    // It is the window's last message; the destructor must not destroy the handle again.
    if (codigo == WM_NCDESTROY) dueno->ventana_ = nullptr;
    // A copy, because the receiver may destroy `dueno` and its own function with it.
    const Receptor receptor = dueno->receptor_;
    return receptor(mensaje);
}

std::string TextoDeVentana(HWND ventana) {
    // One more for the terminator: "abc" needs 4, and the resize to the 3 copied drops it.
    std::wstring texto(GetWindowTextLengthW(ventana) + 1, L'\0');
    texto.resize(GetWindowTextW(ventana, texto.data(), static_cast<int>(texto.size())));
    return Estrecho(texto);
}

}  // namespace velmora
