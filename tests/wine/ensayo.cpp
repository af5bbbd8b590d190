// A window with one of each control, over the real Win32 layer, that shows in LblEventos what
// happens to it. It has Excel's class, so that as EXCEL.EXE it passes for a running Excel.
//
// With an argument it also locks the workstation down, and its button kills it in the way named.
#include <cstdlib>
#include <stdexcept>

#include "core/estacion.h"
#include "lockdown/bloqueo.h"
#include "lockdown/politicas.h"
#include "platform/formato.h"
#include "platform/windows/equipo_windows.h"

namespace velmora {
namespace {

int AgotaLaPila(volatile int* hondo) {
    volatile int mas[256] = {*hondo + 1};
    return mas[0] < 0 ? 0 : AgotaLaPila(mas) + mas[1];
}

void Muere(const std::string& modo) {
    volatile int cero = 0;
    volatile int* volatile nulo = nullptr;
    if (modo == "puntero") *nulo = 1;
    if (modo == "pila") AgotaLaPila(&cero);
    if (modo == "excepcion") throw std::logic_error(modo);
    if (modo == "abort") std::abort();
}

class Ensayo {
public:
    Ensayo(Interfaz& interfaz, Escritorio& escritorio, const std::string& muerte)
        : interfaz_(interfaz),
          escritorio_(escritorio),
          ventana_(interfaz.CreaVentana(Disena(muerte))) {
        ventana_->PonVisible(true);
    }

private:
    Accion Anota(const std::string& evento) {
        return [this, evento] {
            Control eventos = ventana_->Lee("LblEventos");
            eventos.texto += evento + " ";
            ventana_->Actualiza(eventos);
        };
    }

    DisenoDeVentana Disena(const std::string& muerte) {
        using enum TipoDeControl;
        const auto fila = [](int numero) { return Rectangulo{10, 10 + 30 * numero, 300, 20}; };
        return {.nombre = "XLMAIN",
                .titulo = "Ensayo",
                .area = {200, 160, 400, 300},
                .siempreEncima = true,
                .arrastrable = true,
                .controles = {{.tipo = Campo,
                               .nombre = "TxtUno",
                               .area = fila(0),
                               .alCambiar = Anota("cambio")},
                              {.tipo = CampoSecreto,
                               .nombre = "TxtDos",
                               .area = fila(1),
                               .alPulsarEntrar = Anota("entrar")},
                              {.tipo = Casilla,
                               .nombre = "ChkTres",
                               .area = fila(2),
                               .texto = "Sí",
                               .alCambiar = Anota("marca")},
                              {.tipo = Lectura,
                               .nombre = "TxtTarea",
                               .area = fila(3),
                               .texto = "Tarea",
                               .alHacerClic = Anota("lectura")},
                              {.tipo = Imagen,
                               .nombre = "CmdBoton",
                               .area = fila(4),
                               .ayuda = "Botón",
                               .alHacerClic = Anota("clic")},
                              {.tipo = Etiqueta,
                               .nombre = "LblLarga",
                               .area = fila(5),
                               .texto = "Versión" + std::string(200, ' ') + "Voucher"},
                              {.tipo = Etiqueta, .nombre = "LblEventos", .area = fila(6)},
                              {.tipo = Imagen,
                               .nombre = "CmdPregunta",
                               .area = fila(7),
                               .alHacerClic = [this] { Pregunta(); }},
                              {.tipo = Imagen,
                               .nombre = "CmdFin",
                               .area = fila(8),
                               .alHacerClic = [this, muerte] { Termina(muerte); }},
                              {.tipo = Imagen,
                               .nombre = "CmdCubre",
                               .area = fila(9),
                               .alHacerClic = [this] { Cubre(); }}},
                .alPedirCierre = [this](auto motivo) { Anota(Formato("cierre{}", motivo))(); }};
    }

    // As the cover between items: the whole screen, until its picture is clicked.
    void Cubre() {
        const Tamano pantalla = escritorio_.Pantalla();
        cubierta_ =
            interfaz_.CreaVentana({.nombre = "Cubierta",
                                   .area = {0, 0, pantalla.ancho, pantalla.alto},
                                   .siempreEncima = true,
                                   .controles = {{.tipo = TipoDeControl::Imagen,
                                                  .nombre = "ImgLogo",
                                                  .area = {0, 0, 100, 100},
                                                  .alHacerClic = [this] { cubierta_.reset(); }}}});
        cubierta_->PonVisible(true);
    }

    void Pregunta() { Anota(interfaz_.Mensaje("¿Seguro?", "", Estilo::Pregunta) ? "sí" : "no")(); }

    void Termina(const std::string& muerte) {
        Muere(muerte);
        ventana_.reset();
    }

    Interfaz& interfaz_;
    Escritorio& escritorio_;
    std::unique_ptr<Ventana> ventana_;
    std::unique_ptr<Ventana> cubierta_;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    EquipoWindows equipo;
    Contexto ctx(equipo, {.NombreAplicacion = "Excel", .CodigoAplicacion = "002"});
    Bloqueo bloqueo(ctx);
    if (argc > 1) {
        bloqueo.Activa();
        MSOPolicies(ctx);
        PonBarraDeTareas(ctx.equipo.escritorio, false);
    }
    const Ensayo ensayo(equipo.interfaz, *equipo.escritorio, argc > 1 ? argv[1] : "");
    equipo.interfaz.AtiendeHastaElFin();
}
