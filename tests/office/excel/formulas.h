// A formula as text. Cells keep it in English and in A1 notation; Spanish Excel with the Mexican
// settings differs from that only in the names of its functions.
#pragma once

#include <string>
#include <vector>

#include "tests/office/excel/direccion.h"

namespace velmora::office::excel {

struct Ficha {
    // A Palabra is a number, a reference, a name or a table's column; a Hoja ends in "!".
    enum class Tipo { Texto, Palabra, Funcion, Hoja, Signo, Blanco };

    Tipo tipo;
    std::string texto;
};

std::vector<Ficha> Fichas(const std::string& formula);

// With functions and references in upper case. Error 1004 if its parentheses do not match.
std::string FormulaCanonica(const std::string& formula);

std::string AlEspanol(const std::string& formula);
std::string AlIngles(const std::string& formula);
std::string DeR1C1(const std::string& formula, Lugar celda);
std::string AR1C1(const std::string& formula, Lugar celda);

// As it reads once copied `paso` rows and columns away.
std::string Desplaza(const std::string& formula, Lugar paso);

}  // namespace velmora::office::excel
