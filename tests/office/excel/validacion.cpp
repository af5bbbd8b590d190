// Data validation. Each cell keeps its own rule, so a rule travels with a copied cell.
#include <algorithm>

#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {
namespace {

constexpr int kSinRegla = -1;
const Nombres kPartes = {"Type", "Operator", "Formula1", "Formula2"};

Nodo& ReglaDe(Nodo& celda) { return celda.Hijo("_validacion"); }
bool TieneRegla(Nodo& celda) { return ReglaDe(celda)["Type"] != kSinRegla; }

void Agrega(Nodo& validacion, const Llamada& llamada) {
    for (const auto& celda : CeldasEditables(validacion.Padre())) {
        if (TieneRegla(*celda)) throw Error(kErrorDeAplicacion);
        for (const std::string& parte : kPartes) {
            if (llamada.Tiene(parte)) ReglaDe(*celda).Guarda(parte, llamada[parte]);
        }
    }
}

void Borra(Nodo& validacion, const Llamada&) {
    for (const auto& celda : CeldasEditables(validacion.Padre())) celda->Olvida("_validacion");
}

// Excel answers only for a range whose cells all have the same rule.
Valor ReglaComun(Nodo& validacion) {
    const Nodos celdas = CeldasDe(validacion.Padre());
    const auto difieren = [&](const std::string& parte) {
        return Comun(celdas, [&](Nodo& celda) { return ReglaDe(celda)[parte]; }).Es<Nulo>();
    };
    if (!TieneRegla(*celdas.front()) || std::ranges::any_of(kPartes, difieren)) {
        throw Error(kErrorDeAplicacion);
    }
    return ReglaDe(*celdas.front()).Ref();
}

void DescribeRegla(Nodo& rango, const Dato& regla) {
    for (const auto& celda : CeldasDe(rango)) ReglaDe(*celda).Describe(regla);
}

}  // namespace

void DefineValidacion(Modelo& modelo) {
    modelo["Celda"].Hijo("_validacion", "ReglaDeValidacion");
    modelo["ReglaDeValidacion"].Constantes(
        {{"Type", kSinRegla}, {"Operator", xlBetween}, {"Formula1", ""}, {"Formula2", ""}});

    modelo["Range"]
        .Calculada("Validation", [](Nodo& rango) { return rango.Vista("Validation")->Ref(); })
        .Describe("Validation", DescribeRegla);
    modelo["Validation"]
        .Delega(kPartes, ReglaComun)
        .Orden("Add", {"Type", "AlertStyle", "Operator", "Formula1", "Formula2"}, Agrega)
        .Orden("Delete", {}, Borra);
}

}  // namespace velmora::office::excel
