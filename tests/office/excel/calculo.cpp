/*
 * Calculates a cell's formula while parsing it, without building a tree. Calcula guards against
 * circular references and runs a Calculo, which splits the text into tokens and descends from the
 * loosest operators to single terms. References read other cells through ValorDe, which may call
 * Calcula again. An operation throws ErrorDeCelda, and Resultado turns it back into a value, so
 * the rest of the formula is still read; a malformed formula throws Error and ends the
 * calculation.
 */
#include "tests/office/excel/calculo.h"

#include <cmath>

#include "tests/office/excel/formulas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

using Tipo = Ficha::Tipo;

// From the loosest binding to the tightest.
const std::vector<Nombres> kOperadores = {
    {"=", "<>", "<", ">", "<=", ">="}, {"&"}, {"+", "-"}, {"*", "/"}, {"^"}};

// Catches only ErrorDeCelda. The error becomes an ordinary operand, which a function can receive
// as an argument; a syntax Error passes through.
template <class Paso>
Operando Resultado(const Paso& paso) {
    try {
        return {paso()};
    } catch (const ErrorDeCelda& error) {
        return {error};
    }
}

Valor SinError(const Valor& valor) {
    if (valor.Es<ErrorDeCelda>()) throw valor.Como<ErrorDeCelda>();
    return valor;
}

// For arithmetic the left side is converted first, so its error wins: #N/A + #DIV/0! gives #N/A.
// The zero check comes after the power, which accepts a zero exponent.
Valor Opera(const Valor& a, const std::string& signo, const Valor& b) {
    if (EsUnoDe(signo, kOperadores.front())) return Cumple(a, signo, b);
    if (signo == "&") return TextoDe(SinError(a)) + TextoDe(SinError(b));
    const double x = NumeroDe(a);
    const double y = NumeroDe(b);
    if (signo == "+") return x + y;
    if (signo == "-") return x - y;
    if (signo == "*") return x * y;
    if (signo == "^") return std::pow(x, y);
    if (y == 0) throw ErrorDeCelda{xlErrDiv0};
    return x / y;
}

// A recursive descent that calculates as it reads.
class Calculo {
public:
    explicit Calculo(Nodo& celda) : hoja_(HojaDe(celda)), lugar_(LugarDe(celda)) {
        // Drops the equals sign. Blanks go too, since Acepta looks only at the very next token.
        fichas_ = Fichas(celda["_formula"].Texto().substr(1));
        std::erase_if(fichas_, [](const Ficha& ficha) { return ficha.tipo == Tipo::Blanco; });
    }

    Valor Todo() {
        const Valor valor = Expresion().valor;
        // Tokens left over, as in =1 2, mean that the formula is malformed.
        if (siguiente_ != fichas_.size()) throw Error(kErrorDeAplicacion);
        // A formula that refers to an empty cell gives 0 and not an empty value.
        return valor.Es<Vacio>() ? Valor(0.0) : valor;
    }

private:
    const Ficha& Toma() {
        if (siguiente_ == fichas_.size()) throw Error(kErrorDeAplicacion);
        return fichas_[siguiente_++];
    }

    // Moves on only if the next token is one of the signs. A text literal still has its quotes
    // here, so "+" in quotes is not taken for an operator.
    std::optional<std::string> Acepta(const Nombres& signos) {
        if (siguiente_ == fichas_.size() || !EsUnoDe(fichas_[siguiente_].texto, signos)) return {};
        return Toma().texto;
    }

    void Exige(const std::string& signo) {
        if (!Acepta({signo})) throw Error(kErrorDeAplicacion);
    }

    // Each level reads its operands one level tighter, so 1+2*3 reads 2*3 whole as the right side
    // of the plus and gives 7. The loop groups from the left: 8-3-2 is 3, and 2^3^2 is 64.
    Operando Expresion(size_t nivel = 0) {
        if (nivel == kOperadores.size()) return Factor();
        Operando izquierdo = Expresion(nivel + 1);
        while (const auto signo = Acepta(kOperadores[nivel])) {
            const Operando derecho = Expresion(nivel + 1);
            izquierdo = Resultado([&] { return Opera(izquierdo.valor, *signo, derecho.valor); });
        }
        return izquierdo;
    }

    // A sign binds tighter than any binary operator, so -2^2 is 4. The percent binds tighter
    // still: -5% negates 0.05.
    Operando Factor() {
        if (Acepta({"+"})) return Factor();
        if (Acepta({"-"})) {
            const Operando operando = Factor();
            return Resultado([&] { return -NumeroDe(operando.valor); });
        }
        const Operando operando = Termino();
        if (!Acepta({"%"})) return operando;
        return Resultado([&] { return NumeroDe(operando.valor) / 100; });
    }

    Operando Termino() {
        if (Acepta({"("})) {
            const Operando operando = Expresion();
            Exige(")");
            return operando;
        }
        const auto& [tipo, texto] = Toma();
        switch (tipo) {
            // Removes the outer quotes and makes each doubled quote inside single.
            case Tipo::Texto: return {Reemplaza(texto.substr(1, texto.size() - 2), "\"\"", "\"")};
            case Tipo::Funcion: return Funcion(texto);
            // A sheet prefix and the reference after it are two tokens, joined again for the
            // lookup.
            case Tipo::Hoja: return Palabra(texto + Toma().texto);
            case Tipo::Palabra: return Palabra(texto);
            default: throw Error(kErrorDeAplicacion);
        }
    }

    Operando Funcion(const std::string& nombre) {
        std::vector<Operando> argumentos;
        Exige("(");
        while (!Acepta({")"})) {
            if (!argumentos.empty()) Exige(",");
            argumentos.push_back(Expresion());
        }
        return Resultado([&] { return LlamaFuncion(nombre, argumentos, hoja_); });
    }

    Operando Palabra(std::string texto) {
        // Joined before the number test, because each end of a row range such as 1:3 would read as
        // a number by itself.
        if (Acepta({":"})) texto += ":" + Toma().texto;
        if (const auto numero = LeeNumero(texto)) return {*numero};
        if (EsUnoDe(Mayusculas(texto), {"TRUE", "FALSE"})) return {Valor(texto).Logico()};
        const auto rango = BuscaRango(hoja_, texto);
        if (!rango) return {ErrorDeCelda{texto.starts_with("#REF") ? xlErrRef : xlErrName}};
        Nodo& hoja = HojaDe(*rango);
        const Area area = AreaDe(*rango);
        // Keeps both readings: the single value for operators, and the sheet and area for
        // functions that want every cell.
        return {ValorImplicito(hoja, area), &hoja, area};
    }

    // Where one value is wanted, a column gives the formula's own row and a row its own column.
    Valor ValorImplicito(Nodo& hoja, const Area& area) const {
        // In a formula in C5, A:A stands for A5. A1:A3 has no cell in row 5, so it gives #VALUE!.
        const Lugar lugar{area.Filas() == 1 ? area.inicio.fila : lugar_.fila,
                          area.Columnas() == 1 ? area.inicio.columna : lugar_.columna};
        return area.Contiene(lugar) ? ValorDe(hoja, lugar) : Valor(ErrorDeCelda{xlErrValue});
    }

    Nodo& hoja_;
    const Lugar lugar_;
    std::vector<Ficha> fichas_;
    size_t siguiente_ = 0;
};

}  // namespace

Valor Calcula(Nodo& celda) {
    // The flag is set while the cell is being worked out, so meeting it again means that the
    // formula has reached itself. With =A1+1 in A1 the inner reading is 0 and the result is 1.
    if (celda["_enCalculo"]) return 0.0;  // A circular reference.
    celda["_enCalculo"] = true;
    Valor valor;
    const auto error = Intenta([&] { valor = Calculo(celda).Todo(); });
    // Runs before the error is thrown again; a flag left behind would make every later calculation
    // of this cell return 0.
    celda.Olvida("_enCalculo");
    if (error) throw *error;
    return valor;
}

Matriz Operando::Valores() const {
    // Without a sheet the operand is a plain value, and the list has that one element.
    if (!hoja) return {valor};
    Matriz valores;
    for (const Lugar lugar : Acotada(*hoja, area).Lugares()) {
        valores.push_back(ValorDe(*hoja, lugar));
    }
    return valores;
}

double NumeroDe(const Valor& valor) {
    if (SinError(valor).Es<bool>()) return valor.Logico() ? 1 : 0;
    // Text counts as a number when it reads as one; other text is #VALUE!.
    if (valor.Es<std::string>() && !LeeNumero(valor.Texto())) throw ErrorDeCelda{xlErrValue};
    return valor.Numero();
}

std::partial_ordering Compara(const Valor& a, const Valor& b) {
    const auto sinCaja = [](const Valor& valor) {
        return SinError(valor).Es<std::string>() ? Valor(Mayusculas(valor)) : valor;
    };
    return sinCaja(a) <=> sinCaja(b);
}

bool Cumple(const Valor& a, const std::string& comparacion, const Valor& b) {
    const auto orden = Compara(a, b);
    // The outcome is a single sign, looked for within the operator: a smaller left side satisfies
    // <, <= and <>, since all three contain <.
    return Contiene(comparacion, orden < 0 ? "<" : orden > 0 ? ">" : "=");
}

}  // namespace velmora::office::excel
