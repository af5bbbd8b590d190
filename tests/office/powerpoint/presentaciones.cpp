// Presentations as files: opening, saving, converting and packaging them.
#include <map>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

// These are PowerPoint's own numbers, which callers pass to SlideSize and read back from it, so
// they must not be renumbered.
constexpr int ppSlideSizeLetterPaper = 2;
constexpr int ppSlideSizeA4Paper = 3;
constexpr int ppSlideSize35MM = 4;
constexpr int ppSlideSizeOverhead = 5;
constexpr int ppSlideSizeBanner = 6;
constexpr int ppSlideSizeCustom = 7;
constexpr int ppSlideSizeOnScreen16x9 = 15;

// The formats that GuardaComo accepts. The extension does double duty: it completes the file name
// and, without its dot, becomes the "_formato" of the presentation.
const std::map<int, std::string> kExtensiones = {
    {ppSaveAsPresentation, ".ppt"},
    {ppSaveAsOpenXMLPresentation, ".pptx"},
    {ppSaveAsOpenXMLTemplate, ".potx"},
    {ppSaveAsXMLPresentation, ".xml"},
};

// Nothing joins the collection unless the file can be read.
Nodo& Abre(Nodo& presentaciones, const std::string& archivo) {
    // The pointer is kept here so that the node outlives its withdrawal from the collection when
    // reading fails.
    const auto presentacion = presentaciones.Agrega().shared_from_this();
    // The file is read into a node that is already in the collection. On an error the node is
    // withdrawn first and the same error goes on to the caller, so the count of open presentations
    // is what it was.
    if (const auto error = Intenta([&] { AbreArchivo(*presentacion, archivo); })) {
        presentacion->Retira();
        throw *error;
    }
    return *presentacion;
}

void QuitaElTitulo(Nodo& presentacion) {
    // The number is the position in the collection, so the presentation must already be in it: the
    // third one open becomes "Presentación3".
    presentacion["Name"] = Formato("Presentación{}", presentacion.Indice());
    presentacion["Path"] = "";
}

// A copy without a title is a new presentation. Windows are not modelled, nor is any damage that
// OpenAndRepair would mend.
Valor AbrePresentacion(Nodo& presentaciones, const Llamada& llamada) {
    Nodo& presentacion = Abre(presentaciones, RutaCompleta(presentaciones, llamada["FileName"]));
    if (llamada.O("Untitled", msoFalse) == msoTrue) QuitaElTitulo(presentacion);
    // Reduced to the two values of the property: anything other than msoTrue, or no argument at
    // all, is stored as msoFalse.
    presentacion["ReadOnly"] = llamada.O("ReadOnly", msoFalse) == msoTrue ? msoTrue : msoFalse;
    return presentacion.Ref();
}

Valor CreaPresentacion(Nodo& presentaciones, const Llamada&) {
    Nodo& presentacion = presentaciones.Agrega();
    QuitaElTitulo(presentacion);
    AgregaTema(presentacion, "Tema de Office");
    return presentacion.Ref();
}

void GuardaComo(Nodo& presentacion, const std::string& archivo, int formato) {
    const auto extension = kExtensiones.find(formato);
    // An unknown format is refused before the name is worked out or anything is written.
    if (extension == kExtensiones.end()) throw EnteroFueraDeIntervalo();
    std::string ruta = RutaCompleta(presentacion, archivo);
    // Compared in lower case, so "Informe.PPTX" stays as it is and "informe" becomes
    // "informe.pptx". The whole extension has to match: "informe.pptx" saved as .ppt becomes
    // "informe.pptx.ppt".
    if (!Minusculas(ruta).ends_with(extension->second)) ruta += extension->second;
    presentacion["_formato"] = extension->second.substr(1);
    GuardaArchivo(presentacion, ruta);
}

void Convierte(Nodo& presentacion, const Llamada& llamada) {
    // Only the old format can be converted. GuardaComo then sets "_formato" to "pptx", so a second
    // Convert2 on the same presentation ends in this error.
    if (presentacion["_formato"] != "ppt") {
        throw SolicitudNoValida("La presentación ya tiene el formato de archivo actual.");
    }
    GuardaComo(presentacion, llamada["FileName"], ppSaveAsOpenXMLPresentation);
}

void NuevaDesdeMisPlantillas(Nodo& candidato, const Llamada& llamada) {
    const std::string ruta =
        Formato(R"({}\Microsoft\Plantillas\{}.potx)",
                candidato.anfitrion().sistema.CarpetaDeDatosDeAplicacion(), llamada["Nombre"]);
    // Once opened, the presentation loses the template's name and path, so it counts as a new one
    // and not as the template itself. If the template cannot be read, Abre throws and none is
    // added.
    QuitaElTitulo(Abre(candidato.App().Hijo("Presentations"), ruta));
}

void EmpaquetaParaCd(Nodo& candidato, const Llamada& llamada) {
    // Comes first because it throws when no presentation is open, before any folder or file is
    // made.
    const Objeto presentacion = PresentacionActiva(candidato).Ref();
    Archivos& archivos = candidato.anfitrion().archivos;
    const std::string carpeta = RutaCompleta(candidato, llamada["Carpeta"]);
    archivos.AseguraCarpeta(carpeta + "\\PresentationPackage");
    archivos.Escribe(carpeta + "\\AUTORUN.INF", "[autorun]\r\n");
    // What goes into the package is the file on disk at FullName, as it was last saved. Changes
    // made in memory since then are not in it.
    archivos.Escribe(carpeta + "\\" + presentacion("Name").Texto(),
                     archivos.Lee(presentacion("FullName")));
}

// What each size of the dialog measures lying down, in points. Only these are known here.
const std::map<int, std::pair<float, float>> kTamanos = {
    {ppSlideSizeOnScreen, {720, 540}},     {ppSlideSizeLetterPaper, {720, 540}},
    {ppSlideSizeA4Paper, {780, 540}},      {ppSlideSize35MM, {810, 540}},
    {ppSlideSizeOverhead, {720, 540}},     {ppSlideSizeBanner, {576, 72}},
    {ppSlideSizeOnScreen16x9, {720, 405}}, {ppSlideSizeOnScreen16x10, {720, 450}},
};

// A slide has no orientation of its own: it stands up when it is taller than it is wide.
Valor OrientacionDe(Nodo& pagina) {
    // The comparison is strict, so a square page counts as horizontal.
    const bool vertical = pagina["SlideHeight"].Numero() > pagina["SlideWidth"].Numero();
    return vertical ? msoOrientationVertical : msoOrientationHorizontal;
}

void PonOrientacion(Nodo& pagina, const Valor& orientacion) {
    if (orientacion != msoOrientationHorizontal && orientacion != msoOrientationVertical) {
        throw FueraDeIntervalo();
    }
    // Asking for the orientation that the page already has must do nothing, since the swap below
    // would turn it the other way.
    if (orientacion == OrientacionDe(pagina)) return;
    // Swaps the stored values directly: 720 by 540 becomes 540 by 720. PonMedida is not involved,
    // so SlideSize keeps its value instead of turning into a custom size.
    std::swap(pagina["SlideWidth"], pagina["SlideHeight"]);
}

void PonTamano(Nodo& pagina, const Valor& tamano) {
    const auto medidas = kTamanos.find(tamano.Entero());
    // Custom is not in the table, so it cannot be chosen here; it only comes about by setting a
    // measure.
    if (medidas == kTamanos.end()) throw FueraDeIntervalo();
    // Read before the measures are overwritten, because it is derived from them. On a standing
    // page, A4 is first written as 780 by 540, and PonOrientacion then makes it 540 by 780.
    const Valor orientacion = OrientacionDe(pagina);
    pagina["SlideSize"] = medidas->first;
    pagina["SlideWidth"] = medidas->second.first;
    pagina["SlideHeight"] = medidas->second.second;
    PonOrientacion(pagina, orientacion);
}

// From one inch to 56, and the size is then a custom one.
void PonMedida(Nodo& pagina, const std::string& lado, const Valor& puntos) {
    // With 72 points to the inch, 56 inches are 56 * 72 = 4032. Both limits are accepted.
    if (puntos.Numero() < 72 || puntos.Numero() > 4032) throw FueraDeIntervalo();
    pagina.Guarda(lado, puntos);
    // Any measure set on its own makes the size custom, even if the result matches one in
    // kTamanos.
    pagina["SlideSize"] = ppSlideSizeCustom;
}

void DefinePresentacion(Modelo& modelo) {
    DefineArchivo(modelo["Presentation"])
        .Propiedades({{"DisplayComments", msoTrue}})
        .Hijo("PageSetup", "PageSetup")
        .Orden("Save", {},
               [](Nodo& nodo, const Llamada&) { GuardaArchivo(nodo, nodo.Ref()("FullName")); })
        .Orden("SaveAs", {"FileName", "FileFormat", "EmbedTrueTypeFonts"},
               [](Nodo& nodo, const Llamada& llamada) {
                   GuardaComo(nodo, llamada["FileName"],
                              llamada.O("FileFormat", ppSaveAsOpenXMLPresentation));
               })
        .Orden("Convert2", {"FileName"}, Convierte)
        .Orden("Close", {}, [](Nodo& nodo, const Llamada&) { nodo.Retira(); });

    // The three starting values agree with each other: the on-screen size is 720 by 540 in
    // kTamanos. The setters keep them in step from then on, so change them through the properties.
    // The orientation is not stored but worked out from the two sides.
    modelo["PageSetup"]
        .Constantes(
            {{"SlideSize", ppSlideSizeOnScreen}, {"SlideWidth", 720.0f}, {"SlideHeight", 540.0f}})
        .Calculada(
            "SlideSize", [](Nodo& pagina) { return pagina["SlideSize"]; }, PonTamano)
        .Calculada(
            "SlideWidth", [](Nodo& pagina) { return pagina["SlideWidth"]; },
            [](Nodo& pagina, const Valor& ancho) { PonMedida(pagina, "SlideWidth", ancho); })
        .Calculada(
            "SlideHeight", [](Nodo& pagina) { return pagina["SlideHeight"]; },
            [](Nodo& pagina, const Valor& alto) { PonMedida(pagina, "SlideHeight", alto); })
        .Calculada("SlideOrientation", OrientacionDe, PonOrientacion);
}

}  // namespace

Nodo& PresentacionActiva(Nodo& nodo) {
    const Nodos& abiertas = nodo.App().Hijo("Presentations").elementos;
    if (abiertas.empty()) throw SolicitudNoValida("No hay ninguna presentación activa.");
    // The last presentation in the collection is taken as the active one. When it is closed, the
    // one before it takes over, with nothing else to update.
    return *abiertas.back();
}

void DefinePresentaciones(Modelo& modelo) {
    DefinePresentacion(modelo);
    modelo["Presentations"]
        .ColeccionDe("Presentation", EnteroFueraDeIntervalo())
        .Metodo("Add", {"WithWindow"}, CreaPresentacion)
        .Metodo("Open", {"FileName", "ReadOnly", "Untitled", "WithWindow"}, AbrePresentacion)
        .Metodo("Open2007", {"FileName", "ReadOnly", "Untitled", "WithWindow", "OpenAndRepair"},
                AbrePresentacion);
    // The value for presentations made with Add; AbrePresentacion writes its own on those it
    // opens.
    modelo["Presentation"].Constantes({{"ReadOnly", msoFalse}});
    modelo["Application"]
        .Hijo("Presentations", "Presentations")
        .Calculada("ActivePresentation", [](Nodo& app) { return PresentacionActiva(app).Ref(); });
    modelo["Candidato"]
        .Orden("NuevaDesdeMisPlantillas", {"Nombre"}, NuevaDesdeMisPlantillas)
        .Orden("EmpaquetaParaCd", {"Carpeta"}, EmpaquetaParaCd);
}

}  // namespace velmora::office::powerpoint
