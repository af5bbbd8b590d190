#include <csignal>
#include <exception>
#include <utility>

#include "platform/texto.h"
#include "platform/windows/comun.h"
#include "platform/windows/servicios.h"

#include <shlobj.h>

namespace velmora {
namespace {

constexpr UINT kSalidaPorFallo = 3;  // As abort() leaves.

// Windows and the C++ runtime call their last-chance handlers with no context of ours.
Accion& RescatePendiente() {
    static Accion rescate;
    return rescate;
}

// The rescue is taken out first, so that a crash inside it just ends the process.
[[noreturn]] void RescataYMuere() {
    if (const Accion rescate = std::exchange(RescatePendiente(), nullptr)) rescate();
    TerminateProcess(GetCurrentProcess(), kSalidaPorFallo);
    __builtin_unreachable();
}

LONG WINAPI AlFallarElProceso(EXCEPTION_POINTERS*) { RescataYMuere(); }

DWORD WINAPI RescataEnOtroHilo(void*) { RescataYMuere(); }

// A thread with no stack left can neither look for a handler nor do the rescue itself.
LONG WINAPI AlAgotarseLaPila(EXCEPTION_POINTERS* fallo) {
    if (fallo->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
        const Manija hilo(CreateThread(nullptr, 0, RescataEnOtroHilo, nullptr, 0, nullptr));
        WaitForSingleObject(hilo.get(), INFINITE);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

template <class Consulta>
std::string PideCarpeta(Consulta consulta) {
    wchar_t carpeta[MAX_PATH] = L"";
    Exige(consulta(carpeta, MAX_PATH));
    return Estrecho(carpeta);
}

template <class Formateador>
std::string EnFormaRegional(const Fecha& fecha, Formateador formatea, DWORD opciones) {
    const auto corto = [](int numero) { return static_cast<WORD>(numero); };
    const SYSTEMTIME momento{.wYear = corto(fecha.anio),
                             .wMonth = corto(fecha.mes),
                             .wDay = corto(fecha.dia),
                             .wHour = corto(fecha.hora),
                             .wMinute = corto(fecha.minuto),
                             .wSecond = corto(fecha.segundo)};
    wchar_t texto[128];
    Exige(formatea(LOCALE_USER_DEFAULT, opciones, &momento, nullptr, texto, std::size(texto)));
    return Estrecho(texto);
}

// Each running program holds the mutex of its product from its start until it ends, however it
// ends. A renamed copy is still the same program.
std::wstring NombreDeMutex(const std::string& programa) {
    return Ancho("Velmora." + Minusculas(programa));
}

// The product name of the version resource, where the program carries one.
std::optional<std::string> ProductoDelPrograma() {
    const auto recurso = RecursoDelPrograma("#16", "1");  // RT_VERSION
    if (!recurso) return std::nullopt;
    std::string bloque(*recurso);  // VerQueryValueW may write into it.
    void* dato = nullptr;
    UINT largo = 0;
    if (!VerQueryValueW(bloque.data(), L"\\VarFileInfo\\Translation", &dato, &largo) ||
        largo < 2 * sizeof(WORD)) {
        return std::nullopt;
    }
    const WORD* idioma = static_cast<const WORD*>(dato);
    const std::wstring clave = Ancho("\\StringFileInfo\\" + Hexadecimal(idioma[0], 4) +
                                     Hexadecimal(idioma[1], 4) + "\\ProductName");
    if (!VerQueryValueW(bloque.data(), clave.c_str(), &dato, &largo) || largo == 0) {
        return std::nullopt;
    }
    return Estrecho(static_cast<const wchar_t*>(dato));
}

class SistemaWindows : public Sistema {
public:
    // The first instance owns its mutex; a second one holds it without owning it.
    SistemaWindows() : producto_(ProductoDelPrograma().value_or(NombreDelPrograma())) {
        instancia_.reset(CreateMutexW(nullptr, TRUE, NombreDeMutex(producto_).c_str()));
    }
    ~SistemaWindows() override { RescatePendiente() = nullptr; }

    std::string CarpetaDelPrograma() override { return CarpetaDe(RutaDelModulo()); }
    std::string CarpetaDelSistema() override { return PideCarpeta(GetSystemDirectoryW); }

    std::string CarpetaDeDatosDeAplicacion() override {
        return PideCarpeta([](wchar_t* carpeta, UINT) {
            return SHGetSpecialFolderPathW(nullptr, carpeta, CSIDL_APPDATA, TRUE);
        });
    }

    std::string NombreDelPrograma() override {
        const std::string archivo = NombreDe(RutaDelModulo());
        return archivo.substr(0, archivo.rfind('.'));
    }

    std::string NombreDelProducto() override { return producto_; }

    std::optional<VersionDeWindows> Version() override {
        OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
        if (!GetVersionExW(&version)) return std::nullopt;
        return VersionDeWindows{static_cast<int>(version.dwPlatformId),
                                static_cast<int>(version.dwMajorVersion),
                                static_cast<int>(version.dwMinorVersion)};
    }

    // A mutex that this process may not open is one that a program run as administrator made.
    bool HayOtraInstancia(const std::string& programa) override {
        if (IgualesSinCaja(programa, producto_)) {
            return !instancia_ || WaitForSingleObject(instancia_.get(), 0) == WAIT_TIMEOUT;
        }
        const Manija otro(OpenMutexW(SYNCHRONIZE, FALSE, NombreDeMutex(programa).c_str()));
        return otro || GetLastError() == ERROR_ACCESS_DENIED;
    }

    std::optional<std::string> Recurso(const std::string& tipo,
                                       const std::string& nombre) override {
        return std::optional<std::string>(RecursoDelPrograma(tipo, nombre));
    }

    std::string FechaCorta(const Fecha& fecha) override {
        return EnFormaRegional(fecha, GetDateFormatW, DATE_SHORTDATE);
    }

    std::string FechaYHora(const Fecha& fecha) override {
        return FechaCorta(fecha) + " " + EnFormaRegional(fecha, GetTimeFormatW, 0);
    }

    void AlFallar(Accion rescate) override {
        if (std::exchange(RescatePendiente(), std::move(rescate))) return;
        AddVectoredExceptionHandler(TRUE, AlAgotarseLaPila);
        SetUnhandledExceptionFilter(AlFallarElProceso);
        std::set_terminate(RescataYMuere);
        std::signal(SIGABRT, [](int) { RescataYMuere(); });
    }

    [[noreturn]] void Termina() override { ExitProcess(0); }

private:
    const std::string producto_;
    Manija instancia_;
};

}  // namespace

std::unique_ptr<Sistema> CreaSistema() { return std::make_unique<SistemaWindows>(); }

}  // namespace velmora
