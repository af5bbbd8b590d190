// Commands that work on the text of cells: find, replace, series and text to columns.
#include <algorithm>

#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {
namespace {

// The order is the series itself: Autorrellena finds a month's index here and walks on from it,
// passing from Diciembre to Enero.
const Nombres kMeses = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};

// Turns a cell's node into a Range of that one cell, so that members such as FormulaLocal and
// Comment can be read from it by name.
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
    // A reference, because the remembered options, FindFormat and ReplaceFormat all belong to the
    // application. A Busqueda must not outlive it.
    Nodo& app;

    Busqueda(Nodo& rango, const Llamada& llamada) : app(rango.App()) {
        que = llamada["What"].Texto();
        // Refused before an option is remembered, so the failed search leaves the stored ones as
        // they were.
        if (que.find_first_of("*?~") != std::string::npos) {
            throw Error(kErrorInterno, "wildcards in a search are not imitated");
        }
        // An argument given now is stored and used; failing that, the one stored earlier; failing
        // that, the initial value, which is not stored. After a Find with LookAt:=xlWhole, a
        // Replace without LookAt therefore matches whole cells too.
        const auto recuerda = [&](const std::string& opcion, const Valor& inicial) {
            if (llamada.Tiene(opcion)) app["_" + opcion] = llamada[opcion];
            return app["_" + opcion].Es<Vacio>() ? inicial : app["_" + opcion];
        };
        dondeMira = recuerda("LookIn", xlFormulas).Entero();
        entera = recuerda("LookAt", xlPart) == xlWhole;
        porColumnas = recuerda("SearchOrder", xlByRows) == xlByColumns;
        distingueCaja = recuerda("MatchCase", false).Logico();
        recuerda("MatchByte", false);  // Only double-byte languages tell bytes from characters.
        // This one is not remembered: a search that leaves SearchFormat out ignores the format,
        // whatever the last one did.
        conFormato = llamada.O("SearchFormat", false).Logico();
    }

    // Both sides of a comparison must pass through here. Upper-casing one of them alone would make
    // matches fail.
    std::string Comparable(const std::string& texto) const {
        return distingueCaja ? texto : Mayusculas(texto);
    }

    // Where What is in a text from `desde` on, or 0. A whole match is at 1 or nowhere.
    int Posicion(const std::string& texto, int desde = 1) const {
        // An empty What matches an empty text and no other. In this branch `desde` plays no part,
        // so a caller that repeats the search has to end its loop by itself.
        if (entera || que.empty()) return Comparable(texto) == Comparable(que) ? 1 : 0;
        // The qualified name is needed, because inside the struct plain Posicion means this
        // member.
        return velmora::Posicion(Comparable(texto), Comparable(que), desde);
    }

    // Values as a cell of format General shows them.
    std::string Mirado(Nodo& celda) const {
        // LookIn picks the text that is searched: the value here, the comment's text for
        // xlComments, and the formula for whatever else it holds.
        if (dondeMira == xlValues) return TextoDe(ValorDeCelda(celda));
        const Objeto rango = RangoDe(celda);
        if (dondeMira != xlComments) return rango("FormulaLocal");
        const Objeto comentario = rango("Comment");
        // A cell without a comment gives an empty text, so an empty What finds it.
        return comentario.EsNada() ? "" : comentario("Text").Texto();
    }

    bool Encuentra(Nodo& celda) const {
        // The format is a further condition on top of the text, and a cell that fails it is not
        // read.
        if (conFormato && !CumpleFormato(app.Hijo("FindFormat"), RangoDe(celda))) return false;
        return Posicion(Mirado(celda)) > 0;
    }
};

// Takes the list by value and sorts its own copy. By columns the key is the place with its parts
// swapped, so row 3 of column 2 sorts as {2, 3}. Otherwise the cells keep the order they came in.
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
    // Without After the search starts from the range's first cell, which is then looked at last
    // when going forward.
    const Lugar tras = AreaDe(llamada.Tiene("After") ? NodoDe(llamada["After"]) : rango).inicio;
    // The same swap as in EnOrden. Comparing places in a different order from the one the cells
    // are sorted in would split the list wrongly.
    const auto clave = [&](Lugar lugar) {
        return busqueda.porColumnas ? Lugar{lugar.columna, lugar.fila} : lugar;
    };
    Nodos celdas = EnOrden(CeldasDe(rango), busqueda.porColumnas);
    // Reversed before the split below, so that both halves run backwards.
    if (atras) std::ranges::reverse(celdas);
    // Brings the cells beyond After to the front and keeps the order within each half. In A1:A4
    // with After at A2, forward gives A3, A4, A1, A2 and backward gives A1, A4, A3, A2. The
    // comparison is strict, so After itself falls in the second half and comes last.
    std::ranges::stable_partition(celdas, [&](const auto& c) {
        return atras ? clave(LugarDe(*c)) < clave(tras) : clave(LugarDe(*c)) > clave(tras);
    });
    for (const auto& celda : celdas) {
        if (busqueda.Encuentra(*celda)) return RangoDe(*celda);
    }
    // An empty object is the Nothing that Find returns when no cell matches.
    return Objeto();
}

// In formulas always, whatever the last search looked in.
Valor ReemplazaTodo(Nodo& rango, const Llamada& llamada) {
    Busqueda busqueda(rango, llamada);
    // Encuentra has to test the same text that the loop below edits, the FormulaLocal. A match in
    // a value might have no place in the formula. The change is to this local object, so the
    // remembered LookIn stays.
    busqueda.dondeMira = xlFormulas;
    const std::string nuevo = llamada["Replacement"];
    const bool daFormato = llamada.O("ReplaceFormat", false).Logico();
    Nodo& reemplazo = busqueda.app.Hijo("ReplaceFormat");
    for (const auto& celda : EnOrden(CeldasEditables(rango), busqueda.porColumnas)) {
        if (!busqueda.Encuentra(*celda)) continue;
        const Objeto objeto = RangoDe(*celda);
        std::string texto = objeto("FormulaLocal");
        // Each step continues after the text just put in, so a replacement that contains What is
        // not replaced again. With "a" to "aa" in "bab", the match at 2 gives "baab" and the next
        // search starts at 4, where there is none. A whole match is replaced once.
        for (int i = busqueda.Posicion(texto); i > 0;
             i = busqueda.entera ? 0 : busqueda.Posicion(texto, i + Largo(nuevo))) {
            texto = Izquierda(texto, i - 1) + nuevo + Extrae(texto, i + Largo(busqueda.que));
            // With What and Replacement both empty, the text stays empty and Posicion would give 1
            // for ever.
            if (busqueda.que.empty()) break;
        }
        // The formula is written once, after its last replacement, so the halfway texts do not
        // reach the cell.
        objeto.Pon("FormulaLocal", texto);
        if (daFormato) AplicaFormato(reemplazo, objeto);
    }
    // True is returned also when no cell matched.
    return true;
}

// The fill handle: a month goes on as a series, and anything else is copied.
void Autorrellena(Nodo& rango, const Llamada& llamada) {
    // Read before the copy, since the destination of AutoFill takes in the starting cells.
    const std::string primero = TextoDe(ValorDeCelda(PrimeraCelda(rango)));
    rango.Ref()("Copy", llamada["Destination"]);
    // The case of the letters does not matter, but the cell must hold the whole name of the month
    // and nothing else.
    const auto mes = std::ranges::find(kMeses, Mayusculas(primero), Mayusculas);
    if (mes == kMeses.end()) return;
    size_t i = mes - kMeses.begin();
    // The copy has already filled the destination, and the months are typed over it, beginning
    // with the starting month itself. "Noviembre" over three cells gives index 10, 11 and 12 % 12
    // = 0: Noviembre, Diciembre, Enero.
    for (const auto& celda : CeldasEditables(NodoDe(llamada["Destination"]))) {
        Teclea(*celda, kMeses[i++ % kMeses.size()]);
    }
}

constexpr int xlFixedWidth = 2;
constexpr int xlTextQualifierDoubleQuote = 1;
constexpr int xlTextQualifierSingleQuote = 2;
constexpr int xlGeneralFormat = 1;
constexpr int xlTextFormat = 2;
constexpr int xlSkipColumn = 9;

// The wizard's first two steps: where a line breaks into fields.
struct Separacion {
    bool fija;
    std::string delimitadores;
    bool consecutivos;
    // Zero when there is no text qualifier, which PorDelimitadores tests before comparing.
    char comilla;
    std::vector<int> cortes;  // With fixed widths, where each field starts, from 0.

    explicit Separacion(const Llamada& llamada)
        : fija(llamada.O("DataType", 1) == xlFixedWidth),
          consecutivos(llamada.O("ConsecutiveDelimiter", false).Logico()) {
        const int calificador = llamada.O("TextQualifier", xlTextQualifierDoubleQuote);
        comilla = calificador == xlTextQualifierDoubleQuote   ? '"'
                  : calificador == xlTextQualifierSingleQuote ? '\''
                                                              : '\0';
        // The options add up: with Comma and Space both on, either character ends a field.
        for (const auto& [opcion, signo] :
             {std::pair{"Tab", "\t"}, {"Semicolon", ";"}, {"Comma", ","}, {"Space", " "}}) {
            if (llamada.O(opcion, false)) delimitadores += signo;
        }
        if (llamada.O("Other", false)) delimitadores += Izquierda(llamada["OtherChar"], 1);
        if (fija) {
            // With fixed widths FieldInfo is needed. Each of its pairs starts with the position
            // where the field begins, and Conversion reads the second part.
            for (const Valor& campo : llamada["FieldInfo"].Elementos()) {
                cortes.push_back(campo.Elementos().at(0).Entero());
            }
        }
    }

    Nombres Campos(const std::string& linea) const {
        // Widths count characters and not bytes, hence the conversion before cutting.
        return fija ? PorAnchos(ACaracteres(linea)) : PorDelimitadores(linea);
    }

    Nombres PorAnchos(const std::u32string& linea) const {
        Nombres campos;
        for (size_t i = 0; i < cortes.size(); ++i) {
            // A start beyond the end of the line is brought back to it, as substr would throw.
            // With cuts 0 and 5, "abcdefgh" gives "abcde" and "fgh", and "abc" gives "abc" and an
            // empty field.
            const size_t desde = std::min<size_t>(cortes[i], linea.size());
            const size_t hasta = i + 1 < cortes.size() ? cortes[i + 1] : linea.size();
            // The larger of the two keeps the unsigned subtraction from going below zero when the
            // next cut lies before this start.
            campos.push_back(DeCaracteres(linea.substr(desde, std::max(hasta, desde) - desde)));
        }
        return campos;
    }

    // A delimiter between quotes is text; a doubled quote inside them is one quote.
    Nombres PorDelimitadores(const std::string& linea) const {
        // One field is there from the beginning, so an empty line gives one empty field, and a
        // delimiter at the end of a line adds an empty one after it.
        Nombres campos(1);
        bool entreComillas = false;
        for (size_t i = 0; i < linea.size(); ++i) {
            const char c = linea[i];
            if (comilla && c == comilla) {
                // The second quote is added and skipped in the same step, so it does not close the
                // text: "a""b" in quotes reads as a"b.
                if (entreComillas && i + 1 < linea.size() && linea[i + 1] == comilla) {
                    campos.back() += linea[++i];
                } else {
                    // The quotes that open and close are left out of the field.
                    entreComillas = !entreComillas;
                }
            } else if (!entreComillas && delimitadores.find(c) != std::string::npos) {
                // Looks back one character, and the two delimiters need not be the same. "a;;b"
                // gives three fields, or two with ConsecutiveDelimiter. A delimiter at the start
                // of the line still leaves an empty first field.
                const bool repetido =
                    consecutivos && i > 0 && delimitadores.find(linea[i - 1]) != std::string::npos;
                if (!repetido) campos.emplace_back();
            } else {
                campos.back() += c;
            }
        }
        return campos;
    }
};

// The wizard's third step: what each column becomes. Numbers follow the advanced separators.
struct Conversion {
    std::vector<std::pair<int, int>> tipos;  // Column, from 1, and its XlColumnDataType.
    std::string decimal;
    std::string miles;
    bool menosAlFinal;

    explicit Conversion(const Llamada& llamada)
        : decimal(llamada.O("DecimalSeparator", ".").Texto()),
          miles(llamada.O("ThousandsSeparator", ",").Texto()),
          menosAlFinal(llamada.O("TrailingMinusNumbers", false).Logico()) {
        // Without FieldInfo the list stays empty, and TipoDe then answers xlGeneralFormat for each
        // column.
        if (!llamada.Tiene("FieldInfo")) return;
        const bool fija = llamada.O("DataType", 1) == xlFixedWidth;
        int columna = 0;
        for (const Valor& campo : llamada["FieldInfo"].Elementos()) {
            const Matriz par = campo.Elementos();
            // With fixed widths the first part of a pair is a position, so columns are numbered in
            // the order of the pairs. With delimiters it is the column's own number.
            tipos.emplace_back(fija ? ++columna : par.at(0).Entero(), par.at(1).Entero());
        }
    }

    // If a column is listed twice, the first entry counts.
    int TipoDe(int columna) const {
        for (const auto& [numero, tipo] : tipos) {
            if (numero == columna) return tipo;
        }
        return xlGeneralFormat;
    }

    // A field that does not read as a number stays as it is.
    std::string Numerico(const std::string& campo) const {
        // The order matters. With "." for thousands and "," for decimals, "1.234,5-" becomes
        // "-1.234,5", then "-1234,5", then "-1234.5". Were the decimal sign changed first,
        // removing the thousands would take it away too.
        std::string numero = campo;
        if (menosAlFinal && numero.ends_with('-'))
            numero = "-" + numero.substr(0, numero.size() - 1);
        if (!miles.empty()) numero = Quita(numero, miles);
        if (decimal != ".") numero = Reemplaza(numero, decimal, ".");
        return LeeNumero(numero) ? numero : campo;
    }

    // Returns false for a column to be left out.
    bool Pon(Nodo& celda, int columna, const std::string& campo) const {
        switch (TipoDe(columna)) {
            case xlSkipColumn: return false;
            case xlGeneralFormat: Teclea(celda, Numerico(campo)); return true;
            case xlTextFormat:
                // The apostrophe is Excel's mark for text, so a field such as "007" keeps its
                // zeros.
                Teclea(celda, "'" + campo);
                celda["NumberFormat"] = "@";
                return true;
            default: throw Error(kErrorInterno, "dates in text to columns are not imitated");
        }
    }
};

void TextoEnColumnas(Nodo& rango, const Llamada& llamada) {
    // The wizard splits one column at a time, so a wider range is refused before anything is
    // written.
    if (AreaDe(rango).Columnas() > 1) throw ErrorEnMetodo("TextToColumns", "Range");
    Nodo& hoja = HojaDe(rango);
    const Separacion separacion(llamada);
    const Conversion conversion(llamada);
    // Without a Destination the fields start in the range's own first cell and replace the text
    // they came from.
    Lugar inicio = AreaDe(NodoDe(llamada.O("Destination", rango.Ref()))).inicio;
    for (const auto& celda : CeldasEditables(rango)) {
        Lugar lugar = inicio;
        int columna = 1;
        // The fields are all cut before the loop writes the first one, so overwriting the source
        // cell does no harm.
        for (const std::string& campo : separacion.Campos(TextoDe((*celda)["_valor"]))) {
            // A skipped column moves the column number but not the place. With types 1, 9 and 1,
            // "a;b;c" leaves a and c side by side.
            if (conversion.Pon(Celda(hoja, lugar), columna++, campo)) ++lugar.columna;
        }
        ++inicio.fila;
    }
}

// The cell to the right of the range's top left one, whatever the size of the range.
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
                "Semicolon", "Comma", "Space", "Other", "OtherChar", "FieldInfo",
                "DecimalSeparator", "ThousandsSeparator", "TrailingMinusNumbers"},
               TextoEnColumnas)
        .Calculada("Next", Siguiente);
}

}  // namespace velmora::office::excel
