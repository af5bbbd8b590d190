/*
 * Takes Word through the life of one item: it generates the document, opens it, fills in its
 * properties, has the item prepared, converts the document and lays out the window for the
 * candidate. The escenario field carries what the preparation learnt on to the item's rule, and is
 * replaced when the next item opens. Leaving an item runs its undo action. If Word is gone by
 * then, the action waits in pendiente_ and runs at the start of the next opening, before the new
 * document exists.
 */
#include "word/variante.h"

#include <utility>

#include "core/carpetas.h"
#include "core/eventos.h"
#include "core/procesos.h"
#include "engine/resultados.h"
#include "word/constantes.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

constexpr int kPrimerReactivoCompartido = 100;
constexpr int kDocumentosCompartidos = 1100;
constexpr int kReactivoDeBiografia = 107;

constexpr char kDescripcionDelPrograma[] =
    "Acreditación Velmora Evolución- Microsoft Word 2010 Última Compilación 19-09-2013 Versión "
    "Español";

std::string NombreBase(const Reactivo& reactivo) {
    return reactivo.ID == kReactivoDeBiografia ? "Casimiro Ulvendo" : reactivo.Archivo;
}

// In these three the candidate creates or opens the document to work on.
bool TrabajaEnElEscenario(int id) { return id != 6 && id != 44 && id != 67; }

// These two use commands that Word offers only in compatibility mode.
bool SeConvierte(int id) { return id != 15 && id != 71; }

}  // namespace

// Below 100 the item's ID is the document number. From 100 on it is 1100 plus Recurso, so item 105
// with Recurso 7 uses 1107. Item 107 uses 1103 whatever its Recurso.
int DocumentoDe(const Reactivo& reactivo) {
    if (reactivo.ID < kPrimerReactivoCompartido) return reactivo.ID;
    return kDocumentosCompartidos + (reactivo.ID == kReactivoDeBiografia ? 3 : reactivo.Recurso);
}

VarianteWord::VarianteWord(Contexto& ctx)
    : Variante(ctx, {.mensajeSinResolver = "Ejercicio sin resolver: Las acciones realizadas no se "
                                           "aproximan a la respuesta esperada.",
                     .enviaSegundosAlIniciar = true,
                     .descubreTrasEvaluar = false}) {}

void VarianteWord::AbreEscenario(Reactivo& reactivo) {
    ctx_.equipo.interfaz.AtiendeEventos();
    // The field is emptied before the action runs, so the action gets one attempt here and does
    // not come back with a later item.
    if (const Accion pendiente = std::exchange(pendiente_, {})) {
        Protege(ctx_, EnSilencio("DejaReactivo"), pendiente);
    }
    VaciaCarpetasPersonales(ctx_);
    NoRecovery();

    // Assigning the whole struct resets every other field to its default, deshace included. An
    // undo action that DejaReactivo has not taken out by now is lost.
    escenario = {.RutaEscenario = ctx_.estacion.EnTrabajo(NombreBase(reactivo) + ".doc")};
    GeneraRecursos(ctx_, DocumentoDe(reactivo), escenario.RutaEscenario);
    App()("Documents")("Open", escenario.RutaEscenario);
    // This writes to the active document, so it comes before PreparaReactivo, which may make
    // another one active.
    PreparaEntorno(reactivo.ID);
    PreparaReactivo(ctx_, reactivo, escenario);

    // For items 6, 44 and 67 nothing is reopened or converted, and RutaDocumento stays as
    // PreparaReactivo left it.
    const bool conDocumento = TrabajaEnElEscenario(reactivo.ID);
    if (conDocumento) {
        // The preparation may have left another document active, or restarted Word.
        App()("Documents")("Open", escenario.RutaEscenario);
        const Objeto documento = App()("ActiveDocument");
        if (SeConvierte(reactivo.ID)) documento("Convert");
        escenario.RutaDocumento = documento("Path").Texto();
    }
    NoRecovery();
    MuestraWord(conDocumento);
    ConcluyePreparacion(ctx_, reactivo, escenario);
}

void VarianteWord::DejaReactivo() {
    // Taking the action out of escenario makes a second call do nothing.
    const Accion deshace = std::exchange(escenario.deshace, {});
    if (!deshace) return;
    // A Word closed by the candidate keeps the change, and the next one would take it for the
    // user's own.
    pendiente_ = deshace;
    // The copy in pendiente_ is set before this call, so it survives if the action throws. It is
    // dropped only when Word is still running afterwards, as only then did the change reach it.
    deshace();
    if (!App().EsNada() && IsAppLoad(ctx_) != 0) pendiente_ = {};
}

void VarianteWord::CierraEscenario() { CierraTodoYSale("ActiveDocument"); }

void VarianteWord::ReiniciaWord() {
    MostrarWindows(ctx_);
    ctx_.equipo.reloj.Espera(1000);
    IniciaOtroWord(ctx_);
    ColocaVentanaOffice(IsAppLoad(ctx_), -5);
}

void VarianteWord::PreparaEntorno(int id) {
    const Detalles detalles = ObtenerDetalles(ctx_, id, 1);
    const Ajustes& ajustes = ctx_.ajustes;
    const std::pair<int, std::string> propiedades[] = {
        {wdPropertyAuthor, kTituloDeMensajes},
        {wdPropertyCategory, detalles.categoria},
        {wdPropertyComments, ajustes.avisoDeDerechos + "\r\n" + ajustes.direccionWeb},
        {wdPropertyCompany, kTituloDeMensajes},
        {wdPropertyKeywords, "Certificación, Competencias, Office, Word, Velmora, Learning"},
        {wdPropertyManager, ajustes.correoDeSoporte},
        {wdPropertySubject, detalles.tema},
        {wdPropertyTitle, kDescripcionDelPrograma},
    };
    // A document that refuses a property is still good for the task.
    Intenta([&] {
        // The whole loop runs inside one Intenta, so the first refusal ends it and the properties
        // further down the list keep their values.
        const Objeto documento = App()("ActiveDocument");
        for (const auto& [propiedad, valor] : propiedades) {
            documento("BuiltInDocumentProperties", propiedad).Pon("Value", valor);
        }
    });
}

void VarianteWord::MuestraWord(bool conDocumento) {
    // An error part way through RestWord is logged and the item goes on. The steps repeated
    // further down are outside Intenta, so an error there does reach the caller.
    if (const auto error = Intenta([&] { RestWord(conDocumento); })) {
        RegistraEvento(ctx_, *error, EnSilencio("RestWord"));
    }
    DeshabilitaVentanaOffice(ctx_.equipo.escritorio.Busca(ctx_.producto.ClaseVentanaOffice()));
    ColocaVentanaOffice(IsAppLoad(ctx_));

    // Whatever RestWord did not get to, the candidate cannot do without.
    App().Pon("Visible", true);
    if (conDocumento) {
        const Objeto vista = Vista(App());
        vista("Zoom").Pon("Percentage", 100);
        vista.Pon("ShowAll", false);
    }
    AjustaOpciones();
}

// A maximised window could not be placed above the strip.
void VarianteWord::RestWord(bool conDocumento) {
    App().Pon("Visible", true);
    if (conDocumento) Vista(App())("Zoom").Pon("Percentage", 100);
    AjustaOpciones();
    App().Pon("WindowState", wdWindowStateNormal);
    // With AnchoPantalla at 960 the window is 962 wide and runs from -3 to 959. With AltoPantalla
    // at 600 it is 364.8 high, which leaves roughly the lower two fifths of the screen for the
    // strip.
    App().Pon("Top", -3);
    App().Pon("Left", -3);
    App().Pon("Width", ctx_.estacion.AnchoPantalla + 2);
    App().Pon("Height", ctx_.estacion.AltoPantalla * 0.608);
    if (conDocumento) App()("ActiveDocument")("Activate");
}

// These settings belong to the application and need no open document, so they also apply to items
// that start without one. They are fixed values, so MuestraWord can apply them twice with the same
// result.
void VarianteWord::AjustaOpciones() {
    App()("CommandBars", "Task Pane").Pon("Visible", false);
    App().Pon("DefaultSaveFormat", "");
    App()("ChangeFileOpenDirectory", ctx_.estacion.RutaTrabajo + "\\");
    App().Pon("DisplayRecentFiles", false);
}

}  // namespace velmora::word
