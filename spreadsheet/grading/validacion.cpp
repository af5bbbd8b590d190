// Rules that limit what may be typed into a range.
#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"

namespace velmora::excel {
namespace {

// Puts Excel's constant into words for a message. Text length has no case because FallasDeLongitud
// asks only when the type is something else. A type without a case gives empty text, shown as
// empty quotes.
std::string TipoValidacion(int tipo) {
    switch (tipo) {
        case xlValidateWholeNumber: return "Número entero";
        case xlValidateDecimal: return "Decimal";
        case xlValidateList: return "Lista";
        case xlValidateDate: return "Fecha";
        case xlValidateTime: return "Hora";
        case xlValidateCustom: return "Personalizada";
        default: return "";
    }
}

std::string TipoOperador(int operador) {
    switch (operador) {
        case xlBetween: return "entre";
        case xlNotBetween: return "no está entre";
        case xlEqual: return "igual a";
        case xlNotEqual: return "no igual a";
        case xlGreater: return "mayor que";
        case xlLess: return "menor que";
        case xlGreaterEqual: return "mayor o igual que";
        case xlLessEqual: return "menor o igual que";
        default: return "";
    }
}

// Excel raises an error for a range without a validation, or with several different ones.
bool TieneValidacion(const Objeto& rango) {
    // The type is read only to see whether Excel raises an error. The application error means that
    // there is no single validation, and a different one is passed on so that it is not mistaken
    // for that.
    const auto error = Intenta([&] { rango("Validation")("Type"); });
    if (error && error->Numero() != kErrorDeAplicacion) throw *error;
    return !error;
}

// Returns one line for each part of the rule that is wrong, and empty text when type, operator and
// length are right. With "less than 5" only the operator is reported.
std::string FallasDeLongitud(const Objeto& validacion, const std::string& celda) {
    std::string fallas;
    const auto anota = [&](const char* que, const Valor& hallado, const char* pedido) {
        fallas += Formato("El {} ('{}') de la celda {} no corresponde con el solicitado '{}'.\r\n",
                          que, hallado, celda, pedido);
    };
    if (const int tipo = validacion("Type"); tipo != xlValidateTextLength) {
        anota("tipo de validación", TipoValidacion(tipo), "Longitud del texto");
    }
    if (const int operador = validacion("Operator"); operador != xlEqual) {
        anota("tipo de comparación", TipoOperador(operador), "igual a");
    }
    if (const Valor valor = validacion("Formula1"); valor != 5) {
        anota("valor de comparación", valor, "5");
    }
    return fallas;
}

// Tells a rule that is missing from one that was set on part of the range. If A6 has none and A7
// has the right one, the check stops at A7 with a failure. If only A18 lacks it, the loop reaches
// the end and the item counts as not resolved.
Veredicto LongitudDeCadaClave(Revision& r) {
    bool faltaAlguna = false;
    for (const std::string& direccion : CeldasPorFilas("A6:A18")) {
        const Objeto celda = r.App("Range", direccion);
        if (!TieneValidacion(celda)) {
            faltaAlguna = true;
            continue;
        }
        const std::string fallas = FallasDeLongitud(celda("Validation"), direccion);
        if (!fallas.empty()) return Falla(fallas + "La revisión se suspendió.");
        if (faltaAlguna) {
            return Falla(
                "Estableció de forma correcta la validación en la celda ('{}'), pero en las celdas "
                "anteriores no. La revisión se suspendió.",
                direccion);
        }
    }
    return faltaAlguna ? NoResuelto() : Resuelto();
}

// Receives the errors that TieneValidacion passes on, as well as those raised while the rule's
// parts are read. The application error counts as not attempted, and others are shown with their
// number.
Veredicto ClavesDeCincoCaracteres(Revision& r) {
    try {
        return LongitudDeCadaClave(r);
    } catch (const Error& error) {
        if (error.Numero() == kErrorDeAplicacion) return NoResuelto();
        return Falla("Se provocó el error ('No. {} {}') Por lo tanto este ejercicio no se evalúa.",
                     error.Numero(), error.what());
    }
}

// For =$P$2:$P$3 the range asked for is P2:P3. Only its first and last cells are read, and the two
// values may be in either order.
Veredicto OrigenEnCeldas(Revision& r, const std::string& origen) {
    std::vector<std::string> extremos;
    // A reference that Excel cannot resolve ends in the same failure as a range with other values.
    const auto error = Intenta([&] {
        const Objeto rango = r.App("Range", Quita(Quita(origen, "="), "$"));
        extremos = {rango("Item", 1)("Value"), rango("Item", rango("Count"))("Value")};
    });
    if (!error && EsUnoDe("ALCANZADO", extremos) && EsUnoDe("NO ALCANZADO", extremos)) {
        return Resuelto();
    }
    return Falla(
        "El rango de celdas definidas como origen de la lista no contiene los valores "
        "solicitados. ");
}

// Both orders are accepted, with or without a space after the comma. In the message the comma
// becomes a word, so SI,NO is shown as SI o NO.
Veredicto OrigenEscrito(const std::string& origen) {
    if (EsUnoDe(Normaliza(origen), {"ALCANZADO,NO ALCANZADO", "NO ALCANZADO,ALCANZADO",
                                    "ALCANZADO, NO ALCANZADO", "NO ALCANZADO, ALCANZADO"})) {
        return Resuelto();
    }
    return Falla(
        "La validación del rango 'A1:N29' {} no corresponde con los valores 'ALCANZADO o NO "
        "ALCANZADO'. ",
        Reemplaza(origen, ",", " o "));
}

// The range has to answer as a whole, which it does only with one validation throughout. If it
// does not, its cells and some around it are tried one by one: a single rule found means a partial
// or misplaced attempt, and none means not attempted.
Veredicto ListaDeDosValores(Revision& r) {
    const Objeto rango = r.App("Range", "G3:G18");
    if (!TieneValidacion(rango)) {
        for (const std::string& celda : CeldasPorFilas("G2:G29")) {
            if (!TieneValidacion(r.App("Range", celda))) continue;
            return Falla("No aplicó una regla de validación a todo el rango solicitado. ");
        }
        return NoResuelto();
    }

    const Objeto validacion = rango("Validation");
    if (validacion("Type") != xlValidateList) {
        return Falla("El valor 'Permitir' para la regla de validación del rango no es 'Lista' ");
    }
    const std::string origen = validacion("Formula1");
    // A colon marks a range of cells, as in =$P$2:$P$3. Without one the source is taken as a list
    // typed into the rule.
    return Contiene(origen, ":") ? OrigenEnCeldas(r, origen) : OrigenEscrito(origen);
}

}  // namespace

Reglas ReglasDeValidacion() {
    return {
        {61, ClavesDeCincoCaracteres},
        {87, ListaDeDosValores},
    };
}

}  // namespace velmora::excel
