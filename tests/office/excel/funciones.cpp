// The worksheet functions.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "tests/office/excel/calculo.h"

namespace velmora::office::excel {
namespace {

using Operandos = std::vector<Operando>;
using Numeros = std::vector<double>;

constexpr int kSinLimite = 255;

// Texts and empty cells of a reference do not count.
Numeros NumerosDe(const Operandos& argumentos) {
    Numeros numeros;
    for (const Operando& argumento : argumentos) {
        for (const Valor& valor : argumento.Valores()) {
            // Only cells of a reference are skipped this way. A value written directly as an
            // argument goes to NumeroDe whatever its type, and so does an error found in a cell.
            const bool seOmite = valor.Es<Vacio>() || valor.Es<std::string>() || valor.Es<bool>();
            if (!argumento.hoja || !seOmite) numeros.push_back(NumeroDe(valor));
        }
    }
    return numeros;
}

double Total(const Numeros& numeros) {
    // The 0.0 makes the sum a double; a plain 0 would cut off the decimals at each step. Without
    // numbers the total is 0.
    return std::accumulate(numeros.begin(), numeros.end(), 0.0);
}

double Media(const Numeros& numeros) {
    // An average of no numbers is the cell error for division by zero, not a 0.
    if (numeros.empty()) throw ErrorDeCelda{xlErrDiv0};
    return Total(numeros) / static_cast<double>(numeros.size());
}

// The maximum of an empty list is undefined in the library, so the empty case is answered first,
// with 0.
double Mayor(const Numeros& numeros) { return numeros.empty() ? 0 : std::ranges::max(numeros); }

double Menor(const Numeros& numeros) { return numeros.empty() ? 0 : std::ranges::min(numeros); }

double Cuenta(const Numeros& numeros) { return static_cast<double>(numeros.size()); }

// The deviation of a sample, divided by one less than the count, which is why it needs two
// numbers. For 2 and 4 the mean is 3, the squares add up to 2, and the result is the root of 2 /
// 1, about 1.41.
double Desviacion(const Numeros& numeros) {
    if (numeros.size() < 2) throw ErrorDeCelda{xlErrDiv0};
    const double media = Media(numeros);
    double cuadrados = 0;
    for (const double numero : numeros) cuadrados += (numero - media) * (numero - media);
    return std::sqrt(cuadrados / (Cuenta(numeros) - 1));
}

// Wraps a statistic in the signature that kFunciones expects. The statistic is a template
// argument, so each instance is a plain function whose address fits in the table.
template <double (*kEstadistica)(const Numeros&)>
Valor DeNumeros(const Operandos& argumentos) {
    return kEstadistica(NumerosDe(argumentos));
}

Valor ContarA(const Operandos& argumentos) {
    double cuenta = 0;
    for (const Operando& argumento : argumentos) {
        // Anything but an empty cell counts, errors and texts included.
        for (const Valor& valor : argumento.Valores()) cuenta += !valor.Es<Vacio>();
    }
    return cuenta;
}

// Functions that need cells and not just values come through here, so a plain value in that place
// gives a cell error instead of a null pointer.
Nodo& HojaReferida(const Operando& referencia) {
    if (!referencia.hoja) throw ErrorDeCelda{xlErrValue};
    return *referencia.hoja;
}

// How far from the range's first cell each match lies.
std::vector<Lugar> Coincidencias(const Operando& rango, const Valor& criterio) {
    Nodo& hoja = HojaReferida(rango);
    std::vector<Lugar> pasos;
    for (const Lugar lugar : Acotada(hoja, rango.area).Lugares()) {
        if (CumpleCriterio(ValorDe(hoja, lugar), criterio)) {
            // The step is measured from the start of the range as it was written, not as Acotada
            // leaves it, so that SumarSi can apply it to another range.
            pasos.push_back(lugar - rango.area.inicio);
        }
    }
    return pasos;
}

Valor ContarSi(const Operandos& argumentos) {
    return static_cast<double>(Coincidencias(argumentos[0], argumentos[1].valor).size());
}

Valor SumarSi(const Operandos& argumentos) {
    // Without a third argument, the cells that were tested are the ones added up.
    const Operando& sumandos = argumentos[argumentos.size() == 3 ? 2 : 0];
    Operandos celdas;
    for (const Lugar paso : Coincidencias(argumentos[0], argumentos[1].valor)) {
        // Each step is taken from the first cell of the range to add: with A2:A9 tested and C2:C9
        // added, a match in A5 is three rows down and picks C5. Making it a one-cell reference
        // lets NumerosDe skip texts and blanks.
        celdas.push_back({{}, &HojaReferida(sumandos), {sumandos.area.inicio + paso}});
    }
    return Total(NumerosDe(celdas));
}

Valor Si(const Operandos& argumentos) {
    if (NumeroDe(argumentos[0].valor) != 0) return argumentos[1].valor;
    // IF without a third argument answers False when the condition is zero.
    return argumentos.size() == 3 ? argumentos[2].valor : Valor(false);
}

Valor BuscarV(const Operandos& argumentos) {
    Nodo& hoja = HojaReferida(argumentos[1]);
    const Area tabla = Acotada(hoja, argumentos[1].area);
    const int columna = static_cast<int>(NumeroDe(argumentos[2].valor));
    if (columna < 1) throw ErrorDeCelda{xlErrValue};
    if (columna > tabla.Columnas()) throw ErrorDeCelda{xlErrRef};
    // Leaving out the fourth argument asks for the approximate search, as does any value other
    // than zero.
    const bool aproximada = argumentos.size() == 3 || NumeroDe(argumentos[3].valor) != 0;

    // Starts as the not-found error and is replaced by each row that qualifies, so the last one
    // wins. Looking for 25 among 10, 20 and 30, it holds the row of 10, then that of 20, and 30
    // changes nothing. An exact match ends the search at once.
    Valor hallado = ErrorDeCelda{xlErrNA};
    for (Lugar clave = tabla.inicio; clave.fila <= tabla.fin.fila; ++clave.fila) {
        const auto orden = Compara(ValorDe(hoja, clave), argumentos[0].valor);
        if (orden == 0 || (aproximada && orden < 0)) {
            hallado = ValorDe(hoja, clave + Lugar{0, columna - 1});
        }
        if (orden == 0) break;
    }
    return hallado;
}

// Other subtotals inside the range are left out.
Valor Subtotales(const Operandos& argumentos) {
    Nodo& hoja = HojaReferida(argumentos[1]);
    Operandos celdas;
    for (const Lugar lugar : Acotada(hoja, argumentos[1].area).Lugares()) {
        // Looks at the formula and not the value, so a grand total does not add the partial totals
        // a second time. The name is compared in English and upper case, the form in which
        // FormulaCanonica leaves it.
        if (!Contiene(Celda(hoja, lugar)["_formula"], "SUBTOTAL(")) {
            celdas.push_back({{}, &hoja, {lugar}});
        }
    }
    // The remainder makes 109 the same as 9, and both add up.
    switch (static_cast<int>(NumeroDe(argumentos[0].valor)) % 100) {
        case 1: return DeNumeros<Media>(celdas);
        case 2: return DeNumeros<Cuenta>(celdas);
        case 3: return ContarA(celdas);
        case 4: return DeNumeros<Mayor>(celdas);
        case 5: return DeNumeros<Menor>(celdas);
        case 9: return DeNumeros<Total>(celdas);
        default: throw ErrorDeCelda{xlErrValue};
    }
}

// LlamaFuncion checks the two limits before it calls `calcula`, which is why the functions above
// index their arguments up to the minimum without looking at the size.
struct FuncionDeHoja {
    const char* nombre;
    size_t minimo;
    size_t maximo;
    Valor (*calcula)(const Operandos&);
};

constexpr FuncionDeHoja kFunciones[] = {
    {"AVERAGE", 1, kSinLimite, DeNumeros<Media>},
    {"COUNT", 1, kSinLimite, DeNumeros<Cuenta>},
    {"COUNTA", 1, kSinLimite, ContarA},
    {"COUNTIF", 2, 2, ContarSi},
    {"IF", 2, 3, Si},
    {"MAX", 1, kSinLimite, DeNumeros<Mayor>},
    {"MAXA", 1, kSinLimite, DeNumeros<Mayor>},
    {"MIN", 1, kSinLimite, DeNumeros<Menor>},
    {"STDEV", 1, kSinLimite, DeNumeros<Desviacion>},
    {"SUBTOTAL", 2, 2, Subtotales},
    {"SUM", 1, kSinLimite, DeNumeros<Total>},
    {"SUMIF", 2, 3, SumarSi},
    {"VLOOKUP", 3, 4, BuscarV},
};

// The pattern has to cover the whole text. A * is first tried as nothing and then takes one
// character at a time, so A*C fits ABBC after two steps; a ? takes exactly one. With 32-bit
// characters an accented letter counts as one.
bool Encaja(std::u32string_view texto, std::u32string_view patron) {
    if (patron.empty()) return texto.empty();
    if (patron[0] == '*') {
        return Encaja(texto, patron.substr(1)) ||
               (!texto.empty() && Encaja(texto.substr(1), patron));
    }
    return !texto.empty() && (patron[0] == '?' || patron[0] == texto[0]) &&
           Encaja(texto.substr(1), patron.substr(1));
}

}  // namespace

Valor LlamaFuncion(const std::string& nombre, const Operandos& argumentos, Nodo& hoja) {
    // TODAY stands apart from the table because it needs the clock of the host, which it reaches
    // through the sheet.
    if (nombre == "TODAY") return hoja.anfitrion().reloj.Ahora().SinHora();
    for (const FuncionDeHoja& funcion : kFunciones) {
        if (nombre != funcion.nombre) continue;
        if (argumentos.size() < funcion.minimo || argumentos.size() > funcion.maximo) {
            // A wrong number of arguments stops the macro with an error, while an unknown function
            // only leaves an error value in the cell.
            throw Error(kErrorDeAplicacion);
        }
        return funcion.calcula(argumentos);
    }
    throw ErrorDeCelda{xlErrName};
}

bool CumpleCriterio(const Valor& valor, const Valor& criterio) {
    // An error in a cell meets no criterion, not even one with <>.
    if (valor.Es<ErrorDeCelda>()) return false;
    const std::string texto = TextoDe(criterio);
    // Splits the leading signs from the rest: ">=10" gives ">=" and "10", and "10" alone means
    // "=". The min covers a criterion made only of signs, where nothing else is found.
    const size_t largo = std::min(texto.find_first_not_of("<>="), texto.size());
    const std::string comparacion = largo == 0 ? "=" : texto.substr(0, largo);
    const std::string buscado = texto.substr(largo);

    if (const auto numero = LeeNumero(buscado)) {
        // A number is compared only with numbers. Any other value differs from it, so it meets <>
        // and no other comparison.
        return valor.Es<double>() ? Cumple(valor, comparacion, *numero) : comparacion == "<>";
    }
    if (!EsUnoDe(comparacion, {"=", "<>"})) {
        // With a text, the order signs apply to texts alone and take no wildcards.
        return valor.Es<std::string>() && Cumple(valor, comparacion, buscado);
    }
    const bool encaja = !valor.Es<double>() &&
                        Encaja(ACaracteres(Mayusculas(valor)), ACaracteres(Mayusculas(buscado)));
    // True for a fit under = and for a misfit under <>. A number does not fit a text, so it meets
    // "<>abc".
    return encaja == (comparacion == "=");
}

}  // namespace velmora::office::excel
