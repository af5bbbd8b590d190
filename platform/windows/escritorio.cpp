#include "platform/texto.h"
#include "platform/windows/servicios.h"
#include "platform/windows/ventana_nativa.h"

namespace velmora {
namespace {

// A window handle has 32 significant bits in every program.
HWND ManijaDe(IdVentana ventana) { return static_cast<HWND>(LongToHandle(ventana)); }

// Windows gives every program these: titled, always disabled, and above its real windows.
bool EsDelMetodoDeEntrada(HWND ventana) {
    wchar_t clase[32] = L"";
    GetClassNameW(ventana, clase, std::size(clase));
    return EsUnoDe(Estrecho(clase), {"IME", "MSCTFIME UI"});
}

BOOL CALLBACK AnotaVentana(HWND ventana, LPARAM lista) noexcept {
    if (EsDelMetodoDeEntrada(ventana)) return TRUE;
    DWORD proceso = 0;
    GetWindowThreadProcessId(ventana, &proceso);
    reinterpret_cast<std::vector<VentanaAjena>*>(lista)->push_back(
        {HandleToLong(ventana), proceso, TextoDeVentana(ventana), IsWindowEnabled(ventana) != 0});
    return TRUE;
}

class EscritorioWindows : public Escritorio {
public:
    Tamano Pantalla() override {
        return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }

    std::vector<VentanaAjena> Ventanas() override {
        std::vector<VentanaAjena> ventanas;
        EnumWindows(AnotaVentana, reinterpret_cast<LPARAM>(&ventanas));
        return ventanas;
    }

    IdVentana Busca(const std::string& clase) override {
        return HandleToLong(FindWindowW(Ancho(clase).c_str(), nullptr));
    }

    void PonVisible(IdVentana ventana, bool visible) override {
        ShowWindow(ManijaDe(ventana), visible ? SW_SHOWNORMAL : SW_HIDE);
    }

    void Coloca(IdVentana ventana, const Rectangulo& area) override {
        SetWindowPos(ManijaDe(ventana), HWND_TOP, area.x, area.y, area.ancho, area.alto, 0);
    }

    void CambiaEstiloVentana(IdVentana ventana, uint32_t bits, bool poner) override {
        const HWND manija = ManijaDe(ventana);
        const uint32_t estilo = GetWindowLongW(manija, GWL_STYLE);
        SetWindowLongW(manija, GWL_STYLE, poner ? estilo | bits : estilo & ~bits);
        if (!IsWindowVisible(manija)) return;
        SetWindowPos(manija, HWND_TOP, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    }

    void QuitaDelMenuDeSistema(IdVentana ventana, int posicion) override {
        RemoveMenu(GetSystemMenu(ManijaDe(ventana), FALSE), posicion, MF_BYPOSITION);
        DrawMenuBar(ManijaDe(ventana));
    }
};

}  // namespace

std::unique_ptr<Escritorio> CreaEscritorio() { return std::make_unique<EscritorioWindows>(); }

}  // namespace velmora
