#include "core/estacion.h"

#include "core/eventos.h"
#include "platform/formato.h"

namespace velmora {
namespace {

constexpr Tamano kPantallaMinima{1024, 768};

enum Plataforma { VER_PLATFORM_WIN32s, VER_PLATFORM_WIN32_WINDOWS, VER_PLATFORM_WIN32_NT };
constexpr int kCualquiera = -1;

struct VersionConocida {
    VersionDeWindows version;
    const char* nombre;
};

// The first row that matches gives the name.
constexpr VersionConocida kVersiones[] = {
    {{VER_PLATFORM_WIN32s, kCualquiera, kCualquiera}, "Win32s on Windows 3.1"},
    {{VER_PLATFORM_WIN32_WINDOWS, kCualquiera, 0}, "Windows 95"},
    {{VER_PLATFORM_WIN32_WINDOWS, kCualquiera, 90}, "Windows Me"},
    {{VER_PLATFORM_WIN32_WINDOWS, kCualquiera, kCualquiera}, "Windows 98"},
    {{VER_PLATFORM_WIN32_NT, 3, kCualquiera}, "Windows NT 3.5"},
    {{VER_PLATFORM_WIN32_NT, 4, kCualquiera}, "Windows NT 4.0"},
    {{VER_PLATFORM_WIN32_NT, 5, 0}, "Windows 2000"},
    {{VER_PLATFORM_WIN32_NT, 5, 1}, "Windows XP"},
    {{VER_PLATFORM_WIN32_NT, 5, 2}, "Windows Server 2003"},
    {{VER_PLATFORM_WIN32_NT, 6, 0}, "Windows Vista/Server 2008"},
    {{VER_PLATFORM_WIN32_NT, 6, 1}, "Windows 7/Server 2008 R2"},
    {{VER_PLATFORM_WIN32_NT, kCualquiera, kCualquiera}, "Windows NT"},
};

bool Coincide(int esperado, int real) { return esperado == kCualquiera || esperado == real; }

}  // namespace

std::string ValidaResolucion(Contexto& ctx) {
    std::string aviso;
    Protege(ctx, {}, [&] {
        const auto [ancho, alto] = ctx.equipo.escritorio.Pantalla();
        ctx.estacion.AnchoPantalla = ancho;
        ctx.estacion.AltoPantalla = alto;
        if (ancho >= kPantallaMinima.ancho && alto >= kPantallaMinima.alto) return;
        aviso = Formato(
            "La resolución de su pantalla es de {} por {} pixeles\r\n"
            "Esto puede ocasionar que la aplicación no se visualice de forma correcta \r\n"
            "Si requiere ayuda, acuda con el Administrador del Centro de Acreditación.",
            ancho, alto);
    });
    return aviso;
}

void GetOSDirs(Contexto& ctx) {
    Protege(ctx, {.procedimiento = "GetOSDirs"},
            [&] { ctx.estacion.DirSistema = ctx.equipo.sistema.CarpetaDelSistema(); });
}

std::string NombreSistemaOperativo(Sistema& sistema) {
    const auto real = sistema.Version();
    if (!real) return "Unable to identify your version of Windows.";
    for (const auto& [version, nombre] : kVersiones) {
        if (version.plataforma == real->plataforma && Coincide(version.mayor, real->mayor) &&
            Coincide(version.menor, real->menor)) {
            return nombre;
        }
    }
    return "";
}

void PonBarraDeTareas(Escritorio& escritorio, bool visible) {
    escritorio.PonVisible(escritorio.Busca("Shell_TrayWnd"), visible);
}

}  // namespace velmora
