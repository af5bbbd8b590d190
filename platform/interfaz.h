// Windows on the screen: the program's own, described as plain data so that forms stay portable,
// and the few things the exam does to other programs' windows. All measures are pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sistema.h"

namespace velmora {

using Color = uint32_t;  // 0xBBGGRR
using Accion = std::function<void()>;

struct Tamano {
    int ancho = 0;
    int alto = 0;
};

struct Rectangulo {
    int x = 0;
    int y = 0;
    int ancho = 0;
    int alto = 0;

    bool operator==(const Rectangulo&) const = default;
};

struct Fuente {
    std::string nombre;
    double puntos = 0;
    bool negrita = false;

    bool operator==(const Fuente&) const = default;
};

enum class TipoDeControl {
    Etiqueta,  // Wraps, and shrinks its letters rather than clip them.
    Imagen,    // Stretched to its area; with an `alHacerClic` it is a button.
    Campo,     // One line of input.
    CampoSecreto,
    Lectura,  // Read-only text with a scroll bar.
    Casilla,
};

enum class Alineacion { Izquierda, Centro };

struct Control {
    TipoDeControl tipo;
    std::string nombre;
    Rectangulo area;
    std::string texto;
    std::string imagen;  // A picture of resources/arte/, by its name.
    std::string ayuda;   // The tool tip.
    Fuente fuente;
    Color colorDeTexto = 0;
    std::optional<Color> colorDeFondo;  // None: the window shows through.
    Alineacion alineacion = Alineacion::Izquierda;
    bool visible = true;
    bool marcada = false;
    bool arrastra = false;  // The window can be dragged by this control too.
    Accion alHacerClic;
    Accion alCambiar;  // The user changed `texto` or `marcada`.
    Accion alPulsarEntrar;
};

enum class MotivoDeCierre {
    Usuario,
    Codigo,
    FinDeWindows,
    AdministradorDeTareas,
    VentanaPadre,
    Propietario,
};

// A borderless window that has no button in the taskbar unless it asks for one.
struct DisenoDeVentana {
    std::string nombre;
    std::string titulo;  // Never drawn; the task manager lists it.
    Rectangulo area;
    std::string fondo;  // A picture, stretched over the window.
    Color colorDeFondo = 0xFFFFFF;
    bool siempreEncima = false;
    bool arrastrable = false;
    bool enBarraDeTareas = false;
    std::vector<Control> controles;  // From back to front.
    // The user or Windows asks it to close. It stays until its owner destroys it.
    std::function<void(MotivoDeCierre)> alPedirCierre;
};

// A Ventana or a Temporizador may be destroyed from inside its own handlers.
class Ventana {
public:
    virtual ~Ventana() = default;

    virtual void PonVisible(bool visible) = 0;  // Painted by the time it returns.
    virtual bool Visible() const = 0;
    virtual void Coloca(const Rectangulo& area) = 0;
    // Makes this the background colour, and every pixel of it see-through.
    virtual void AplicaColorTransparente(Color clave) = 0;

    virtual Control Lee(const std::string& control) const = 0;  // With what the user has entered.
    virtual void Actualiza(const Control& control) = 0;         // The control of the same name.
    virtual void Enfoca(const std::string& control) = 0;
};

// Runs for as long as it exists.
class Temporizador {
public:
    virtual ~Temporizador() = default;
};

// Windows' own message-box styles, which the event log records by number.
enum class Estilo {
    Simple = 0,
    Critico = 16,
    PreguntaDeAdvertencia = 52,
    Informacion = 64,
    Pregunta = 68,
};

class Interfaz {
public:
    virtual ~Interfaz() = default;

    virtual std::unique_ptr<Ventana> CreaVentana(DisenoDeVentana diseno) = 0;  // Hidden at first.
    virtual std::unique_ptr<Temporizador> Cada(int milisegundos, Accion accion) = 0;

    // A modal box above every window; timers go on firing under it. True for "Sí".
    virtual bool Mensaje(const std::string& texto, const std::string& titulo, Estilo estilo) = 0;
    virtual void AtiendeEventos() = 0;  // Those that are waiting now.
};

using IdVentana = int32_t;  // As Office reports its own; 0 is no window.

struct VentanaAjena {
    IdVentana id;
    IdProceso proceso;
    std::string titulo;
    bool habilitada;
};

// Calls on a window that is gone do nothing.
class Escritorio {
public:
    virtual ~Escritorio() = default;

    virtual Tamano Pantalla() = 0;
    virtual std::vector<VentanaAjena> Ventanas() = 0;  // Top-level, hidden ones too.
    virtual IdVentana Busca(const std::string& clase) = 0;

    virtual void PonVisible(IdVentana ventana, bool visible) = 0;
    virtual void Coloca(IdVentana ventana, const Rectangulo& area) = 0;  // On top, not topmost.
    virtual void CambiaEstiloVentana(IdVentana ventana, uint32_t bits, bool poner) = 0;
    virtual void QuitaDelMenuDeSistema(IdVentana ventana, int posicion) = 0;
};

}  // namespace velmora
