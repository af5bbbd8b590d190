#include "screens/inicio_de_sesion.h"

#include "core/eventos.h"
#include "core/plataforma.h"
#include "platform/texto.h"
#include "screens/credenciales.h"

namespace velmora {
namespace {

constexpr int kSinVouchers = 14032010;

// The package is the updater's new program file, whatever its extension says.
void EntregaActualizacion(Contexto& ctx) {
    Archivos& archivos = ctx.equipo.archivos;
    const std::string paquete = ctx.estacion.EnPrograma("Pavun.zip");
    if (archivos.ExisteArchivo(paquete)) {
        archivos.Renombra(paquete, ctx.estacion.EnPrograma("Telmuro.exe"));
    }
}

}  // namespace

FrmIniciodeSesion::FrmIniciodeSesion(Contexto& ctx, Enlaces enlaces)
    : FrmPantalla(
          ctx,
          {"FrmIniciodeSesion", "sesion", kClaveRoja, {743, 477}, "Brimlake - Inicio de sesión"},
          std::move(enlaces)) {}

void FrmIniciodeSesion::MuestraConCredenciales() {
    Carga();
    PonTexto("TxtUser", ctx_.candidato.UsuarioLogin);
    PonTexto("TxtPass", ctx_.candidato.ClaveLogin);
    ActualizaBoton();
    Muestra();
}

std::vector<Control> FrmIniciodeSesion::Controles() {
    const Accion continua = Manejador("CmdContinuar_Click", [this] { Continua(); });
    const Accion pasaALaClave = Manejador("TxtUser_KeyPress", [this] { Enfoca("TxtPass"); });
    const std::string rotulos = "Usuario:" + std::string(60, ' ') + "Contraseña:";
    return {
        CampoDeTexto(TipoDeControl::Campo, "TxtUser", Twips(1680, 4280, 3015, 285), kGrisOscuro,
                     pasaALaClave),
        CampoDeTexto(TipoDeControl::CampoSecreto, "TxtPass", Twips(5040, 4295, 3015, 285), 0,
                     continua),
        Etiqueta("Label1", Twips(1680, 3840, 6375, 270), rotulos, 9.75, kBlanco),
        Oculto(Boton("CmdContinuar", Twips(8250, 4080, 1725, 555), "boton_entrar", "Continuar...",
                     continua)),
        CmdCancelar(Twips(10245, 480, 195, 195)),
        Etiqueta("LblApp", Twips(1680, 3300, 7785, 510), LeyendaDeAplicacion(ctx_), 20.25, kBlanco,
                 Alineacion::Centro),
        Etiqueta("LblVersion", Twips(7680, 6525, 2850, 270), LeyendaDeVersion(ctx_), 9.75, kBlanco),
        Etiqueta("LblDR", Twips(1830, 6530, 5700, 270), ctx_.ajustes.avisoDeDerechos, 9.75,
                 kBlanco),
        Oculto(Etiqueta("LblTipoExa", Twips(5040, 4770, 4935, 270),
                        "Versión de examen Sin Conexión a Internet.", 9.75, 0)),
    };
}

void FrmIniciodeSesion::Prepara() {
    PonVisible("LblTipoExa", ctx_.estacion.ModoSinConexion);
    EntregaActualizacion(ctx_);
}

Control FrmIniciodeSesion::CampoDeTexto(TipoDeControl tipo, const std::string& nombre,
                                        const Rectangulo& area, Color color,
                                        Accion alPulsarEntrar) {
    return {.tipo = tipo,
            .nombre = nombre,
            .area = area,
            .fuente = {"Tahoma", 12},
            .colorDeTexto = color,
            .colorDeFondo = kBlanco,
            .alCambiar = Manejador(nombre + "_Change", [this] { ActualizaBoton(); }),
            .alPulsarEntrar = std::move(alPulsarEntrar)};
}

void FrmIniciodeSesion::ActualizaBoton() {
    const auto lleno = [this](const char* campo) { return !Recorta(Lee(campo).texto).empty(); };
    PonVisible("CmdContinuar", lleno("TxtUser") && lleno("TxtPass"));
}

void FrmIniciodeSesion::Continua() {
    const std::string usuario = Lee("TxtUser").texto;
    const std::string clave = Lee("TxtPass").texto;
    EligeGrupo(ctx_, usuario);
    ObtenFechaServidor(ctx_);
    if (!ExisteElUsuario(ctx_, usuario, clave)) ctx_.equipo.sistema.Termina();

    if (GetVouXUser(ctx_)) {
        PasaA(enlaces_.siguiente);
    } else {
        RegistraEvento(ctx_, kSinVouchers, "No tiene vouchers disponibles para está aplicación",
                       {.modulo = nombre_});
    }
}

}  // namespace velmora
