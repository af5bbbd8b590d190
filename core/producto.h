// What tells the three programs apart in the code they share, and what a deployment may set.
#pragma once

#include <array>
#include <string>

#include "platform/registro.h"

namespace velmora {

constexpr char kVersion[] = VELMORA_VERSION;  // The project's, set by CMake.
constexpr char kTituloDeMensajes[] = "Velmora Evolución";
constexpr int kMinutosDeExamen = 120;
constexpr char kClaveDeAjustes[] = R"(Software\Policies\Velmora Evolución)";  // The user's.

struct AplicacionOffice {
    const char* Aplicacion;
    const char* Ejecutable;
    const char* ClaseVentana;
    const char* NombreVisible;
};

constexpr std::array<AplicacionOffice, 5> AplicacionesOffice = {{
    {"Access", "MSACCESS.EXE", "OMain", "Microsoft Office Access"},
    {"Excel", "EXCEL.EXE", "XLMAIN", "Microsoft Office Excel"},
    {"Outlook", "OUTLOOK.EXE", "rctrl_renwnd32", "Microsoft Office Outlook"},
    {"PowerPoint", "POWERPNT.EXE", "PPTFrameClass", "Microsoft Office Power Point"},
    {"Word", "WINWORD.EXE", "OpusApp", "Microsoft Office Word"},
}};

// The three programs, by their product names. They may stand in one folder and so share its work
// folders, and any two that ran at once would share the workstation's lock-down.
constexpr std::array<const char*, 3> ProgramasDeLaFamilia = {"calcprobe", "textprobe",
                                                             "slideprobe"};

struct ParametrosProducto {
    std::string NombreAplicacion;
    std::string ProgIdAplicacion;
    std::string CodigoAplicacion;
    std::string FechaCompilacion;
    int reactivoNoSorteable = 0;  // In the bank, but the draw passes it over.

    int CodigoNumerico() const;
    std::string ClaveDeOffice() const;  // "Software\Microsoft\Office\14.0\Excel"
    std::string ClaveInstalacion() const;
    std::string EjecutableOffice() const;
    std::string ClaseVentanaOffice() const;
    std::string ArchivoBaseDatos() const;
    bool LeeMacros() const;  // Its grading needs access to the candidate's VBA project.
};

struct Ajustes {
    std::string direccionDePlataforma;
    std::string dominioDePlataforma;
    std::string correoDeSoporte;
    std::string avisoDeDerechos;
    std::string direccionWeb;
    std::string claveDeEjercicio;  // What a task tells the candidate to protect a sheet with.
    std::string claveDeBaseDeDatos;
};

// The build's defaults. A registry value beside "local" overrides each but the database password.
Ajustes LeeAjustes(Registro& registro);

}  // namespace velmora
