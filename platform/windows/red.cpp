#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

#include <wininet.h>

namespace velmora {
namespace {

using ManijaDeInternet = Dueno<HINTERNET, InternetCloseHandle>;

// The cache would keep an address, password and all, on disk, and could answer a retry. A proxy
// that asks for the user's Windows login needs the connection kept. Redirects are weighed here:
// the password travels in the query.
constexpr DWORD kOpciones = INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE |
                            INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES |
                            INTERNET_FLAG_NO_UI | INTERNET_FLAG_KEEP_CONNECTION |
                            INTERNET_FLAG_NO_AUTO_REDIRECT;

// Windows' own default for receiving, for every wait. Without it a platform that stops answering
// holds the exam, and the locked workstation, for ever.
constexpr DWORD kEsperaMs = 30'000;
// A page of a few rows that keeps trickling in is no better than one that never comes. It is
// weighed between reads of the body, since WinINet reads the headers in one call.
constexpr DWORD kPlazoDePaginaMs = 60'000;
// Well above any page of a few rows, and far below what would exhaust a 32-bit program.
constexpr size_t kTamanoMaximo = 4 << 20;
constexpr int kRedireccionesAdmitidas = 5;

// WinINet keeps the texts of its errors to itself.
void ExigeDeLaRed(bool correcto) {
    if (correcto) return;
    const DWORD codigo = GetLastError();
    const std::string causa = TextoDeWindows(codigo, GetModuleHandleW(L"wininet.dll"));
    throw Error(kConexionInutilizable,
                Recorta(Formato("No se pudo establecer comunicación con el servidor ({}). {}",
                                codigo, causa)));
}

struct Direccion {
    std::wstring completa;
    INTERNET_SCHEME esquema;
    std::wstring servidor;
    INTERNET_PORT puerto;
    std::wstring ruta;  // With its query.

    // The same scheme, host and port.
    bool MismoOrigen(const Direccion& otra) const {
        return esquema == otra.esquema && puerto == otra.puerto &&
               IgualesSinCaja(Estrecho(servidor), Estrecho(otra.servidor));
    }
};

std::optional<Direccion> Descompone(const std::wstring& url) {
    URL_COMPONENTSW partes{.dwStructSize = sizeof partes,
                           .dwHostNameLength = 1,
                           .dwUrlPathLength = 1,
                           .dwExtraInfoLength = 1};
    if (!InternetCrackUrlW(url.c_str(), 0, 0, &partes)) return std::nullopt;
    std::wstring servidor(partes.lpszHostName, partes.dwHostNameLength);
    std::wstring ruta(partes.lpszUrlPath, partes.dwUrlPathLength);
    ruta.append(partes.lpszExtraInfo, partes.dwExtraInfoLength);
    return Direccion{url, partes.nScheme, std::move(servidor), partes.nPort, std::move(ruta)};
}

// A request sent, and the connection it rests on.
struct Peticion {
    ManijaDeInternet conexion;
    ManijaDeInternet pagina;
};

void PonEsperas(HINTERNET manija) {
    for (const DWORD opcion : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                               INTERNET_OPTION_RECEIVE_TIMEOUT}) {
        DWORD espera = kEsperaMs;
        ExigeDeLaRed(InternetSetOptionW(manija, opcion, &espera, sizeof espera));
    }
}

// InternetOpenUrlW would leave no handle on which to set the waits before it sends.
Peticion Envia(HINTERNET sesion, const Direccion& direccion) {
    Peticion peticion;
    peticion.conexion.reset(InternetConnectW(sesion, direccion.servidor.c_str(), direccion.puerto,
                                             nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    ExigeDeLaRed(peticion.conexion != nullptr);
    PonEsperas(peticion.conexion.get());
    const DWORD opciones =
        kOpciones | (direccion.esquema == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
    peticion.pagina.reset(HttpOpenRequestW(peticion.conexion.get(), L"GET", direccion.ruta.c_str(),
                                           nullptr, nullptr, nullptr, opciones, 0));
    ExigeDeLaRed(peticion.pagina != nullptr);
    ExigeDeLaRed(HttpSendRequestW(peticion.pagina.get(), nullptr, 0, nullptr, 0));
    return peticion;
}

int EstadoDe(HINTERNET pagina) {
    DWORD estado = 0;
    DWORD largo = sizeof estado;
    ExigeDeLaRed(HttpQueryInfoW(pagina, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &estado,
                                &largo, nullptr));
    return static_cast<int>(estado);
}

// Where a redirect points, resolved against the address that answered it.
std::optional<Direccion> DestinoDe(HINTERNET pagina, const Direccion& origen) {
    wchar_t ubicacion[2048];
    DWORD largo = sizeof ubicacion;
    if (!HttpQueryInfoW(pagina, HTTP_QUERY_LOCATION, ubicacion, &largo, nullptr)) {
        return std::nullopt;
    }
    wchar_t destino[2048];
    largo = std::size(destino);
    if (!InternetCombineUrlW(origen.completa.c_str(), ubicacion, destino, &largo, ICU_NO_ENCODE)) {
        return std::nullopt;
    }
    return Descompone(destino);
}

std::string CuerpoDe(HINTERNET pagina, DWORD inicio) {
    std::string cuerpo;
    char bloque[4096];
    DWORD disponibles = 0;
    do {
        if (GetTickCount() - inicio > kPlazoDePaginaMs) {
            throw Error(kConexionInutilizable,
                        Formato("No se pudo establecer comunicación con el servidor: la página "
                                "no llegó completa en {} segundos.",
                                kPlazoDePaginaMs / 1000));
        }
        // Waits for some data, where a read would wait to fill the block.
        ExigeDeLaRed(InternetQueryDataAvailable(pagina, &disponibles, 0, 0));
        DWORD leidos = 0;
        const DWORD pedidos = std::min<DWORD>(disponibles, sizeof bloque);
        ExigeDeLaRed(InternetReadFile(pagina, bloque, pedidos, &leidos));
        if (cuerpo.size() + leidos > kTamanoMaximo) {
            throw Error(kErrorDelProveedor,
                        Formato("El servidor envió una página de más de {} MB, que no puede ser "
                                "una respuesta de la plataforma.",
                                kTamanoMaximo >> 20));
        }
        cuerpo.append(bloque, leidos);
    } while (disponibles > 0);
    return cuerpo;
}

class RedWindows : public Red {
public:
    bool HayConexion() override {
        DWORD tipo = 0;
        return InternetGetConnectedState(&tipo, 0);
    }

    // A redirect is followed only within the platform's own scheme, host and port; any other
    // comes back as its status.
    RespuestaHttp Pide(const std::string& url) override {
        const DWORD inicio = GetTickCount();
        const ManijaDeInternet sesion(
            InternetOpenW(L"Velmora", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
        ExigeDeLaRed(sesion != nullptr);
        std::optional<Direccion> direccion = Descompone(Ancho(url));
        ExigeDeLaRed(direccion.has_value());
        const Direccion origen = *direccion;
        for (int redirecciones = 0;; ++redirecciones) {
            const Peticion peticion = Envia(sesion.get(), *direccion);
            const int estado = EstadoDe(peticion.pagina.get());
            if (estado / 100 == 3 && redirecciones < kRedireccionesAdmitidas) {
                direccion = DestinoDe(peticion.pagina.get(), *direccion);
                if (direccion && direccion->MismoOrigen(origen)) continue;
            }
            return {estado, CuerpoDe(peticion.pagina.get(), inicio)};
        }
    }
};

}  // namespace

std::unique_ptr<Red> CreaRed() { return std::make_unique<RedWindows>(); }

}  // namespace velmora
