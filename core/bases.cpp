#include "core/bases.h"

#include "core/carpetas.h"
#include "core/eventos.h"
#include "platform/ado.h"

namespace velmora {
namespace {

std::string RutaBaseDatos(const Contexto& ctx) {
    return ctx.estacion.EnPrograma(ctx.producto.ArchivoBaseDatos());
}

void ExigeArchivo(Contexto& ctx, const std::string& ruta, const std::string& texto) {
    if (!ctx.equipo.archivos.ExisteArchivo(ruta)) throw Error(0, texto);
}

BaseDeDatos& Abierta(const std::unique_ptr<BaseDeDatos>& conexion) {
    if (!conexion) throw Error(kConexionInutilizable);
    return *conexion;
}

}  // namespace

bool AbreBasedeDatos(Contexto& ctx) {
    const std::string ruta = RutaBaseDatos(ctx);
    GeneraRecursos(ctx, kBaseDeReactivos, ruta);
    const bool abierta = Protege(ctx, {.marca = 1, .mostrar = false}, [&] {
        ExigeArchivo(ctx, ruta, "No se encontró la base de datos 2k7");
        ctx.ConexionBD = ctx.equipo.basesDeDatos.AbreSqlite(ruta, ctx.ajustes.claveDeBaseDeDatos);
        // It lasts one run. A journal left by a power cut would be played onto the next copy.
        ctx.ConexionBD->Ejecuta("PRAGMA journal_mode = MEMORY");
        ctx.ConexionBD->Ejecuta("PRAGMA synchronous = OFF");
    });
    if (!abierta) Intenta([&] { ctx.equipo.archivos.BorraSiExiste(ruta); });
    return abierta;
}

bool AbreBasedeDatosServidor(Contexto& ctx) {
    const std::string ruta = ctx.estacion.EnPrograma("vonk2k7.trdb");
    const bool existe = Protege(ctx, {.marca = 1, .mostrar = false}, [&] {
        ExigeArchivo(ctx, ruta, "No se encontró la base de datos del Servidor Local");
    });
    if (!existe) return false;
    return Protege(ctx, {.marca = 1}, [&] {
        const std::string& clave = ctx.ajustes.claveDeBaseDeDatos;
        ctx.ConexionServidor = EsBaseDeAccess(ctx.equipo.archivos.Lee(ruta))
                                   ? AbreAccess(ctx.equipo.automatizacion, ruta, clave)
                                   : ctx.equipo.basesDeDatos.AbreSqlite(ruta, clave);
    });
}

void CierraBasedeDatos(Contexto& ctx) {
    if (!ctx.ConexionBD) return;
    Protege(ctx, {.procedimiento = "CierraBasedeDatos"}, [&] {
        ctx.ConexionBD.reset();
        ctx.equipo.archivos.BorraSiExiste(RutaBaseDatos(ctx));
    });
}

BaseDeDatos& BaseDeReactivos(Contexto& ctx) { return Abierta(ctx.ConexionBD); }

BaseDeDatos& BaseDelServidor(Contexto& ctx) { return Abierta(ctx.ConexionServidor); }

void CuentaReactivos(Contexto& ctx) {
    Intenta([&] {
        const Filas suma =
            BaseDeReactivos(ctx).Ejecuta("SELECT SUM(TDF.Apariciones) AS TOTAL FROM TDF;");
        ctx.examen.TotalPreguntas = suma.front()["Total"].Entero();
    });
}

}  // namespace velmora
