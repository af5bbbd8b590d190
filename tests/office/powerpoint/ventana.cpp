// A presentation's window: its view, its selection and the text that stands for its picture.
#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

Nodo& VentanaDe(Nodo& presentacion) { return presentacion.Hijo("_ventana"); }

Nodo& VentanaActiva(Nodo& nodo) { return VentanaDe(PresentacionActiva(nodo)); }

// In the normal view the thumbnails have the focus until something on the slide is selected.
Valor VistaDelPanel(Nodo& panel) {
    Nodo& ventana = panel.Padre();
    if (ventana["ViewType"] != ppViewNormal) return ventana["ViewType"];
    return ventana["_conForma"] ? ppViewSlide : ppViewThumbnails;
}

void SeleccionaDiapositiva(Nodo& diapositiva, const Llamada&) {
    Nodo& ventana = VentanaDe(diapositiva.Ancestro("Presentation"));
    if (ventana["ViewType"] == ppViewSlideMaster) {
        throw SolicitudNoValida("Esta vista no admite selección.");
    }
    ventana["_diapositiva"] = diapositiva["SlideID"];
    ventana["_conForma"] = false;
}

void SeleccionaForma(Nodo& forma, const Llamada&) {
    Nodo& ventana = VentanaActiva(forma);
    if (ventana["ViewType"] != ppViewNormal ||
        &forma.Ancestro("Slide") != &DiapositivaActiva(forma)) {
        throw SolicitudNoValida("Para seleccionar una forma, su vista debe estar activa.");
    }
    ventana["_conForma"] = true;
}

// Under each slide, a row per shape: its name and its text.
Valor Vista(Nodo& candidato) {
    if (candidato.App().Hijo("Presentations").elementos.empty()) return "";
    Nodo& presentacion = PresentacionActiva(candidato);
    std::string vista;
    for (const auto& diapositiva : presentacion.Hijo("Slides").elementos) {
        vista += Formato("Diapositiva {}\n", diapositiva->Indice());
        for (const auto& forma : diapositiva->Hijo("Shapes").elementos) {
            const std::string texto = Reemplaza(Reemplaza(TextoDe(*forma), "\r", " • "), "\v", " ");
            vista += Formato("{}\t{}\n", forma->Lee("Name", {}), texto);
        }
    }
    return vista;
}

}  // namespace

Nodo& DiapositivaActiva(Nodo& nodo) {
    const Nodos& diapositivas = PresentacionActiva(nodo).Hijo("Slides").elementos;
    if (diapositivas.empty()) throw SolicitudNoValida("No hay nada apropiado seleccionado.");
    for (const auto& diapositiva : diapositivas) {
        if ((*diapositiva)["SlideID"] == VentanaActiva(nodo)["_diapositiva"]) return *diapositiva;
    }
    return *diapositivas.front();
}

bool HayFormaSeleccionada(Nodo& nodo) { return VentanaActiva(nodo)["_conForma"]; }

void DefineVentana(Modelo& modelo) {
    modelo["Application"].SinEfecto({"Activate"}).Calculada("ActiveWindow", [](Nodo& app) {
        return VentanaActiva(app).Ref();
    });
    modelo["Presentation"].Hijo("_ventana", "DocumentWindow");
    modelo["DocumentWindow"]
        .Propiedades({{"ViewType", ppViewNormal}})
        .Hijo("ActivePane", "Pane")
        .Hijo("Selection", "Selection");
    modelo["Pane"].Calculada("ViewType", VistaDelPanel);
    modelo["Selection"].Calculada(
        "SlideRange", [](Nodo& seleccion) { return DiapositivaActiva(seleccion).Ref(); });
    modelo["Slide"].Orden("Select", {}, SeleccionaDiapositiva);
    modelo["Shape"].Orden("Select", {"Replace"}, SeleccionaForma);
    modelo["Candidato"].Calculada("Vista", Vista);
}

}  // namespace velmora::office::powerpoint
