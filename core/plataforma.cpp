#include "core/plataforma.h"

#include <cmath>
#include <utility>

#include "core/bases.h"
#include "core/eventos.h"
#include "platform/formato.h"
#include "platform/registros_xml.h"
#include "platform/texto.h"

namespace velmora {
namespace {

constexpr int kHttpCorrecto = 200;
constexpr int kReintentos = 10;
constexpr double kPlazoDeActualizacionS = 60;  // A page's own deadline.

std::string CodificaEnUrl(const std::string& texto) {
    std::string codificado;
    for (const char c : texto) {
        const bool libre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || Contiene("-._~", {c});
        codificado += libre ? std::string{c} : "%" + Hexadecimal(c & 0xFF, 2);
    }
    return codificado;
}

Fecha FechaDeLaPlataforma(Contexto& ctx) {
    const Filas filas = LeePagina(ctx, "FechaServer.asp");
    if (filas.empty()) throw Error(kSinRegistroActual);
    return filas.front()["vgetdate"].ComoFecha();
}

Filas BuscaVouchers(Contexto& ctx) {
    const std::string& usuario = ctx.candidato.IdUsuario;
    if (ctx.estacion.ModoSinConexion) {
        return BaseDelServidor(ctx).Ejecuta("SELECT VID FROM TBL_VSN WHERE VUS = ? AND VAPP = ?",
                                            {usuario, ctx.producto.CodigoNumerico()});
    }
    return LeePagina(ctx, "GetVouXUserNORVANE.asp",
                     {{"u", Recorta(usuario)}, {"a", ctx.producto.CodigoAplicacion}});
}

void ActualizaSinConexion(Contexto& ctx, EstatusVoucher estatus, int puntaje, int segundos) {
    // Negative and not reduced ("-1:-59"), as the centres' databases have always held it.
    const std::string tiempo = Formato("{}:{}", std::floor(-segundos / 60.0), -segundos);
    BaseDelServidor(ctx).Ejecuta(
        "UPDATE TBL_VSN SET VST = ?, VR = ?, VT = ?, VFA = ? WHERE VID = ?",
        {estatus, puntaje, tiempo, ctx.equipo.reloj.Ahora(), Quita(ctx.examen.IdVoucher, "-")});
}

void AvisaQueNoCambio(Contexto& ctx) {
    ctx.equipo.interfaz.Mensaje(
        "Después de 10 intentos no fué posible cambiar el estatus del Voucher.\r\n"
        "Revise sus conexiones de Internet o solicite la ayuda del Centro de Atención Velmora "
        "Evolución",
        kTituloDeMensajes, Estilo::Informacion);
}

// An empty answer is asked again, but only within one page's deadline: the candidate waits on the
// results meanwhile. An error ends the update at once.
void ActualizaEnLinea(Contexto& ctx, EstatusVoucher estatus, int puntaje, int minutos) {
    const Consulta consulta = {{"VID", ctx.examen.IdVoucher},
                               {"VST", Valor(estatus).Texto()},
                               {"VR", std::to_string(puntaje)},
                               {"VT", std::to_string(minutos)}};
    const Fecha inicio = ctx.equipo.reloj.Ahora();
    for (int intento = 0; intento <= kReintentos; ++intento) {
        bool aceptada = false;
        const bool respondio = Protege(ctx, {.mostrar = false}, [&] {
            aceptada = !LeePagina(ctx, "ActualizaVoucher.asp", consulta).empty();
        });
        if (aceptada) return;
        // The exam can start unannounced, but its score must not be lost in silence.
        if (!respondio && estatus == EstatusVoucher::ExamenIniciado) return;
        const double segundos = inicio.SegundosHasta(ctx.equipo.reloj.Ahora());
        if (!respondio || segundos >= kPlazoDeActualizacionS) break;
    }
    AvisaQueNoCambio(ctx);
}

}  // namespace

Filas LeePagina(Contexto& ctx, const std::string& pagina, const Consulta& consulta) {
    std::string url = ctx.candidato.UrlPlataforma + pagina;
    char separador = '?';
    for (const auto& [clave, valor] : consulta) {
        url += std::exchange(separador, '&') + clave + "=" + CodificaEnUrl(valor);
    }
    const RespuestaHttp respuesta = ctx.equipo.red.Pide(url);
    if (respuesta.estado != kHttpCorrecto) {
        throw Error(kErrorDelProveedor,
                    Formato("El servidor respondió con el estado {}", respuesta.estado));
    }
    return LeeRegistrosXml(respuesta.cuerpo);
}

void ProtegeConsulta(Contexto& ctx, const std::string& consejo, const Accion& consulta) {
    const auto error = Intenta(consulta);
    if (!error) return;
    std::string texto = error->what();
    if (error->Numero() == kConexionInutilizable) texto += "\r\n\r\n" + consejo;
    RegistraEvento(ctx, Error(error->Numero(), texto, error->Detalle()), {.marca = 1});
}

// Without the platform's date the exam is dated by the workstation, as the offline edition is:
// a certificate of 30/12/1899 would be worth nothing.
void ObtenFechaServidor(Contexto& ctx) {
    Fecha& fecha = ctx.examen.FechaExamen;
    ProtegeConsulta(ctx, "Haga clic en aceptar e intente ejecutar este programa nuevamente", [&] {
        fecha = ctx.estacion.ModoSinConexion ? ctx.equipo.reloj.Ahora().SinHora()
                                             : FechaDeLaPlataforma(ctx);
    });
    if (fecha != Fecha{}) return;
    fecha = ctx.equipo.reloj.Ahora().SinHora();
    RegistraEvento(ctx, 0,
                   Formato("No se obtuvo la fecha del servidor: el examen lleva la fecha del "
                           "equipo, {}.",
                           fecha.Iso().substr(0, 10)),
                   {.marca = 1, .mostrar = false});
}

bool GetVouXUser(Contexto& ctx) {
    bool encontrado = false;
    Protege(ctx, {.procedimiento = "GetVouXUser", .mostrar = false}, [&] {
        const Filas vouchers = BuscaVouchers(ctx);
        ctx.examen.IdVoucher = vouchers.empty() ? "" : vouchers.front()["VID"].Texto();
        encontrado = !vouchers.empty();
    });
    return encontrado;
}

void ActualizaResultadoDelVoucher(Contexto& ctx, EstatusVoucher estatus, int puntaje, int minutos,
                                  int segundos) {
    Protege(ctx, {.procedimiento = "ActualizaResultadoDelVoucher", .mostrar = false}, [&] {
        if (ctx.estacion.ModoSinConexion) {
            ActualizaSinConexion(ctx, estatus, puntaje, minutos * 60 + segundos);
        } else {
            ActualizaEnLinea(ctx, estatus, puntaje, minutos);
        }
    });
}

}  // namespace velmora
