/*
 * Cuts a formula into tokens and rewrites some of them to change its language, its notation or the
 * cells it points to. Fichas does the cutting, and Reescribe joins the tokens again after passing
 * the words and functions through a callback. Translation, upper case and R1C1 reading use
 * Reescribe directly, while AR1C1 and Desplaza go through CambiaReferencias, which picks out the
 * cell references. Every character belongs to some token, so whatever a callback leaves alone
 * comes out exactly as it went in. A text, quoted sheet or bracket that does not close raises an
 * error in each of these functions.
 */
#include "tests/office/excel/formulas.h"

#include <cctype>
#include <functional>

#include "tests/office/excel/areas.h"

namespace velmora::office::excel {
namespace {

using Tipo = Ficha::Tipo;

struct Traduccion {
    const char* ingles;
    const char* espanol;
};

// Only names that differ between the languages need a row: MAX is not found here and passes
// through unchanged. TRUE and FALSE are words without parentheses, and they are translated because
// Traduce sees words as well as functions.
constexpr Traduccion kTraducciones[] = {
    {"AVERAGE", "PROMEDIO"},  {"COUNT", "CONTAR"},        {"COUNTA", "CONTARA"},
    {"COUNTIF", "CONTAR.SI"}, {"FALSE", "FALSO"},         {"IF", "SI"},
    {"STDEV", "DESVEST"},     {"SUBTOTAL", "SUBTOTALES"}, {"SUM", "SUMA"},
    {"SUMIF", "SUMAR.SI"},    {"TODAY", "HOY"},           {"TRUE", "VERDADERO"},
    {"VLOOKUP", "BUSCARV"},
};

struct Referencia {
    Lugar lugar;
    bool filaFija;
    bool columnaFija;

    // A place outside the sheet has no address, so a reference moved past the edge turns into
    // #REF. Otherwise row 7 of column 3 with a fixed row gives C$7.
    std::string EnA1() const {
        if (!lugar.EnLaHoja()) return "#REF";
        return (columnaFija ? "$" : "") + LetrasDe(lugar.columna) + (filaFija ? "$" : "") +
               std::to_string(lugar.fila);
    }
};

// Bytes from 0x80 up count as letters, which keeps accented UTF-8 names in one piece. The
// parameter is unsigned because isalnum is undefined for negative values. The null after the last
// character is no word character, which is what ends the loop in LeeFicha.
bool EsDePalabra(unsigned char c) {
    return std::isalnum(c) || c >= 0x80 || std::string_view("_.$#[").find(c) != std::string::npos;
}

// Just past the character that closes what opens at `inicio`.
size_t TrasCierre(const std::string& formula, size_t inicio, char cierre) {
    // The search starts one past the opening character, or a quote would close itself.
    const size_t fin = formula.find(cierre, inicio + 1);
    if (fin == std::string::npos) throw Error(kErrorDeAplicacion);
    return fin + 1;
}

Ficha LeeFicha(const std::string& formula, size_t inicio) {
    const auto hasta = [&](size_t fin) { return formula.substr(inicio, fin - inicio); };
    const char primero = formula[inicio];
    size_t fin = inicio;
    // A doubled quote inside a text looks like one text closing and another opening, so the loop
    // goes on while a quote follows: "a""b" is a single token.
    if (primero == '"') {
        while (formula[fin] == '"') fin = TrasCierre(formula, fin, '"');
        return {Tipo::Texto, hasta(fin)};
    }
    if (primero == '\'') return {Tipo::Hoja, hasta(TrasCierre(formula, inicio, '!'))};
    if (primero == ' ') return {Tipo::Blanco, " "};
    if (!EsDePalabra(primero)) {
        // The two-character signs are tried first, otherwise <= would fall apart into < and =.
        const bool doble = EsUnoDe(hasta(inicio + 2), {"<=", ">=", "<>"});
        return {Tipo::Signo, hasta(inicio + (doble ? 2 : 1))};
    }
    while (EsDePalabra(formula[fin])) {
        // A bracket is jumped in one go, so a table column with spaces in its name stays within
        // its word.
        fin = formula[fin] == '[' ? TrasCierre(formula, fin, ']') : fin + 1;
    }
    if (formula[fin] == '!') return {Tipo::Hoja, hasta(fin + 1)};
    return {formula[fin] == '(' ? Tipo::Funcion : Tipo::Palabra, hasta(fin)};
}

// Rewrites the functions and words; texts, sheets and signs stay.
std::string Reescribe(const std::string& formula,
                      const std::function<std::string(const Ficha&)>& cambia) {
    std::string nueva;
    for (const Ficha& ficha : Fichas(formula)) {
        const bool cambiable = ficha.tipo == Tipo::Palabra || ficha.tipo == Tipo::Funcion;
        nueva += cambiable ? cambia(ficha) : ficha.texto;
    }
    return nueva;
}

// The two member pointers choose the direction, so one table serves both languages. The text is
// compared in upper case.
std::string Traduce(const std::string& formula, const char* Traduccion::*de,
                    const char* Traduccion::*a) {
    return Reescribe(formula, [&](const Ficha& ficha) -> std::string {
        for (const Traduccion& traduccion : kTraducciones) {
            if (Mayusculas(ficha.texto) == traduccion.*de) return traduccion.*a;
        }
        return ficha.texto;
    });
}

std::string CambiaReferencias(const std::string& formula,
                              const std::function<std::string(Referencia)>& cambia) {
    return Reescribe(formula, [&](const Ficha& ficha) {
        // Only words are tried as references. A function such as LOG10 could be read as a cell,
        // but the parenthesis after it has already made it a Funcion.
        const auto lugar = ficha.tipo == Tipo::Palabra ? LeeLugar(ficha.texto) : std::nullopt;
        if (!lugar) return ficha.texto;
        // A $ past the first character can only belong to the row, and one at the start to the
        // column: $B3 fixes the column, B$3 the row and $B$3 both.
        return cambia({*lugar, Contiene(ficha.texto.substr(1), "$"), ficha.texto.starts_with('$')});
    });
}

// What follows an R or a C: "", "[-2]" or "7".
std::optional<int> LeeCoordenada(const std::string& texto, int propia) {
    // In row 7, an empty text gives 7, "[-2]" gives 5 and "2" gives 2. Anything else gives no
    // value, and DeR1C1 then leaves the word alone.
    if (texto.empty()) return propia;
    const auto numero = LeeNumero(Quita(Quita(texto, "["), "]"));
    if (!numero) return std::nullopt;
    return static_cast<int>(*numero) + (texto.starts_with('[') ? propia : 0);
}

std::string Coordenada(int numero, bool fija, int propia) {
    if (fija) return std::to_string(numero);
    return numero == propia ? "" : Formato("[{}]", numero - propia);
}

}  // namespace

std::vector<Ficha> Fichas(const std::string& formula) {
    std::vector<Ficha> fichas;
    // Each token has at least one character, so the loop moves on every time.
    for (size_t i = 0; i < formula.size(); i += fichas.back().texto.size()) {
        fichas.push_back(LeeFicha(formula, i));
    }
    return fichas;
}

std::string FormulaCanonica(const std::string& formula) {
    int abiertos = 0;
    for (const Ficha& ficha : Fichas(formula)) {
        // Parentheses inside a text do not count, since the whole text is one token.
        abiertos += (ficha.texto == "(") - (ficha.texto == ")");
    }
    if (abiertos != 0) throw Error(kErrorDeAplicacion);
    return Reescribe(formula, [](const Ficha& ficha) {
        // Names that are not references keep their case: sum(a1,Total) becomes SUM(A1,Total).
        const bool esNombre = ficha.tipo == Tipo::Palabra && !LeeLugar(ficha.texto);
        return esNombre ? ficha.texto : Mayusculas(ficha.texto);
    });
}

std::string AlEspanol(const std::string& formula) {
    return Traduce(formula, &Traduccion::ingles, &Traduccion::espanol);
}

std::string AlIngles(const std::string& formula) {
    return Traduce(formula, &Traduccion::espanol, &Traduccion::ingles);
}

// In B3, RC[-1] becomes A3 and R7C2 becomes $B$7: a coordinate in brackets or left out is
// relative, a bare number is fixed. Words that merely begin with R and contain a C come back
// unchanged, because their halves are not coordinates.
std::string DeR1C1(const std::string& formula, Lugar celda) {
    return Reescribe(formula, [&](const Ficha& ficha) {
        const std::string& texto = ficha.texto;
        const size_t ce = texto.find('C');
        if (!texto.starts_with('R') || ce == std::string::npos) return texto;
        const std::string deFila = texto.substr(1, ce - 1);
        const std::string deColumna = texto.substr(ce + 1);
        const auto fila = LeeCoordenada(deFila, celda.fila);
        const auto columna = LeeCoordenada(deColumna, celda.columna);
        if (!fila || !columna) return texto;
        return Referencia{
            {*fila, *columna}, LeeNumero(deFila).has_value(), LeeNumero(deColumna).has_value()}
            .EnA1();
    });
}

// The inverse of DeR1C1: seen from C3, B1 is R[-2]C[-1] and $B3 is RC2.
std::string AR1C1(const std::string& formula, Lugar celda) {
    return CambiaReferencias(formula, [&](Referencia referencia) {
        return "R" + Coordenada(referencia.lugar.fila, referencia.filaFija, celda.fila) + "C" +
               Coordenada(referencia.lugar.columna, referencia.columnaFija, celda.columna);
    });
}

// Fixed coordinates stay put: one row down and one column right, B$2 becomes C$2.
std::string Desplaza(const std::string& formula, Lugar paso) {
    return CambiaReferencias(formula, [&](Referencia referencia) {
        if (!referencia.filaFija) referencia.lugar.fila += paso.fila;
        if (!referencia.columnaFija) referencia.lugar.columna += paso.columna;
        return referencia.EnA1();
    });
}

}  // namespace velmora::office::excel
