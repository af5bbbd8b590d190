#include "screens/credenciales.h"

#include <utility>

#include "core/bases.h"
#include "core/eventos.h"
#include "core/plataforma.h"
#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

struct Grupo {
    char inicial;
    const char* clave;
    const char* nombre;
};

constexpr Grupo TablaGrupos[] = {
    {'A', "NORVANE", "NORVANE"}, {'B', "SELKIRT", "SELKIRT"}, {'C', "TRIMALO", "TRIMALO"},
    {'D', "PAXDOR", "Paxdor"},   {'E', "ULMETH", "Ulmeth"},   {'Z', "DORSK", "DORSK"},
};

constexpr int kDesconocidoEnLinea = 10107;
constexpr int kDesconocidoSinConexion = 10108;
constexpr int kInstitucionInactiva = 10108;
constexpr int kUsuarioInactivo = 10109;
constexpr char kCredencialesIncorrectas[] = "Nombre de Usuario o Contraseña incorrectos.";

std::string Limpia(const std::string& texto) {
    return Quita(Quita(Quita(Recorta(texto), "'"), "*"), "=");
}

bool Rechaza(Contexto& ctx, int evento, const std::string& texto) {
    RegistraEvento(ctx, evento, texto, {.marca = 1, .mostrar = false});
    ctx.equipo.interfaz.Mensaje(texto, kTituloDeMensajes, Estilo::Informacion);
    return false;
}

bool RechazaInactivo(Contexto& ctx, int evento, const std::string& quien) {
    return Rechaza(ctx, evento,
                   Formato("Lo sentimos  {}, tu {} \r\nSe encuentra inactiva en el sistema.\r\n\r\n"
                           "Para más información comunícate a {}. ",
                           ctx.candidato.NombreUsuario, quien, ctx.ajustes.correoDeSoporte));
}

void LeeIdentidad(Candidato& candidato, const Fila& fila, const std::string& clave) {
    candidato.IdUsuario = Recorta(fila["usu_ide"]);
    candidato.UsuarioLogin = Recorta(fila["usu_usu"]);
    candidato.ClaveLogin = Recorta(clave);
    // Nothing uses the profile, but a record without a sound one admits nobody.
    if (!std::in_range<int16_t>(fila["usu_per_ide"].Entero())) throw Error(kDesbordamiento);
    candidato.NombreUsuario =
        Recorta(fila.TextoOVacio("usu_nom")) + " " + Recorta(fila.TextoOVacio("usu_ape"));
}

bool AdmiteSiEstaActivo(Contexto& ctx, const Fila& fila) {
    return fila["usu_hab"].Logico() || RechazaInactivo(ctx, kUsuarioInactivo, "usuario");
}

bool ValidaSinConexion(Contexto& ctx, const std::string& usuario, const std::string& clave) {
    const Filas filas = BaseDelServidor(ctx).Ejecuta(
        "SELECT * FROM TBL_USUARIOS WHERE USU_USU = ? AND USU_CON = ?", {usuario, clave});
    if (filas.empty()) return Rechaza(ctx, kDesconocidoSinConexion, kCredencialesIncorrectas);

    const Fila& fila = filas.front();
    LeeIdentidad(ctx.candidato, fila, fila["usu_con"]);
    return AdmiteSiEstaActivo(ctx, fila);
}

bool ValidaEnLinea(Contexto& ctx, const std::string& usuario, const std::string& clave) {
    const Filas filas =
        LeePagina(ctx, "UserVal.asp", {{"usu_usu", Recorta(usuario)}, {"usu_con", Recorta(clave)}});
    if (filas.empty()) return Rechaza(ctx, kDesconocidoEnLinea, kCredencialesIncorrectas);

    const Fila& fila = filas.front();
    LeeIdentidad(ctx.candidato, fila, clave);
    if (fila["usu_ins_ide"].Es<Nulo>()) throw Error(kUsoNoValidoDeNulo);
    if (!fila["ins_hab"].Logico()) return RechazaInactivo(ctx, kInstitucionInactiva, "institución");
    return AdmiteSiEstaActivo(ctx, fila);
}

}  // namespace

void EligeGrupo(Contexto& ctx, const std::string& usuario) {
    Candidato& candidato = ctx.candidato;
    for (const Grupo& grupo : TablaGrupos) {
        if (!usuario.starts_with(grupo.inicial)) continue;
        candidato.ClaveGrupo = grupo.clave;
        candidato.GrupoInstitucion = grupo.nombre;
    }
    candidato.UrlPlataforma = Formato("{}/brimlake/ZodAduvezarad/{}/",
                                      ctx.ajustes.direccionDePlataforma, candidato.ClaveGrupo);
}

bool ExisteElUsuario(Contexto& ctx, const std::string& usuario, const std::string& clave) {
    ctx.ProcedimientoActual = "ExisteElUsuario";
    const auto valida = ctx.estacion.ModoSinConexion ? ValidaSinConexion : ValidaEnLinea;
    bool admitido = false;
    ProtegeConsulta(ctx, "Haga clic en aceptar e intente nuevamente",
                    [&] { admitido = valida(ctx, Limpia(usuario), Limpia(clave)); });
    return admitido;
}

}  // namespace velmora
