// SmartArt, as far as its GroupItems show it: a shape per node, and lines in a hierarchy.
#include "platform/texto.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

constexpr int msoShapeRoundedRectangle = 5;
constexpr int msoShapeTrapezoid = 3;
constexpr int msoDiagramMixed = -2;
constexpr int msoDiagramVenn = 5;

// One row of the gallery table. `figura` becomes the AutoShapeType of each node's box, and
// `diagrama` comes last with a default so that a row without a legacy counterpart can simply leave
// it out.
struct Grafico {
    std::string id;
    std::string nombre;
    std::string categoria;
    std::string descripcion;
    int figura;
    int nodos;                       // How many a new graphic has.
    int diagrama = msoDiagramMixed;  // The legacy diagram's type that turns into this layout.
};

// Of Office's order only the first is known: the gallery starts with it.
constexpr int kConocidosEnOrden = 1;
// Row order matters just for the first kConocidosEnOrden rows, which can be asked for by number;
// the others are reached by id alone. Callers hold references into this table, so it has to stay
// constant and alive for the whole run.
const std::vector<Grafico> kGraficos = {
    {"urn:microsoft.com/office/officeart/2005/8/layout/default", "Lista de bloques básica", "Lista",
     "Use esta opción para mostrar bloques de información no secuenciales o agrupados.",
     msoShapeRectangle, 5},
    // The first that "Convertir en SmartArt" offers.
    {"urn:microsoft.com/office/officeart/2005/8/layout/vList2", "Lista de viñetas vertical",
     "Lista", "Use esta opción para mostrar bloques de información con títulos largos.",
     msoShapeRoundedRectangle, 2},
    // Of these two the gallery's description is not known, and reading it is refused.
    {"urn:microsoft.com/office/officeart/2005/8/layout/process1", "Proceso básico", "Proceso", "",
     msoShapeRoundedRectangle, 3},
    {"urn:microsoft.com/office/officeart/2005/8/layout/cycle2", "Ciclo básico", "Ciclo", "",
     msoShapeOval, 5},
    {"urn:microsoft.com/office/officeart/2005/8/layout/pyramid1", "Pirámide básica", "Pirámide",
     "Use esta opción para mostrar relaciones proporcionales, interconectadas o jerárquicas.",
     msoShapeTrapezoid, 3, msoDiagramPyramid},
    {"urn:microsoft.com/office/officeart/2005/8/layout/radial3", "Venn radial", "Relación",
     "Use esta opción para mostrar relaciones superpuestas con una idea central.", msoShapeOval, 5},
    {"urn:microsoft.com/office/officeart/2005/8/layout/venn1", "Venn básico", "Relación",
     "Use esta opción para mostrar relaciones superpuestas o interconectadas.", msoShapeOval, 3,
     msoDiagramVenn},
};

// Text is taken as an id and compared exactly; anything else is converted to a position counted
// from 1. Position 1 gives row 0, while 0 and 2 throw, although the table has seven rows, because
// just one place in the order is known.
const Grafico& GraficoDe(const Valor& indice) {
    if (!indice.Es<std::string>()) {
        const int posicion = indice;
        if (posicion < 1 || posicion > kConocidosEnOrden) throw FueraDeIntervalo();
        return kGraficos[posicion - 1];
    }
    for (const Grafico& grafico : kGraficos) {
        if (grafico.id == indice.Texto()) return grafico;
    }
    throw FueraDeIntervalo();
}

// Copies the row's texts into the layout node, so that the node answers by itself later without
// going back to the table.
void PonGrafico(Nodo& disposicion, const Grafico& grafico) {
    disposicion["Id"] = grafico.id;
    disposicion["Name"] = grafico.nombre;
    disposicion["Category"] = grafico.categoria;
    disposicion["Description"] = grafico.descripcion;
}

// The layout returned carries its Id, and that Id is what AddSmartArt and ConvertTextToSmartArt
// read when the object is handed to them as Layout.
Valor EligeGrafico(Nodo& graficos, const Llamada& llamada) {
    const auto elegido = graficos.Vista("SmartArtLayout");
    PonGrafico(*elegido, GraficoDe(llamada["Index"].Escalar()));
    return elegido->Ref();
}

// The Layout argument is an object, not a position: its Id is read first, so the lookup goes by
// text and works for each row of the table.
const Grafico& GraficoDe(const Llamada& llamada) { return GraficoDe(llamada["Layout"]("Id")); }

// Makes one box per text, in the order given. It overwrites the shape's Type, so a caller that
// needs the old one must read it beforehand and restore it afterwards. Boxes are added to
// GroupItems without emptying it first.
void HazSmartArt(Nodo& forma, const Grafico& grafico, const std::vector<std::string>& textos) {
    forma["Type"] = msoSmartArt;
    forma["AutoShapeType"] = msoShapeMixed;
    forma.Hijo("Diagram")["Type"] = grafico.diagrama;
    PonGrafico(forma.Hijo("SmartArt").Hijo("Layout"), grafico);
    for (const std::string& texto : textos) {
        Nodo& pieza = forma.Hijo("GroupItems").Agrega();
        pieza["AutoShapeType"] = grafico.figura;
        PonTexto(pieza, texto);
    }
}

Valor AgregaSmartArt(Nodo& formas, const Llamada& llamada) {
    // Looked up before any shape is added: an unknown layout throws here and leaves the slide as
    // it was.
    const Grafico& grafico = GraficoDe(llamada);
    Nodo& forma = AgregaForma(formas, msoSmartArt, "Diagram", llamada);
    // The vector holds `nodos` default strings, so a new vList2 starts with two boxes and a new
    // cycle2 with five.
    HazSmartArt(forma, grafico, std::vector<std::string>(grafico.nodos));
    return OcupaMarcador(forma).Ref();
}

// A content placeholder keeps the graphic inside it; a text placeholder gives way to it.
void ConvierteTexto(Nodo& forma, const Llamada& llamada) {
    // Must be worked out before HazSmartArt, which replaces the Type that this test reads.
    const bool enMarcador = forma["Type"] == msoPlaceholder &&
                            forma.Hijo("PlaceholderFormat")["Type"] == ppPlaceholderObject;
    // Each paragraph becomes a node: "uno\rdos" gives two boxes. The text is read in full before
    // HazSmartArt starts changing the shape.
    HazSmartArt(forma, GraficoDe(llamada), Divide(TextoDe(forma), "\r"));
    if (!enMarcador) return;
    // Undoes the Type written by HazSmartArt. The mark below then makes TieneMarcoDeTexto answer
    // no, so the filled placeholder stops offering a text frame.
    forma["Type"] = msoPlaceholder;
    forma["_ocupado"] = true;
}

// The lines come before the boxes. Each carries the number of the box that hangs from it.
Nodo& AgregaPuesto(Nodo& piezas) {
    // The counter lives on the collection and goes up only, so a deleted box's number is not given
    // out again. With the counter at 3, the next call stores 4 and gives 4 to both the new line
    // and the new box.
    const int numero = piezas["_puestos"].Entero() + 1;
    piezas["_puestos"] = numero;
    // The first box hangs from nothing, so it gets no line.
    if (numero > 1) {
        Nodo& linea = piezas.Agrega(1);
        linea["Type"] = msoLine;
        linea["_puesto"] = numero;
    }
    Nodo& puesto = piezas.Agrega();
    puesto["_puesto"] = numero;
    return puesto;
}

// The order of the calls decides the numbers. With two subordinates the boss is 1, they are 2 and
// 3, and the assistant is 4, which makes four boxes and three lines.
void DescribeOrganigrama(Nodo& forma, const Dato& organigrama) {
    forma["_ocupado"] = true;
    Nodo& piezas = forma.Hijo("GroupItems");
    PonTexto(AgregaPuesto(piezas), organigrama["jefe"].valor);
    for (const Dato& nombre : organigrama["subordinados"].hijos) {
        PonTexto(AgregaPuesto(piezas), nombre.valor);
    }
    PonTexto(AgregaPuesto(piezas), organigrama["asistente"].valor);
}

// Builds the list anew from the shape's pieces. Lines are left out, so indexes in AllNodes count
// boxes: three boxes and two lines give three nodes. Each node is a view whose parent is its box,
// which the other node methods rely on.
Nodos NodosDe(Nodo& coleccion) {
    Nodos nodos;
    for (const auto& pieza : coleccion.Ancestro("Shape").Hijo("GroupItems").elementos) {
        if ((*pieza)["Type"] != msoLine) nodos.push_back(pieza->Vista("SmartArtNode"));
    }
    return nodos;
}

void BorraNodo(Nodo& nodo, const Llamada&) {
    Nodo& caja = nodo.Padre();
    for (const auto& pieza : Nodos(caja.Padre().elementos)) {
        if ((*pieza)["Type"] == msoLine && (*pieza)["_puesto"] == caja["_puesto"]) pieza->Retira();
    }
    // Comes last, since the loop still needs the box's number and its parent.
    caja.Retira();
}

// A node beside this one; one above or below it, or an assistant, is not modelled.
void AgregaNodo(Nodo& nodo, const Llamada& llamada) {
    const int lugar = llamada.O("Position", msoSmartArtNodeDefault);
    const bool junto = lugar == msoSmartArtNodeAfter || lugar == msoSmartArtNodeBefore;
    // Both arguments are checked before anything is added, so a refused call changes nothing.
    if ((lugar != msoSmartArtNodeDefault && !junto) ||
        llamada.O("Type", msoSmartArtNodeTypeDefault) != msoSmartArtNodeTypeDefault) {
        throw EnteroFueraDeIntervalo();
    }
    Nodo& caja = nodo.Padre();
    // Only boxes made by AgregaPuesto carry a number. Their new neighbour needs a number and a
    // line too, and goes to the end whichever accepted Position was given.
    if (caja.Tiene("_puesto")) {
        AgregaPuesto(caja.Padre());
    } else {
        // Positions count from 1, and 0 means the end. With three boxes, before the second gives 2
        // and after it gives 3; after the third gives 0, as does the default position from any
        // box.
        const bool esLaUltima = caja.Indice() == std::ssize(caja.Padre().elementos);
        const int posicion = lugar == msoSmartArtNodeBefore                 ? caja.Indice()
                             : lugar == msoSmartArtNodeAfter && !esLaUltima ? caja.Indice() + 1
                                                                            : 0;
        // Cloning the box keeps its figure and settings; its text is then replaced, so the new
        // node does not repeat its neighbour's words.
        PonTexto(caja.Padre().Inserta(caja.Clona(), posicion), "");
    }
}

}  // namespace

void DefineSmartArt(Modelo& modelo) {
    modelo["Application"].Hijo("SmartArtLayouts", "SmartArtLayouts");
    modelo["SmartArtLayouts"].Metodo("Item", {"Index"}, EligeGrafico).Predeterminado("Item");
    modelo["SmartArtLayout"]
        .Constantes({{"Id", ""}, {"Name", ""}, {"Category", ""}, {"Description", ""}})
        .Condiciona(
            "Description", [](Nodo& grafico) { return grafico["Description"] != ""; },
            FueraDeIntervalo());
    modelo["Shapes"].Metodo("AddSmartArt", {"Layout", "Left", "Top", "Width", "Height"},
                            AgregaSmartArt);
    modelo["Shape"]
        .Hijo("SmartArt", "SmartArt")
        .Hijo("Diagram", "Diagram")
        .Orden("ConvertTextToSmartArt", {"Layout"}, ConvierteTexto)
        .Describe("organigrama", DescribeOrganigrama);
    // This is the starting value; HazSmartArt writes the layout's own legacy type on the shape's
    // node.
    modelo["Diagram"].Constantes({{"Type", msoDiagramMixed}});
    modelo["SmartArt"].Hijo("AllNodes", "SmartArtNodes").Hijo("Layout", "SmartArtLayout");
    modelo["SmartArtNodes"].ColeccionDe("SmartArtNode", FueraDeIntervalo(), NodosDe);
    // A node is drawn by its box, which holds its text.
    modelo["SmartArtNode"]
        .Delega({"TextFrame2"}, [](Nodo& nodo) { return nodo.Padre().Ref(); })
        .Calculada("Shapes",
                   [](Nodo& nodo) {
                       // The range holds the box alone, and its parent is the collection of
                       // pieces. The list takes shared pointers, hence shared_from_this instead of
                       // a plain reference.
                       Nodo& caja = nodo.Padre();
                       return RangoDeFormas(caja.Padre(), {caja.shared_from_this()})->Ref();
                   })
        .Orden("Delete", {}, BorraNodo)
        .Orden("AddNode", {"Position", "Type"}, AgregaNodo);
}

}  // namespace velmora::office::powerpoint
