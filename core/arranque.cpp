#include "core/arranque.h"

#include <optional>

#include "core/bases.h"
#include "core/carpetas.h"
#include "core/consulta_registro.h"
#include "core/estacion.h"
#include "core/eventos.h"
#include "core/procesos.h"
#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

constexpr char kModulo[] = "FrmInicio";
constexpr int kEsperaInicialMs = 5000;

enum Evento {
    kInicio = 10100,
    kOtraInstancia = 10101,
    kPantallaPequena = 10103,
    kOfficeEnUso = 10104,
    kSinServidorLocal = 10901,
    kSinInternet = 10902,
    kSinBaseDeDatos = 70103,
    kSinOffice = 90456,
};

Control Rotulo(const std::string& nombre, const Rectangulo& area, double puntos,
               const std::string& texto) {
    Control rotulo = Etiqueta(nombre, area, texto, puntos, kGrisOscuro);
    rotulo.arrastra = true;
    return rotulo;
}

bool HayOtraInstancia(Contexto& ctx) {
    return ctx.equipo.sistema.HayOtraInstancia(ctx.equipo.sistema.NombreDelProducto());
}

// The other program of the family that runs, if any. It may be in an exam, with the workstation
// locked down and the work folders in use.
std::optional<std::string> VecinoEnCurso(Contexto& ctx) {
    Sistema& sistema = ctx.equipo.sistema;
    for (const std::string programa : ProgramasDeLaFamilia) {
        if (!IgualesSinCaja(programa, sistema.NombreDelProducto()) &&
            sistema.HayOtraInstancia(programa)) {
            return programa;
        }
    }
    return std::nullopt;
}

// The workstation is the running program's to lock down and free.
[[noreturn]] void RechazaPorqueCorre(Contexto& ctx, const std::string& texto) {
    ctx.liberaEquipo = [] {};
    throw Error(kOtraInstancia, texto);
}

// A flag that makes no sense is logged, and leaves the online edition.
void LeeEdicion(Contexto& ctx) {
    Protege(ctx, {.modulo = kModulo, .mostrar = false}, [&] {
        ctx.estacion.ModoSinConexion =
            cQueryReg(ctx.equipo.registro).GetReg(kClaveDeAjustes, "local").Logico();
    });
}

bool IsNetConnectOnline(Contexto& ctx) {
    bool conectado = false;
    Protege(ctx, {.procedimiento = "IsNetConnectOnline"},
            [&] { conectado = ctx.equipo.red.HayConexion(); });
    return conectado;
}

void ExigeServidor(Contexto& ctx) {
    const std::string ayuda = Formato(
        "\r\n\r\n3. Sí el problema persiste solicite la ayuda del Administrador ó comuniquese a "
        "{}.",
        ctx.ajustes.correoDeSoporte);
    if (ctx.estacion.ModoSinConexion) {
        if (AbreBasedeDatosServidor(ctx)) return;
        throw Error(kSinServidorLocal,
                    "No se encontró el archivo para trabajar sin conexión el cual es necesario "
                    "para ejecutar está aplicación.\r\n\r\n"
                    "1. Verifique que su Versión opera sin conexión a Internet.\r\n\r\n"
                    "2. Verifique que el archivo de configuración esté instalado." +
                        ayuda);
    }
    if (IsNetConnectOnline(ctx)) return;
    throw Error(kSinInternet,
                Formato("No se detectó una conexión a internet y ésta es necesaria para establecer "
                        "comunicación con el servidor Web de Velmora Evolución.\r\n\r\n"
                        "1. Verifique que su conexión a Internet esté habilitada\r\n\r\n"
                        "2. Si esta detras de un Proxy o un Firewall verifique que el dominio {} "
                        "este autorizado{}",
                        ctx.ajustes.dominioDePlataforma, ayuda));
}

// The usual folders count only where the registry names none.
std::vector<std::string> CarpetasDeOffice(Contexto& ctx) {
    const std::string carpeta =
        cQueryReg(ctx.equipo.registro)
            .GetReg(ctx.producto.ClaveInstalacion(), "Path", Raiz::UsuarioActual, true)
            .Texto();
    if (!Recorta(carpeta).empty()) return {carpeta};
    return {R"(C:\Program Files (x86)\Microsoft Office\Office14)",
            R"(C:\Program Files\Microsoft Office\Office14)"};
}

bool ExisteApp(Contexto& ctx) {
    bool existe = false;
    Protege(ctx, {.procedimiento = "ExisteApp", .mostrar = false}, [&] {
        for (std::string carpeta : CarpetasDeOffice(ctx)) {
            if (!carpeta.ends_with('\\')) carpeta += '\\';
            existe = existe ||
                     ctx.equipo.archivos.ExisteArchivo(carpeta + ctx.producto.EjecutableOffice());
        }
    });
    return existe;
}

void ConfirmaPantalla(Contexto& ctx, const std::string& aviso) {
    RegistraEvento(ctx, kPantallaPequena, aviso, {.marca = 1, .mostrar = false});
    const std::string pregunta = aviso + "\r\n\r\n¿Desea continuar con el examen?";
    if (!ctx.equipo.interfaz.Mensaje(pregunta, kTituloDeMensajes, Estilo::Pregunta)) {
        ctx.equipo.sistema.Termina();
    }
}

void PreparaEstacion(Contexto& ctx) {
    const Reporte fatal{.estilo = Estilo::Critico, .marca = 1};
    if (!ExisteApp(ctx)) {
        RegistraEvento(
            ctx, kSinOffice,
            Formato("No se encontró la versión 2010 del programa {} instalado en su computadora.",
                    ctx.producto.NombreAplicacion),
            fatal);
    }
    const std::string aviso = ValidaResolucion(ctx);
    GetOSDirs(ctx);
    if (!aviso.empty()) ConfirmaPantalla(ctx, aviso);
    if (const std::string abiertas = ValidaMSOffice(ctx); !abiertas.empty()) {
        throw Error(kOfficeEnUso,
                    "Las siguientes Aplicaciones se están ejecutando\r\n"
                    "Debe cerrarlas antes de usar esté programa\r\n\r\n\r\n" +
                        abiertas);
    }
    LimpiaArchivosDeTrabajo(ctx);
    CreaCarpetasPersonales(ctx);
    if (!AbreBasedeDatos(ctx)) {
        RegistraEvento(
            ctx, kSinBaseDeDatos,
            "Ocurrió un error al intentar de conectarse a la Base de Datos del programa.", fatal);
    }
}

}  // namespace

FrmInicio::FrmInicio(Contexto& ctx, Accion muestraInicioDeSesion)
    : Formulario(ctx, "frmInicio"), muestraInicioDeSesion_(std::move(muestraInicioDeSesion)) {}

DisenoDeVentana FrmInicio::Disena() {
    return {.titulo = kTituloDeMensajes,
            .area = Centrado({494, 305}),
            .fondo = Formato("inicio_{}", ctx_.producto.CodigoNumerico()),
            .arrastrable = true,
            .controles = {
                Rotulo("LblApl", {40, 190, 414, 34}, 18, LeyendaDeAplicacion(ctx_)),
                Rotulo("LblVersion", {40, 232, 414, 20}, 9.75, Formato("Versión {}", kVersion))}};
}

void FrmInicio::AlCargar() {
    Protege(ctx_, {.modulo = kModulo}, [this] {
        AplicaColorTransparente(kClaveRoja);
        tmrLoad_ = ctx_.equipo.interfaz.Cada(kEsperaInicialMs, [this] {
            Protege(
                ctx_,
                {.modulo = kModulo, .procedimiento = "TmrLoad_Timer", .estilo = Estilo::Critico},
                [this] { Comprueba(); });
        });
    });
}

void FrmInicio::AlCerrar(MotivoDeCierre motivo) {
    tmrLoad_.reset();
    // The taskbar may be hidden for the other program's exam.
    if (HayOtraInstancia(ctx_) || VecinoEnCurso(ctx_)) {
        AnotaSalida(ctx_, nombre_, motivo);
    } else {
        Formulario::AlCerrar(motivo);
    }
}

void FrmInicio::Comprueba() {
    tmrLoad_.reset();
    // A refused program empties no log: another's may share its file name, as a copy of a neighbour
    // named like the running program does. Its refusal is appended.
    if (HayOtraInstancia(ctx_)) {
        RechazaPorqueCorre(ctx_,
                           "Esta aplicación ya está en uso.\r\n\r\nCierre la instancia anterior "
                           "antes de continuar.");
    }
    if (const auto vecino = VecinoEnCurso(ctx_)) {
        RechazaPorqueCorre(
            ctx_, Formato("La aplicación {} ya está en uso.\r\n\r\nCiérrela antes de continuar.",
                          *vecino));
    }
    IniciaBitacora(ctx_);
    RegistraEvento(ctx_, kInicio, "Inicio de la aplicación", {.modulo = kModulo, .mostrar = false});
    LeeEdicion(ctx_);
    ExigeServidor(ctx_);
    Main();
}

// After an error no other window is loaded, so unloading this one ends the program.
void FrmInicio::Main() {
    Protege(ctx_, {.procedimiento = "Main"}, [this] {
        PreparaEstacion(ctx_);
        muestraInicioDeSesion_();
    });
    Descarga();
}

}  // namespace velmora
