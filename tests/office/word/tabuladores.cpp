// Tab stops. Each paragraph keeps its own, from left to right.
#include <algorithm>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

constexpr char kPropios[] = "_tabuladores";

Nodos ParrafosDe(Nodo& tabuladores) {
    return AnclasEn(RangoDe(tabuladores.Padre().Padre()), "Paragraph");
}

Nodos& TabuladoresDe(Nodo& parrafo) { return parrafo.Hijo(kPropios).elementos; }

Valor Cuenta(Nodo& tabuladores) { return TabuladoresDe(*ParrafosDe(tabuladores)[0]).size(); }

// Paragraphs that differ have no tab stop in common to give.
Valor Tabulador(Nodo& tabuladores, const Llamada& llamada) {
    const int indice = llamada["Index"];
    Matriz iguales;
    for (const auto& parrafo : ParrafosDe(tabuladores)) {
        const Nodos& propios = TabuladoresDe(*parrafo);
        if (indice < 1 || indice > std::ssize(propios)) throw ElementoInexistente();
        iguales.push_back(propios[indice - 1]->Ref());
    }
    const Valor comun = Mezclados(iguales);
    if (comun("Position") == wdUndefined || comun("Alignment") == wdUndefined) {
        throw ElementoInexistente();
    }
    return comun;
}

void Fija(Nodo& parrafo, float posicion, int alineacion) {
    Nodos& propios = TabuladoresDe(parrafo);
    std::erase_if(propios, [&](const auto& otro) { return (*otro)["Position"] == posicion; });
    const auto anteriores = std::ranges::count_if(
        propios, [&](const auto& otro) { return (*otro)["Position"] < posicion; });
    Nodo& tabulador = parrafo.Hijo(kPropios).Agrega(static_cast<int>(anteriores) + 1);
    tabulador["Position"] = posicion;
    tabulador["Alignment"] = alineacion;
}

void Agrega(Nodo& tabuladores, const Llamada& llamada) {
    for (const auto& parrafo : ParrafosDe(tabuladores)) {
        Fija(*parrafo, EnTwips(llamada["Position"]), llamada.O("Alignment", wdAlignTabLeft));
    }
}

void DescribeTabuladores(Nodo& range, const Dato& posiciones) {
    const Valor tabuladores = range.Ref()("ParagraphFormat")("TabStops");
    for (const Dato& posicion : posiciones.hijos) tabuladores("Add", posicion.valor);
}

}  // namespace

void DefineTabuladores(Modelo& modelo) {
    modelo["Paragraph"].Hijo(kPropios, "Tabuladores");
    modelo["Tabuladores"].ColeccionDe("TabStop");
    modelo["TabStop"].Constantes({{"Position", 0.0f}}).Propiedades({{"Alignment", wdAlignTabLeft}});
    DefineVista(modelo, {"ParagraphFormat"}, "TabStops", "TabStops");
    modelo["TabStops"]
        .Calculada("Count", Cuenta)
        .Metodo("Item", {"Index"}, Tabulador)
        .Predeterminado("Item")
        .Orden("Add", {"Position", "Alignment"}, Agrega);
    modelo["Range"].Describe("tabuladores", DescribeTabuladores);
}

}  // namespace velmora::office::word
