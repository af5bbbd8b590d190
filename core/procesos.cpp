#include "core/procesos.h"

#include <algorithm>

#include "core/eventos.h"
#include "platform/texto.h"

namespace velmora {
namespace {

std::vector<IdProceso> ProcesosDeLaAplicacion(Contexto& ctx) {
    std::vector<IdProceso> ids;
    Protege(ctx, {.procedimiento = "ActualizarObjetosWMI"}, [&] {
        for (const auto& [id, nombre] : ctx.equipo.procesos.Lista()) {
            if (IgualesSinCaja(nombre, ctx.producto.EjecutableOffice())) ids.push_back(id);
        }
    });
    return ids;
}

void Matar(Contexto& ctx, IdProceso id) {
    Protege(ctx, {.procedimiento = "Matar", .mostrar = false},
            [&] { ctx.equipo.procesos.Termina(id); });
}

void TerminaAlPrimerDueno(Contexto& ctx, const std::vector<IdProceso>& procesos) {
    for (const VentanaAjena& ventana : ctx.equipo.escritorio.Ventanas()) {
        if (ventana.titulo.empty() || std::ranges::count(procesos, ventana.proceso) == 0) continue;
        // Excel alone is spared while a dialog has its window disabled.
        if (ventana.habilitada || ctx.producto.NombreAplicacion != "Excel") {
            Matar(ctx, ventana.proceso);
        }
        return;
    }
}

}  // namespace

std::string ValidaMSOffice(Contexto& ctx) {
    std::string nombres;
    Protege(ctx, {.procedimiento = "ValidaMSOffice", .marca = 1}, [&] {
        for (const Proceso& proceso : ctx.equipo.procesos.Lista()) {
            for (const AplicacionOffice& aplicacion : AplicacionesOffice) {
                if (!IgualesSinCaja(proceso.nombre, aplicacion.Ejecutable)) continue;
                nombres += std::string(aplicacion.NombreVisible) + "\r\n";
            }
        }
    });
    return nombres;
}

IdVentana IsAppLoad(Contexto& ctx) {
    IdVentana ventana = 0;
    Protege(ctx, {.procedimiento = "IsAppLoad"},
            [&] { ventana = ctx.equipo.escritorio.Busca(ctx.producto.ClaseVentanaOffice()); });
    return ventana;
}

void MostrarWindows(Contexto& ctx) {
    const std::vector<IdProceso> procesos = ProcesosDeLaAplicacion(ctx);
    Protege(ctx, {.procedimiento = "MostrarWindows"}, [&] { TerminaAlPrimerDueno(ctx, procesos); });
}

}  // namespace velmora
