/*
 * Opens, closes and cleans up the PowerPoint scenario of each item. AbreEscenario corrects the
 * instruction, makes sure that PowerPoint is running, writes the stored presentation to the work
 * folder, opens it and leaves the details of the item to PreparaReactivo. The path of the file and
 * the way it is opened both depend on the scenario and must agree. Calls that may fail while
 * closing are wrapped in Intenta, so one failure does not stop the rest of the cleaning.
 */
#include "presentation/variante.h"

#include <map>

#include "core/carpetas.h"
#include "core/procesos.h"
#include "presentation/constantes.h"
#include "presentation/inspeccion.h"
#include "presentation/preparacion.h"

namespace velmora::powerpoint {
namespace {

constexpr int kOrganigrama = 8;  // The only scenario that is written as a .pptx.
constexpr int kPlantilla = 305;

// The numbers are also the resource numbers that GeneraRecursos receives, so they can't be
// reassigned freely. Zero is left out because DocumentoDe returns it for an unknown name.
const std::map<std::string, int> kEscenarios = {
    {"Análisis", 1},  {"Cronograma", 2}, {"MKT", 3},   {"Oficentro", 4},
    {"PC Office", 5}, {"Sismos", 6},     {"Vacia", 7}, {"Estructura KVO", kOrganigrama},
};

}  // namespace

int DocumentoDe(const Reactivo& reactivo) {
    const auto escenario = kEscenarios.find(reactivo.Archivo);
    return escenario == kEscenarios.end() ? 0 : escenario->second;
}

VariantePowerPoint::VariantePowerPoint(Contexto& ctx)
    : Variante(ctx, {.mensajeSinResolver = kSinResolver,
                     .descubreAlIniciar = false,
                     .cubreAlEvaluar = false}) {}

void VariantePowerPoint::AbreEscenario(Reactivo& reactivo) {
    CorrigeInstruccion(ctx_, reactivo);
    NoRecovery();
    ColocaPowerPoint();
    // Removes a template left by an earlier item or exam, so that item 31 starts without one and
    // installs its own.
    ctx_.equipo.archivos.BorraSiExiste(RutaDePlantilla());
    VaciaCarpetasPersonales(ctx_);

    const std::string ruta = ctx_.estacion.EnTrabajo("PC03Q" + ConCeros(reactivo.ID, 2) + ".ppt");
    const int documento = DocumentoDe(reactivo);
    if (documento != 0) {
        // The organisation chart gets an "x" after .ppt, as in PC03Q17.pptx. The switch below adds
        // it for items 6 and 17 by number, so a further item with that scenario needs a case
        // there, or Open would look for the .ppt path.
        GeneraRecursos(ctx_, documento, documento == kOrganigrama ? ruta + "x" : ruta);
    }
    App().Pon("Visible", true);
    switch (reactivo.ID) {
        case 6:
        case 17: App()("Presentations")("Open2007", ruta + "x"); break;
        case 31: InstalaPlantilla(); break;
        default: App()("Presentations")("Open", ruta);
    }

    if (reactivo.ID == 7 || reactivo.ID == 50) {
        // Has to be read before PreparaReactivo and before the candidate can edit anything.
        // ConvertirLaLista later compares the list with it to tell an untouched one from a changed
        // one.
        TextoOriginal = TextoDe(App()("ActivePresentation")("Slides", 2)("Shapes", 2));
    }
    PreparaReactivo(ctx_, reactivo.ID);
    App()("Activate");
}

void VariantePowerPoint::CierraEscenario() {
    // Nothing to close when PowerPoint is not running, and leaving here avoids using a dead
    // reference in App().
    if (IsAppLoad(ctx_) == 0) return;
    // Stays at 0 if the count can't be read, and then the loop below does not run.
    int abiertas = 0;
    Intenta([&] { abiertas = App()("Presentations")("Count"); });
    for (int i = 1; i <= abiertas; ++i) {
        // Each close renumbers the rest, so a name that cannot be read still means one to close.
        std::string nombre;
        Intenta([&] { nombre = App()("Presentations")("Item", i)("Name").Texto(); });
        if (nombre != "QUIKANIM.PPT") Intenta([&] { App()("ActivePresentation")("Close"); });
    }
}

void VariantePowerPoint::TerminaExamen() {
    Intenta([&] { ctx_.equipo.archivos.BorraSiExiste(RutaDePlantilla()); });
}

void VariantePowerPoint::ColocaPowerPoint() {
    if (IsAppLoad(ctx_) == 0) {
        // PowerPoint is not running, so a reference kept from before is of no use. It is dropped
        // before a new instance is created.
        App() = Objeto();
        App() = ctx_.equipo.automatizacion.Crea(ctx_.producto.ProgIdAplicacion);
    }
    App().Pon("WindowState", ppWindowNormal);
    if (const IdVentana ventana = IsAppLoad(ctx_)) ColocaVentanaOffice(ventana);
}

// No presentation stays open: the candidate starts one from the template.
void VariantePowerPoint::InstalaPlantilla() {
    const std::string original = ctx_.estacion.EnPrograma("PlantillaVL.ppt");
    GeneraRecursos(ctx_, kPlantilla, original);
    App()("Presentations")("Open", original);
    // The folder has to exist before SaveAs writes to it; on a new user profile it may not.
    ctx_.equipo.archivos.AseguraCarpeta(CarpetaDe(RutaDePlantilla()));
    const Objeto plantilla = App()("ActivePresentation");
    // Writes the .potx that the candidate will see among the templates. The .ppt it comes from
    // stays in the program folder.
    plantilla("SaveAs", RutaDePlantilla(), ppSaveAsOpenXMLTemplate, true);
    plantilla("Close");
}

std::string VariantePowerPoint::RutaDePlantilla() const {
    return ctx_.equipo.sistema.CarpetaDeDatosDeAplicacion() +
           R"(\Microsoft\Plantillas\PlantillaVL.potx)";
}

}  // namespace velmora::powerpoint
