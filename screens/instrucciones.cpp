#include "screens/instrucciones.h"

#include "core/bases.h"
#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

constexpr Color kVerde = 0x44AB33;

constexpr char kUltimaPregunta[] =
    "A partir de éste momento iniciará el examen, si estás seguro da clic en el botón Sí, en caso "
    "contrario da clic en el boton No.\r\n\r\n"
    "Si continuas e interrumpes tu examen habrás perdido una oportunidad.";

Control Cifra(const std::string& nombre, const Rectangulo& area, int valor) {
    Control cifra =
        Etiqueta(nombre, area, std::to_string(valor), 15.75, kBlanco, Alineacion::Centro);
    cifra.fuente.nombre = "Berlin Sans FB Demi";
    cifra.fuente.negrita = true;
    return cifra;
}

}  // namespace

FrmPaso::FrmPaso(Contexto& ctx, const std::string& nombre, const std::string& fondo, Color clave,
                 Enlaces enlaces)
    : FrmPantalla(ctx, {nombre, fondo, clave, {743, 479}}, std::move(enlaces)) {}

std::vector<Control> FrmPaso::Controles() {
    return {
        Boton("CmdRegresar", Twips(1680, 6300, 675, 675), "boton_regresar", "Regresar...",
              Manejador("CmdRegresar_Click", [this] { Regresa(); })),
        Boton("CmdIniciar", Twips(9000, 6300, 660, 675), "boton_continuar", "Continuar...",
              Manejador("CmdIniciar_Click", [this] { Continua(); })),
        CmdCancelar(Twips(9600, 840, 195, 195)),
        Etiqueta("LblApp", Twips(2400, 6465, 6570, 390), LeyendaConGrupo(ctx_), 15.75, kBlanco,
                 Alineacion::Centro),
        Etiqueta("LblVersion", Twips(1080, 5760, 9135, 270), LeyendaConVoucher(ctx_), 9.75,
                 kGrisClaro),
    };
}

FrmBienvenida::FrmBienvenida(Contexto& ctx, Enlaces enlaces)
    : FrmPaso(ctx, "FrmBienvenida", "bienvenida", kClaveCian, std::move(enlaces)) {}

std::vector<Control> FrmBienvenida::Controles() {
    CuentaReactivos(ctx_);
    std::vector<Control> controles = FrmPaso::Controles();
    controles.insert(
        controles.end(),
        {Etiqueta("LblNombre", Twips(2760, 1900, 7200, 450), ctx_.candidato.NombreUsuario, 18,
                  kBlanco),
         Cifra("LblPreguntas", Twips(4080, 3000, 615, 375), ctx_.examen.TotalPreguntas),
         Cifra("LblTiempo", Twips(7320, 3000, 615, 375), kMinutosDeExamen), ChkDatosCorrectos()});
    return controles;
}

void FrmBienvenida::Prepara() {
    PonVisible("CmdIniciar", false);
    Cambia("LblVersion", [](Control& version) { version.colorDeTexto = kPlata; });
}

Control FrmBienvenida::ChkDatosCorrectos() {
    return {.tipo = TipoDeControl::Casilla,
            .nombre = "ChkDatosCorrectos",
            .area = Twips(1080, 5040, 9135, 615),
            .texto = Formato("Sí tu nombre es {} y está correcto, da clic en la casilla para "
                             "continuar, ya que así se mostrará en tus constancias, en caso de que "
                             "no sea correcto, avisa a tu profesor.",
                             Mayusculas(ctx_.candidato.NombreUsuario)),
            .fuente = {"Arial Narrow", 8.25},
            .colorDeTexto = kBlanco,
            .colorDeFondo = kVerde,
            .alCambiar = Manejador("ChkDatosCorrectos_Click", [this] {
                PonVisible("CmdIniciar", Lee("ChkDatosCorrectos").marcada);
            })};
}

FrmImportante::FrmImportante(Contexto& ctx, Enlaces enlaces, Accion iniciaExamen)
    : FrmPaso(ctx, "FrmImportante", "importante", kClaveCian, std::move(enlaces)),
      iniciaExamen_(std::move(iniciaExamen)) {}

std::vector<Control> FrmImportante::Controles() {
    std::vector<Control> controles = FrmPaso::Controles();
    controles.push_back(Etiqueta("LblSoporte", Twips(2160, 4980, 7800, 360),
                                 ctx_.ajustes.correoDeSoporte, 13.5, kBlanco));
    return controles;
}

void FrmImportante::Regresa() {
    confirmado_ = false;
    enlaces_.anterior();
    Oculta();
}

// Asked once only: a second box could still be open when the cover's timer starts the exam.
void FrmImportante::Continua() {
    if (!confirmado_) {
        confirmado_ =
            ctx_.equipo.interfaz.Mensaje(kUltimaPregunta, "", Estilo::PreguntaDeAdvertencia);
    }
    if (confirmado_ && Visible()) enlaces_.siguiente();
}

void FrmImportante::AlCerrar(MotivoDeCierre motivo) {
    if (motivo == MotivoDeCierre::Codigo) {
        Oculta();  // Or its close button could end the program with the workstation locked.
        iniciaExamen_();
    }
    FrmPaso::AlCerrar(motivo);
}

}  // namespace velmora
