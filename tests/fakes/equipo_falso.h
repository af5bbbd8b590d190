// The one fake workstation that all the tests share.
#pragma once

#include <map>
#include <set>

#include "platform/equipo.h"
#include "tests/fakes/archivos_falsos.h"
#include "tests/fakes/interfaz_falsa.h"
#include "tests/fakes/registro_falso.h"

namespace velmora {

// Thrown where the real process would end. No handler of the program catches it.
struct ProgramaTerminado {};

// Most answers come from the fields below, so a test can change them between two calls. The paths
// are fixed, and the accent in the program's folder makes the program handle non-ASCII text in the
// paths under it.
struct SistemaFalso : Sistema {
    std::string CarpetaDelPrograma() override { return R"(C:\Exámenes Velmora)"; }
    std::string CarpetaDelSistema() override { return R"(C:\Windows\system32)"; }
    std::string CarpetaDeDatosDeAplicacion() override { return R"(C:\Users\Ana\AppData\Roaming)"; }
    std::string NombreDelPrograma() override { return nombre; }
    std::string NombreDelProducto() override { return producto.empty() ? nombre : producto; }
    std::optional<VersionDeWindows> Version() override { return version; }
    bool HayOtraInstancia(const std::string& programa) override {
        return enOtroProceso.contains(programa);
    }
    std::optional<std::string> Recurso(const std::string& tipo, const std::string& id) override;
    // Dropping the time first leaves Valor only a date to turn into text.
    std::string FechaCorta(const Fecha& fecha) override { return Valor(fecha.SinHora()).Texto(); }
    std::string FechaYHora(const Fecha& fecha) override { return Valor(fecha).Texto(); }
    // Kept but not run: a test calls rescate itself to play a crash. A second call replaces the
    // first action.
    void AlFallar(Accion accion) override { rescate = std::move(accion); }
    // Throwing takes control back to the test while still never returning to the caller, as the
    // real call promises.
    [[noreturn]] void Termina() override { throw ProgramaTerminado(); }

    std::string nombre = "calcprobe";
    std::string producto;  // As the file's name, unless set.
    // Set it to nullopt to play a system whose version cannot be told.
    std::optional<VersionDeWindows> version = VersionDeWindows{2, 6, 1};
    std::set<std::string> enOtroProceso;  // Programs that other processes run.
    std::map<std::pair<std::string, std::string>, std::string> recursos;  // {"CUSTOM", "101"}
    Accion rescate;
};

// Lista, Termina and Ejecuta are the program's side and pass the failure hook. Arranca, Mata and
// Vive serve the tests and the fake desktop and skip it.
struct ProcesosFalsos : Procesos {
    explicit ProcesosFalsos(const Averias& averias) : averias_(averias) {}

    std::vector<Proceso> Lista() override;
    void Termina(IdProceso id) override;
    void Ejecuta(const std::string& programa, const std::string& argumentos, int esperaMs) override;

    IdProceso Arranca(const std::string& nombre);
    void Mata(IdProceso id);  // Not the program's doing.
    bool Vive(IdProceso id) const;

    // Tests may read or edit this directly; EscritorioFalso looks here, through Vive, each time it
    // needs to know whether a window still exists.
    std::vector<Proceso> vivos;
    std::vector<std::string> ejecutados;  // Each program with its arguments.

private:
    const Averias& averias_;
    // Raised before use, so the first process gets 1.
    IdProceso ultimo_ = 0;
};

// An aggregate, so that a test names only the fields it cares about: a process and a class are
// enough to open an ordinary visible, enabled window.
struct VentanaDeOtro {
    IdProceso proceso;
    std::string clase;
    std::string titulo;
    bool habilitada = true;
    bool visible = true;
    Rectangulo area;
    uint32_t estilo = 0x00CF0000;  // An ordinary frame window.
    int opcionesDeMenu = 7;
};

// A window goes with its process. It starts with the taskbar.
struct EscritorioFalso : Escritorio {
    // Needs a processes object that is already built and can be changed, since it starts
    // explorer.exe in it; afterwards it only reads it.
    explicit EscritorioFalso(ProcesosFalsos& procesos);

    Tamano Pantalla() override { return pantalla; }
    std::vector<VentanaAjena> Ventanas() override;
    IdVentana Busca(const std::string& clase) override;
    void PonVisible(IdVentana ventana, bool visible) override;
    void Coloca(IdVentana ventana, const Rectangulo& area) override;
    void CambiaEstiloVentana(IdVentana ventana, uint32_t bits, bool poner) override;
    void QuitaDelMenuDeSistema(IdVentana ventana, int posicion) override;

    // The process should be in ProcesosFalsos::vivos, or the window counts as gone from the start.
    IdVentana Abre(VentanaDeOtro ventana);
    // Throws std::out_of_range if no live window has the class: Busca then gives 0, which is no
    // window's id. BarraVisible therefore throws, too, once explorer.exe is dead.
    VentanaDeOtro& DeClase(const std::string& clase) { return ventanas_.at(Busca(clase)); }
    bool BarraVisible() { return DeClase("Shell_TrayWnd").visible; }

    Tamano pantalla{1024, 768};

private:
    VentanaDeOtro* Viva(IdVentana ventana);

    const ProcesosFalsos& procesos_;
    std::map<IdVentana, VentanaDeOtro> ventanas_;
};

// hayConexion and servidor are independent. By default the connection check succeeds while each
// request fails, until a test provides a servidor.
struct RedFalsa : Red {
    explicit RedFalsa(const Averias& averias) : averias_(averias) {}

    bool HayConexion() override { return hayConexion; }
    RespuestaHttp Pide(const std::string& url) override;

    bool hayConexion = true;
    std::function<RespuestaHttp(const std::string& url)> servidor;  // None: unreachable.
    std::vector<std::string> pedidas;

private:
    const Averias& averias_;
};

// A database "file" is the SQL script that fills it, run into a real SQLite in memory.
struct BasesFalsas : BasesDeDatos {
    BasesFalsas(Archivos& archivos, const Averias& averias)
        : archivos_(archivos), averias_(averias) {}

    std::unique_ptr<BaseDeDatos> AbreSqlite(const std::string& ruta,
                                            const std::string& clave) override;

    // Null until the first opening succeeds in reading its file; a later opening replaces it.
    std::shared_ptr<BaseDeDatos> ultima;  // The one opened last; it can be read even once closed.

private:
    Archivos& archivos_;
    const Averias& averias_;
};

struct AutomatizacionFalsa : Automatizacion {
    explicit AutomatizacionFalsa(const Averias& averias) : averias_(averias) {}

    Objeto Crea(const std::string& progId) override;
    // Stored only, so a test can check which waiting times the program asked for.
    void ConfiguraEspera(const EsperaDeAutomatizacion& nueva) override { espera = nueva; }

    // The function runs again for each Crea, so it decides whether callers share one object or get
    // a new one.
    std::map<std::string, std::function<Objeto()>> servidores;  // By ProgID.
    EsperaDeAutomatizacion espera{};

private:
    const Averias& averias_;
};

struct EquipoFalso {
    EquipoFalso();

    // Being implicit, it lets a test pass this object wherever an Equipo is expected.
    operator Equipo();

    // The program's event log, as UTF-8.
    std::string Bitacora();

    // Must stay the first member. Members are built in the order of declaration, and most of the
    // fakes below keep a reference to this one. In the same way procesos has to come before
    // escritorio, whose constructor starts a process in it, reloj before interfaz, and archivos
    // before basesDeDatos.
    Averias averias;
    SistemaFalso sistema;
    RelojFalso reloj;
    ArchivosFalsos archivos{averias};
    RegistroFalso registro{averias};
    ProcesosFalsos procesos{averias};
    EscritorioFalso escritorio{procesos};
    InterfazFalsa interfaz{reloj};
    RedFalsa red{averias};
    BasesFalsas basesDeDatos{archivos, averias};
    AutomatizacionFalsa automatizacion{averias};
};

}  // namespace velmora
