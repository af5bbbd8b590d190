// Works out formulas: arithmetic, comparisons, references, names, and the few worksheet functions
// that the exam asks for. Any other function is #NAME?. Inside a calculation an error value travels
// as a thrown ErrorDeCelda.
#pragma once

#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {

Valor Calcula(Nodo& celda);

// A value, or a reference together with the one value that it stands for.
struct Operando {
    Valor valor;
    Nodo* hoja = nullptr;
    Area area{};

    Matriz Valores() const;  // Of every cell, in reading order.
};

Valor LlamaFuncion(const std::string& nombre, const std::vector<Operando>& argumentos, Nodo& hoja);

double NumeroDe(const Valor& valor);

// Excel's order: numbers before texts, and texts in any letter case.
std::partial_ordering Compara(const Valor& a, const Valor& b);
bool Cumple(const Valor& a, const std::string& comparacion, const Valor& b);

// A criterion of COUNTIF or of a filter: "Gerencia", ">=500", "PROMEDIO*".
bool CumpleCriterio(const Valor& valor, const Valor& criterio);

}  // namespace velmora::office::excel
