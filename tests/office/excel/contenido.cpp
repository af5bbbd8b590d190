// What the cells of a range hold: values and formulas.
#include <algorithm>
#include <functional>

#include "tests/office/excel/calculo.h"
#include "tests/office/excel/formulas.h"

namespace velmora::office::excel {
namespace {

using Notacion = std::string (*)(const std::string& formula, Lugar celda);

// Serves for reading and for writing, because formulas are stored in English A1 notation and need
// no conversion.
std::string EnA1(const std::string& formula, Lugar) { return formula; }

// One cell gives what `lee` says; several give it as a Matriz of rows.
Valor DeCadaCelda(Nodo& rango, const Lector& lee) {
    Nodo& hoja = HojaDe(rango);
    // Only the first area is read. Trimming it keeps a whole column from producing a matrix of
    // 1048576 rows.
    const Area area = Acotada(hoja, AreaDe(rango));
    if (area.inicio == area.fin) return lee(Celda(hoja, area.inicio));
    std::vector<Matriz> filas(area.Filas());
    for (const Lugar lugar : area.Lugares()) {
        // The places come in reading order, so appending puts each column in its position. Only
        // the row needs an index, counted from the start of the area: in C2:D3, row 3 goes to
        // filas[1].
        filas[lugar.fila - area.inicio.fila].push_back(lee(Celda(hoja, lugar)));
    }
    return Matriz(filas.begin(), filas.end());
}

// A flat array is one row, repeated downwards. Cells beyond the array get #N/A.
Valor ElementoEn(const Matriz& matriz, Lugar paso) {
    // `paso` is the distance from the first cell of the range. A negative one becomes a huge
    // size_t, so it gives #N/A as well.
    const auto en = [](const Matriz& valores, size_t i) {
        return i < valores.size() ? valores[i] : Valor(ErrorDeCelda{xlErrNA});
    };
    // A flat {1, 2} written to A1:C2 puts 1, 2 and #N/A in both rows. An empty array gives #N/A
    // everywhere.
    if (matriz.empty() || !matriz.front().Es<Matriz>()) return en(matriz, paso.columna);
    const Valor fila = en(matriz, paso.fila);
    // When the row is past the end, `fila` is already the #N/A and serves for each of its columns:
    // {{1, 2}, {3, 4}} on A1:B3 fills the third row with it.
    return fila.Es<Matriz>() ? en(fila.Como<Matriz>(), paso.columna) : fila;
}

// A formula goes to the first cell as written, and to the others as if copied from there.
Escritor Escribe(Notacion aInglesA1) {
    return [aInglesA1](Nodo& rango, const Valor& dado) {
        const Valor valor = dado.Escalar();
        const Lugar inicio = AreaDe(rango).inicio;
        const bool esFormula = valor.Es<std::string>() && valor.Texto().starts_with('=');
        for (const auto& celda : CeldasEditables(rango)) {
            const Lugar paso = LugarDe(*celda) - inicio;
            if (esFormula) {
                // The text is converted once as seen from the first cell, and then moved by the
                // distance: "=A1" written to B1:B3 becomes "=A2" in B2 and "=A3" in B3.
                Teclea(*celda, Desplaza(aInglesA1(valor, inicio), paso));
            } else {
                Teclea(*celda, valor.Es<Matriz>() ? ElementoEn(valor.Como<Matriz>(), paso) : valor);
            }
        }
    };
}

// The converter gets the place of each cell, because a relative R1C1 reference is written
// differently depending on where the formula stands. A cell without a formula gives its value as
// text.
Lector LeeFormula(Notacion deInglesA1) {
    return [deInglesA1](Nodo& rango) {
        return DeCadaCelda(rango, [&](Nodo& celda) {
            return TieneFormula(celda) ? deInglesA1(celda["_formula"], LugarDe(celda))
                                       : TextoDe(celda["_valor"]);
        });
    };
}

// Typing an empty value keeps the node, and with it whatever else the cell stores, such as its
// comment.
void BorraContenido(Nodo& rango, const Llamada&) {
    for (const auto& celda : CeldasEditables(rango)) Teclea(*celda, {});
}

// Takes the whole node off the sheet, so the comment goes too. The loop runs over a list of its
// own, which the removals do not disturb.
void BorraTodo(Nodo& rango, const Llamada&) {
    for (const auto& celda : CeldasEditables(rango)) celda->Retira();
}

constexpr int xlShiftToLeft = -4159;
constexpr int xlShiftUp = -4162;

// Without a direction Excel takes the short side: a tall range closes to the left.
int Sentido(const Areas& areas, const Llamada& llamada) {
    const Area& area = areas.front();
    if (area.SonFilasEnteras()) return xlShiftUp;
    if (area.SonColumnasEnteras()) return xlShiftToLeft;
    // B2:B5 has 4 rows and 1 column and closes to the left. A square such as B2:C3 closes upwards.
    const int porForma = area.Filas() > area.Columnas() ? xlShiftToLeft : xlShiftUp;
    const int sentido = llamada.O("Shift", porForma);
    if (sentido != xlShiftUp && sentido != xlShiftToLeft) throw ErrorEnMetodo("Delete", "Range");
    return sentido;
}

// Several areas close together only as whole rows or whole columns, and never overlapping.
void ExigeAreasSeparadas(const Areas& areas) {
    if (areas.size() == 1) return;
    const auto filas = [](const Area& a) { return a.SonFilasEnteras(); };
    const auto columnas = [](const Area& a) { return a.SonColumnasEnteras(); };
    if (!std::ranges::all_of(areas, filas) && !std::ranges::all_of(areas, columnas)) {
        throw Error(kErrorDeAplicacion, "Este comando no se puede usar en selecciones múltiples.");
    }
    // An overlap would be deleted twice. With 2:4 and 4:6, closing 4:6 brings the old row 7 to row
    // 4, and closing 2:4 would then take it as well.
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            if (!Interseccion(areas[i], areas[j])) continue;
            throw Error(kErrorDeAplicacion,
                        "Este comando no se puede usar en selecciones que se superponen.");
        }
    }
}

// What lies past the gap, along `eje`, moves back over it. Formulas are not adjusted.
void CierraHueco(Nodo& almacen, const Area& hueco, int Lugar::*eje,
                 const std::function<void(Lugar, std::shared_ptr<Nodo>)>& pon) {
    const auto otro = eje == &Lugar::fila ? &Lugar::columna : &Lugar::fila;
    const int ancho = hueco.fin.*eje - hueco.inicio.*eje + 1;
    // Walks over a copy, because Retira and `pon` change the list of the store during the loop.
    for (const auto& nodo : Nodos(almacen.elementos)) {
        const Lugar lugar = LugarDe(*nodo);
        // Row and column nodes have 0 on the other axis and so are always in line with the gap. A
        // cell is in line only if it lies within the gap's span on that axis.
        const bool alLado = lugar.*otro == 0 ||
                            (lugar.*otro >= hueco.inicio.*otro && lugar.*otro <= hueco.fin.*otro);
        if (!alLado || lugar.*eje < hueco.inicio.*eje) continue;
        // Taken out before knowing whether it comes back: a node inside the gap is dropped, and
        // one past it is put back `ancho` places earlier. Deleting rows 3 to 5 drops row 4 and
        // moves row 7 to 4.
        const auto retirado = nodo->Retira();
        if (lugar.*eje <= hueco.fin.*eje) continue;
        Lugar nuevo = lugar;
        nuevo.*eje -= ancho;
        pon(nuevo, retirado);
    }
}

// Cells move in any deletion, but the nodes of rows and columns only when these are deleted whole.
// Deleting B2:B5 leaves what belongs to rows 2 to 5 in place.
void EliminaArea(Nodo& hoja, const Area& hueco, int sentido) {
    const auto eje = sentido == xlShiftUp ? &Lugar::fila : &Lugar::columna;
    CierraHueco(hoja.Hijo("_celdas"), hueco, eje,
                [&](Lugar lugar, std::shared_ptr<Nodo> celda) { PonCelda(hoja, lugar, celda); });
    if (hueco.SonFilasEnteras()) {
        CierraHueco(hoja.Hijo("_filas"), hueco, eje, [&](Lugar lugar, std::shared_ptr<Nodo> fila) {
            PonFila(hoja, lugar.fila, fila);
        });
    } else if (hueco.SonColumnasEnteras()) {
        CierraHueco(hoja.Hijo("_columnas"), hueco, eje,
                    [&](Lugar lugar, std::shared_ptr<Nodo> columna) {
                        PonColumna(hoja, lugar.columna, columna);
                    });
    }
}

// The areas go from the last one back, so that each closes where it was.
void Elimina(Nodo& rango, const Llamada& llamada) {
    Areas areas = AreasDe(rango);
    ExigeAreasSeparadas(areas);
    const int sentido = Sentido(areas, llamada);
    // Called for its error, so that a protected sheet is refused before anything moves.
    CeldasEditables(rango);
    const auto eje = sentido == xlShiftUp ? &Lugar::fila : &Lugar::columna;
    // For rows 2 and 5, row 5 goes first. Were row 2 closed before it, the old row 6 would be
    // standing at 5 and would be deleted instead.
    std::ranges::sort(areas, std::greater{}, [&](const Area& a) { return a.inicio.*eje; });
    for (const Area& area : areas) EliminaArea(HojaDe(rango), area, sentido);
}

// Of the checks behind the green triangle, only the one for an error value.
Valor Comprobacion(Nodo& errores, const Llamada& llamada) {
    if (llamada["Index"] != xlEvaluateToError) throw Error(kErrorDeAplicacion);
    Nodo& celda = PrimeraCelda(errores.Padre());
    // The view carries the answer worked out at this call. An error value typed as a constant
    // reads False, since the cell must have a formula.
    const auto comprobacion = errores.Vista("Error");
    (*comprobacion)["Value"] = TieneFormula(celda) && Calcula(celda).Es<ErrorDeCelda>();
    return comprobacion->Ref();
}

}  // namespace

// Value and Formula share one writer, so a string that begins with "=" becomes a formula through
// either. HasFormula gives Null when some cells have one and others do not.
void DefineContenido(Modelo& modelo) {
    modelo["Range"]
        .Calculada(
            "Value", [](Nodo& rango) { return DeCadaCelda(rango, ValorDeCelda); }, Escribe(EnA1))
        .Calculada("Formula", LeeFormula(EnA1), Escribe(EnA1))
        .Calculada("FormulaR1C1", LeeFormula(AR1C1), Escribe(DeR1C1))
        .Calculada("FormulaLocal",
                   LeeFormula([](const std::string& formula, Lugar) { return AlEspanol(formula); }),
                   Escribe([](const std::string& formula, Lugar) { return AlIngles(formula); }))
        .Calculada("HasFormula", [](Nodo& rango) { return Comun(CeldasDe(rango), TieneFormula); })
        .Calculada("Errors", [](Nodo& rango) { return rango.Vista("Errors")->Ref(); })
        .Orden("Delete", {"Shift"}, Elimina)
        .Orden("ClearContents", {}, BorraContenido)
        .Orden("Clear", {}, BorraTodo);

    modelo["Errors"].Metodo("Item", {"Index"}, Comprobacion).Predeterminado("Item");
    modelo["Error"].Constantes({{"Value", false}});
}

}  // namespace velmora::office::excel
