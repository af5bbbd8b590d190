// A sheet's AutoFilter. It is switched on while it has a filter for each column of its list.
#include <algorithm>

#include "tests/office/excel/calculo.h"

namespace velmora::office::excel {
namespace {

// This child stays with the sheet even while the filter is off, so its presence says nothing;
// TieneFlechas looks at its Filters instead.
Nodo& Autofiltro(Nodo& hoja) { return hoja.Hijo("_autofiltro"); }
Nodos& Filtros(Nodo& hoja) { return Autofiltro(hoja).Hijo("Filters").elementos; }
bool TieneFlechas(Nodo& hoja) { return !Filtros(hoja).empty(); }
bool EstaActivo(Nodo& filtro) { return filtro["On"]; }

bool DejaPasar(Nodo& filtro, Nodo& celda) {
    // A column whose arrow is shown but has no criterion holds back no row.
    if (!EstaActivo(filtro)) return true;
    const Valor color = celda.Hijo("Font").Lee("Color", {});
    const Valor valor = ValorDeCelda(celda);
    const auto cumple = [&](const char* cual) { return CumpleCriterio(valor, filtro[cual]); };
    // Filtra stores 0 when no operator is given, which ends in the default case and tests the
    // first criterion alone. The two colour operators look at the cell's font and not at its
    // value.
    switch (filtro["Operator"].Entero()) {
        case xlFilterAutomaticFontColor: return color == rgbBlack;
        case xlFilterFontColor: return color == filtro["Criteria1"];
        // Without a second criterion, only the first counts.
        case xlAnd:
            return cumple("Criteria1") && (filtro["Criteria2"].Es<Vacio>() || cumple("Criteria2"));
        case xlOr: return cumple("Criteria1") || cumple("Criteria2");
        default: return cumple("Criteria1");
    }
}

void OcultaFilas(Nodo& hoja) {
    const Area lista = AreaDe(Autofiltro(hoja));
    // Starts one row below the top, because the first row of the list holds its headings.
    for (int fila = lista.inicio.fila + 1; fila <= lista.fin.fila; ++fila) {
        bool pasa = true;
        Lugar lugar{fila, lista.inicio.columna};
        // The filters are in the order of the list's columns, so the place moves right with them.
        // A row has to pass each one.
        for (const auto& filtro : Filtros(hoja)) {
            pasa = pasa && DejaPasar(*filtro, Celda(hoja, lugar));
            ++lugar.columna;
        }
        // Written both ways, so a row that an earlier criterion hid comes back when it passes now.
        Fila(hoja, fila)["Hidden"] = !pasa;
    }
}

// Expects a sheet without filters, since the new ones are added to those present.
void PonFlechas(Nodo& hoja, const Area& lista) {
    Autofiltro(hoja)["_direccion"] = Direccion(lista);
    for (int i = 0; i < lista.Columnas(); ++i) Autofiltro(hoja).Hijo("Filters").Agrega();
}

void QuitaFlechas(Nodo& hoja) {
    Filtros(hoja).clear();
    // With the filters already gone, no row can fail and the whole list is shown again. In the
    // opposite order the rows would stay hidden.
    OcultaFilas(hoja);
}

// Excel keeps a criterion with its comparison sign.
Valor ConSigno(const Valor& criterio) {
    // "Norte" becomes "=Norte" and an empty text becomes "=", while ">5" and a number stay as they
    // are.
    if (!criterio.Es<std::string>() || criterio.Texto().find_first_of("<>=") == 0) return criterio;
    return "=" + criterio.Texto();
}

// Without a field it only switches the arrows on or off.
void Filtra(Nodo& rango, const Llamada& llamada) {
    Nodo& hoja = HojaDe(rango);
    if (!TieneFlechas(hoja)) {
        const bool esUnaCelda = rango.Ref()("Count") == 1;
        // A single cell stands for the whole region around it. Once the arrows are there, the
        // range of a later call is not used and Field counts within the first list.
        PonFlechas(hoja, AreaDe(esUnaCelda ? NodoDe(rango.Ref()("CurrentRegion")) : rango));
    } else if (!llamada.Tiene("Field")) {
        QuitaFlechas(hoja);
    }
    if (!llamada.Tiene("Field")) return;

    Nodo& filtro = NodoDe(Autofiltro(hoja).Ref()("Filters", llamada["Field"]));
    // A call with Field alone switches that column's filter off, and the arguments left out clear
    // its old criteria below.
    filtro["On"] = llamada.Tiene("Criteria1") || llamada.Tiene("Operator");
    filtro["Operator"] = llamada.O("Operator", 0);
    filtro["Criteria1"] = ConSigno(llamada.O("Criteria1", {}));
    filtro["Criteria2"] = ConSigno(llamada.O("Criteria2", {}));
    OcultaFilas(hoja);
}

// True when at least one column has a criterion; arrows alone are not enough.
Valor EstaFiltrada(Nodo& hoja) {
    return std::ranges::any_of(Filtros(hoja), [](const auto& f) { return EstaActivo(*f); });
}

}  // namespace

void DefineFiltros(Modelo& modelo) {
    modelo["Worksheet"]
        .Hijo("_autofiltro", "AutoFilter")
        .Calculada(
            "AutoFilter",
            [](Nodo& hoja) { return TieneFlechas(hoja) ? Autofiltro(hoja).Ref() : Objeto(); })
        .Calculada("AutoFilterMode", TieneFlechas)
        .Calculada("FilterMode", EstaFiltrada)
        .Describe("autofiltro", [](Nodo& hoja, const Dato& lista) {
            // The scenario gives the list's area, and the arrows appear with no column filtered
            // yet.
            PonFlechas(hoja, LeeArea(lista.valor).value());
        });
    // A hidden drop-down arrow only shows on screen.
    modelo["Range"].Orden(
        "AutoFilter", {"Field", "Criteria1", "Operator", "Criteria2", "VisibleDropDown"}, Filtra);

    modelo["AutoFilter"].Hijo("Filters", "Filters");
    modelo["Filters"].ColeccionDe("Filter");
    modelo["Filter"]
        .Constantes({{"On", false}, {"Operator", 0}, {"Criteria1", {}}, {"Criteria2", {}}})
        .Condiciona("Criteria1", EstaActivo, Error(kErrorDeAplicacion));
}

}  // namespace velmora::office::excel
