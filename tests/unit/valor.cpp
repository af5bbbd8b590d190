/*
 * Pins down the value layer: text functions that count characters rather than bytes, conversions
 * between encodings, and how a Valor becomes text, a number, a date or an error. ErrorDe runs a
 * lambda and gives back the error that it raised, so a failing conversion is compared like a
 * result. The cases share no state, so their order does not matter.
 */
#include "platform/formato.h"
#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

TEST_CASE("text counts characters and knows the Spanish letters") {
    CHECK(Normaliza("  pingüino ñandú ÷ ") == "PINGÜINO ÑANDÚ ÷");
    CHECK(Minusculas("ÁÉÍÓÚ×") == "áéíóú×");
    CHECK(Recorta(" a\r ") == "a\r");
    CHECK(Largo("año") == 3);
    // Positions count from 1 and in characters: the first o is at 3, so a search from 4 finds the
    // one at 12.
    CHECK(Posicion("año tras año", "o", 4) == 12);
    CHECK(Extrae("año", 2, 1) == "ñ");
    CHECK(Extrae("año", 9) == "");
    CHECK(Derecha("año", 2) == "ño");
    CHECK(Derecha("año", 9) == "año");
    CHECK(ErrorDe([] { Izquierda("año", -1); }) == kArgumentoNoValido);
    // The scan goes on after the replacement: the first two letters become one a, and the third is
    // left without a pair.
    CHECK(Reemplaza("aaa", "aa", "a") == "aa");
}

TEST_CASE("text survives its encodings") {
    CHECK(AAnsi("€ñ“→") == "\x80\xF1\x93?");
    std::string todos;
    for (int codigo = 0; codigo < 256; ++codigo) todos += static_cast<char>(codigo);
    CHECK(AAnsi(DeAnsi(todos)) == todos);
    // The explicit length keeps the zero byte, which would otherwise end the string.
    CHECK(AUtf16("€😀") == std::string("\xAC\x20\x3D\xD8\x00\xDE", 6));
    CHECK(DeUtf16(AUtf16("a€😀ñ")) == "a€😀ñ");
    CHECK(ValorHexadecimal("1fF") == 511);
    CHECK(ValorHexadecimal("1G") == 0);
}

TEST_CASE("a value turns into text one way") {
    const std::pair<Valor, std::string> casos[] = {
        {85.05f, "85.05"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {1e20, "1E+20"},
        {12.0, "12"},
        {true, "Verdadero"},
        {Valor(), ""},
        {Fecha{2013, 9, 1}, "01/09/2013"},
        {Fecha{2013, 9, 1, 8, 5}, "01/09/2013 08:05:00"}};
    for (const auto& [valor, texto] : casos) CHECK(valor.Texto() == texto);
    CHECK(Formato("{}|{}|{}", "{}", Nulo{}, 2) == "{}||2");
}

TEST_CASE("a value converts as in Visual Basic") {
    CHECK(Valor(2.5).Entero() == 2);
    CHECK(Valor(" 3.5 ").Entero() == 4);
    CHECK(Valor(true).Entero() == -1);
    CHECK(Valor(85.05f).Numero() == 85.05);
    CHECK_FALSE(Valor("falso").Logico());
    const std::pair<Valor, int> errores[] = {
        {"", kTiposNoCoinciden},      {"1,5", kTiposNoCoinciden},
        {"nan", kTiposNoCoinciden},   {ErrorDeCelda{2007}, kTiposNoCoinciden},
        {Nulo{}, kUsoNoValidoDeNulo}, {3e9, kDesbordamiento},
        {Objeto(), kObjetoNulo}};
    for (const auto& caso : errores) CHECK(ErrorDe([&] { caso.first.Entero(); }) == caso.second);
}

TEST_CASE("values compare as in Visual Basic") {
    CHECK((Valor(85.05f) == 85.05));
    CHECK((Valor("10") > 9));
    CHECK((Valor(10) < "9"));
    // Between two Valores a number sorts before a text, whatever the digits: 10 is less than "1".
    CHECK((Valor(10) < Valor("1")));
    CHECK((Valor() == "" && Valor() == 0));
    CHECK((Valor(Nulo{}) != 0 && !(Valor(Nulo{}) >= 0)));
    CHECK(ErrorDe([] { return Valor("x") == 1; }) == kTiposNoCoinciden);
}

TEST_CASE("dates go to and from serial numbers and texts") {
    CHECK(Fecha{2013, 9, 19, 18}.Serie() == 41536.75);
    // The serial is under a hundredth of a second short of midnight, so it rounds into the next
    // day.
    CHECK(Fecha::DeSerie(41536.9999999) == Fecha{2013, 9, 20});
    CHECK(ErrorDe([] { Fecha::DeSerie(1e300); }) == kDesbordamiento);
    CHECK(Fecha::DeTexto("29/02/2012 08:05:01") == Fecha{2012, 2, 29, 8, 5, 1});
    for (const std::string mala : {"", "hoy", "2013-02-29", "09/19/2013", "2013-09-19 24:00:00"}) {
        CHECK_MESSAGE(!Fecha::DeTexto(mala), mala);
    }
}

}  // namespace
}  // namespace velmora
