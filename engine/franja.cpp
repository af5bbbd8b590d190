#include "engine/franja.h"

#include <algorithm>

#include "core/estacion.h"
#include "core/procesos.h"
#include "engine/variante.h"

namespace velmora {
namespace {

constexpr char kMinimizar[] = "Minimizar";
constexpr char kMaximizar[] = "Maximizar";
constexpr int kLetraMinima = 12;
constexpr int kLetraMaxima = 20;

Control Enlace(const std::string& nombre, const std::string& texto, Accion alHacerClic) {
    return {.tipo = TipoDeControl::Etiqueta,
            .nombre = nombre,
            .texto = texto,
            .fuente = {"Calibri", 9.75},
            .colorDeTexto = kBlanco,
            .alHacerClic = std::move(alHacerClic)};
}

}  // namespace

Franja::Franja(Contexto& ctx) : Formulario(ctx, kModuloDelMotor) {}

// Distribuye gives the controls their areas.
DisenoDeVentana Franja::Disena() {
    const auto al = [this](const char* procedimiento, void (Franja::*metodo)(),
                           bool mostrar = true) {
        return Manejador(
            procedimiento, [this, metodo] { (this->*metodo)(); }, mostrar);
    };
    return {
        .titulo = kTituloDeMensajes,
        .area = AreaDesde(ctx_.estacion.AltoPantalla - kAltoDeFranja),
        .fondo = "franja",
        .colorDeFondo = 0xBB6600,
        .siempreEncima = true,
        .controles = {
            {.tipo = TipoDeControl::Lectura,
             .nombre = "INST",
             .fuente = {"Arial Narrow", kLetraMinima},
             .colorDeTexto = kGrisOscuro,
             .colorDeFondo = kBlanco,
             .alHacerClic = al("Inst_Click", &Franja::CambiaTamanoLetra)},
            Etiqueta("LblVersion", {}, LeyendaConVoucher(ctx_), 9.75, kPlata),
            Enlace("LblAjustaResolucion", "Ajustar Resolución de pantalla",
                   al("LblAjustaResolucion_Click", &Franja::AjustaResolucion, false)),
            Enlace("LblTam", kMinimizar, al("LblTam_Click", &Franja::AlternaTamano, false)),
            Boton("CmdNext", {}, "boton_evaluar", "Evaluar", al("CmdNext_Click", &Franja::Evalua)),
            Boton("CmdSkip", {}, "boton_omitir", "Dejar para después",
                  al("CmdSkip", &Franja::DejaParaDespues)),
            Boton("CmdReset", {}, "boton_reiniciar", "Reiniciar",
                  al("Cmd_Reset", &Franja::Reinicia)),
            Boton("CmdEnd", {}, "boton_cancelar", "Cancelar", al("CmdEnd_Click", &Franja::Cancela)),
            Boton("ImgReloj", {}, "boton_reloj", "Mostrar/Ocultar reloj",
                  al("ImgReloj_Click", &Franja::AlternaReloj)),
            Boton("ImgEjercicios", {}, "boton_ejercicios", "Mostrar/Ocultar Ejercicios",
                  al("ImgEjercicios_Click", &Franja::AlternaEjercicios)),
        }};
}

Rectangulo Franja::AreaDesde(int arriba) const {
    return {0, arriba, ctx_.estacion.AnchoPantalla, kAltoDeFranja};
}

void Franja::Interfaz() {
    Protege(ctx_, EnSilencio("Interfaz"), [this] {
        if (ctx_.examen.enCurso) PonBarraDeTareas(ctx_.equipo.escritorio, false);
        Coloca(AreaDesde(ctx_.estacion.AltoPantalla - kAltoDeFranja));
        PonTexto("LblTam", kMinimizar);
        Distribuye();
    });
}

// From the right, in three columns and two rows; the task text takes what is left.
void Franja::Distribuye() {
    constexpr int kSeparacion = 12;
    constexpr int kAnchoDeVersion = 640;
    const int reloj = ctx_.estacion.AnchoPantalla - 44 - 27;
    const int reiniciar = reloj - 37 - kSeparacion;
    const int evaluar = reiniciar - 36 - kSeparacion;
    const int arriba = ctx_.estacion.AltoPantalla >= 800 ? 32 : 24;
    const int abajo = arriba + 37 + 4;
    // On a narrow screen the version moves left, or its voucher would be cut off.
    const int version = std::clamp(evaluar - kSeparacion - kAnchoDeVersion, 200, 513);

    const std::pair<const char*, Rectangulo> lugares[] = {
        {"LblAjustaResolucion", {8, 6, 190, 17}},
        {"LblVersion", {version, 6, evaluar - kSeparacion - version, 17}},
        {"LblTam", {evaluar, 4, 80, 17}},
        {"INST", {16, arriba, evaluar - 24, 72}},
        {"CmdNext", {evaluar, arriba, 36, 36}},
        {"CmdReset", {reiniciar, arriba, 37, 37}},
        {"ImgReloj", {reloj, arriba, 44, 44}},
        {"CmdSkip", {evaluar, abajo, 36, 36}},
        {"CmdEnd", {reiniciar, abajo, 38, 38}},
        {"ImgEjercicios", {reloj, abajo, 48, 32}},
    };
    for (const auto& lugar : lugares) {
        Cambia(lugar.first, [&](Control& c) { c.area = lugar.second; });
    }
}

void Franja::AlternaTamano() {
    const int alto = ctx_.estacion.AltoPantalla;
    const bool minimiza = Lee("LblTam").texto == kMinimizar;
    PonTexto("LblTam", minimiza ? kMaximizar : kMinimizar);
    Coloca(AreaDesde(minimiza ? static_cast<int>(Redondea(alto * 0.89)) : alto - kAltoDeFranja));
}

void Franja::AjustaResolucion() {
    ValidaResolucion(ctx_);
    Interfaz();
    ctx_.equipo.escritorio.Coloca(IsAppLoad(ctx_), AreaDeOffice(ctx_.estacion));
}

void Franja::CambiaTamanoLetra() {
    Cambia("INST", [](Control& c) {
        c.fuente.puntos = c.fuente.puntos >= kLetraMaxima ? kLetraMinima : c.fuente.puntos + 2;
    });
}

}  // namespace velmora
