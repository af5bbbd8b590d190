// Commands that work on the text of cells: find, replace, series and text to columns.
#include <algorithm>

#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {
namespace {

const Nombres kMeses = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

Objeto RangoDe(Nodo& celda) { return RefDeRango(HojaDe(celda), {LugarDe(celda)}); }

constexpr int xlWhole = 1;
constexpr int xlByColumns = 2;
constexpr int xlPrevious = 2;
constexpr int xlValues = -4163;
constexpr int xlComments = -4144;

// What a search looks for and how. LookIn, LookAt, SearchOrder, MatchCase and MatchByte stay
// from one search to the next, as the dialog's options do.
struct Busqueda {
    std::string que;
    int dondeMira;
    bool entera;
    bool porColumnas;
    bool distingueCaja;
    bool conFormato;
    Nodo& app;

    Busqueda(Nodo& rango, const Llamada& llamada) : app(rango.App()) {
        que = llamada["What"].Texto();
        if (que.find_first_of("*?~") != std::string::npos) {
            throw Error(kErrorInterno, "wildcards in a search are not imitated");
        }
        const auto recuerda = [&](const std::string& opcion, const Valor& inicial) {
            if (llamada.Tiene(opcion)) app["_" + opcion] = llamada[opcion];
            return app["_" + opcion].Es<Vacio>() ? inicial : app["_" + opcion];
        };
        dondeMira = recuerda("LookIn", xlFormulas).Entero();
        entera = recuerda("LookAt", xlPart) == xlWhole;
        porColumnas = recuerda("SearchOrder", xlByRows) == xlByColumns;
        distingueCaja = recuerda("MatchCase", false).Logico();
        recuerda("MatchByte", false);  // Only double-byte languages tell bytes from characters.
        conFormato = llamada.O("SearchFormat", false).Logico();
    }

    std::string Comparable(const std::string& texto) const {
        return distingueCaja ? texto : Mayusculas(texto);
    }

    // Where What is in a text from `desde` on, or 0. A whole match is at 1 or nowhere.
    int Posicion(const std::string& texto, int desde = 1) const {
        if (entera || que.empty()) return Comparable(texto) == Comparable(que) ? 1 : 0;
        return velmora::Posicion(Comparable(texto), Comparable(que), desde);
    }

    // Values as a cell of format General shows them.
    std::string Mirado(Nodo& celda) const {
        if (dondeMira == xlValues) return TextoDe(ValorDeCelda(celda));
        const Objeto rango = RangoDe(celda);
        if (dondeMira != xlComments) return rango("FormulaLocal");
        const Objeto comentario = rango("Comment");
        return comentario.EsNada() ? "" : comentario("Text").Texto();
    }

    bool Encuentra(Nodo& celda) const {
        if (conFormato && !CumpleFormato(app.Hijo("FindFormat"), RangoDe(celda))) return false;
        return Posicion(Mirado(celda)) > 0;
    }
};

Nodos EnOrden(Nodos celdas, bool porColumnas) {
    if (porColumnas) {
        std::ranges::stable_sort(celdas, {}, [](const auto& c) {
            const Lugar lugar = LugarDe(*c);
            return Lugar{lugar.columna, lugar.fila};
        });
    }
    return celdas;
}

// From the cell after After, or before it, and round again.
Valor Busca(Nodo& rango, const Llamada& llamada) {
    const Busqueda busqueda(rango, llamada);
    const bool atras = llamada.O("SearchDirection", xlNext) == xlPrevious;
    const Lugar tras = AreaDe(llamada.Tiene("After") ? NodoDe(llamada["After"]) : rango).inicio;
    const auto clave = [&](Lugar lugar) {
        return busqueda.porColumnas ? Lugar{lugar.columna, lugar.fila} : lugar;
    };
    Nodos celdas = EnOrden(CeldasDe(rango), busqueda.porColumnas);
    if (atras) std::ranges::reverse(celdas);
    std::ranges::stable_partition(celdas, [&](const auto& c) {
        return atras ? clave(LugarDe(*c)) < clave(tras) : clave(LugarDe(*c)) > clave(tras);
    });
    for (const auto& celda : celdas) {
        if (busqueda.Encuentra(*celda)) return RangoDe(*celda);
    }
    return Objeto();
}

// In formulas always, whatever the last search looked in.
Valor ReemplazaTodo(Nodo& rango, const Llamada& llamada) {
    Busqueda busqueda(rango, llamada);
    busqueda.dondeMira = xlFormulas;
    const std::string nuevo = llamada["Replacement"];
    const bool daFormato = llamada.O("ReplaceFormat", false).Logico();
    Nodo& reemplazo = busqueda.app.Hijo("ReplaceFormat");
    for (const auto& celda : EnOrden(CeldasEditables(rango), busqueda.porColumnas)) {
        if (!busqueda.Encuentra(*celda)) continue;
        const Objeto objeto = RangoDe(*celda);
        std::string texto = objeto("FormulaLocal");
        for (int i = busqueda.Posicion(texto); i > 0;
             i = busqueda.entera ? 0 : busqueda.Posicion(texto, i + Largo(nuevo))) {
            texto = Izquierda(texto, i - 1) + nuevo + Extrae(texto, i + Largo(busqueda.que));
            if (busqueda.que.empty()) break;
        }
        objeto.Pon("FormulaLocal", texto);
        if (daFormato) AplicaFormato(reemplazo, objeto);
    }
    return true;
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
        .Metodo("Replace",
                {"What", "Replacement", "LookAt", "SearchOrder", "MatchCase", "MatchByte",
                 "SearchFormat", "ReplaceFormat"},
                ReemplazaTodo)
        .Orden("AutoFill", {"Destination", "Type"}, Autorrellena)
        .Orden("TextToColumns",
               {"Destination", "DataType", "TextQualifier", "ConsecutiveDelimiter", "Tab",
                "Semicolon", "Comma"},
               TextoEnColumnas)
        .Calculada("Next", Siguiente);
}

}  // namespace velmora::office::excel
