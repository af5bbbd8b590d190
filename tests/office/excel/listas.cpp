// Rearranging the rows of a list: sorting and subtotals.
#include <algorithm>

#include "tests/office/excel/calculo.h"
#include "tests/office/excel/formulas.h"

namespace velmora::office::excel {
namespace {

// A row of a list lifted off its sheet, so that it can be put down elsewhere.
struct Renglon {
    // Clones, still carrying the place they were lifted from. PonEn needs it to know the column
    // and how far a formula has moved.
    Nodos celdas;
    // One value per column, from left to right: callers index it by the column's distance from the
    // first column of the area.
    Matriz valores;

    // Puts the row down at another height. Cells keep their column, and only the row changes.
    void PonEn(Nodo& hoja, int fila) const {
        for (const auto& celda : celdas) {
            const Lugar origen = LugarDe(*celda);
            Nodo& puesta = PonCelda(hoja, {fila, origen.columna}, celda);
            if (!TieneFormula(puesta)) continue;
            // The formula is typed again, shifted by the rows travelled and no columns: "=B5*2"
            // lifted from row 5 and put in row 3 moves by -2 and becomes "=B3*2".
            Teclea(puesta, Desplaza(puesta["_formula"], {fila - origen.fila, 0}));
        }
    }
};

// Lifts the whole area into memory, one Renglon per row, the first row of the area at index 0.
// Callers may then overwrite or clear the sheet without losing rows they have yet to put down.
std::vector<Renglon> Renglones(Nodo& hoja, const Area& area) {
    std::vector<Renglon> renglones(area.Filas());
    for (const auto& celda : CeldasEditables(*Rango(hoja, {area}))) {
        Renglon& renglon = renglones[LugarDe(*celda).fila - area.inicio.fila];
        renglon.celdas.push_back(celda->Clona());
        renglon.valores.push_back(ValorDeCelda(*celda));
    }
    return renglones;
}

constexpr int xlSortTextAsNumbers = 1;
constexpr int xlLeftToRight = 2;

// Of a key only its column counts, whatever rows it spans. Colours and icons are not imitated.
Valor AgregaClave(Nodo& claves, const Llamada& llamada) {
    if (llamada.O("SortOn", xlSortOnValues) != xlSortOnValues) {
        throw Error(kErrorInterno, "sorting by colour or icon is not imitated");
    }
    Nodo& clave = claves.Agrega();
    // The column is counted from the sheet's edge, not from the range's, because the range may be
    // set after the key. Ordena subtracts the range's first column: key D in a range that starts
    // at B gives 4 - 2 = 2.
    clave["_columna"] = llamada["Key"]("Column");
    clave.Guarda("Order", llamada.O("Order", xlAscending));
    clave.Guarda("DataOption", llamada.O("DataOption", xlSortNormal));
    clave.Guarda("CustomOrder", llamada.O("CustomOrder", ""));
    return clave.Ref();
}

// A custom list puts its own items first, in its order.
Valor Ordenable(const Valor& valor, Nodo& clave) {
    const std::string lista = clave["CustomOrder"];
    if (!lista.empty()) {
        const Nombres elementos = Divide(lista, ",");
        const auto cual = std::ranges::find(elementos, Mayusculas(TextoDe(valor)), Mayusculas);
        // The position is lowered by 1e9 to come before ordinary numbers. With the list
        // "Alta,Media,Baja", Alta gives -1000000000 and Media -999999999. A value that is not in
        // the list goes on to the steps below.
        if (cual != elementos.end()) return static_cast<double>(cual - elementos.begin()) - 1e9;
    }
    if (clave["DataOption"] == xlSortTextAsNumbers && valor.Es<std::string>()) {
        // The text "10" is compared as the number 10. Text that cannot be read as a number stays
        // text.
        if (const auto numero = LeeNumero(valor)) return *numero;
    }
    return valor;
}

// With MatchCase, of two texts that differ only in case the lower-case one goes first.
std::partial_ordering Relacion(const Valor& a, const Valor& b, bool distingueCaja) {
    const auto relacion = Compara(a, b);
    if (relacion != 0 || !distingueCaja || !a.Es<std::string>() || !b.Es<std::string>()) {
        return relacion;
    }
    // The operands are swapped on purpose. In character codes "A" (65) comes before "a" (97), so
    // the reversed comparison puts "ana" ahead of "Ana".
    return b.Texto() <=> a.Texto();
}

// Runs on what the Sort object holds at that moment: its range, its keys in the order they were
// added, and its settings. The refusals come before any cell is written.
void Ordena(Nodo& orden, const Llamada&) {
    Area area = AreaDe(orden);
    if (orden["Header"] == xlGuess)
        throw Error(kErrorInterno, "guessing the headings is not imitated");
    if (orden["Orientation"] == xlLeftToRight) {
        throw Error(kErrorInterno, "sorting columns left to right is not imitated");
    }
    // The headings are left out of the area, so they are neither compared nor moved.
    if (orden["Header"] == xlYes) ++area.inicio.fila;
    const bool distingueCaja = orden["MatchCase"].Logico();
    const Nodos& claves = orden.Hijo("SortFields").elementos;
    // The first key on which two rows differ decides, and later keys serve only to break ties.
    const auto precede = [&](const Renglon& a, const Renglon& b) {
        for (const auto& clave : claves) {
            const int i = (*clave)["_columna"].Entero() - area.inicio.columna;
            // A key outside the range is noticed while rows are being compared. Nothing has been
            // put down by then, so the sheet is still as it was.
            if (i < 0 || i >= area.Columnas()) throw ErrorEnMetodo("Apply", "Sort");
            const auto relacion = Relacion(Ordenable(a.valores[i], *clave),
                                           Ordenable(b.valores[i], *clave), distingueCaja);
            // Comparing 3 with 5, relacion < 0 is true. Ascending, true == true puts 3 first;
            // descending, true == false gives false, and 5 goes first.
            if (relacion != 0) return (relacion < 0) == ((*clave)["Order"] == xlAscending);
        }
        // Rows equal in all keys must give false both ways round, as the sort requires. Being
        // stable, it then leaves them in the order they had.
        return false;
    };

    auto renglones = Renglones(HojaDe(orden), area);
    std::ranges::stable_sort(renglones, precede);
    int fila = area.inicio.fila;
    for (const Renglon& renglon : renglones) renglon.PonEn(HojaDe(orden), fila++);
}

// The sort buttons and the old dialog. Like them, it goes through the sheet's Sort object. Type
// counts only in a pivot table, and SortMethod only in Chinese.
void OrdenaRango(Nodo& rango, const Llamada& llamada) {
    if (llamada.O("OrderCustom", 1) != 1) {
        throw Error(kErrorInterno, "custom lists by number are not imitated");
    }
    const Objeto orden = HojaDe(rango).Hijo("Sort").Ref();
    // The sheet's Sort object outlives the call, and keys left by an earlier sort would otherwise
    // rank ahead of these.
    orden("SortFields")("Clear");
    // The order of adding is the order of importance: Key1 weighs more than Key2. A key that was
    // not given is skipped.
    for (const char* n : {"1", "2", "3"}) {
        const std::string clave = std::string("Key") + n;
        if (!llamada.Tiene(clave)) continue;
        orden("SortFields")(
            "Add", llamada[clave], Arg("Order", llamada.O(std::string("Order") + n, xlAscending)),
            Arg("DataOption", llamada.O(std::string("DataOption") + n, xlSortNormal)));
    }
    orden("SetRange", rango.Ref());
    // Header and the settings after it are written even when the call leaves them out. Otherwise a
    // value from an earlier sort, such as MatchCase, would still apply.
    orden.Pon("Header", llamada.O("Header", xlNo));
    orden.Pon("MatchCase", llamada.O("MatchCase", false));
    orden.Pon("Orientation", llamada.O("Orientation", xlTopToBottom));
    orden.Pon("SortMethod", llamada.O("SortMethod", xlPinYin));
    orden("Apply");
}

// Keeps the first of the rows that agree in the given columns, texts in any letter case. The rest
// of the range moves up, and its last rows are left empty.
void QuitaDuplicados(Nodo& rango, const Llamada& llamada) {
    Nodo& hoja = HojaDe(rango);
    Area area = Acotada(hoja, AreaDe(rango));
    const int encabezado = llamada.O("Header", xlNo);
    if (encabezado == xlGuess) throw Error(kErrorInterno, "guessing the headings is not imitated");
    if (encabezado == xlYes) ++area.inicio.fila;

    std::vector<int> claves;
    const Valor& columnas = llamada["Columns"];
    // Columns may be one number or an array of them; a single number is wrapped so that both go
    // through the same loop.
    for (const Valor& columna : columnas.Es<Matriz>() ? columnas.Elementos() : Matriz{columnas}) {
        // Columns are counted from 1 within the range, whatever its place on the sheet: in a range
        // that starts at C, 2 means column D and gives index 1.
        const int i = columna.Entero() - 1;
        if (i < 0 || i >= area.Columnas()) throw ErrorEnMetodo("RemoveDuplicates", "Range");
        claves.push_back(i);
    }
    std::vector<Renglon> unicos;
    for (Renglon& renglon : Renglones(hoja, area)) {
        const auto repite = [&](const Renglon& otro) {
            // With no columns at all, all_of is true for any pair, and just the first row would be
            // kept.
            return std::ranges::all_of(
                claves, [&](int i) { return Compara(otro.valores[i], renglon.valores[i]) == 0; });
        };
        // The row is moved away only after it has been compared with all those kept so far, since
        // repite still reads it.
        if (std::ranges::none_of(unicos, repite)) unicos.push_back(std::move(renglon));
    }
    // The rows live on as clones, so the range can be emptied first. Of five rows with two
    // repeated, three are written back and the last two stay blank; without this they would keep
    // their old contents.
    RefDeRango(hoja, area)("Clear");
    int fila = area.inicio.fila;
    for (const Renglon& renglon : unicos) renglon.PonEn(hoja, fila++);
}

struct Resumen {
    int numero;  // The first argument of SUBTOTAL.
    const char* rotulo;
};

Resumen ResumenDe(int funcion) {
    switch (funcion) {
        case xlAverage: return {1, "Promedio"};
        // In SUBTOTAL, 3 counts the cells that are not empty, texts included, as xlCount does
        // here.
        case xlCount: return {3, "Cuenta"};
        case xlSum: return {9, "Total"};
        default: throw ErrorEnMetodo("Subtotal", "Range");
    }
}

// The runs of rows that share the key, as the first row of each and the one after its last.
std::vector<std::pair<size_t, size_t>> Grupos(const std::vector<Renglon>& renglones, int clave) {
    std::vector<std::pair<size_t, size_t>> grupos;
    for (size_t i = 0; i < renglones.size(); ++i) {
        if (i == 0 || renglones[i].valores.at(clave) != renglones[i - 1].valores.at(clave)) {
            grupos.emplace_back(i, i);
        }
        grupos.back().second = i + 1;
    }
    return grupos;
}

// The list grows downwards, over whatever lies below it. Each group's summary goes below or above
// it, and the grand total with them: at the end, or first of all. A single cell stands for the
// list around it.
void Subtotaliza(Nodo& seleccion, const Llamada& llamada) {
    const Objeto elegido = seleccion.Ref();
    const Objeto lista = elegido("Count") == 1 ? elegido("CurrentRegion") : Valor(elegido);
    Nodo& rango = NodoDe(lista);
    Nodo& hoja = HojaDe(rango);
    Area datos = AreaDe(rango);
    // The first row is taken as headings. A list with nothing below it is refused further on.
    ++datos.inicio.fila;
    // Field numbers count from 1 within the list. They are checked before anything is written, and
    // so is the function.
    const auto fuera = [&](const Valor& campo) { return campo < 1 || campo > datos.Columnas(); };
    const Matriz campos = llamada["TotalList"].Elementos();
    if (datos.inicio.fila > datos.fin.fila || fuera(llamada["GroupBy"]) ||
        std::ranges::any_of(campos, fuera)) {
        throw ErrorEnMetodo("Subtotal", "Range");
    }
    const int clave = llamada["GroupBy"].Entero() - 1;
    const Resumen resumen = ResumenDe(llamada["Function"]);
    // The macro recorder writes True for xlSummaryBelow.
    const bool debajo = llamada.O("SummaryBelowData", xlSummaryBelow) != xlSummaryAbove;

    // Writes one summary row: the label in the key column and a formula in each field to total.
    // The rows from desde to hasta, both included, are the ones it sums up.
    const auto resume = [&](int fila, const std::string& grupo, int desde, int hasta) {
        // The row may still hold a row of the old list, already lifted, whose other cells would
        // show beside the summary.
        RefDeRango(hoja, {{fila, datos.inicio.columna}, {fila, datos.fin.columna}})("Clear");
        Teclea(Celda(hoja, {fila, datos.inicio.columna + clave}),
               Formato("{} {}", resumen.rotulo, grupo));
        for (const Valor& campo : campos) {
            const int columna = datos.inicio.columna + campo.Entero() - 1;
            const std::string celdas = Direccion(Area{{desde, columna}, {hasta, columna}});
            // In a list that starts at column B, field 3 is column 2 + 3 - 1 = 4. For rows 2 to 4
            // and xlSum this types "=SUBTOTAL(9,D2:D4)".
            Teclea(Celda(hoja, {fila, columna}),
                   Formato("=SUBTOTAL({},{})", resumen.numero, Quita(celdas, "$")));
        }
    };

    // All rows are lifted before the first is put down, because the summaries push later groups
    // over rows that would not have been read yet.
    const auto renglones = Renglones(hoja, datos);
    const int primeraFila = datos.inicio.fila;
    // With summaries above, the first row is kept free for the grand total, which is written last.
    int fila = debajo ? primeraFila : primeraFila + 1;
    for (const auto& [primero, tras] : Grupos(renglones, clave)) {
        // The break goes before each group but the first. Here fila is still the group's top row,
        // which is its summary when summaries go above.
        if (primero > 0 && llamada.O("PageBreaks", false)) {
            hoja.Ref()("HPageBreaks")("Add", RefDeRango(hoja, {{fila, 1}}));
        }
        const int filas = static_cast<int>(tras - primero);
        const int desde = debajo ? fila : fila + 1;
        for (int i = 0; i < filas; ++i) {
            renglones[primero + i].PonEn(hoja, desde + i);
            Fila(hoja, desde + i)["OutlineLevel"] = 3;
        }
        const int filaDelResumen = debajo ? fila + filas : fila;
        resume(filaDelResumen, renglones[primero].valores.at(clave), desde, desde + filas - 1);
        Fila(hoja, filaDelResumen)["OutlineLevel"] = 2;
        // Past the group's rows and its summary. For keys A, A, B from row 2, summaries below: A
        // fills 2 and 3 with its summary in 4, B fills 5 with its summary in 6, and the grand
        // total lands in 7.
        fila += filas + 1;
    }
    // The range spans the group summaries too, rows 2 to 6 in that case. They are not added twice,
    // as SUBTOTAL skips cells that hold a SUBTOTAL themselves.
    resume(debajo ? fila : primeraFila, "general", debajo ? primeraFila : primeraFila + 1,
           fila - 1);
}

}  // namespace

void DefineListas(Modelo& modelo) {
    modelo["Worksheet"].Hijo("Sort", "Sort");
    modelo["Range"]
        .Orden(
            "Sort",
            {"Key1", "Order1", "Key2", "Type", "Order2", "Key3", "Order3", "Header", "OrderCustom",
             "MatchCase", "Orientation", "SortMethod", "DataOption1", "DataOption2", "DataOption3"},
            OrdenaRango)
        .Orden("Subtotal",
               {"GroupBy", "Function", "TotalList", "Replace", "PageBreaks", "SummaryBelowData"},
               Subtotaliza)
        .Orden("RemoveDuplicates", {"Columns", "Header"}, QuitaDuplicados);

    modelo["Sort"]
        .Propiedades({{"Header", xlNo},
                      {"MatchCase", false},
                      {"Orientation", xlTopToBottom},
                      {"SortMethod", xlPinYin}})
        .Hijo("SortFields", "SortFields")
        .Orden("SetRange", {"Rng"},
               [](Nodo& orden, const Llamada& llamada) {
                   // Only the address is kept. The sheet is the one this Sort object belongs to,
                   // which Ordena finds through HojaDe.
                   orden["_direccion"] = llamada["Rng"]("Address");
               })
        .Orden("Apply", {}, Ordena);
    modelo["SortFields"]
        .ColeccionDe("SortField")
        .Metodo("Add", {"Key", "SortOn", "Order", "CustomOrder", "DataOption"}, AgregaClave)
        .Orden("Clear", {}, [](Nodo& claves, const Llamada&) { claves.elementos.clear(); });
    // Order, DataOption and CustomOrder may still be changed after Add, since they are read when
    // Apply runs.
    modelo["SortField"]
        .Propiedades({{"Order", xlAscending}, {"DataOption", xlSortNormal}, {"CustomOrder", ""}})
        .Constantes({{"SortOn", xlSortOnValues}})
        .Orden("Delete", {}, Retira);
}

}  // namespace velmora::office::excel
