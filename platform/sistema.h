// The seams that are too small for a header each: the running program and its Windows, the clock,
// other processes, the network and COM activation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fecha.h"
#include "platform/valor.h"

namespace velmora {

struct VersionDeWindows {
    int plataforma;
    int mayor;
    int menor;
};

class Sistema {
public:
    virtual ~Sistema() = default;

    // Folders come without a final backslash.
    virtual std::string CarpetaDelPrograma() = 0;
    virtual std::string CarpetaDelSistema() = 0;
    virtual std::string CarpetaDeDatosDeAplicacion() = 0;  // The user's roaming one.

    virtual std::string NombreDelPrograma() = 0;  // Its file name without the extension.
    // What it is, however its file is named: "calcprobe" also in "calcprobe - copia.exe".
    virtual std::string NombreDelProducto() = 0;
    virtual std::optional<VersionDeWindows> Version() = 0;
    // Whether a process other than this one runs the program of that product name.
    virtual bool HayOtraInstancia(const std::string& programa) = 0;

    // A document stored in the program. `nombre` is a name or a number in decimal.
    virtual std::optional<std::string> Recurso(const std::string& tipo,
                                               const std::string& nombre) = 0;

    // In the workstation's regional forms.
    virtual std::string FechaCorta(const Fecha& fecha) = 0;
    virtual std::string FechaYHora(const Fecha& fecha) = 0;

    // The last thing to run if the process is about to die of a crash or an uncaught exception.
    virtual void AlFallar(std::function<void()> rescate) = 0;
    // Ends the process at once; no window is told.
    [[noreturn]] virtual void Termina() = 0;
};

class Reloj {
public:
    virtual ~Reloj() = default;

    virtual Fecha Ahora() = 0;
    virtual void Espera(int milisegundos) = 0;  // Blocks: no event is handled meanwhile.
    virtual uint32_t Semilla() = 0;             // Differs from one run to the next.
};

using IdProceso = uint32_t;

struct Proceso {
    IdProceso id;
    std::string nombre;  // The executable's file name.
};

class Procesos {
public:
    virtual ~Procesos() = default;

    virtual std::vector<Proceso> Lista() = 0;
    virtual void Termina(IdProceso id) = 0;  // Returns once it is gone; none is no error.
    // Starts a program by its full path, and waits up to `esperaMs` for it to end.
    virtual void Ejecuta(const std::string& programa, const std::string& argumentos,
                         int esperaMs) = 0;
};

struct RespuestaHttp {
    int estado;
    std::string cuerpo;
};

class Red {
public:
    virtual ~Red() = default;

    virtual bool HayConexion() = 0;
    // A GET that bypasses the cache. No answer is error 3709, whose text never quotes the address:
    // it may hold a password.
    virtual RespuestaHttp Pide(const std::string& url) = 0;
};

// What an automation call does when its server is slow.
struct EsperaDeAutomatizacion {
    int limiteMs;  // A busy server is retried this long; then the call fails.
    std::string titulo;
    std::string textoOcupado;    // The description of that failure.
    std::string textoPendiente;  // Shown at a key or click once a call has taken that long.
};

class Automatizacion {
public:
    virtual ~Automatizacion() = default;

    virtual Objeto Crea(const std::string& progId) = 0;
    virtual void ConfiguraEspera(const EsperaDeAutomatizacion& espera) = 0;
};

}  // namespace velmora
