// SmartArt, as its group of shapes: one for each node and one for each link between nodes.
#include "engine/constantes_office.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// Both start with five nodes. The radial cycle's first is its centre, which has no link.
constexpr char kCicloBasico[] = "urn:microsoft.com/office/officeart/2005/8/layout/cycle2";
constexpr char kCicloRadial[] = "urn:microsoft.com/office/officeart/2005/8/layout/radial6";
constexpr int kNodosIniciales = 5;

// Has to work from the InlineShape itself, which AgregaGrafico passes, as well as from the
// AllNodes collection under it, which Add passes.
Nodo& FormasDelGrafico(Nodo& nodo) { return nodo.Ancestro("InlineShape").Hijo("GroupItems"); }

Valor AgregaNodo(Nodo& nodo, bool conEnlace) {
    // The link goes in before its node, so in GroupItems each linked node comes right after its
    // own link.
    if (conEnlace) FormasDelGrafico(nodo).Agrega();
    Nodo& forma = FormasDelGrafico(nodo).Agrega();
    // Tells nodes from links. NodosDelGrafico tests just whether the member is there, so a link
    // must not carry it, even as false.
    forma["_esNodo"] = true;
    return forma.Ref();
}

Nodos NodosDelGrafico(Nodo& nodos) {
    // A copy, so that dropping the links here leaves GroupItems whole.
    Nodos formas = FormasDelGrafico(nodos).elementos;
    std::erase_if(formas, [](const auto& forma) { return !forma->Tiene("_esNodo"); });
    return formas;
}

Valor Diseno(Nodo& app, const Llamada& llamada) {
    if (llamada["Index"] != kCicloBasico && llamada["Index"] != kCicloRadial) {
        throw ElementoInexistente();
    }
    // AgregaGrafico reads the Id back from this view to tell the two layouts apart.
    const auto diseno = app.Vista("SmartArtLayout");
    (*diseno)["Id"] = llamada["Index"];
    return diseno->Ref();
}

Valor AgregaGrafico(Nodo& formas, const Llamada& llamada) {
    Nodo& grafico = InsertaEnLinea(RangoPedido(formas, llamada), wdInlineShapeSmartArt);
    const bool radial = llamada["Layout"]("Id") == kCicloRadial;
    // The radial layout gives its first node no link: 4 links and 5 nodes make 9 shapes, against
    // 10 in the basic one.
    for (int i = 0; i < kNodosIniciales; ++i) AgregaNodo(grafico, i > 0 || !radial);
    return grafico.Ref();
}

}  // namespace

void DefineSmartArt(Modelo& modelo) {
    modelo["Application"].Metodo("SmartArtLayouts", {"Index"}, Diseno);
    modelo["SmartArtLayout"].Constantes({{"Id", ""}});
    modelo["InlineShapes"].Metodo("AddSmartArt", {"Layout", "Range"}, AgregaGrafico);
    modelo["InlineShape"].Hijo("GroupItems", "GroupShapes").Hijo("SmartArt", "SmartArt");
    modelo["SmartArt"].Hijo("AllNodes", "SmartArtNodes");
    // AllNodes is worked out from the group's shapes, so a node that Add puts there shows up with
    // no list of its own to update.
    modelo["SmartArtNodes"]
        .ColeccionDe("Shape", ElementoInexistente(), NodosDelGrafico)
        .Metodo("Add", {}, [](Nodo& nodos, const Llamada&) { return AgregaNodo(nodos, true); });
    modelo["Shape"].Hijo("TextFrame2", "TextFrame2");
    modelo["TextFrame2"].Hijo("TextRange", "TextRange2").Calculada("HasText", [](Nodo& marco) {
        return marco.Hijo("TextRange")["Text"] == "" ? msoFalse : msoTrue;
    });
    modelo["TextRange2"].Propiedades({{"Text", ""}}).Predeterminado("Text");
}

}  // namespace velmora::office::word
