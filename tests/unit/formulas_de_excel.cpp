// The Excel stand-in's formulas, against results worked out by hand.
#include <doctest/doctest.h>

#include "tests/mesa.h"

namespace velmora {
namespace {

TEST_CASE("the Excel stand-in calculates, translates and copies formulas") {
    Mesa mesa("calcprobe", {14});
    mesa.Inicia();
    mesa.Actua(R"(
        Workbooks.Add
        Range("A1:D1").Value = Array(2, 4, 9, "Promedio Sur")
    )");

    // Each row puts `escribe` into B3 and compares the text of `lee`, with A1:C1 holding 2, 4 and
    // 9 and D1 a word. Unary minus binds before the power, so the first row is (-2)^2 + 4*8/2 =
    // 20. The average skips the word and the blank E1: 15/3 = 5.
    const struct {
        const char* escribe;
        const char* lee;
        const char* resultado;
    } casos[] = {
        {R"(FormulaLocal = "=-A1^2+B1*(C1-1)/2")", "Value", "20"},
        {R"x(FormulaLocal = "=promedio(a1:e1)")x", "Value", "5"},
        {R"x(FormulaLocal = "=promedio(a1:e1)")x", "Formula", "=AVERAGE(A1:E1)"},
        {R"x(Formula = "=IF(A1>B1,1/0,""sum(a1)"")")x", "FormulaLocal",
         R"x(=SI(A1>B1,1/0,"sum(a1)"))x"},
        {R"x(Formula = "=IF(A1>B1,1/0,STDEV(A1:C1)^2)")x", "Value", "13"},
        {R"x(Formula = "=SUMIF(A1:D1,"">2"")+COUNTIF(A1:D1,""PROMEDIO*"")")x", "Value", "14"},
        {R"x(FormulaR1C1 = "=SUM(R[-2]C[-1]:R1C)")x", "Formula", "=SUM(A1:B$1)"},
        {R"(Formula = "=$A1+B$1")", R"(Copy(Range("D5")): Range("D5").Formula)", "=$A3+D$1"},
    };
    for (const auto& [escribe, lee, resultado] : casos) {
        // A colon followed by a space separates statements, so ranges such as A1:E1 survive the
        // replacement below. In the copy row the formula moves two rows down and two columns
        // right, hence $A1 to $A3 and B$1 to D$1.
        const std::string sentencias = Formato(R"(Range("B3").{}: Range("B3").{})", escribe, lee);
        CAPTURE(sentencias);
        CHECK(mesa.Actua(Reemplaza(sentencias, ": ", "\n")).Texto() == resultado);
    }
}

}  // namespace
}  // namespace velmora
