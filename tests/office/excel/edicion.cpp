// Commands that work on the text of cells: find, replace, series and text to columns.
#include <algorithm>

#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {
namespace {

const Nombres kMeses = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

Objeto RangoDe(Nodo& celda) { return RefDeRango(HojaDe(celda), {LugarDe(celda)}); }

// Where the call's What is in a text, or 0.
int PosicionDeLoBuscado(const std::string& texto, const Llamada& llamada, int desde = 1) {
    if (llamada.O("MatchCase", false)) return Posicion(texto, llamada["What"], desde);
    return Posicion(Mayusculas(texto), Mayusculas(llamada["What"]), desde);
}

// By rows, in what the formula bar shows, from the cell after After and round again.
Valor Busca(Nodo& rango, const Llamada& llamada) {
    const Lugar tras = AreaDe(llamada.Tiene("After") ? NodoDe(llamada["After"]) : rango).inicio;
    Nodos celdas = CeldasDe(rango);
    std::ranges::stable_partition(celdas, [&](const auto& c) { return LugarDe(*c) > tras; });
    for (const auto& celda : celdas) {
        const Objeto candidata = RangoDe(*celda);
        if (PosicionDeLoBuscado(candidata("FormulaLocal"), llamada) > 0) return candidata;
    }
    return Objeto();
}

void ReemplazaTodo(Nodo& rango, const Llamada& llamada) {
    const std::string nuevo = llamada["Replacement"];
    for (const auto& celda : CeldasEditables(rango)) {
        std::string texto = RangoDe(*celda)("FormulaLocal");
        for (int i = PosicionDeLoBuscado(texto, llamada); i > 0;
             i = PosicionDeLoBuscado(texto, llamada, i + Largo(nuevo))) {
            texto = Izquierda(texto, i - 1) + nuevo + Extrae(texto, i + Largo(llamada["What"]));
            RangoDe(*celda).Pon("FormulaLocal", texto);
        }
    }
}

// The fill handle: a month goes on as a series, and anything else is copied.
void Autorrellena(Nodo& rango, const Llamada& llamada) {
    const std::string primero = TextoDe(ValorDeCelda(PrimeraCelda(rango)));
    rango.Ref()("Copy", llamada["Destination"]);
    const auto mes = std::ranges::find(kMeses, Mayusculas(primero), Mayusculas);
    if (mes == kMeses.end()) return;
    size_t i = mes - kMeses.begin();
    for (const auto& celda : CeldasEditables(NodoDe(llamada["Destination"]))) {
        Teclea(*celda, kMeses[i++ % kMeses.size()]);
    }
}

void TextoEnColumnas(Nodo& rango, const Llamada& llamada) {
    if (AreaDe(rango).Columnas() > 1) throw ErrorEnMetodo("TextToColumns", "Range");
    Nodo& hoja = HojaDe(rango);
    const std::string separador = llamada.O("Comma", false)       ? ","
                                  : llamada.O("Semicolon", false) ? ";"
                                                                  : "\t";
    Lugar inicio = AreaDe(NodoDe(llamada.O("Destination", rango.Ref()))).inicio;
    for (const auto& celda : CeldasEditables(rango)) {
        Lugar lugar = inicio;
        for (const std::string& campo : Divide(TextoDe((*celda)["_valor"]), separador)) {
            Teclea(Celda(hoja, lugar), campo);
            ++lugar.columna;
        }
        ++inicio.fila;
    }
}

Valor Siguiente(Nodo& rango) {
    return RefDeRango(HojaDe(rango), {AreaDe(rango).inicio + Lugar{0, 1}});
}

}  // namespace

void DefineEdicion(Modelo& modelo) {
    modelo["Range"]
        .Metodo("Find",
                {"What", "After", "LookIn", "LookAt", "SearchOrder", "SearchDirection", "MatchCase",
                 "MatchByte", "SearchFormat"},
                Busca)
        .Orden("Replace", {"What", "Replacement", "LookAt", "SearchOrder", "MatchCase"},
               ReemplazaTodo)
        .Orden("AutoFill", {"Destination", "Type"}, Autorrellena)
        .Orden("TextToColumns",
               {"Destination", "DataType", "TextQualifier", "ConsecutiveDelimiter", "Tab",
                "Semicolon", "Comma"},
               TextoEnColumnas)
        .Calculada("Next", Siguiente);
}

}  // namespace velmora::office::excel
