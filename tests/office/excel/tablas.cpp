// Tables, which the object model calls list objects.
#include <algorithm>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// A table stores the address of its header row and data; a total row lies below that. A hidden
// header row keeps its place, empty on the sheet, and the names are kept aside.
bool MuestraEncabezados(Nodo& tabla) { return !tabla["_nombresOcultos"].Es<Matriz>(); }

// Which rows a structured reference such as Tabla1[#All] takes.
struct Filas {
    // Rows of the sheet, not of the table, with both ends included.
    int primera;
    int ultima;
};

std::optional<Filas> FilasDe(Nodo& tabla, const std::string& parte) {
    const Area area = AreaDe(tabla);
    const int encabezados = area.inicio.fila;
    // The total row lies just outside the stored area. For a table stored as A1:C5 the headers are
    // row 1, the data rows 2 to 5 and the totals row 6.
    const int totales = area.fin.fila + 1;
    const Filas datos = {encabezados + 1, area.fin.fila};
    if (parte == "#Data") return datos;
    if (parte == "#Headers") {
        if (!MuestraEncabezados(tabla)) return std::nullopt;
        return Filas{encabezados, encabezados};
    }
    if (parte == "#Totals") {
        if (!tabla["ShowTotals"]) return std::nullopt;
        return Filas{totales, totales};
    }
    if (parte == "#All") {
        // Shrinks or grows with what the table shows: for the same A1:C5 it is rows 1 to 5, 2 to 5
        // with the headers hidden, and 1 to 6 with totals.
        return Filas{MuestraEncabezados(tabla) ? encabezados : datos.primera,
                     tabla["ShowTotals"] ? totales : datos.ultima};
    }
    return std::nullopt;
}

Valor RangoDeFilas(Nodo& tabla, const Filas& filas) {
    const Area area = AreaDe(tabla);
    return RefDeRango(HojaDe(tabla),
                      {{filas.primera, area.inicio.columna}, {filas.ultima, area.fin.columna}});
}

// Dereferenced without a check because FilasDe gives rows for #All and #Data whatever the table
// shows. #Headers and #Totals may give none and go through FilaOpcional.
Valor RangoEntero(Nodo& tabla) { return RangoDeFilas(tabla, *FilasDe(tabla, "#All")); }
Valor RangoDeDatos(Nodo& tabla) { return RangoDeFilas(tabla, *FilasDe(tabla, "#Data")); }

// Nothing where the table does not show that row.
Lector FilaOpcional(const std::string& parte) {
    return [parte](Nodo& tabla) -> Valor {
        const auto filas = FilasDe(tabla, parte);
        if (!filas) return Objeto();
        return RangoDeFilas(tabla, *filas);
    };
}

Matriz NombresDeColumnas(Nodo& tabla) {
    // Visible names are read from the sheet at each call, so typing over a header renames the
    // column. Hidden ones come from the list kept aside, in the same left-to-right order.
    if (!MuestraEncabezados(tabla)) return tabla["_nombresOcultos"].Elementos();
    const Area area = AreaDe(tabla);
    Matriz nombres;
    for (int columna = area.inicio.columna; columna <= area.fin.columna; ++columna) {
        nombres.push_back(ValorDe(HojaDe(tabla), {area.inicio.fila, columna}));
    }
    return nombres;
}

// The header row leaves the sheet, and comes back where it was, if those cells are still empty.
void PonEncabezados(Nodo& tabla, const Valor& mostrar) {
    // Hiding twice must do nothing: the second time, the row may hold content that is not the
    // table's, and it would be cleared.
    if (mostrar.Logico() == MuestraEncabezados(tabla)) return;
    Nodo& hoja = HojaDe(tabla);
    const Area area = AreaDe(tabla);
    const Area fila = {area.inicio, {area.inicio.fila, area.fin.columna}};
    if (mostrar.Logico()) {
        // Checked before anything is written, so on error the headers stay hidden and their names
        // stay kept.
        if (std::ranges::any_of(fila.Lugares(), [&](Lugar l) { return TieneContenido(hoja, l); })) {
            throw ErrorAlAsignar("ShowHeaders", "ListObject");
        }
        // The list is wrapped in another Matriz to make one row of several columns, the shape of
        // the header row.
        RefDeRango(hoja, fila).Pon("Value", Matriz{tabla["_nombresOcultos"]});
        // Dropping the list is what makes MuestraEncabezados answer true again.
        tabla.Olvida("_nombresOcultos");
        return;
    }
    // The names have to be read before the row is cleared, since until then the sheet is the only
    // place that holds them.
    const Matriz nombres = NombresDeColumnas(tabla);
    RefDeRango(hoja, fila)("ClearContents");
    tabla["_nombresOcultos"] = nombres;
}

// Without headers of its own, the range moves down a row under "Columna1", "Columna2"...
Area ConEncabezadosNuevos(Nodo& hoja, Area area) {
    // Reaches down to the last row of the sheet, so whatever lies below the table in these columns
    // moves too and is not overwritten.
    const Area columnas = {area.inicio, {kFilas, area.fin.columna}};
    // A copy of the list, because Retira takes cells out of the collection while the loop runs.
    Nodos celdas = hoja.Hijo("_celdas").elementos;
    // From the bottom up, so that each cell moves into a row whose own cell has already moved.
    std::ranges::sort(
        celdas, [](const auto& a, const auto& b) { return LugarDe(*a).fila > LugarDe(*b).fila; });
    for (const auto& celda : celdas) {
        const Lugar lugar = LugarDe(*celda);
        if (columnas.Contiene(lugar) && lugar.fila < kFilas) {
            PonCelda(hoja, lugar + Lugar{1, 0}, celda->Retira());
        }
    }
    // Numbered from the table's first column and not the sheet's: a table starting at C gets
    // Columna1 in C.
    for (int columna = area.inicio.columna; columna <= area.fin.columna; ++columna) {
        Teclea(Celda(hoja, {area.inicio.fila, columna}),
               Formato("Columna{}", columna - area.inicio.columna + 1));
    }
    // The headers take the first row and the data lies one row lower: B2:D5 becomes B2:D6.
    ++area.fin.fila;
    return area;
}

Valor CreaTabla(Nodo& tablas, const Llamada& llamada) {
    const int encabezados = llamada.O("XlListObjectHasHeaders", xlGuess);
    if (encabezados != xlGuess && encabezados != xlYes && encabezados != xlNo) {
        throw ErrorEnMetodo("Add", "ListObjects");
    }
    Nodo& origen = NodoDe(llamada["Source"]);
    Area area = AreaDe(origen);
    // The overlap is checked before ConEncabezadosNuevos moves any cell, so a rejected table
    // leaves the sheet as it was.
    for (const auto& otra : tablas.elementos) {
        if (Interseccion(area, AreaDe(*otra))) {
            throw Error(kErrorDeAplicacion, "Una tabla no puede superponerse a otra tabla.");
        }
    }
    // Only xlNo adds headers. xlGuess does not look at the cells: it takes the first row as
    // headers, just as xlYes does.
    if (encabezados == xlNo) area = ConEncabezadosNuevos(HojaDe(origen), area);
    Nodo& tabla = tablas.Agrega();
    // Counted after Agrega, so the new table is included and the first in the workbook is Tabla1.
    // The count spans all its worksheets.
    tabla["Name"] = Formato("Tabla{}", TablasDe(LibroDe(tablas)).size());
    tabla["_direccion"] = Direccion(area);
    tabla["TableStyle"] = llamada.O("TableStyleName", "TableStyleMedium9");  // Excel 2010's.
    return tabla.Ref();
}

// The property is assigned as text but read as a style object looked up by that text, except when
// no style is set.
Valor Estilo(Nodo& tabla) {
    if (tabla["TableStyle"] == "") return "";
    return LibroDe(tabla).Ref()("TableStyles", tabla["TableStyle"]);
}

Valor EstiloPorNombre(Nodo& estilos, const Llamada& llamada) {
    const std::string nombre = llamada["Index"];
    // There is no list of styles: any name with this beginning is accepted, case included, and an
    // object is made for it on request.
    if (!nombre.starts_with("TableStyle")) throw Error(kIndiceFueraDeIntervalo);
    const auto estilo = estilos.Vista("TableStyle");
    (*estilo)["Name"] = nombre;
    return estilo->Ref();
}

Valor TablaDelRango(Nodo& rango) {
    for (const auto& tabla : HojaDe(rango).Hijo("ListObjects").elementos) {
        // Only the first cell of the range has to lie in the table, and header and total rows
        // count while they are shown.
        if (AreaDe(NodoDe(RangoEntero(*tabla))).Contiene(AreaDe(rango).inicio)) return tabla->Ref();
    }
    return Objeto();
}

// "[Ventas]" or "[#Headers]", without its brackets.
std::string SinCorchetes(const std::string& parte) {
    // Spaces are trimmed outside the brackets only, and just one pair is removed.
    const std::string recortada = Recorta(parte);
    if (!recortada.starts_with('[') || !recortada.ends_with(']')) return recortada;
    return recortada.substr(1, recortada.size() - 2);
}

// The items of "[#All],[Mes]:[Total]" or of a lone "Mes".
Nombres PartesDe(const std::string& dentro) {
    if (!dentro.starts_with('[')) return {dentro};
    Nombres partes;
    int hondura = 0;
    std::string parte;
    for (const char c : dentro) {
        // Depth of open brackets. A comma separates items only at depth 0, so a column called
        // "Ene,Feb" stays whole inside its brackets. The example above splits into "[#All]" and
        // "[Mes]:[Total]".
        hondura += (c == '[') - (c == ']');
        if (c == ',' && hondura == 0) {
            partes.push_back(parte);
            parte.clear();
        } else {
            parte += c;
        }
    }
    // No comma follows the last item, so it is added after the loop.
    partes.push_back(parte);
    return partes;
}

std::optional<int> ColumnaDe(Nodo& tabla, const std::string& nombre) {
    const Matriz nombres = NombresDeColumnas(tabla);
    for (size_t i = 0; i < nombres.size(); ++i) {
        if (IgualesSinCaja(nombres[i].Texto(), nombre)) {
            // The position in the list is the distance from the table's first column: in a table
            // starting at C, the second name is column D. If a name is repeated, the leftmost
            // wins.
            return AreaDe(tabla).inicio.columna + static_cast<int>(i);
        }
    }
    return std::nullopt;
}

// Rows by #All, #Data, #Headers or #Totals (the data if none is named), and columns by name, one
// or a span of them.
std::shared_ptr<Nodo> ReferenciaEstructurada(Nodo& tabla, const std::string& dentro) {
    const Area area = AreaDe(tabla);
    std::optional<Filas> filas;
    int primera = area.inicio.columna, ultima = area.fin.columna;
    for (const std::string& parte : PartesDe(dentro)) {
        // Dividing "[Mes]:[Total]" at "]:[" leaves "[Mes" and "Total]". Each end gets its missing
        // bracket back before SinCorchetes, which strips only complete pairs.
        const Nombres extremos = Divide(parte, "]:[");
        const std::string inicio =
            SinCorchetes(extremos.front() + (extremos.size() > 1 ? "]" : ""));
        if (inicio.starts_with('#')) {
            const auto estas = FilasDe(tabla, inicio);
            if (!estas) return nullptr;
            // Several row items join into one span: [#Headers] with [#Data] on A1:C5 gives rows 1
            // to 5. An item whose row is not shown makes the whole reference fail.
            filas = filas ? Filas{std::min(filas->primera, estas->primera),
                                  std::max(filas->ultima, estas->ultima)}
                          : *estas;
            continue;
        }
        const auto desde = ColumnaDe(tabla, inicio);
        const auto hasta =
            extremos.size() > 1 ? ColumnaDe(tabla, SinCorchetes("[" + extremos.back())) : desde;
        if (!desde || !hasta || extremos.size() > 2) return nullptr;
        // The ends of a span may come in either order. A later column item replaces an earlier
        // one, whereas row items add up.
        primera = std::min(*desde, *hasta);
        ultima = std::max(*desde, *hasta);
    }
    const Filas tomadas = filas.value_or(*FilasDe(tabla, "#Data"));
    return Rango(HojaDe(tabla), {{{tomadas.primera, primera}, {tomadas.ultima, ultima}}});
}

}  // namespace

Nodos TablasDe(Nodo& libro) {
    Nodos tablas;
    for (const Valor& hoja : libro.Hijo("Worksheets").Elementos()) {
        // The tables come in the order of the sheets, and within a sheet in that of its
        // collection. The nodes are shared and not cloned, so callers work on the tables
        // themselves.
        const Nodos& propias = NodoDe(hoja).Hijo("ListObjects").elementos;
        tablas.insert(tablas.end(), propias.begin(), propias.end());
    }
    return tablas;
}

std::shared_ptr<Nodo> RangoDeTabla(Nodo& libro, const std::string& referencia) {
    const size_t corchete = referencia.find('[');
    if (corchete != std::string::npos && !referencia.ends_with(']')) return nullptr;
    const std::string nombre = Recorta(referencia.substr(0, corchete));
    for (const auto& tabla : TablasDe(libro)) {
        if (!IgualesSinCaja((*tabla)["Name"], nombre)) continue;
        // A bare table name means its data rows, without headers or totals.
        if (corchete == std::string::npos) return NodoDe(RangoDeDatos(*tabla)).shared_from_this();
        // Takes off the outer pair of brackets only: Tabla1[Mes] passes on "Mes", and
        // Tabla1[[#All],[Mes]] passes on "[#All],[Mes]".
        return ReferenciaEstructurada(
            *tabla, referencia.substr(corchete + 1, referencia.size() - corchete - 2));
    }
    return nullptr;
}

void DefineTablas(Modelo& modelo) {
    modelo["Workbook"].Hijo("TableStyles", "TableStyles");
    modelo["Worksheet"].Hijo("ListObjects", "ListObjects");
    modelo["Range"].Calculada("ListObject", TablaDelRango);

    modelo["ListObjects"]
        .ColeccionDe("ListObject")
        .Metodo("Add",
                {"SourceType", "Source", "LinkSource", "XlListObjectHasHeaders", "Destination",
                 "TableStyleName"},
                CreaTabla);
    modelo["ListObject"]
        .Propiedades({{"Name", ""},
                      {"TableStyle", ""},
                      {"ShowTotals", false},
                      {"ShowTableStyleRowStripes", true},
                      {"ShowTableStyleColumnStripes", false}})
        .Describe("rango", [](Nodo& tabla, const Dato& dato) { tabla["_direccion"] = dato.valor; })
        .Calculada("TableStyle", Estilo,
                   [](Nodo& tabla, const Valor& estilo) { tabla["TableStyle"] = estilo.Texto(); })
        .Calculada("ShowHeaders", MuestraEncabezados, PonEncabezados)
        .Calculada("Range", RangoEntero)
        .Calculada("DataBodyRange", RangoDeDatos)
        .Calculada("HeaderRowRange", FilaOpcional("#Headers"))
        .Calculada("TotalsRowRange", FilaOpcional("#Totals"))
        .Orden("Unlist", {}, Retira);

    modelo["TableStyles"].Metodo("Item", {"Index"}, EstiloPorNombre).Predeterminado("Item");
    modelo["TableStyle"].Constantes({{"Name", ""}}).Predeterminado("Name");
}

}  // namespace velmora::office::excel
