// Ranges as places: how one is reached from another, rows and columns, and the selection.
#include <algorithm>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// What Count and Item take for an element of the range.
enum Unidad { kPorCeldas, kPorFilas, kPorColumnas };

// The unit is kept on the range itself, which lets the same cells count as cells, rows or columns
// depending on the property they were reached through.
Objeto Agrupado(Nodo& hoja, const Areas& areas, Unidad unidad) {
    const auto rango = Rango(hoja, areas);
    (*rango)["_unidad"] = unidad;
    return rango->Ref();
}

std::shared_ptr<Nodo> RangoIndicado(Nodo& hoja, const Valor& indicacion) {
    // A range object is taken as it is, even if it belongs to another sheet; anything else is
    // looked up from hoja.
    if (indicacion.Es<Objeto>()) return NodoDe(indicacion).shared_from_this();
    const auto rango = BuscaRango(hoja, indicacion);
    if (!rango) throw Error(kErrorDeAplicacion);
    return rango;
}

Valor RangoDeHoja(Nodo& hoja, const Llamada& llamada) {
    const auto primero = RangoIndicado(hoja, llamada["Cell1"]);
    if (!llamada.Tiene("Cell2")) return primero->Ref();
    const auto segundo = RangoIndicado(hoja, llamada["Cell2"]);
    // Two cells give the smallest rectangle around both, in whichever order they come: B3 and
    // A1:A5 give A1:B5. The sheet is that of the first one, which may differ from hoja.
    return RefDeRango(HojaDe(*primero), Envolvente(AreaDe(*primero), AreaDe(*segundo)));
}

// The rows or columns that 3, "D" or "D:F" stand for, counted from the range's first cell.
Area Lineas(const Valor& indice, Unidad unidad) {
    if (!indice.Es<std::string>()) {
        const int numero = indice;
        // Only the coordinate of the requested axis means anything; the other is filled with 1,
        // and callers ignore it.
        return {unidad == kPorFilas ? Lugar{numero, 1} : Lugar{1, numero}};
    }
    const std::string texto = indice;
    // A lone "D" is doubled into "D:D" so that a single line is read in the same way as a span.
    const auto area = LeeArea(Contiene(texto, ":") ? texto : texto + ":" + texto);
    if (!area) throw Error(kTiposNoCoinciden);
    return *area;
}

Valor Elemento(Nodo& rango, const Llamada& llamada) {
    Nodo& hoja = HojaDe(rango);
    const auto unidad = static_cast<Unidad>(rango["_unidad"].Entero());
    Area area = AreaDe(rango);
    // One row and one column before the first cell, so that indices counted from 1 can simply be
    // added. For a range starting at B2 this is {1, 1}, and index (1, 1) gives B2 again. An index
    // beyond the range reaches cells outside it.
    const Lugar origen = area.inicio - Lugar{1, 1};
    if (unidad == kPorCeldas && llamada.Tiene("ColumnIndex")) {
        // Goes through Lineas so that the column may be a letter as well as a number, counted from
        // the range's first column either way.
        const int columna = Lineas(llamada["ColumnIndex"], kPorColumnas).inicio.columna;
        return RefDeRango(hoja, {origen + Lugar{llamada["RowIndex"], columna}});
    }
    if (unidad == kPorCeldas) {
        // A single index runs along each row and then down. In A1:C3, index 5 has 4 cells before
        // it, and 4 / 3 and 4 % 3 give one row down and one column right: B2. Index 10 goes on
        // below the range, at A4.
        const int anteriores = llamada["RowIndex"].Entero() - 1;
        const int ancho = area.Columnas();
        return RefDeRango(hoja, {area.inicio + Lugar{anteriores / ancho, anteriores % ancho}});
    }
    const Area lineas = Lineas(llamada["RowIndex"], unidad).Desplazada(origen);
    const auto eje = unidad == kPorFilas ? &Lugar::fila : &Lugar::columna;
    // Only the indexed axis is replaced, so the lines keep the range's extent on the other: row 2
    // of B2:D5 is B3:D3. The result keeps the unit and can be indexed or counted by lines again.
    area.inicio.*eje = lineas.inicio.*eje;
    area.fin.*eje = lineas.fin.*eje;
    return Agrupado(hoja, {area}, unidad);
}

Valor Cuenta(Nodo& rango) {
    // Rows and columns are counted in the single area that AreaDe gives, whereas cells are added
    // up over all the areas.
    if (rango["_unidad"] == kPorFilas) return AreaDe(rango).Filas();
    if (rango["_unidad"] == kPorColumnas) return AreaDe(rango).Columnas();
    // Added up as double because a sheet of 1048576 rows by 16384 columns has 17179869184 cells,
    // more than a 32-bit integer holds. The conversion at the end is then the one place where the
    // size matters.
    double celdas = 0;
    for (const Area& area : AreasDe(rango)) celdas += 1.0 * area.Filas() * area.Columnas();
    return Valor(celdas).Entero();  // A whole sheet overflows, as it does in Excel.
}

Nodos Partes(Nodo& coleccion) {
    Nodos partes;
    // The collection stores nothing: its elements are built from the areas of its parent range
    // when they are asked for, one range for each area.
    for (const Area& area : AreasDe(coleccion.Padre())) {
        partes.push_back(Rango(HojaDe(coleccion), {area}));
    }
    return partes;
}

Valor DireccionDe(Nodo& rango, const Llamada& llamada) {
    const bool fijaLaFila = llamada.O("RowAbsolute", true);
    const bool fijaLaColumna = llamada.O("ColumnAbsolute", true);
    const std::string absoluta = rango["_direccion"];
    std::string direccion;
    for (size_t i = 0; i < absoluta.size(); ++i) {
        // What follows a $ tells what it fixes: digits sort before letters, so a digit means the
        // row. With RowAbsolute false, $B$2 becomes $B2. At the last character, i + 1 reads the
        // string's terminating null, which std::string allows.
        const bool fija = absoluta[i + 1] <= '9' ? fijaLaFila : fijaLaColumna;
        if (absoluta[i] != '$' || fija) direccion += absoluta[i];
    }
    return direccion;
}

Lector Enteras(Area (Area::*enteras)() const, Unidad unidad) {
    return [=](Nodo& rango) {
        Areas areas = AreasDe(rango);
        // Each area is widened by itself, so a range of several areas still has several. The unit
        // makes Count and Item of the result work by rows or columns.
        for (Area& area : areas) area = (area.*enteras)();
        return Agrupado(HojaDe(rango), areas, unidad);
    };
}

Lector Por(Unidad unidad) {
    return [=](Nodo& rango) { return Agrupado(HojaDe(rango), AreasDe(rango), unidad); };
}

Valor RegionActual(Nodo& rango) {
    Nodo& hoja = HojaDe(rango);
    Area region = AreaDe(rango);
    // Repeats until a pass adds nothing. The region can only grow, so the loop ends once it is
    // surrounded by empty cells.
    for (Area anterior{}; region != anterior;) {
        anterior = region;
        // One cell more on every side, corners included, so cells touching diagonally belong to
        // the region: from A1, a filled B2 extends it to A1:B2. The outline is fixed for the pass,
        // and what lies around the new cells waits for the next one.
        const Area contorno{region.inicio - Lugar{1, 1}, region.fin + Lugar{1, 1}};
        for (const Lugar lugar : contorno.Lugares()) {
            if (TieneContenido(hoja, lugar)) region = Envolvente(region, {lugar});
        }
    }
    return RefDeRango(hoja, region);
}

Valor Intersecta(Nodo&, const Llamada& llamada) {
    Nodo& a = NodoDe(llamada["Arg1"]);
    Nodo& b = NodoDe(llamada["Arg2"]);
    if (&HojaDe(a) != &HojaDe(b)) throw ErrorEnMetodo("Intersect", "Application");
    const auto comun = Interseccion(AreaDe(a), AreaDe(b));
    // Ranges that do not meet give an empty object, VBA's Nothing, and not an error.
    return comun ? RefDeRango(HojaDe(a), *comun) : Objeto();
}

Nodos LineasDe(Nodo& rango, Unidad unidad) {
    const auto eje = unidad == kPorFilas ? &Lugar::fila : &Lugar::columna;
    // Axis and accessor are chosen together and must match: the loop counts along eje and passes
    // that number to linea. A line crossed by two areas is listed twice.
    const auto linea = unidad == kPorFilas ? Fila : Columna;
    Nodo& hoja = HojaDe(rango);
    Nodos lineas;
    for (const Area& entera : AreasDe(rango)) {
        const Area area = Acotada(hoja, entera);
        for (int i = area.inicio.*eje; i <= area.fin.*eje; ++i) {
            lineas.push_back(linea(hoja, i).shared_from_this());
        }
    }
    return lineas;
}

Unidad FilasOColumnas(Nodo& rango) {
    const Area area = AreaDe(rango);
    if (!area.SonFilasEnteras() && !area.SonColumnasEnteras()) throw Error(kErrorDeAplicacion);
    // A whole sheet is both entire rows and entire columns, so the unit decides: it acts on
    // columns if it was reached through Columns or EntireColumn, and on rows otherwise.
    return area.SonFilasEnteras() && rango["_unidad"] != kPorColumnas ? kPorFilas : kPorColumnas;
}

void DelegaEnLineas(Clase& clase, const std::string& miembro, Unidad (*unidadDe)(Nodo&)) {
    clase.Calculada(
        miembro,
        [=](Nodo& rango) {
            // Reads and writes go through the line's own member and not its stored value, so a
            // rule such as the one in DefineTamano also applies when the size is set from a range.
            const auto lee = [&](Nodo& n) { return n.Lee(miembro, {}); };
            return Comun(LineasDe(rango, unidadDe(rango)), lee);
        },
        [=](Nodo& rango, const Valor& valor) {
            for (const auto& n : LineasDe(rango, unidadDe(rango))) n->Escribe(miembro, {}, valor);
        });
}

// A hidden line keeps its size, and reads as 0 wide; a size of 0 hides it, and another shows it.
void DefineTamano(Clase& linea, const std::string& tamano, double maximo) {
    linea.Calculada(
        tamano, [=](Nodo& n) { return n["Hidden"] ? Valor(0.0) : n[tamano]; },
        [=](Nodo& n, const Valor& valor) {
            const double medida = valor.Numero();
            // Both limits are allowed. The check comes before anything is stored, so a refused
            // size changes neither the size nor Hidden.
            if (medida < 0 || medida > maximo) throw ErrorAlAsignar(tamano, "Range");
            n.Guarda("Hidden", medida == 0);
            // A size of 0 is not stored, which is how the line recovers its old size: set to 20
            // and then to 0, it reads 20 again once Hidden is false.
            if (medida > 0) n.Guarda(tamano, medida);
        });
}

Areas Seleccion(Nodo& hoja) {
    return hoja["_seleccion"] == "" ? Areas{{{1, 1}}} : LeeAreas(hoja["_seleccion"]);
}

void Selecciona(Nodo& rango, const Llamada&) {
    Nodo& hoja = HojaDe(rango);
    // A range can only be selected on the active sheet of the active workbook, and it fails before
    // any of the stored selection is touched.
    if (&hoja != &HojaActiva(LibroActivo(hoja))) throw ErrorEnMetodo("Select", "Range");
    hoja.Olvida("_forma");
    hoja["_seleccion"] = rango["_direccion"];
    // The active cell is the first one of the range. Activa relies on this when it puts the
    // earlier selection back around it.
    hoja["_celdaActiva"] = Direccion(Area{AreaDe(rango).inicio});
}

// A cell inside the selection becomes active without changing it.
void Activa(Nodo& rango, const Llamada& llamada) {
    Nodo& hoja = HojaDe(rango);
    // Read before Selecciona overwrites it. With A1:C3 selected, activating B2 leaves A1:C3
    // selected and B2 active, while activating E5 selects E5 alone.
    const Areas anterior = Seleccion(hoja);
    Selecciona(rango, llamada);
    const Lugar celda = AreaDe(rango).inicio;
    // A cell inside any area of the selection only moves the active cell, as Ctrl+click records.
    if (std::ranges::any_of(anterior, [&](const Area& area) { return area.Contiene(celda); })) {
        hoja["_seleccion"] = Direccion(anterior);
    }
}

Valor RangoSeleccionado(Nodo& libro) {
    Nodo& hoja = HojaActiva(libro);
    return Rango(hoja, Seleccion(hoja))->Ref();
}

Valor CeldaActiva(Nodo& libro) {
    Nodo& hoja = HojaActiva(libro);
    // Falls back to A1 when the stored text does not read as a cell.
    return RefDeRango(hoja, {LeeLugar(hoja["_celdaActiva"]).value_or(Lugar{1, 1})});
}

void DefineAlmacenes(Modelo& modelo) {
    modelo["Worksheet"]
        .Hijo("_celdas", "Celdas")
        .Hijo("_filas", "Filas")
        .Hijo("_columnas", "Columnas");
    modelo["Celdas"].ColeccionDe("Celda");
    modelo["Filas"].ColeccionDe("Fila");
    modelo["Columnas"].ColeccionDe("Columna");
    modelo["Fila"].Propiedades({{"Hidden", false}, {"OutlineLevel", 1}, {"RowHeight", 15.0}});
    modelo["Columna"].Propiedades({{"Hidden", false}, {"OutlineLevel", 1}, {"ColumnWidth", 10.71}});
    // The plain properties above hold the size; the member defined here under the same name ties
    // it to Hidden.
    DefineTamano(modelo["Fila"], "RowHeight", 409.5);
    DefineTamano(modelo["Columna"], "ColumnWidth", 255);

    Clase& rango = modelo["Range"];
    DelegaEnLineas(rango, "Hidden", FilasOColumnas);
    DelegaEnLineas(rango, "OutlineLevel", FilasOColumnas);
    // Unlike Hidden and OutlineLevel, the sizes do not ask for entire lines: RowHeight on A1:B2
    // acts on rows 1 and 2.
    DelegaEnLineas(rango, "RowHeight", [](Nodo&) { return kPorFilas; });
    DelegaEnLineas(rango, "ColumnWidth", [](Nodo&) { return kPorColumnas; });
}

// The default member: with an index an element, without one the value.
Valor LeePredeterminado(Nodo& rango, const Llamada& llamada) {
    return llamada.Tiene("RowIndex") ? Elemento(rango, llamada) : rango.Lee("Value", {});
}

// Either way the assignment ends in Value: r(2) = 5 writes one element, and r = 5 writes the whole
// range.
void EscribePredeterminado(Nodo& rango, const Llamada& llamada, const Valor& valor) {
    (llamada.Tiene("RowIndex") ? Elemento(rango, llamada) : Valor(rango.Ref())).Pon("Value", valor);
}

}  // namespace

void DefineRangos(Modelo& modelo) {
    DefineAlmacenes(modelo);

    modelo["Application"]
        .Delega({"Range", "Cells", "Rows", "Columns"},
                [](Nodo& app) { return HojaActiva(LibroActivo(app)).Ref(); })
        .Calculada("Selection", DelLibroActivo(RangoSeleccionado))
        .Calculada("ActiveCell", DelLibroActivo(CeldaActiva))
        .Metodo("Intersect", {"Arg1", "Arg2"}, Intersecta);

    modelo["Worksheet"]
        .Metodo("Range", {"Cell1", "Cell2"}, RangoDeHoja)
        .Delega({"Cells", "Rows", "Columns"},
                [](Nodo& hoja) { return RefDeRango(hoja, kTodaLaHoja); });

    // Item and the default member share these names because LeePredeterminado hands its call on to
    // Elemento unchanged.
    const Nombres indices = {"RowIndex", "ColumnIndex"};
    modelo["Range"]
        .Metodo("Item", indices, Elemento)
        .Metodo("_Default", indices, LeePredeterminado, EscribePredeterminado)
        .Predeterminado("_Default")
        .Metodo("Address", {"RowAbsolute", "ColumnAbsolute"}, DireccionDe)
        .Metodo("AddressLocal", {"RowAbsolute", "ColumnAbsolute"}, DireccionDe)
        .Calculada("Row", [](Nodo& rango) { return AreaDe(rango).inicio.fila; })
        .Calculada("Column", [](Nodo& rango) { return AreaDe(rango).inicio.columna; })
        .Calculada("Count", Cuenta)
        .Calculada("Areas", [](Nodo& rango) { return rango.Vista("Areas")->Ref(); })
        .Calculada("Cells", Por(kPorCeldas))
        .Calculada("Rows", Por(kPorFilas))
        .Calculada("Columns", Por(kPorColumnas))
        .Calculada("EntireRow", Enteras(&Area::FilasEnteras, kPorFilas))
        .Calculada("EntireColumn", Enteras(&Area::ColumnasEnteras, kPorColumnas))
        .Calculada("CurrentRegion", RegionActual)
        .Orden("Select", {}, Selecciona)
        .Orden("Activate", {}, Activa);
    modelo["Areas"].ColeccionDe("Range", Error(kErrorDeAplicacion), Partes);
}

}  // namespace velmora::office::excel
