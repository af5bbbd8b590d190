#include "platform/formato.h"
#include "platform/texto.h"
#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

#include <wininet.h>

namespace velmora {
namespace {

using ManijaDeInternet = Dueno<HINTERNET, InternetCloseHandle>;

// The cache would keep an address, password and all, on disk, and could answer a retry. A proxy
// that asks for the user's Windows login needs the connection kept.
constexpr DWORD kOpciones = INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE |
                            INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES |
                            INTERNET_FLAG_NO_UI | INTERNET_FLAG_KEEP_CONNECTION;

// WinINet keeps the texts of its errors to itself.
void ExigeDeLaRed(bool correcto) {
    if (correcto) return;
    const DWORD codigo = GetLastError();
    const std::string causa = TextoDeWindows(codigo, GetModuleHandleW(L"wininet.dll"));
    throw Error(kConexionInutilizable,
                Recorta(Formato("No se pudo establecer comunicación con el servidor ({}). {}",
                                codigo, causa)));
}

int EstadoDe(HINTERNET pagina) {
    DWORD estado = 0;
    DWORD largo = sizeof estado;
    ExigeDeLaRed(HttpQueryInfoW(pagina, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &estado,
                                &largo, nullptr));
    return static_cast<int>(estado);
}

std::string CuerpoDe(HINTERNET pagina) {
    std::string cuerpo;
    char bloque[4096];
    DWORD leidos = 0;
    do {
        ExigeDeLaRed(InternetReadFile(pagina, bloque, sizeof bloque, &leidos));
        cuerpo.append(bloque, leidos);
    } while (leidos > 0);
    return cuerpo;
}

class RedWindows : public Red {
public:
    bool HayConexion() override {
        DWORD tipo = 0;
        return InternetGetConnectedState(&tipo, 0);
    }

    RespuestaHttp Pide(const std::string& url) override {
        const ManijaDeInternet sesion(
            InternetOpenW(L"Velmora", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
        ExigeDeLaRed(sesion != nullptr);
        const std::wstring direccion = Ancho(url);
        const ManijaDeInternet pagina(
            InternetOpenUrlW(sesion.get(), direccion.c_str(), nullptr, 0, kOpciones, 0));
        ExigeDeLaRed(pagina != nullptr);
        return {EstadoDe(pagina.get()), CuerpoDe(pagina.get())};
    }
};

}  // namespace

std::unique_ptr<Red> CreaRed() { return std::make_unique<RedWindows>(); }

}  // namespace velmora
