// Presentations as files: opening, saving, converting and packaging them.
#include <map>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

const std::map<int, std::string> kExtensiones = {
    {ppSaveAsPresentation, ".ppt"},
    {ppSaveAsOpenXMLPresentation, ".pptx"},
    {ppSaveAsOpenXMLTemplate, ".potx"},
    {ppSaveAsXMLPresentation, ".xml"},
};

// Nothing joins the collection unless the file can be read.
Nodo& Abre(Nodo& presentaciones, const std::string& archivo) {
    const auto presentacion = presentaciones.Agrega().shared_from_this();
    if (const auto error = Intenta([&] { AbreArchivo(*presentacion, archivo); })) {
        presentacion->Retira();
        throw *error;
    }
    return *presentacion;
}

Valor AbrePresentacion(Nodo& presentaciones, const Llamada& llamada) {
    return Abre(presentaciones, RutaCompleta(presentaciones, llamada["FileName"])).Ref();
}

void QuitaElTitulo(Nodo& presentacion) {
    presentacion["Name"] = Formato("Presentación{}", presentacion.Indice());
    presentacion["Path"] = "";
}

Valor CreaPresentacion(Nodo& presentaciones, const Llamada&) {
    Nodo& presentacion = presentaciones.Agrega();
    QuitaElTitulo(presentacion);
    AgregaTema(presentacion, "Tema de Office");
    return presentacion.Ref();
}

void GuardaComo(Nodo& presentacion, const std::string& archivo, int formato) {
    const auto extension = kExtensiones.find(formato);
    if (extension == kExtensiones.end()) throw EnteroFueraDeIntervalo();
    std::string ruta = RutaCompleta(presentacion, archivo);
    if (!Minusculas(ruta).ends_with(extension->second)) ruta += extension->second;
    presentacion["_formato"] = extension->second.substr(1);
    GuardaArchivo(presentacion, ruta);
}

void Convierte(Nodo& presentacion, const Llamada& llamada) {
    if (presentacion["_formato"] != "ppt") {
        throw SolicitudNoValida("La presentación ya tiene el formato de archivo actual.");
    }
    GuardaComo(presentacion, llamada["FileName"], ppSaveAsOpenXMLPresentation);
}

void NuevaDesdeMisPlantillas(Nodo& candidato, const Llamada& llamada) {
    const std::string ruta =
        Formato(R"({}\Microsoft\Plantillas\{}.potx)",
                candidato.anfitrion().sistema.CarpetaDeDatosDeAplicacion(), llamada["Nombre"]);
    QuitaElTitulo(Abre(candidato.App().Hijo("Presentations"), ruta));
}

void EmpaquetaParaCd(Nodo& candidato, const Llamada& llamada) {
    const Objeto presentacion = PresentacionActiva(candidato).Ref();
    Archivos& archivos = candidato.anfitrion().archivos;
    const std::string carpeta = RutaCompleta(candidato, llamada["Carpeta"]);
    archivos.AseguraCarpeta(carpeta + "\\PresentationPackage");
    archivos.Escribe(carpeta + "\\AUTORUN.INF", "[autorun]\r\n");
    archivos.Escribe(carpeta + "\\" + presentacion("Name").Texto(),
                     archivos.Lee(presentacion("FullName")));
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

    modelo["PageSetup"]
        .Propiedades(
            {{"SlideSize", ppSlideSizeOnScreen}, {"SlideOrientation", msoOrientationHorizontal}})
        .Constantes({{"SlideWidth", 720.0f}, {"SlideHeight", 540.0f}});
}

}  // namespace

Nodo& PresentacionActiva(Nodo& nodo) {
    const Nodos& abiertas = nodo.App().Hijo("Presentations").elementos;
    if (abiertas.empty()) throw SolicitudNoValida("No hay ninguna presentación activa.");
    return *abiertas.back();
}

void DefinePresentaciones(Modelo& modelo) {
    DefinePresentacion(modelo);
    modelo["Presentations"]
        .ColeccionDe("Presentation", EnteroFueraDeIntervalo())
        .Metodo("Add", {"WithWindow"}, CreaPresentacion)
        .Metodo("Open", {"FileName"}, AbrePresentacion)
        .Metodo("Open2007", {"FileName"}, AbrePresentacion);
    modelo["Application"]
        .Hijo("Presentations", "Presentations")
        .Calculada("ActivePresentation", [](Nodo& app) { return PresentacionActiva(app).Ref(); });
    modelo["Candidato"]
        .Orden("NuevaDesdeMisPlantillas", {"Nombre"}, NuevaDesdeMisPlantillas)
        .Orden("EmpaquetaParaCd", {"Carpeta"}, EmpaquetaParaCd);
}

}  // namespace velmora::office::powerpoint
