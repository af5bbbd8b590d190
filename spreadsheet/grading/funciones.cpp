// Formulas typed into a cell: judged by the function and its result, or letter by letter.
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"

namespace velmora::excel {
namespace {

// Grades formulas by asking Excel for the cell's value, its formula text and whether it holds a
// formula at all. Checks built on FuncionPedida go through FuncionYResultado, which looks for a
// function name and a result and leaves the arguments free. The others compare the formula with a
// short list of accepted spellings and, on a mismatch, look for the most telling reason. An empty
// cell generally means not solved, while a typed constant is a failure, so the tests for emptiness
// come before those for a formula.
struct FuncionPedida {
    std::string celda;
    std::string funcion;  // Its Spanish name.
    Valor resultado;
    std::string esperado;  // How the message names the result.
};

Veredicto SinFormula(const FuncionPedida& pedida) {
    return Falla("La celda '{}' no contiene ninguna función o fórmula", pedida.celda);
}

// Callers must have ruled out an empty cell, since nothing here returns NoResuelto. Success is
// tested first; what follows only picks the message.
Veredicto FuncionYResultado(const Objeto& celda, const FuncionPedida& pedida) {
    // FormulaLocal has the function names in Excel's own language, which is why the requested name
    // is the Spanish one.
    const std::string formula = Mayusculas(celda("FormulaLocal"));
    // The result is put in capitals before comparing, so an expected text has to be written in
    // capitals too.
    const Valor obtenido = Mayusculas(celda("Value"));
    const bool usaLaFuncion = Contiene(formula, pedida.funcion);
    const bool daElResultado = pedida.resultado.Es<int>() ? obtenido == pedida.resultado.Entero()
                                                          : obtenido == pedida.resultado;
    if (usaLaFuncion && daElResultado) return Resuelto();
    if (!celda("HasFormula")) return SinFormula(pedida);

    const auto otraFuncion = [&](const std::string& usada) {
        return Formato("La fórmula escrita en la celda {} ('{}') no corresponde con la función {}",
                       pedida.celda, usada, pedida.funcion);
    };
    // Positions count from 1, and 0 means not found. In =SUMA(B2:B9) the parenthesis is at 6, so 4
    // characters from position 2 give SUMA for the message. A formula such as =B2+B3 has no
    // function name to cut out and is quoted whole.
    const int parentesis = Posicion(formula, "(");
    if (parentesis == 0) return Falla(otraFuncion(formula));

    std::string fallas;
    if (!usaLaFuncion) fallas += otraFuncion(Extrae(formula, 2, parentesis - 2));
    if (!daElResultado) {
        fallas += Formato(" El resultado obtenido ('{}') no corresponde con el {}", obtenido,
                          pedida.esperado);
    }
    return Falla(fallas);
}

Veredicto FuncionEnCelda(Revision& r, const FuncionPedida& pedida) {
    const Objeto celda = SeleccionaCelda(r, pedida.celda);
    const Valor valor = celda("Value");
    // An error value such as #N/A gets its own message with the formula that caused it, before the
    // value is treated as text or as a number.
    if (valor.Es<ErrorDeCelda>()) {
        return Falla("La fórmula que escribio en la celda {} ('{}') ha provocado un error.",
                     pedida.celda, celda("FormulaLocal"));
    }
    if (valor == "") return NoResuelto();
    return FuncionYResultado(celda, pedida);
}

// Tests for a formula before judging the result, so a typed 9 is reported as a missing formula.
Veredicto ContarCeldasConDatos(Revision& r) {
    const FuncionPedida pedida{"G20", "CONTARA", 9, "total esperado ('9')"};
    const Objeto celda = r.App("Range", pedida.celda);
    if (celda("Value") == "") return NoResuelto();
    if (!celda("HasFormula")) return SinFormula(pedida);
    return FuncionYResultado(celda, pedida);
}

Veredicto PorcentajeDeLaDiferencia(Revision& r) {
    r.App("Sheets", 1)("Select");
    const Objeto celda = SeleccionaCelda(r, "E2");
    // Parentheses are dropped because they do not change this calculation: =(D2*100)/B2 becomes
    // the same text as =D2*100/B2.
    const std::string formula = Quita(Quita(FormulaSinMas(celda), "("), ")");
    const double valor = Redondea(celda("Value"), 2);
    // The result is enough by itself, which lets in equivalent formulas such as =D2/B2*100.
    // Rounding first makes the comparison possible: 5.5555 becomes 5.56.
    if (formula == "=D2*100/B2" || valor == 5.56) return Resuelto();
    if (Recorta(formula).empty()) return NoResuelto();
    if (!celda("HasFormula")) {
        return Falla("La celda E2 no contiene una formula ({}). ", celda("Value"));
    }
    return Falla(
        "El contenido de la celda E2 ({}) de la hoja Ventas no corresponde a la formula "
        "solicitada. ",
        celda("Formula"));
}

Veredicto SueldoMaximo(Revision& r) {
    r.App("Sheets", 1)("Select");
    const Objeto celda = SeleccionaCelda(r, "E26");
    // The accepted texts use English function names because Excel's Formula property gives them in
    // English, whatever the language of its interface.
    const std::string formula = FormulaNormalizada(celda);
    if (EsUnoDe(formula, {"=MAX(F4:F24)", "=MAX(F4:F25)"})) return Resuelto();
    if (celda("Value") == "") return NoResuelto();
    if (!celda("HasFormula")) return Falla("La celda E26 no contiene una formula");
    if (!formula.starts_with("=MAX")) return Falla("No utilizó la función MAX(). ");

    // The last 8 characters are just the length of (F4:F24), parentheses included. For
    // =MAX(F5:F24) the message shows (F5:F24).
    const std::string rango = Derecha(formula, 8);
    // Reached when the range is right but the formula as a whole is not, as in =MAXA(F4:F24),
    // which also begins with =MAX. It counts as not solved.
    if (EsUnoDe(rango, {"(F4:F24)", "(F4:F25)"})) return NoResuelto();
    return Falla("El rango de celdas {} incluido en la formula no es correcto ", rango);
}

Veredicto CumplioElObjetivo(Revision& r) {
    r.App("Sheets", "AGENTES")("Select");
    const Objeto celda = SeleccionaCelda(r, "G3");
    const std::string formula = FormulaNormalizada(celda);
    // The four forms agree on a tie: when E3 equals F3, each of them gives CUMPLIÓ.
    if (EsUnoDe(formula, {
                             R"(=IF(E3>F3,"NO CUMPLIÓ","CUMPLIÓ"))",
                             R"(=IF(F3>=E3,"CUMPLIÓ","NO CUMPLIÓ"))",
                             R"(=IF(F3<E3,"NO CUMPLIÓ","CUMPLIÓ"))",
                             R"(=IF(E3<=F3,"CUMPLIÓ","NO CUMPLIÓ"))",
                         })) {
        return Resuelto();
    }
    if (Recorta(formula).empty()) return NoResuelto();
    if (!celda("HasFormula")) return Falla("La celda G3 no contiene una formula");
    if (!formula.starts_with("=IF")) return Falla("No utilizó la función SI(). ");

    // The test begins at character 5, after =IF(. Six characters hold F3>=E3 exactly, while E3<F3
    // fills five and brings the comma along, hence the prefix comparison and the comma removed
    // from the message.
    const std::string prueba = Extrae(formula, 5, 6);
    if (!prueba.starts_with("E3<F3") && prueba != "F3>=E3") {
        return Falla("La prueba lógica ({}) en la formula no es correcta ", Quita(prueba, ","));
    }
    // Formula says IF, but the user typed SI, so the name is translated back for the message.
    return Falla("Uno de los parámetros de la función ({}) no es correcto. ",
                 Reemplaza(celda("Formula"), "IF", "SI"));
}

Veredicto CuatroEstadisticas(Revision& r) {
    if (Sondea(r, "X1000", "Formula", "=CountA(G12:G15)") == 0) return NoResuelto();

    // Only the first pair is spelled out, and the type of the other two is deduced from it. The
    // check stops at the first cell that is wrong.
    for (const auto& [direccion, esperada] :
         {std::pair{"G12", "=AVERAGE(D3:D27)"}, {"G13", "=MAX(D3:D27)"}, {"G14", "=MIN(D3:D27)"}}) {
        const Objeto celda = r.App("Range", direccion);
        if (!celda("HasFormula")) {
            return Falla("La celda {} no contiene una formula. Se suspendió la revisión. ",
                         direccion);
        }
        if (FormulaNormalizada(celda) != esperada) {
            return Falla(
                "La formula en la celda {} ({}) no es correcta. Se suspendió la revisión. ",
                direccion, celda("Formula"));
        }
    }

    // The scenario already has this one.
    const Objeto desviacion = r.App("Range", "G15");
    // Looked at last, once the three new formulas are right: the exercise also requires leaving
    // this cell as it was.
    if (!desviacion("HasFormula")) return Falla("Eliminó la formula de la celda G15.");
    if (FormulaNormalizada(desviacion) == "=STDEV(D3:D27)") return Resuelto();
    return Falla("Modificó la formula en la celda G15 ({}). ", desviacion("Formula"));
}

Veredicto MargenConParentesis(Revision& r) {
    const Objeto celda = r.App("Range", "E2");
    if (!celda("HasFormula")) {
        const Valor valor = celda("Value");
        if (valor == "") return NoResuelto();
        return Falla("El contenido de la celda E2 ({}) no es una formula. ", valor);
    }
    // Two ways to write the same margin: with B2 at 80 and C2 at 100, both give 0.25. The
    // parentheses are kept in the comparison because without them =C2-B2/B2 would give 99.
    if (EsUnoDe(FormulaSinMas(celda), {"=(C2-B2)/B2", "=(C2/B2)-1"})) return Resuelto();
    return Falla("La formula utilizada no es correcta ({}). ", celda("Formula"));
}

constexpr int kTotalAlcanzado = 434000;

// Judges only the text of the formula. The amount is compared separately with kTotalAlcanzado, so
// each mistake has its own message.
bool SumaLoAlcanzado(const Objeto& celda) {
    return EsUnoDe(FormulaNormalizada(celda),
                   {"=SUM(F3:F19)", "=SUM(F3:F18)", "=SUM(TABLA1[ALCANZADO])"});
}

Veredicto OtroTotal(const std::string& direccion, const Valor& total) {
    return Falla("Error en la celda {}, el resultado ({}) no es el esperado (434000). ", direccion,
                 total);
}

// F20, right under the amounts, is where AutoSum would put the total.
Veredicto TotalFueraDeLugar(const Objeto& celda) {
    const Valor total = celda("Value");
    // E20 is already known to be empty here, so an empty F20 as well means that nothing was done.
    // Nothing below returns Resuelto: even the right sum fails for being in the wrong cell.
    if (Recorta(total).empty()) return NoResuelto();
    if (!celda("HasFormula")) return Falla("Modificó el contenido de la celda F20.");
    if (!SumaLoAlcanzado(celda)) {
        return Falla("Insertó una formula en la celda F20 ({}) en lugar agregarla en la celda E20.",
                     celda("Formula"));
    }
    if (total != kTotalAlcanzado) return OtroTotal("F20", total);
    return Falla(
        "Insertó la función para obtener el total de los objetivos alcanzados en la celda F20 en "
        "lugar de la celda E20.");
}

Veredicto TotalAlcanzado(Revision& r) {
    const Objeto celda = r.App("Range", "E20");
    const Valor total = celda("Value");
    // An empty E20 does not yet mean not solved, as the total may have been put in F20; the
    // verdict is left to TotalFueraDeLugar.
    if (Recorta(total).empty()) return TotalFueraDeLugar(r.App("Range", "F20"));
    if (!celda("HasFormula")) return Falla("La celda E20 no contiene una formula");
    if (!SumaLoAlcanzado(celda)) {
        return Falla("Error en la formula de la celda E20 ({})", celda("Formula"));
    }
    // A correct formula can still give another total if the amounts it adds were changed, so the
    // result is checked too.
    return total == kTotalAlcanzado ? Resuelto() : OtroTotal("E20", total);
}

}  // namespace

// FuncionEnCelda serves several entries, each with its own cell, function and result bound by Con.
// Whole numbers are given as int, which FuncionYResultado compares as numbers; the text result is
// in capitals, as that comparison needs.
Reglas ReglasDeFunciones() {
    return {
        {4, Con(FuncionEnCelda, {"K6", "SUMAR.SI", 45708, "total esperado ('$45,708')"})},
        {10, Con(FuncionEnCelda, {"K10", "CONTAR.SI", 9, "total esperado ('9')"})},
        {13, PorcentajeDeLaDiferencia},
        {14, SueldoMaximo},
        {15, CumplioElObjetivo},
        {22, CuatroEstadisticas},
        {24, MargenConParentesis},
        {33, TotalAlcanzado},
        {47, ContarCeldasConDatos},
        {48, Con(FuncionEnCelda,
                 {"B8", "BUSCARV", "OSVERIO  TALQUENDO M.", "esperado ('OSVERIO  TALQUENDO M.')"})},
    };
}

}  // namespace velmora::excel
