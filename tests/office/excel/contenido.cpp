// What the cells of a range hold: values and formulas.
#include "tests/office/excel/calculo.h"
#include "tests/office/excel/formulas.h"

namespace velmora::office::excel {
namespace {

using Notacion = std::string (*)(const std::string& formula, Lugar celda);

std::string EnA1(const std::string& formula, Lugar) { return formula; }

// One cell gives what `lee` says; several give it as a Matriz of rows.
Valor DeCadaCelda(Nodo& rango, const Lector& lee) {
    Nodo& hoja = HojaDe(rango);
    const Area area = Acotada(hoja, AreaDe(rango));
    if (area.inicio == area.fin) return lee(Celda(hoja, area.inicio));
    std::vector<Matriz> filas(area.Filas());
    for (const Lugar lugar : area.Lugares()) {
        filas[lugar.fila - area.inicio.fila].push_back(lee(Celda(hoja, lugar)));
    }
    return Matriz(filas.begin(), filas.end());
}

// A flat array is one row, repeated downwards. Cells beyond the array get #N/A.
Valor ElementoEn(const Matriz& matriz, Lugar paso) {
    const auto en = [](const Matriz& valores, size_t i) {
        return i < valores.size() ? valores[i] : Valor(ErrorDeCelda{xlErrNA});
    };
    if (matriz.empty() || !matriz.front().Es<Matriz>()) return en(matriz, paso.columna);
    const Valor fila = en(matriz, paso.fila);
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
                Teclea(*celda, Desplaza(aInglesA1(valor, inicio), paso));
            } else {
                Teclea(*celda, valor.Es<Matriz>() ? ElementoEn(valor.Como<Matriz>(), paso) : valor);
            }
        }
    };
}

Lector LeeFormula(Notacion deInglesA1) {
    return [deInglesA1](Nodo& rango) {
        return DeCadaCelda(rango, [&](Nodo& celda) {
            return TieneFormula(celda) ? deInglesA1(celda["_formula"], LugarDe(celda))
                                       : TextoDe(celda["_valor"]);
        });
    };
}

void BorraContenido(Nodo& rango, const Llamada&) {
    for (const auto& celda : CeldasEditables(rango)) Teclea(*celda, {});
}

void BorraTodo(Nodo& rango, const Llamada&) {
    for (const auto& celda : CeldasEditables(rango)) celda->Retira();
}

// The cells below move up to close the gap. Formulas are not adjusted.
void Elimina(Nodo& rango, const Llamada& llamada) {
    BorraTodo(rango, llamada);
    Nodo& hoja = HojaDe(rango);
    const Area hueco = AreaDe(rango);
    for (const auto& celda : Nodos(hoja.Hijo("_celdas").elementos)) {
        const Lugar lugar = LugarDe(*celda);
        if (lugar.fila > hueco.fin.fila && hueco.ColumnasEnteras().Contiene(lugar)) {
            PonCelda(hoja, lugar - Lugar{hueco.Filas(), 0}, celda->Retira());
        }
    }
}

// Of the checks behind the green triangle, only the one for an error value.
Valor Comprobacion(Nodo& errores, const Llamada& llamada) {
    if (llamada["Index"] != xlEvaluateToError) throw Error(kErrorDeAplicacion);
    Nodo& celda = PrimeraCelda(errores.Padre());
    const auto comprobacion = errores.Vista("Error");
    (*comprobacion)["Value"] = TieneFormula(celda) && Calcula(celda).Es<ErrorDeCelda>();
    return comprobacion->Ref();
}

}  // namespace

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
        .Orden("Delete", {}, Elimina)
        .Orden("ClearContents", {}, BorraContenido)
        .Orden("Clear", {}, BorraTodo);

    modelo["Errors"].Metodo("Item", {"Index"}, Comprobacion).Predeterminado("Item");
    modelo["Error"].Constantes({{"Value", false}});
}

}  // namespace velmora::office::excel
