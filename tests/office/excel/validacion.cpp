// Data validation. Each cell keeps its own rule, so a rule travels with a copied cell.
#include <algorithm>

#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {
namespace {

// The Type a cell's rule starts with. TieneRegla rests on it: a cell has a rule exactly when its
// Type is something else.
constexpr int kSinRegla = -1;
constexpr int xlValidAlertStop = 1;
constexpr int xlIMEModeNoControl = 0;
// These names serve both as the arguments of Add and Modify and as the keys of the stored rule,
// which lets Define copy one to the other in a loop.
const Nombres kPartes = {"Type", "AlertStyle", "Operator", "Formula1", "Formula2"};
// What the dialog's other tabs set, once a rule exists.
const Nombres kAjustes = {"IgnoreBlank", "InCellDropdown", "InputTitle",
                          "ErrorTitle",  "InputMessage",   "ErrorMessage",
                          "ShowInput",   "ShowError",      "IMEMode"};

Nodo& ReglaDe(Nodo& celda) { return celda.Hijo("_validacion"); }
bool TieneRegla(Nodo& celda) { return ReglaDe(celda)["Type"] != kSinRegla; }

// Modify replaces the rule that Add would refuse to stack.
Procedimiento Define(bool reemplaza) {
    return [reemplaza](Nodo& validacion, const Llamada& llamada) {
        const Nodos celdas = CeldasEditables(validacion.Padre());
        const auto tiene = [](const auto& celda) { return TieneRegla(*celda); };
        // Every cell is checked before any is written, so a refused call changes nothing. Modify
        // needs a rule in all the cells, while a single cell with a rule is enough to stop Add.
        if (reemplaza ? !std::ranges::all_of(celdas, tiene) : std::ranges::any_of(celdas, tiene)) {
            throw ErrorEnMetodo(reemplaza ? "Modify" : "Add", "Validation");
        }
        if (!llamada.Tiene("Type")) throw Error(kArgumentoObligatorio);
        for (const auto& celda : celdas) {
            // Dropping the old rule first sends whatever the call omits back to its starting
            // value, the settings of kAjustes included. A Modify without AlertStyle ends with
            // xlValidAlertStop, whatever was there before.
            if (reemplaza) celda->Olvida("_validacion");
            for (const std::string& parte : kPartes) {
                if (llamada.Tiene(parte)) ReglaDe(*celda).Guarda(parte, llamada[parte]);
            }
        }
    };
}

// A forgotten rule reads as kSinRegla again, so Add is accepted afterwards. Cells that had no rule
// are not an error.
void Borra(Nodo& validacion, const Llamada&) {
    for (const auto& celda : CeldasEditables(validacion.Padre())) celda->Olvida("_validacion");
}

// Excel answers only for a range whose cells all have the same rule.
Valor ReglaComun(Nodo& validacion) {
    const Nodos celdas = CeldasDe(validacion.Padre());
    // Comun gives Nulo when the cells disagree, which is how a difference in one part is noticed.
    const auto difieren = [&](const std::string& parte) {
        return Comun(celdas, [&](Nodo& celda) { return ReglaDe(celda)[parte]; }).Es<Nulo>();
    };
    // Testing the first cell for a rule is enough: if another cell lacks one, its Type is
    // kSinRegla and already differs. Once nothing differs, the first cell's rule speaks for all of
    // them.
    if (!TieneRegla(*celdas.front()) || std::ranges::any_of(kPartes, difieren) ||
        std::ranges::any_of(kAjustes, difieren)) {
        throw Error(kErrorDeAplicacion);
    }
    return ReglaDe(*celdas.front()).Ref();
}

// Reading and writing ask for different things. A read goes through ReglaComun and fails if the
// rules differ; a write needs some rule in each cell, and so can give one InputTitle to cells with
// different formulas.
void DefineAjuste(Clase& validacion, const std::string& ajuste) {
    validacion.Calculada(
        ajuste, [=](Nodo& n) { return NodoDe(ReglaComun(n))[ajuste]; },
        [=](Nodo& n, const Valor& valor) {
            const Nodos celdas = CeldasEditables(n.Padre());
            const auto sinRegla = [](const auto& celda) { return !TieneRegla(*celda); };
            if (std::ranges::any_of(celdas, sinRegla)) throw ErrorAlAsignar(ajuste, "Validation");
            for (const auto& celda : celdas) ReglaDe(*celda).Guarda(ajuste, valor);
        });
}

// Unlike the writers above, this goes through CeldasDe rather than CeldasEditables. The
// description is applied cell by cell because the range itself stores no rule.
void DescribeRegla(Nodo& rango, const Dato& regla) {
    for (const auto& celda : CeldasDe(rango)) ReglaDe(*celda).Describe(regla);
}

}  // namespace

void DefineValidacion(Modelo& modelo) {
    modelo["Celda"].Hijo("_validacion", "ReglaDeValidacion");
    modelo["ReglaDeValidacion"]
        .Constantes({{"Type", kSinRegla},
                     {"AlertStyle", xlValidAlertStop},
                     {"Operator", xlBetween},
                     {"Formula1", ""},
                     {"Formula2", ""}})
        .Propiedades({{"IgnoreBlank", true},
                      {"InCellDropdown", true},
                      {"InputTitle", ""},
                      {"ErrorTitle", ""},
                      {"InputMessage", ""},
                      {"ErrorMessage", ""},
                      {"ShowInput", true},
                      {"ShowError", true},
                      {"IMEMode", xlIMEModeNoControl}});

    // The Validation object is a view whose parent is the range, and the functions above reach
    // their cells through that parent.
    modelo["Range"]
        .Calculada("Validation", [](Nodo& rango) { return rango.Vista("Validation")->Ref(); })
        .Describe("Validation", DescribeRegla);
    const Nombres argumentos = {"Type", "AlertStyle", "Operator", "Formula1", "Formula2"};
    Clase& validacion = modelo["Validation"];
    // The five parts are answered by the common rule, so reading one of them on a range with mixed
    // rules, or with none, throws the error of ReglaComun.
    validacion.Delega(kPartes, ReglaComun)
        .Orden("Add", argumentos, Define(false))
        .Orden("Modify", argumentos, Define(true))
        .Orden("Delete", {}, Borra);
    for (const std::string& ajuste : kAjustes) DefineAjuste(validacion, ajuste);
}

}  // namespace velmora::office::excel
