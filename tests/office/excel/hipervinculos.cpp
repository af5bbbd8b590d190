// Hyperlinks. Each is kept by its shape or its cell, and so goes when that does.
#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {
namespace {

// The flag "_vinculada", not the presence of the "_vinculo" child, tells whether an anchor has a
// link. Code that reaches a link through its anchor has to check the flag first.
Nodo& VinculoDe(Nodo& ancla) { return ancla.Hijo("_vinculo"); }
bool TieneVinculo(Nodo& ancla) { return ancla["_vinculada"]; }

// The list is rebuilt from the flags at each call, with cells first and then shapes, so the order
// in which links were added doesn't count.
Nodos VinculosDe(Nodo& coleccion) {
    Nodos vinculos;
    for (const char* anclas : {"_celdas", "Shapes"}) {
        for (const auto& ancla : HojaDe(coleccion).Hijo(anclas).elementos) {
            if (TieneVinculo(*ancla)) vinculos.push_back(VinculoDe(*ancla).shared_from_this());
        }
    }
    return vinculos;
}

// Excel ends the address of a site with a slash.
std::string Completa(const std::string& direccion) {
    // The search for a path starts past the "://": with "https" it is found at 5, so the search
    // begins at 8 and skips the scheme's own slashes. Text without a scheme is returned unchanged.
    const size_t esquema = direccion.find("://");
    const bool esUnSitio =
        esquema != std::string::npos && direccion.find('/', esquema + 3) == std::string::npos;
    return esUnSitio ? direccion + "/" : direccion;
}

Valor Agrega(Nodo&, const Llamada& llamada) {
    Nodo& dada = NodoDe(llamada["Anchor"]);
    // A range keeps its link in its first cell only, while the display text below is written to
    // the whole range.
    Nodo& ancla = dada.clase().nombre == "Range" ? *CeldasEditables(dada).front() : dada;
    ancla["_vinculada"] = true;
    Nodo& vinculo = VinculoDe(ancla);
    vinculo["Address"] = Completa(llamada["Address"]);
    for (const char* dato : {"SubAddress", "ScreenTip", "TextToDisplay"}) {
        // Missing arguments are stored as empty text, so adding a link again to the same anchor
        // leaves nothing of the earlier one.
        vinculo[dato] = llamada.O(dato, "").Texto();
    }
    // The text to display is what the cell shows.
    if (llamada.Tiene("TextToDisplay") && &ancla != &dada) {
        dada.Ref().Pon("Value", llamada["TextToDisplay"]);
    }
    return vinculo.Ref();
}

}  // namespace

void DefineHipervinculos(Modelo& modelo) {
    modelo["Worksheet"].Hijo("Hyperlinks", "Hyperlinks");
    modelo["Celda"].Hijo("_vinculo", "Hyperlink");
    modelo["Shape"]
        .Hijo("_vinculo", "Hyperlink")
        .Calculada("Hyperlink", [](Nodo& forma) { return VinculoDe(forma).Ref(); })
        .Condiciona("Hyperlink", TieneVinculo, Error(kErrorDeAplicacion));

    modelo["Hyperlinks"]
        .ColeccionDe("Hyperlink", Error(kIndiceFueraDeIntervalo), VinculosDe)
        .Metodo("Add", {"Anchor", "Address", "SubAddress", "ScreenTip", "TextToDisplay"}, Agrega);
    modelo["Hyperlink"]
        .Propiedades(
            {{"Address", ""}, {"SubAddress", ""}, {"ScreenTip", ""}, {"TextToDisplay", ""}})
        .Calculada("Shape", [](Nodo& vinculo) {
            // The parent of a link is its anchor, so a link kept by a cell has no shape to give
            // and raises the error.
            if (vinculo.Padre().clase().nombre != "Shape") throw Error(kErrorDeAplicacion);
            return vinculo.Padre().Ref();
        });
}

}  // namespace velmora::office::excel
