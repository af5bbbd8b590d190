// A pair of hands and eyes on the Windows desktop, for entorno.py. It reads an order a line, its
// fields separated by tabs, and ends each answer with a NUL: "+" and a text, or "-" if what the
// order names is not on the screen.
#include <fcntl.h>
#include <io.h>

#include <iostream>

#include "platform/formato.h"
#include "platform/texto.h"
#include "platform/windows/ventana_nativa.h"

namespace velmora {
namespace {

// A message box has no named controls: "texto" is its message, and a number is one of its buttons.
HWND ControlDeMensaje(HWND caja, const std::string& nombre) {
    if (nombre != "texto") return GetDlgItem(caja, std::stoi(nombre));
    HWND texto = FindWindowExW(caja, nullptr, L"Static", nullptr);
    while (texto && (GetWindowLongW(texto, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        texto = FindWindowExW(caja, texto, L"Static", nullptr);
    }
    return texto;
}

HWND Busca(const std::string& clase, const std::string& control) {
    HWND ventana = nullptr;
    do {
        ventana = FindWindowExW(nullptr, ventana, Ancho(clase).c_str(), nullptr);
    } while (ventana && !IsWindowVisible(ventana));
    if (!ventana || control.empty()) return ventana;
    const HWND hijo = clase == "#32770"
                          ? ControlDeMensaje(ventana, control)
                          : static_cast<HWND>(GetPropW(ventana, Ancho(control).c_str()));
    return IsWindowVisible(hijo) ? hijo : nullptr;
}

std::string Lee(HWND ventana) {
    std::wstring texto(SendMessageW(ventana, WM_GETTEXTLENGTH, 0, 0) + 1, L'\0');
    texto.resize(
        SendMessageW(ventana, WM_GETTEXT, texto.size(), reinterpret_cast<LPARAM>(texto.data())));
    return Estrecho(texto);
}

std::string Mide(HWND ventana) {
    RECT area;
    GetWindowRect(ventana, &area);
    return Formato("{} {} {} {}", area.left, area.top, area.right - area.left,
                   area.bottom - area.top);
}

// Whatever may open a message box is posted, or the answer would wait for the box to close.
std::string Obedece(const std::vector<std::string>& campos) {
    const std::string& orden = campos.at(0);
    const HWND ventana = Busca(campos.at(1), campos.at(2));
    if (!ventana) return "-";
    if (orden == "lee") return "+" + Lee(ventana);
    if (orden == "mide") return "+" + Mide(ventana);
    if (orden == "teclea") {
        const std::wstring texto = Ancho(Reemplaza(campos.at(3), "\r", "\r\n"));
        SendMessageW(ventana, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texto.c_str()));
    } else if (orden == "envia") {
        SendNotifyMessageW(ventana, std::stoi(campos.at(3)), std::stoi(campos.at(4)), 0);
    } else {
        PostMessageW(ventana, std::stoi(campos.at(3)), std::stoi(campos.at(4)), 0);
    }
    return "+";
}

}  // namespace
}  // namespace velmora

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    GetDesktopWindow();  // Wine starts its desktop when it is first asked for.
    for (std::string linea; std::getline(std::cin, linea);) {
        std::cout << velmora::Obedece(velmora::Divide(linea, "\t")) << '\0' << std::flush;
    }
}
