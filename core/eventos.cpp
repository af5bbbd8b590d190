#include "core/eventos.h"

#include <utility>

#include "core/bases.h"
#include "core/estacion.h"
#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

constexpr int kEventoDeSalida = 10200;  // Plus the reason.

std::string RutaDeBitacora(Contexto& ctx) {
    return ctx.estacion.EnPrograma("Bitacora de " + ctx.equipo.sistema.NombreDelPrograma() +
                                   ".TXT");
}

const char* TextoDeSalida(MotivoDeCierre motivo) {
    switch (motivo) {
        case MotivoDeCierre::Usuario: return "El usuario Cerró el formulario.";
        case MotivoDeCierre::Codigo: return "La descarga se invocó desde el código.";
        case MotivoDeCierre::FinDeWindows:
            return "Finalizó la sesion actual del S.O. Microsoft Windows.";
        case MotivoDeCierre::AdministradorDeTareas:
            return "El Administrador de tareas finalizó la aplicación.";
        case MotivoDeCierre::VentanaPadre:
            return "El formulario MDI secundario se está cerrando porque el formulario MDI padre "
                   "se está cerrando.";
        case MotivoDeCierre::Propietario:
            return "El formulario se está cerrando debido a que su propietario se está cerrando.";
    }
    return "";
}

Reporte ReporteDeSalida(const std::string& formulario) {
    return {.modulo = formulario, .procedimiento = "RegistraSalida", .marca = 1, .mostrar = false};
}

void Reporta(Contexto& ctx, int numero, const std::string& texto, const std::string& anotado,
             const Reporte& reporte) {
    const std::string procedimiento =
        reporte.procedimiento.empty() ? ctx.ProcedimientoActual : reporte.procedimiento;
    Intenta(ctx.retiraCubierta);
    Intenta([&] {
        const std::string linea =
            Formato("{}; {}; {}; {}; {}; {}; {}\r\n", ctx.equipo.reloj.Ahora().Iso(), numero,
                    anotado, reporte.modulo, procedimiento, reporte.estilo, reporte.marca);
        ctx.equipo.archivos.Anexa(RutaDeBitacora(ctx), AAnsi(linea));
    });
    if (reporte.mostrar) {
        const std::string mensaje =
            Formato("{} {}\r\n\r\n{}: {}", numero, texto, reporte.modulo, procedimiento);
        Intenta([&] { ctx.equipo.interfaz.Mensaje(mensaje, kTituloDeMensajes, reporte.estilo); });
    }
    if (reporte.estilo != Estilo::Critico) return;
    CierraBasedeDatos(ctx);
    Intenta(ctx.liberaEquipo);
    ctx.equipo.sistema.Termina();
}

}  // namespace

void IniciaBitacora(Contexto& ctx) {
    Intenta([&] { ctx.equipo.archivos.Escribe(RutaDeBitacora(ctx), ""); });
}

void RegistraEvento(Contexto& ctx, int numero, const std::string& texto, const Reporte& reporte) {
    Reporta(ctx, numero, texto, texto, reporte);
}

void RegistraEvento(Contexto& ctx, const Error& error, const Reporte& reporte) {
    const std::string texto = error.what();
    const std::string& detalle = error.Detalle();
    Reporta(ctx, error.Numero(), texto,
            detalle.empty() ? texto : Formato("{} ({})", texto, detalle), reporte);
}

bool Protege(Contexto& ctx, const Reporte& reporte, const Accion& procedimiento) {
    // A copy: the procedure may destroy the window whose handler holds the original.
    Reporte delError = reporte;
    if (!delError.procedimiento.empty()) {
        ctx.ProcedimientoActual = std::exchange(delError.procedimiento, "");
    }
    const auto error = Intenta(procedimiento);
    if (error) RegistraEvento(ctx, *error, delError);
    return !error;
}

void RegistraSalida(Contexto& ctx, const std::string& formulario, MotivoDeCierre motivo) {
    Protege(ctx, ReporteDeSalida(formulario), [&] {
        if (motivo != MotivoDeCierre::Codigo) CierraBasedeDatos(ctx);
        if (!ctx.examen.enCurso) PonBarraDeTareas(ctx.equipo.escritorio, true);
        AnotaSalida(ctx, formulario, motivo);
    });
}

void AnotaSalida(Contexto& ctx, const std::string& formulario, MotivoDeCierre motivo) {
    RegistraEvento(ctx, kEventoDeSalida + static_cast<int>(motivo), TextoDeSalida(motivo),
                   ReporteDeSalida(formulario));
}

}  // namespace velmora
