// What formulas refer to: mistaken, absolute and copied references, names, and other sheets.
#include <algorithm>

#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

// Value is read rather than Formula, so a formula whose result is empty text also counts as empty.
bool EstaVacia(const Objeto& celda) { return Recorta(celda("Value")).empty(); }

// The formula is compared as it stands, so it has to be written the way Excel gives it: with the
// equals sign and in English notation.
struct FormulaPedida {
    std::string celda;
    std::string formula;
};

// While Excel still flags the cell as evaluating to an error, the item counts as not attempted.
// Once the error is gone both checks run and their messages add up, so a wrong formula and a
// changed number format are reported together.
Veredicto ErrorCorregido(Revision& r, const FormulaPedida& pedida) {
    const Objeto celda = r.App("Range", pedida.celda);
    if (celda("Errors")("Item", xlEvaluateToError)("Value")) return NoResuelto();

    std::string fallas;
    const std::string formula = celda("Formula");
    // The match is exact: for E8, =D8/B8 passes and =(D8/B8) does not, whereas DivisorAbsoluto
    // takes parentheses out before it compares.
    if (formula != pedida.formula) {
        fallas += Formato("La fórmula de la celda {} ({}) no es correcta. ", pedida.celda,
                          Quita(formula, "="));
    }
    // Pasting another cell over this one can bring its number format along, so a format other than
    // General is read as a sign that the formula was not corrected by editing it.
    if (celda("NumberFormat") != "General") {
        fallas += "No utlizó el método de edición para corregir la fórmula. ";
    }
    return SegunFallas(fallas);
}

// The divisor carries its dollar signs, because they are part of the text that DivisorAbsoluto
// looks for.
struct FilaPedida {
    std::string hoja;
    std::string celdas;
    std::string divisor;
};

// Opening the original makes it the active workbook, so the candidate's is reached by name here
// and not as the active one.
Veredicto DivisorAbsoluto(Revision& r, const FilaPedida& pedida) {
    const Objeto original = Excel(r).AbreOriginal(r.reactivo)("Worksheets", pedida.hoja);
    const Objeto hoja = r.App("Workbooks", kLibroDelCandidato)("Worksheets", pedida.hoja);
    // With no difference from the original in A1:H6 nothing has been done yet, and that must be
    // settled before a missing formula is reported as a failure.
    if (PrimeraDiferencia(original, hoja, CeldasPorColumnas("A1:H6")).empty()) return NoResuelto();

    for (const std::string& direccion : CeldasPorFilas(pedida.celdas)) {
        const Objeto celda = hoja("Range", direccion);
        if (!celda("HasFormula")) return Falla("La celda {} no contiene una fórmula", direccion);
        const std::string formula = FormulaSinMas(celda);
        // For C5 and the divisor $H$4 the expected text is =C4/$H$4. The column is the first
        // letter of the address, so the requested cells must lie in columns A to Z.
        const std::string esperada = Formato("={}4/{}", Izquierda(direccion, 1), pedida.divisor);
        // Parentheses and case do not matter: =(c4/$h$4) is reduced to =C4/$H$4 before the
        // comparison. The message still quotes the formula with its parentheses.
        if (Mayusculas(Quita(Quita(formula, "("), ")")) != esperada) {
            return Falla("La fórmula de la celda {} '{}' no corresponde con la esperada '{}'",
                         direccion, formula, esperada);
        }
    }
    return Resuelto();
}

// Called once GananciasEnDolares has rejected a formula, to say why. The slash divides it into
// profit and exchange rate, and the rate is looked at first. For B5, =B4/H4 lacks the absolute
// rate, =B4/$G$4 has a dollar sign only in the divisor and is simply wrong, and =$B$4/$H$4 has
// fixed the profit as well.
Veredicto ReferenciaMalFijada(const std::string& direccion, const std::string& formula) {
    const int barra = Posicion(formula, "/");
    if (!Contiene(Extrae(formula, barra), "$")) {
        return Falla(
            "No utilizó referencia absoluta para la referencia del tipo de cambio en la formula de "
            "la celda {} ({}). ",
            direccion, formula);
    }
    if (!Contiene(Izquierda(formula, barra), "$")) {
        return Falla("La formula en la celda {} ({}) no es correcta. ", direccion, formula);
    }
    return Falla(
        "Utilizó referencia absoluta para la referencia de la ganacia en la formula de la celda {} "
        "({}). ",
        direccion, formula);
}

// Stops at the first cell that is not right. The test for a blank cell comes before the one for a
// formula, so an empty cell means not attempted and a typed number means failed.
Veredicto GananciasEnDolares(Revision& r) {
    for (const std::string& direccion : CeldasPorFilas("B5:E5")) {
        const Objeto celda = r.App("Range", direccion);
        const std::string formula = celda("Formula");
        if (Recorta(formula).empty()) return NoResuelto();
        if (!celda("HasFormula")) return Falla("La celda {} no contiene una formula. ", direccion);

        const std::string ganancia = Formato("={}4", Izquierda(direccion, 1));
        // The formula is copied along a row, which shifts columns and not rows, so $H4 holds as
        // well as $H$4. H$4 is refused, since it would become I$4 one cell to the right.
        if (!EsUnoDe(FormulaSinMas(celda), {ganancia + "/$H$4", ganancia + "/$H4"})) {
            return ReferenciaMalFijada(direccion, formula);
        }
    }
    return Resuelto();
}

Veredicto FormulaCopiadaHaciaAbajo(Revision& r) {
    // Range asked of the application means the active sheet, so Ventas has to be selected before a
    // cell is read.
    r.App("Sheets", "Ventas")("Select");
    // Excel itself counts the filled cells of E2:E13, and zero means that nothing has been
    // entered.
    if (Sondea(r, "H10", "Formula", "=CountA(E2:E13)") == 0) return NoResuelto();

    // Starts below E2, the cell that is copied from. The row moves along with the copy, so E3 must
    // hold =D3/B3 and E13 =D13/B13.
    for (int fila = 3; fila <= 13; ++fila) {
        const std::string celda = Formato("E{}", fila);
        if (FormulaSinMas(r.App("Range", celda)) != Formato("=D{}/B{}", fila, fila)) {
            return Falla("No realizó correctamente el copiado de la formula a la celda {}", celda);
        }
    }
    // E14 is the first cell past the range, so a copy that was dragged too far shows there.
    if (Recorta(r.App("Range", "E14")("Formula")).empty()) return Resuelto();
    return Falla("Copió la formula fuera del rango E2:E13");
}

// Shared by both formulas with names: a blank cell is an item not attempted, and a typed value is
// a failure.
Veredicto SinFormula(const Objeto& celda, const std::string& direccion) {
    return EstaVacia(celda) ? NoResuelto()
                            : Falla("La celda {} no contiene una formula", direccion);
}

Veredicto MargenConNombres(const Objeto& celda) {
    if (!celda("HasFormula")) return SinFormula(celda, "F6");
    // The names themselves are required. The same margin written with cell addresses does not
    // match this text and fails.
    if (FormulaNormalizada(celda) == "=(PRECIO-COSTO)/PRECIO") return Resuelto();
    return Falla("La formula en la celda F6 ({}) no es correcta. ", celda("Formula"));
}

// Both results of an IF whose test is right.
std::string ResultadosEquivocados(const std::string& formula) {
    // The formula is cut at its first two commas, which fits a test and a first result that have
    // no commas of their own. In =IF(EXISTENCIA<=REORDEN,REORDEN,0) the true result is REORDEN,
    // and it is reported as incorrect. Faults in the two results add up in one message.
    const int primeraComa = Posicion(formula, ",");
    const int segundaComa = Posicion(formula, ",", primeraComa + 1);
    const std::string siVerdadero = Extrae(formula, primeraComa + 1, segundaComa - primeraComa - 1);
    const std::string siFalso = Extrae(formula, segundaComa + 1, Largo(formula) - segundaComa - 1);

    std::string fallas;
    if (Mayusculas(siVerdadero) == "H6-I6") {
        fallas = Formato(
            "El valor SI_VERDADERO utilizado en la formula ({}) es correcto pero no contiene "
            "nombres de rangos. ",
            siVerdadero);
    } else if (!EsUnoDe(Mayusculas(siVerdadero), {"MAXIMO-EXISTENCIA", "MÁXIMO-EXISTENCIA"})) {
        fallas = Formato("El valor SI_VERDADERO ({}) no es correcto. ", siVerdadero);
    }
    if (siFalso != "0") fallas += Formato("El valor SI_FALSO ({}) no es correcto. ", siFalso);
    return fallas;
}

// The whole formula is compared first. Only when that fails is it taken apart, from the function
// to the test and then to the results, so that the message names the first part that is wrong.
Veredicto SurtidoConNombres(const Objeto& celda) {
    if (!celda("HasFormula")) return SinFormula(celda, "J6");
    const std::string formula = FormulaNormalizada(celda);
    // The range name is accepted with and without its accent.
    if (EsUnoDe(formula, {"=IF(EXISTENCIA<=REORDEN,MAXIMO-EXISTENCIA,0)",
                          "=IF(EXISTENCIA<=REORDEN,MÁXIMO-EXISTENCIA,0)"})) {
        return Resuelto();
    }
    if (!formula.starts_with("=IF")) return Falla("No utilizó la función SI(). ");

    // The test is what stands between the first parenthesis and the first comma, here
    // EXISTENCIA<=REORDEN.
    const int inicio = Posicion(formula, "(") + 1;
    const std::string prueba = Extrae(formula, inicio, Posicion(formula, ",") - inicio);
    if (prueba == "H6<=I6") {
        return Falla(
            "El criterio utilizado en la formula ({}) es correcto pero no contiene nombres de "
            "rangos. ",
            prueba);
    }
    if (prueba != "EXISTENCIA<=REORDEN") {
        return Falla("La prueba lógica ({}) en la formula no es correcta. ", prueba);
    }
    // Reached only with the right test, so the fault is sought in the results. They come from text
    // that FormulaNormalizada has not treated, which is why ResultadosEquivocados ignores case by
    // itself.
    return Falla(ResultadosEquivocados(FormulaSinMas(celda)));
}

// This item gives two verdicts, one for each cell. The first is noted and the second returned,
// which goes with the 2 beside item 30 in the table.
Veredicto FormulasConNombres(Revision& r) {
    r.Anota(MargenConNombres(r.App("Range", "F6")));
    return SurtidoConNombres(r.App("Range", "J6"));
}

// Compares the names with their starting ranges, place by place. The one accepted change is NOMBRE
// growing from B2:B30 to B2:B60, and another change ends the check with a failure.
Veredicto NombreAmpliado(Revision& r) {
    const Matriz nombres = r.App("ActiveWorkbook")("Names").Elementos();
    const auto esElPedido = [](const Valor& nombre) {
        return Mayusculas(nombre("Name")) == "NOMBRE";
    };
    if (nombres.empty()) {
        return Falla(
            "No existen nombres de rango en el libro de trabajo actual, por lo tanto el ejercicio "
            "no se evalúa.");
    }
    if (std::ranges::none_of(nombres, esElPedido)) {
        return Falla(
            "No existen un rango denominado 'NOMBRE' en el libro de trabajo actual, por lo tanto "
            "el ejercicio no se evalúa.");
    }

    // In the alphabetical order of the scenario's names. One that was added had no range.
    std::vector<std::string> originales = {"C2:C60", "E2:E60", "A2:A60", "H2:H60", "D2:D60",
                                           "G2:G60", "B2:B30", "I2:I60", "F2:F60"};
    // Keeps the index valid for as many names as there are now. With ten names a tenth, empty
    // entry is added, which no range can equal, so the extra name is reported as changed.
    originales.resize(nombres.size());
    bool ampliado = false;
    for (size_t i = 0; i < nombres.size(); ++i) {
        // The address comes as $B$2:$B$60 and is compared as B2:B60.
        const std::string rango = Quita(nombres[i]("RefersToRange")("AddressLocal"), "$");
        if (rango == originales[i]) continue;
        const std::string cambio = Formato(
            "Modificó el rango ('{}') para referise al conjunto de celdas ('{}') en lugar de "
            "referise al conjunto de celdas",
            Mayusculas(nombres[i]("Name")), rango);
        if (!esElPedido(nombres[i])) {
            return Falla("{} '{}'. La revisión se suspendió", cambio, originales[i]);
        }
        if (rango != "B2:B60") return Falla("{} 'B2:B60'.", cambio);
        // The loop goes on after the right change, since a later name may still have been altered.
        ampliado = true;
    }
    return ampliado ? Resuelto() : NoResuelto();
}

Veredicto SumaDeDosHojas(const Objeto& nomina) {
    const Objeto sueldos = nomina("Range", "F6");
    const Objeto bonos = nomina("Range", "G6");
    // Only the case where neither cell has a formula is settled here. If just one lacks it, the
    // loop below finds that its content is not the expected sum.
    if (!sueldos("HasFormula") && !bonos("HasFormula")) {
        const bool sinBonos = EstaVacia(bonos);
        if (sinBonos && EstaVacia(sueldos)) return NoResuelto();
        // At least one cell holds a typed value at this point. If G6 is blank it must be F6, and
        // otherwise G6 is named, even when both are filled.
        return Falla("El contenido de la celda {} no corresponde a una fórmula",
                     sinBonos ? "F6" : "G6");
    }

    // A sum may name the sheets in either order, so F6 may hold =Desarrollo!F6+Gerencia!F6 or
    // =Gerencia!F6+Desarrollo!F6, in upper or lower case.
    for (const char* celda : {"F6", "G6"}) {
        const std::string formula = FormulaSinMas(nomina("Range", celda));
        const std::string esperada = Formato("=Desarrollo!{}+Gerencia!{}", celda, celda);
        const std::string alReves = Formato("=Gerencia!{}+Desarrollo!{}", celda, celda);
        if (!IgualesSinCaja(formula, esperada) && !IgualesSinCaja(formula, alReves)) {
            return Falla("La fórmula de la celda {} '{}'no corresponde con la esperada '{}'", celda,
                         formula, esperada);
        }
    }
    return Resuelto();
}

Veredicto NominaConsolidada(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    // The workbook starts with three sheets. Five now give 2 added, and two give -1, which the
    // message turns into 1 deleted.
    const int deMas = libro("Sheets")("Count").Entero() - 3;
    if (deMas > 0) {
        return Falla("Agregó ({})hoja(s) al libro de trabajo por lo que el ejecicio no se evalúa. ",
                     deMas);
    }
    if (deMas < 0) {
        return Falla(
            "Eliminó ({})hoja(s) del libro de trabajo por lo que el ejecicio no se evalúa. ",
            -deMas);
    }
    // The right number of sheets may still hide a renamed one, so the names are checked before
    // Nomina is looked up.
    for (const char* hoja : {"Nomina", "Desarrollo", "Gerencia"}) {
        if (!TieneHoja(libro, hoja)) {
            return Falla(
                "No existe la hoja de calculo '{}' por lo que este ejercicio no se evalúa. ", hoja);
        }
    }
    return SumaDeDosHojas(libro("Sheets", "Nomina"));
}

}  // namespace

// The number that opens an entry is the item's. The braces given to Con fill the structure that
// the check takes as its second argument, so their order must follow the fields.
Reglas ReglasDeReferencias() {
    return {
        {20, Con(ErrorCorregido, {"E8", "=D8/B8"})},
        {27, GananciasEnDolares},
        {30, FormulasConNombres, 2},
        {35, Con(DivisorAbsoluto, {"Hoja1", "C5:E5", "$H$4"})},
        {37, FormulaCopiadaHaciaAbajo},
        {43, Con(DivisorAbsoluto, {"UTILIDADES", "C6:E6", "$H$5"})},
        {59, NombreAmpliado},
        {77, Con(ErrorCorregido, {"E5", "=D5/B5"})},
        {80, NominaConsolidada},
    };
}

}  // namespace velmora::excel
