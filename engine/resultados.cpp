/*
 * Turns a verdict into a row of table Res. Category and topic are looked up first, in a guarded
 * step of their own, so a failed lookup costs the row those two texts but not its existence.
 */
#include "engine/resultados.h"

#include "core/bases.h"
#include "core/eventos.h"

namespace velmora {
namespace {

// Joins the exam's date to the present time of day: a row of an exam of 10 March saved at 00:05 on
// the 11th is dated 10 March, 00:05.
Fecha FechaDelRenglon(Contexto& ctx) {
    const Fecha& examen = ctx.examen.FechaExamen;
    const Fecha ahora = ctx.equipo.reloj.Ahora();
    return {examen.anio, examen.mes, examen.dia, ahora.hora, ahora.minuto, ahora.segundo};
}

}  // namespace

Detalles ObtenerDetalles(Contexto& ctx, int id, int inciso) {
    Detalles detalles;
    Protege(ctx, EnSilencio("ObtenerDetalles"), [&] {
        const Filas filas = BaseDeReactivos(ctx).Ejecuta(
            "SELECT Categoria, Tema FROM DET WHERE IdPregunta = ? AND Inciso = ?", {id, inciso});
        // Row 0 is read below, so an empty result has to leave here; Protege catches the error and
        // both texts stay empty.
        if (filas.empty()) {
            throw Error(kSinRegistroActual,
                        Formato("No hay detalles del inciso {} del reactivo {}", inciso, id));
        }
        detalles.categoria = filas[0]["Categoria"].Texto();
        detalles.tema = filas[0]["Tema"].Texto();
    });
    return detalles;
}

void GuardarResultados(Contexto& ctx, int id, int inciso, const Veredicto& veredicto) {
    const Detalles detalles = ObtenerDetalles(ctx, id, inciso);
    Protege(ctx, EnSilencio("GuardarResultados"), [&] {
        BaseDeReactivos(ctx).Ejecuta(
            "INSERT INTO Res (IdExamen, IdPregunta, Fecha, Inciso, App_Ide, Resultado, Categoria, "
            "SubCategoria, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {ctx.examen.IdVoucher, id, FechaDelRenglon(ctx), inciso, ctx.producto.CodigoAplicacion,
             veredicto.mensaje, detalles.categoria, detalles.tema,
             veredicto.correcto ? "Correcto" : "Incorrecto"});
    });
}

}  // namespace velmora
