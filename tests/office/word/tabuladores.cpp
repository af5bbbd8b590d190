// Tab stops. Each paragraph keeps its own, from left to right.
#include <algorithm>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// The child node, under a paragraph or a style, whose elements are the stops. The TabStops view
// keeps none itself and gets them through ParrafosDe and TabuladoresDe.
constexpr char kPropios[] = "_tabuladores";

// Those that keep the tab stops: the paragraphs, or a style itself.
Nodos ParrafosDe(Nodo& tabuladores) {
    // TabStops hangs from a ParagraphFormat, so the owner of the stops is two levels up. A style
    // is returned as its own single holder; any other owner is taken as a range and gives the
    // paragraphs it touches.
    Nodo& dueno = tabuladores.Padre().Padre();
    if (dueno.clase().nombre == "Style") return {dueno.shared_from_this()};
    return AnclasEn(RangoDe(dueno), "Paragraph");
}

Nodos& TabuladoresDe(Nodo& parrafo) { return parrafo.Hijo(kPropios).elementos; }

// Only the first paragraph is counted, even where the others in the range have more stops or
// fewer.
Valor Cuenta(Nodo& tabuladores) { return TabuladoresDe(*ParrafosDe(tabuladores)[0]).size(); }

// A whole number is the tab stop's place in the list; a measure, such as CentimetersToPoints
// gives, is its position.
std::shared_ptr<Nodo> Busca(const Nodos& propios, const Valor& indice) {
    // The type decides the meaning: 36 asks for the thirty-sixth stop, while 36.0 asks for the one
    // at 36 points. The position is passed through EnTwips, as it was when the stop was added,
    // because the comparison is exact.
    if (indice.Es<float>() || indice.Es<double>()) {
        const float posicion = EnTwips(indice);
        const auto hallado = std::ranges::find_if(
            propios, [&](const auto& tabulador) { return (*tabulador)["Position"] == posicion; });
        if (hallado == propios.end()) throw ElementoInexistente();
        return *hallado;
    }
    const int numero = indice;
    if (numero < 1 || numero > std::ssize(propios)) throw ElementoInexistente();
    return propios[numero - 1];
}

// Paragraphs that differ have no tab stop in common to give.
Valor Tabulador(Nodo& tabuladores, const Llamada& llamada) {
    // One stop per paragraph is gathered and then merged. Busca throws as soon as a paragraph
    // lacks the stop, so a result means that all of them have it. Paragraphs that differ only in
    // the leader still give a merged stop.
    Matriz iguales;
    for (const auto& parrafo : ParrafosDe(tabuladores)) {
        iguales.push_back(Busca(TabuladoresDe(*parrafo), llamada["Index"])->Ref());
    }
    const Valor comun = Mezclados(iguales);
    if (comun("Position") == wdUndefined || comun("Alignment") == wdUndefined) {
        throw ElementoInexistente();
    }
    return comun;
}

void Fija(Nodo& parrafo, float posicion, int alineacion, int relleno) {
    Nodos& propios = TabuladoresDe(parrafo);
    // A stop already at that position is replaced, so no two in a paragraph share one.
    std::erase_if(propios, [&](const auto& otro) { return (*otro)["Position"] == posicion; });
    // The number of stops to the left gives the place to insert at, which keeps the list sorted.
    // With stops at 36 and 108, adding 72 counts one and inserts at place 2.
    const auto anteriores = std::ranges::count_if(
        propios, [&](const auto& otro) { return (*otro)["Position"] < posicion; });
    Nodo& tabulador = parrafo.Hijo(kPropios).Agrega(static_cast<int>(anteriores) + 1);
    tabulador["Position"] = posicion;
    tabulador["Alignment"] = alineacion;
    tabulador["Leader"] = relleno;
}

void Agrega(Nodo& tabuladores, const Llamada& llamada) {
    for (const auto& parrafo : ParrafosDe(tabuladores)) {
        Fija(*parrafo, EnTwips(llamada["Position"]), llamada.O("Alignment", wdAlignTabLeft),
             llamada.O("Leader", wdTabLeaderSpaces));
    }
}

void DescribeTabuladores(Nodo& range, const Dato& posiciones) {
    // Going through Add gives a described stop the same rounding, defaults and order as one that a
    // macro adds, so the data may list the positions in any order.
    const Valor tabuladores = range.Ref()("ParagraphFormat")("TabStops");
    for (const Dato& posicion : posiciones.hijos) tabuladores("Add", posicion.valor);
}

}  // namespace

void DefineTabuladores(Modelo& modelo) {
    for (const char* dueno : {"Paragraph", "Style"}) modelo[dueno].Hijo(kPropios, "Tabuladores");
    modelo["Tabuladores"].ColeccionDe("TabStop");
    modelo["TabStop"]
        .Constantes({{"Position", 0.0f}, {"CustomTab", true}})
        .Propiedades({{"Alignment", wdAlignTabLeft}, {"Leader", wdTabLeaderSpaces}})
        .Orden("Clear", {}, [](Nodo& tabulador, const Llamada&) { tabulador.Retira(); });
    DefineVista(modelo, {"ParagraphFormat"}, "TabStops", "TabStops");
    modelo["TabStops"]
        .Calculada("Count", Cuenta)
        .Metodo("Item", {"Index"}, Tabulador)
        .Predeterminado("Item")
        .Orden("Add", {"Position", "Alignment", "Leader"}, Agrega)
        .Orden("ClearAll", {}, [](Nodo& tabuladores, const Llamada&) {
            // The stored lists are emptied one by one, since the collection on which ClearAll is
            // called is only a view of them.
            for (const auto& parrafo : ParrafosDe(tabuladores)) TabuladoresDe(*parrafo).clear();
        });
    // Word in Spanish sets a default stop every 1.25 cm.
    DefineMedidas(modelo["Document"], {{"DefaultTabStop", 35.45f}});
    modelo["Range"].Describe("tabuladores", DescribeTabuladores);
}

}  // namespace velmora::office::word
