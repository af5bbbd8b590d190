#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/formato.h"
#include "platform/texto.h"
#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

#include <wininet.h>

namespace velmora {
namespace {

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
// A page of a few rows that keeps trickling in is no better than one that never comes.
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

Error PlazoVencido() {
    return Error(kConexionInutilizable,
                 Formato("No se pudo establecer comunicación con el servidor: la página no llegó "
                         "completa en {} segundos.",
                         kPlazoDePaginaMs / 1000));
}

// A page is fetched on a thread of its own, which owns its handles, while the program's thread
// waits for it until the page's deadline at most, as it would on a blocking call. WinINet reads the
// status line and the headers in one blocking call, which no check between calls can bound; closing
// the request from another thread is what ends that call. WinINet also reads the rest of a page
// that is closed before its end, to keep the connection: the program's thread does not wait for
// that.
struct Encargo {
    explicit Encargo(std::wstring unaUrl) : url(std::move(unaUrl)) {}

    const std::wstring url;
    const Manija listo{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::optional<RespuestaHttp> respuesta;
    std::exception_ptr fallo;
    void* volatile pagina = nullptr;  // The request under way: whichever thread takes it closes it.
    volatile LONG abandonado = 0;
    volatile LONG duenos = 2;  // Both threads.

    bool Abandonado() const { return abandonado != 0; }

    void CierraPagina() {
        if (void* cerrada = InterlockedExchangePointer(&pagina, nullptr)) {
            InternetCloseHandle(cerrada);
        }
    }
};

void Suelta(Encargo* encargo) {
    if (InterlockedDecrement(&encargo->duenos) == 0) delete encargo;
}

// The errand's handles but the request under way, closed last first: a request before its
// connection, and the connections before the session.
class Manijas {
public:
    explicit Manijas(Encargo& encargo) : encargo_(encargo) {}
    ~Manijas() {
        encargo_.CierraPagina();
        for (auto manija = manijas_.rbegin(); manija != manijas_.rend(); ++manija) {
            InternetCloseHandle(*manija);
        }
    }
    Manijas(const Manijas&) = delete;
    Manijas& operator=(const Manijas&) = delete;

    HINTERNET Guarda(HINTERNET manija) {
        ExigeDeLaRed(manija != nullptr);
        manijas_.push_back(manija);
        return manija;
    }

    // The request that the deadline may close; the one before is merely kept.
    HINTERNET Vigila(HINTERNET pagina) {
        ExigeDeLaRed(pagina != nullptr);
        if (void* anterior = InterlockedExchangePointer(&encargo_.pagina, pagina)) {
            manijas_.push_back(anterior);
        }
        if (encargo_.Abandonado()) throw PlazoVencido();
        return pagina;
    }

private:
    Encargo& encargo_;
    std::vector<HINTERNET> manijas_;
};

void PonEsperas(HINTERNET manija) {
    for (const DWORD opcion : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                               INTERNET_OPTION_RECEIVE_TIMEOUT}) {
        DWORD espera = kEsperaMs;
        ExigeDeLaRed(InternetSetOptionW(manija, opcion, &espera, sizeof espera));
    }
}

// InternetOpenUrlW would leave no handle on which to set the waits before it sends.
HINTERNET Envia(Manijas& manijas, HINTERNET sesion, const Direccion& direccion) {
    const HINTERNET conexion =
        manijas.Guarda(InternetConnectW(sesion, direccion.servidor.c_str(), direccion.puerto,
                                        nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    PonEsperas(conexion);
    const DWORD opciones =
        kOpciones | (direccion.esquema == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
    const HINTERNET pagina = manijas.Vigila(HttpOpenRequestW(
        conexion, L"GET", direccion.ruta.c_str(), nullptr, nullptr, nullptr, opciones, 0));
    ExigeDeLaRed(HttpSendRequestW(pagina, nullptr, 0, nullptr, 0));
    return pagina;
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

std::string CuerpoDe(HINTERNET pagina, const Encargo& encargo) {
    std::string cuerpo;
    char bloque[4096];
    DWORD disponibles = 0;
    do {
        if (encargo.Abandonado()) throw PlazoVencido();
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

// A redirect is followed only within the platform's own scheme, host and port; any other comes
// back as its status.
RespuestaHttp Obten(Encargo& encargo, Manijas& manijas) {
    std::optional<Direccion> direccion = Descompone(encargo.url);
    ExigeDeLaRed(direccion.has_value());
    const Direccion origen = *direccion;
    const HINTERNET sesion = manijas.Guarda(
        InternetOpenW(L"Velmora", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    for (int redirecciones = 0;; ++redirecciones) {
        const HINTERNET pagina = Envia(manijas, sesion, *direccion);
        const int estado = EstadoDe(pagina);
        if (estado / 100 == 3 && redirecciones < kRedireccionesAdmitidas) {
            direccion = DestinoDe(pagina, *direccion);
            if (direccion && direccion->MismoOrigen(origen)) continue;
        }
        return {estado, CuerpoDe(pagina, encargo)};
    }
}

DWORD WINAPI Atiende(void* datos) {
    Encargo* const encargo = static_cast<Encargo*>(datos);
    {
        Manijas manijas(*encargo);
        try {
            encargo->respuesta = Obten(*encargo, manijas);
        } catch (...) {
            encargo->fallo = std::current_exception();
        }
        SetEvent(encargo->listo.get());
    }
    Suelta(encargo);
    return 0;
}

class RedWindows : public Red {
public:
    bool HayConexion() override {
        DWORD tipo = 0;
        return InternetGetConnectedState(&tipo, 0);
    }

    RespuestaHttp Pide(const std::string& url) override {
        auto* const encargo = new Encargo(Ancho(url));
        const Manija hilo(encargo->listo ? CreateThread(nullptr, 0, Atiende, encargo, 0, nullptr)
                                         : nullptr);
        if (!hilo) {
            delete encargo;
            throw ErrorDeWindows();
        }
        if (WaitForSingleObject(encargo->listo.get(), kPlazoDePaginaMs) != WAIT_OBJECT_0) {
            InterlockedExchange(&encargo->abandonado, 1);
            encargo->CierraPagina();
            Suelta(encargo);
            throw PlazoVencido();
        }
        std::optional<RespuestaHttp> respuesta = std::move(encargo->respuesta);
        const std::exception_ptr fallo = std::exchange(encargo->fallo, nullptr);
        Suelta(encargo);
        if (fallo) std::rethrow_exception(fallo);
        return std::move(*respuesta);
    }
};

}  // namespace

std::unique_ptr<Red> CreaRed() { return std::make_unique<RedWindows>(); }

}  // namespace velmora
