// Copying cells: through the clipboard, straight to a destination, or by filling.
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/formas.h"
#include "tests/office/excel/formulas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

constexpr int xlPasteAllExceptBorders = 7;
constexpr int xlPasteFormulas = -4123;
constexpr int xlPasteComments = -4144;
constexpr int xlPasteColumnWidths = 8;
constexpr int xlPasteValidation = 6;
constexpr int xlPasteFormulasAndNumberFormats = 11;
constexpr int xlPasteValuesAndNumberFormats = 12;
constexpr int xlPasteAllUsingSourceTheme = 13;
constexpr int xlPasteAllMergingConditionalFormats = 14;

// What of a cell each kind of paste takes. The rest of the cell stays as it was.
struct Partes {
    // Value taken from the source. When false, the destination keeps its own value and its own
    // formula.
    bool contenido = false;
    // Matters only together with contenido: contenido alone pastes the result of a formula as a
    // plain value.
    bool formulas = false;
    bool formatos = false;  // All but borders, the number format among them.
    bool bordes = false;
    // Makes a difference only when formatos is false, as copying the formats already brings the
    // number format along.
    bool formatoNumerico = false;
    bool validacion = false;
    bool comentario = false;
    // The destination's conditional formats are added to the copied ones instead of being lost.
    bool uneCondiciones = false;
};

Partes PartesDe(int que) {
    // The seven values fill the fields in the order of their declaration and leave uneCondiciones
    // false. A field added among them would shift the rest.
    const Partes todo{true, true, true, true, true, true, true};
    switch (que) {
        case xlPasteAll:
        case xlPasteAllUsingSourceTheme: return todo;  // One theme, so they are the same.
        case xlPasteAllMergingConditionalFormats: {
            Partes unidas = todo;
            unidas.uneCondiciones = true;
            return unidas;
        }
        case xlPasteAllExceptBorders: {
            Partes sinBordes = todo;
            sinBordes.bordes = false;
            return sinBordes;
        }
        // Validation and comment are left out, so the destination keeps its own even though the
        // pasted cell starts as a clone of the source.
        case xlPasteFormats: return {.formatos = true, .bordes = true, .formatoNumerico = true};
        case xlPasteFormulas: return {.contenido = true, .formulas = true};
        case xlPasteValues: return {.contenido = true};
        case xlPasteFormulasAndNumberFormats:
            return {.contenido = true, .formulas = true, .formatoNumerico = true};
        case xlPasteValuesAndNumberFormats: return {.contenido = true, .formatoNumerico = true};
        case xlPasteValidation: return {.validacion = true};
        case xlPasteComments: return {.comentario = true};
        // Nothing of the cells themselves is taken. Pega copies the widths afterwards, when it
        // sees this same constant in que.
        case xlPasteColumnWidths: return {};
        default: throw ErrorEnMetodo("PasteSpecial", "Range");
    }
}

constexpr int xlPasteSpecialOperationAdd = 2;
constexpr int xlPasteSpecialOperationSubtract = 3;
constexpr int xlPasteSpecialOperationMultiply = 4;
constexpr int xlPasteSpecialOperationDivide = 5;

// The defaults describe an ordinary full paste, which is what Copy with a destination, the fills
// and Paste rely on when they pass no Pegado.
struct Pegado {
    int que = xlPasteAll;
    bool transpone = false;
    int operacion = xlPasteSpecialOperationNone;
    bool saltaBlancos = false;

    // The swap is its own inverse, so Pega uses it both to turn the source's size into the
    // destination's and to turn a step in the destination back into one in the source. A block of
    // 2 rows by 3 columns becomes 3 by 2.
    Lugar Gira(Lugar lugar) const { return transpone ? Lugar{lugar.columna, lugar.fila} : lugar; }
};

// The destination's number worked with the copied one, as Pegado especial's Operación does.
Valor Opera(const Valor& destino, const Valor& copiado, int operacion) {
    // Empty cells are let through beside numbers; any other content raises an error before the
    // operation is looked at.
    const auto numerico = [](const Valor& v) { return v.Es<Vacio>() || v.Es<double>(); };
    if (!numerico(destino) || !numerico(copiado)) {
        throw Error(kErrorInterno, "operating on texts or errors is not imitated");
    }
    // The destination is the left operand: with 10 in the destination and 3 copied, subtracting
    // leaves 7.
    const double a = destino.Numero(), b = copiado.Numero();
    switch (operacion) {
        case xlPasteSpecialOperationAdd: return a + b;
        case xlPasteSpecialOperationSubtract: return a - b;
        case xlPasteSpecialOperationMultiply: return a * b;
        case xlPasteSpecialOperationDivide:
            // Dividing by zero is a result and not a failure: the cell receives the error value
            // and the paste goes on with the others.
            return b == 0 ? Valor(ErrorDeCelda{xlErrDiv0}) : Valor(a / b);
        default: throw ErrorEnMetodo("PasteSpecial", "Range");
    }
}

void Trasplanta(Nodo& a, Nodo& de, const std::string& miembro) {
    // The old child is dropped first and the new one filled from the serialized state of the other
    // cell, so the two cells do not end up sharing a node.
    a.Olvida(miembro);
    a.Hijo(miembro).Restaura(de.Hijo(miembro).Serializa());
}

// What the destination cell is to become.
std::shared_ptr<Nodo> CeldaPegada(Nodo& origen, Nodo& destino, const Pegado& pegado) {
    const Partes partes = PartesDe(pegado.que);
    // Starts from a clone of whichever cell supplies the formats, then replaces the parts that
    // must come from the other one. Neither original cell changes here; Pega puts the result in
    // place later.
    const auto pegada = (partes.formatos ? origen : destino).Clona();
    Nodo& sinFormatos = partes.formatos ? destino : origen;
    // The clone already has the borders of the cell that gave the formats, so they are replaced
    // only when the two flags differ. For xlPasteAllExceptBorders the clone is the source's and
    // the borders come from the destination. The next two parts follow the same rule.
    if (partes.formatos != partes.bordes) Trasplanta(*pegada, sinFormatos, "Borders");
    if (partes.formatos != partes.validacion) Trasplanta(*pegada, sinFormatos, "_validacion");
    if (partes.formatos != partes.comentario) {
        (*pegada)["_comentario"] = sinFormatos["_comentario"];
    }
    if (partes.formatoNumerico && !partes.formatos)
        (*pegada)["NumberFormat"] = origen["NumberFormat"];
    if (partes.uneCondiciones) {
        // The clone is the source's here, because uneCondiciones is set only along with every
        // other part. The destination's conditions go in at positions 1, 2 and so on, which keeps
        // their order among themselves.
        Nodo& condiciones = pegada->Hijo("FormatConditions");
        int i = 1;
        for (const auto& propia : destino.Hijo("FormatConditions").elementos) {
            condiciones.Inserta(propia->Clona(), i++);
        }
    }

    // Value and formula are set afresh in all cases, since the clone may come from the cell whose
    // content is not wanted: xlPasteFormats clones the source but must keep the destination's
    // content. The formula is cleared so that a plain value stands alone.
    Nodo& contenido = partes.contenido ? origen : destino;
    (*pegada)["_valor"] = ValorDeCelda(contenido);
    (*pegada)["_formula"] = Valor();
    if (pegado.operacion != xlPasteSpecialOperationNone && partes.contenido) {
        // Only the values are combined, so a formula on either side is refused rather than
        // silently replaced by a number.
        if (TieneFormula(origen) || TieneFormula(destino)) {
            throw Error(kErrorInterno, "operating on formulas is not imitated");
        }
        (*pegada)["_valor"] = Opera(ValorDeCelda(destino), ValorDeCelda(origen), pegado.operacion);
    } else if ((partes.formulas || !partes.contenido) && TieneFormula(contenido)) {
        // The shift is measured from the cell that owned the formula. Copied from A1 to C3, =B1
        // becomes =D3; a formula that the destination keeps is shifted by zero and typed back as
        // it was.
        Teclea(*pegada, Desplaza(contenido["_formula"], LugarDe(destino) - LugarDe(contenido)));
    }
    return pegada;
}

// A destination larger than the source is tiled with it. Returns where it pasted.
Area Pega(Nodo& origen, Nodo& destino, const Pegado& pegado = {}) {
    const Area fuente = Acotada(HojaDe(origen), AreaDe(origen));
    // The size of one tile as it lies in the destination, that is, after transposing.
    const Lugar tamano = pegado.Gira({fuente.Filas(), fuente.Columnas()});
    Nodo& hoja = HojaDe(destino);
    Area area = Acotada(hoja, AreaDe(destino));
    // The destination grows to hold at least one whole tile: 2 by 2 cells pasted on C1 cover
    // C1:D2. A larger destination keeps its size, and the last tile is cut off if it does not fit.
    area = Envolvente(area, {area.inicio + tamano - Lugar{1, 1}});

    // The two may overlap, so nothing is written until all has been read.
    std::vector<std::pair<Lugar, std::shared_ptr<Nodo>>> pegadas;
    for (const auto& celda : CeldasEditables(*Rango(hoja, {area}))) {
        const Lugar paso = LugarDe(*celda) - area.inicio;
        // The remainder is taken in the destination's orientation and only then turned back. With
        // 2 rows by 3 columns transposed the tile is 3 by 2, so step {5, 1} falls on {2, 1} of the
        // tile, which is {1, 2} in the source: second row, third column.
        const Lugar lugar =
            fuente.inicio + pegado.Gira({paso.fila % tamano.fila, paso.columna % tamano.columna});
        Nodo& copiada = Celda(HojaDe(origen), lugar);
        // Skipping here leaves the destination cell out of the list altogether, so its formats
        // stay as well as its content.
        if (pegado.saltaBlancos && !TieneContenido(HojaDe(origen), lugar)) continue;
        pegadas.emplace_back(LugarDe(*celda), CeldaPegada(copiada, *celda, pegado));
    }
    for (const auto& [lugar, celda] : pegadas) PonCelda(hoja, lugar, celda);
    if (pegado.que == xlPasteColumnWidths) {
        // Widths repeat with the tiles: two copied columns over five take the first, second,
        // first, second and first width.
        for (int i = 0; i < area.Columnas(); ++i) {
            Nodo& ancho = Columna(HojaDe(origen), fuente.inicio.columna + i % tamano.columna);
            Columna(hoja, area.inicio.columna + i)["ColumnWidth"] = ancho["ColumnWidth"];
        }
    }
    return area;
}

void Copia(Nodo& rango, const Llamada& llamada) {
    if (llamada.Tiene("Destination")) {
        // Copying straight to a destination leaves the marked cells and CutCopyMode as they were.
        Pega(rango, NodoDe(llamada["Destination"]));
        return;
    }
    Nodo& app = rango.App();
    app["CutCopyMode"] = xlCopy;
    // Keeps where the cells are and not what they hold, so a later paste takes their content at
    // that moment. Copiado resolves the three parts in this order: workbook, sheet and address.
    app["_copiado"] =
        Matriz{LibroDe(rango).Lee("Name", {}), HojaDe(rango)["Name"], rango["_direccion"]};
    app.Olvida("_formaCopiada");
}

// The cells that Copy marked, while they are still marked.
Objeto Copiado(Nodo& app, const std::string& metodo, const std::string& clase) {
    // The caller passes its own method and class so that the error names the member the macro
    // called.
    if (app["CutCopyMode"] != xlCopy) throw ErrorEnMetodo(metodo, clase);
    const Matriz copiado = app["_copiado"].Como<Matriz>();
    return app.Ref()("Workbooks", copiado[0])("Sheets", copiado[1])("Range", copiado[2]);
}

void PegadoEspecial(Nodo& destino, const Llamada& llamada) {
    // The fields of Pegado go in their declared order, with transposing second, which is not the
    // order of the arguments of PasteSpecial.
    Pega(NodoDe(Copiado(destino.App(), "PasteSpecial", "Range")), destino,
         {llamada.O("Paste", xlPasteAll), llamada.O("Transpose", false),
          llamada.O("Operation", xlPasteSpecialOperationNone), llamada.O("SkipBlanks", false)});
}

// Ctrl+V: without a destination, into the selection of the active sheet, which then covers what
// was pasted. A shape lands on the active cell.
void PegaEnHoja(Nodo& hoja, const Llamada& llamada) {
    if (llamada.O("Link", false)) throw Error(kErrorInterno, "pasting a link is not imitated");
    const Objeto app = hoja.App().Ref();
    const bool enLaSeleccion = !llamada.Tiene("Destination");
    const Objeto activa = app("ActiveSheet");
    // Selection and ActiveCell belong to the active sheet, so without a destination this sheet
    // must be that one. The nodes are compared by address, hence two sheets of the same name in
    // different workbooks are not confused.
    if (enLaSeleccion && (activa.EsNada() || &NodoDe(activa) != &hoja)) {
        throw ErrorEnMetodo("Paste", "Worksheet");
    }
    const bool forma = HayFormaCopiada(hoja);
    const bool sobreFormas = !FormasSeleccionadas(hoja).empty();
    // With shapes selected, Selection does not stand for cells, so the active cell takes its
    // place. An explicit destination goes before both.
    const Objeto destino = !enLaSeleccion         ? llamada["Destination"]
                           : forma || sobreFormas ? app("ActiveCell")
                                                  : app("Selection");
    if (forma) return PegaForma(hoja, destino("Cells", 1));

    const Objeto copiado = Copiado(hoja.App(), "Paste", "Worksheet");
    const Area pegada = Pega(NodoDe(copiado), NodoDe(destino));
    // Pega returns the area after growing it, so the new selection takes in cells that were not
    // selected before.
    if (enLaSeleccion) RefDeRango(hoja, pegada)("Select");
}

// From the range's first row or column.
Procedimiento Rellena(int Lugar::*eje) {
    return [eje](Nodo& rango, const Llamada&) {
        Area modelo = AreaDe(rango);
        // Collapses one axis and leaves the other: filling B2:D5 down takes B2:D2 as the source.
        // Pega then tiles it over the whole range, shifting the formulas row by row.
        modelo.fin.*eje = modelo.inicio.*eje;
        Pega(*Rango(HojaDe(rango), {modelo}), rango);
    };
}

}  // namespace

void DefinePortapapeles(Modelo& modelo) {
    // Nothing is marked at the start, so pasting cells raises an error until Copy has run.
    modelo["Application"].Propiedades({{"CutCopyMode", 0}});
    modelo["Range"]
        .Orden("Copy", {"Destination"}, Copia)
        .Orden("PasteSpecial", {"Paste", "Operation", "SkipBlanks", "Transpose"}, PegadoEspecial)
        .Orden("FillDown", {}, Rellena(&Lugar::fila))
        .Orden("FillRight", {}, Rellena(&Lugar::columna));
    modelo["Worksheet"].Orden("Paste", {"Destination", "Link"}, PegaEnHoja);
}

}  // namespace velmora::office::excel
