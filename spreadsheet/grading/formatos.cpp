// The look of cells: alignment, colours, number formats and conditional formats.
#include <algorithm>

#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"

namespace velmora::excel {
namespace {

// Grades cell formatting by reading properties from the running Excel through the Revision and
// turning them into a verdict of solved, not solved or failed. ReglasDeFormatos hands the checks
// out in a table, and each one works alone on the workbook that is open. Their common problem is
// telling an untouched cell from a badly done one, so they compare with the starting look as well
// as with the requested one. Helpers gather complaints as text, where an empty text means that
// nothing is wrong, and the check turns that text into its verdict.
constexpr int kAzulEstandar = 0xC07000;

// Merging settles the matter whatever the alignment is. In an unmerged cell the alignment shows
// whether anything was tried: General means no attempt, while any other value, plain centring
// included, is a failure.
Veredicto Combinado(const Objeto& celda) {
    if (celda("MergeCells")) return Resuelto();
    const Valor alineacion = celda("HorizontalAlignment");
    if (alineacion == xlHAlignGeneral) return NoResuelto();

    std::string fallas;
    if (alineacion == xlHAlignCenterAcrossSelection) {
        fallas = "Utilizó la opción de alineación Centrar en la Selección, lo cual es incorrecto.";
    }
    return Falla(fallas + "No utilizó la opción Combinar (y centrar/celdas)");
}

// Gives two results: the merge verdict goes through r.Anota and the colour verdict is returned, so
// a failure in one does not hide the other.
Veredicto TituloCombinadoYEnColor(Revision& r) {
    const Objeto titulo = SeleccionaCelda(r, "B1");
    r.Anota(Combinado(titulo));

    const Valor fuente = titulo("Font")("Color");
    const Valor fondo = titulo("Interior")("Color");
    // Excel reports white for a cell without fill, so this is the untouched state. It is tested
    // before the font, which means that a yellow font on a white cell still counts as not solved.
    if (fondo == rgbWhite) return NoResuelto();

    std::string fallas;
    if (fuente == rgbBlack) {
        fallas = r.variante.costumbres.mensajeSinResolver;
    } else if (fuente != rgbYellow) {
        fallas = "No aplicó el color de fuente amarillo. ";
    }
    // Excel keeps colours with blue in the high byte and red in the low one, so 0xC07000 is red 0,
    // green 112, blue 192. Written in the usual RGB order, the constant would be another colour.
    if (fondo != kAzulEstandar) fallas += "No aplicó un FONDO de color azul.";
    return SegunFallas(fallas);
}

constexpr int kImporteBuscado = 500;

// The three properties of a cell that the check of the 500s looks at, read together so that the
// tests and the messages use the same values.
struct Importe {
    Valor valor;
    Valor color;
    Valor estilo;

    // Looks at the font only. Callers test the value themselves, because an untouched cell may or
    // may not hold 500.
    bool Intacto() const { return color == rgbBlack && estilo == "Normal"; }
};

Importe LeeImporte(Revision& r, const std::string& direccion) {
    const Objeto celda = r.App("Range", direccion);
    const Objeto fuente = celda("Font");
    return {celda("Value"), fuente("Color"), fuente("FontStyle")};
}

Veredicto ErroresEnCelda(const std::string& direccion, const std::string& errores) {
    return Falla("Errores en la celda ({}): {}Se suspendió la revisión", direccion, errores);
}

// For cells that had to stay as they were. A cell holding 450 in red bold yields all three
// sentences: wrong value, changed colour, changed style.
std::string CambiosIndebidos(const Importe& importe) {
    const auto& [valor, color, estilo] = importe;
    std::string errores;
    if (valor != kImporteBuscado) {
        errores += Formato("Modificó una celda cuyo valor ({}) no es 500. ", valor);
    }
    if (color != rgbBlack) errores += "Modificó el color de fuente original. ";
    if (estilo != "Normal") {
        errores += Formato("Modificó el estilo de fuente ({}) original. ", estilo);
    }
    return errores;
}

// The counterpart of CambiosIndebidos for cells that had to change: it measures against the
// requested look, and an empty text means the cell is as asked.
std::string CambiosQueFaltan(const Importe& importe) {
    const auto& [valor, color, estilo] = importe;
    std::string errores;
    if (valor != kImporteBuscado) errores += Formato("El valor ({}) no es 500. ", valor);
    if (color != rgbRed) errores += "El color de fuente no es ROJO. ";
    // Excel gives FontStyle in the language of its interface, so this comparison expects a Spanish
    // Excel.
    if (estilo != "Negrita") errores += Formato("El estilo de fuente ({}) no es NEGRITA. ", estilo);
    return errores;
}

// Goes through the cells that must stay alone first and the ones to be changed afterwards, so
// damage elsewhere is reported before missing work. The first bad cell ends the check.
Veredicto QuinientosEnRojoYNegrita(Revision& r) {
    r.App("Sheets", "EMPLEADOS")("Select");
    for (const char* direccion : {"F10", "F15", "F17", "F18", "F19", "F22"}) {
        const Importe importe = LeeImporte(r, direccion);
        if (importe.valor == kImporteBuscado || !importe.Intacto()) {
            return ErroresEnCelda(direccion, CambiosIndebidos(importe));
        }
    }

    bool faltaAlguno = false;
    for (const char* direccion : {"G4", "G6", "G13", "G18", "G22"}) {
        const Importe importe = LeeImporte(r, direccion);
        // An untouched target is only remembered, and the loop goes on. With G4 untouched and G6
        // red but not bold, the verdict is the failure of G6; with G4 untouched and the rest done,
        // it is not solved. This test has to come before CambiosQueFaltan, which would report the
        // untouched cell as an error.
        if (importe.valor == kImporteBuscado && importe.Intacto()) {
            faltaAlguno = true;
        } else if (const std::string errores = CambiosQueFaltan(importe); !errores.empty()) {
            return ErroresEnCelda(direccion, errores);
        }
    }
    return faltaAlguno ? NoResuelto() : Resuelto();
}

// Either text is empty if the cells do not share it.
struct FormatoDeNumero {
    std::string estilo;  // In upper case.
    std::string codigo;
};

FormatoDeNumero LeeFormato(const Objeto& rango) {
    const auto comun = [](const Valor& valor) {
        // Excel answers with Null, or with no object, when the cells of a range differ in the
        // property. Both become an empty text, which equals none of the accepted styles or codes.
        const bool mezclado =
            valor.Es<Nulo>() || (valor.Es<Objeto>() && valor.ComoObjeto().EsNada());
        return mezclado ? "" : valor.Texto();
    };
    return {Mayusculas(comun(rango("Style"))), comun(rango("NumberFormat"))};
}

// Accepts the Currency style whatever its code, or one of two codes. Removing the letter N makes a
// code with "N$" equal to the one with "$"; capitals come first so that a small n goes too. The
// short code counts only on top of the Normal style.
bool EsMoneda(const FormatoDeNumero& formato) {
    return formato.estilo == "CURRENCY" ||
           Quita(Mayusculas(formato.codigo), "N") ==
               R"(_("$" * #,##0.00_);_("$" * (#,##0.00);_("$" * "-"??_);_(@_))" ||
           (formato.codigo == "$#,##0.00" && formato.estilo == "NORMAL");
}

// Needs both parts, unlike its neighbours: the Percent style with its usual 0% is refused because
// two decimals are required.
bool EsPorcentaje(const FormatoDeNumero& formato) {
    return formato.codigo == "0.00%" && EsUnoDe(formato.estilo, {"PERCENT", "NORMAL"});
}

bool EsMillares(const FormatoDeNumero& formato) {
    return formato.codigo == "#,##0.00" || formato.estilo == "COMMA";
}

// Shares the Currency style with EsMoneda, but its code has the $ without quotes, so the two
// literals are not interchangeable.
bool EsContabilidad(const FormatoDeNumero& formato) {
    return formato.estilo == "CURRENCY" ||
           formato.codigo == R"(_($* #,##0.00_);_($* (#,##0.00);_($* "-"??_);_(@_))";
}

struct ColumnaPedida {
    const char* rango;
    const char* nombre;
    bool (*acepta)(const FormatoDeNumero&);
};

// Each range is read as a whole, so one cell that differs can spoil its column. Messages come out
// in the order of this table.
constexpr ColumnaPedida kListaDePrecios[] = {
    {"D6:D32", "COSTO", EsMoneda},          {"E6:E32", "PRECIO", EsMoneda},
    {"F6:F32", "PORCENTAJE", EsPorcentaje}, {"G6:G32", "MÁXIMO", EsMillares},
    {"H6:H32", "EXISTENCIA", EsMillares},   {"I6:I32", "REORDEN", EsMillares},
    {"J6:J32", "SURTIR", EsContabilidad},
};

Veredicto FormatosDeLaListaDePrecios(Revision& r) {
    const Objeto fecha = r.App("Range", "H2");
    const FormatoDeNumero deFecha = LeeFormato(fecha);
    // Stays true only while H2 and all the columns keep their starting look; one changed column is
    // enough to clear it.
    bool intacta = deFecha.estilo == "NORMAL" && fecha("HorizontalAlignment") == xlHAlignCenter;

    std::string fallas;
    for (const auto& [rango, nombre, acepta] : kListaDePrecios) {
        const FormatoDeNumero formato = LeeFormato(r.App("Range", rango));
        intacta = intacta && formato.estilo == "NORMAL" && formato.codigo == "General";
        if (!acepta(formato)) fallas += Formato("Error en el formato de la columna {}. ", nombre);
    }
    // Must come before the failures are used: General satisfies none of the column tests, so an
    // untouched sheet has already gathered one complaint per column.
    if (intacta) return NoResuelto();
    // 80A is the locale code of Mexican Spanish, which makes Excel write the month name in
    // Spanish: day, month and four-digit year joined by "de".
    if (deFecha.codigo != R"([$-80A]d" de "mmmm" de "yyyy;@)") {
        fallas += "Error en el formato de la celda H2. ";
    }
    return SegunFallas(fallas);
}

Veredicto TituloEnRojo(Revision& r) {
    // Asking Excel for a sheet name that does not exist raises an error, so the name is checked
    // first.
    if (!TieneHoja(r.App("ActiveWorkbook"), "Agentes")) {
        return Falla("No existe una hoja con el nombre Agentes. ");
    }
    const Valor color = r.App("Worksheets", "Agentes")("Range", "B1")("Font")("Color");
    if (color == rgbBlack) return NoResuelto();
    return color == rgbRed ? Resuelto() : Falla("El color de fuente que aplicó no es Rojo");
}

Veredicto ClavesConPrefijo(Revision& r, const std::string& prefijo) {
    std::string formato;
    // Intenta yields something true when the reading fails, and the check ends here instead of
    // passing the error on.
    if (Intenta([&] { formato = Mayusculas(r.App("Range", "A4:A24")("NumberFormat")); })) {
        return Falla("No aplicó el formato solicitado al rango A4:A24 ");
    }
    // Excel lets literal text be quoted or escaped, so the marks are dropped before comparing.
    // With prefix VL, both "VL"General and \V\LGeneral become VLGENERAL and pass.
    for (const char* adorno : {"\"", " ", "\\"}) formato = Quita(formato, adorno);
    if (EsUnoDe(formato, {prefijo + "GENERAL", prefijo + "0"})) return Resuelto();
    if (formato == "GENERAL") return Falla("Reactivo NO resuelto.");

    const std::string elegido = Formato("El formato personalizado (' {} ') que eligio", formato);
    if (!Contiene(formato, prefijo)) {
        return Falla("{} no contiene los caracteres '{}'.", elegido, prefijo);
    }
    // By now the prefix is present, so the fault lies in the number part. For example, "VL"0.00
    // becomes VL0.00, which contains 0.0.
    if (Contiene(formato, "0.0")) {
        return Falla("{} contiene decimales y no corresponde con el solicitado.", elegido);
    }
    return Falla("{} no corresponde con el solicitado.", elegido);
}

// Demands all or nothing over the range. A cell has its three starting rules or none; any other
// count fails at once, and so does a mixture of cleared and intact cells.
Veredicto SinFormatoCondicional(Revision& r) {
    constexpr int kReglasDelEscenario = 3;
    std::string primeraIntacta;
    bool limpioAlguna = false;
    for (const std::string& celda : CeldasPorFilas("I2:I31")) {
        const int reglas = r.App("Range", celda)("FormatConditions")("Count");
        if (reglas == 0) {
            limpioAlguna = true;
        } else if (reglas != kReglasDelEscenario) {
            return Falla(
                "No elimino {} regla(s) de formato condicional de la celda ('{}'). Se suspendió la "
                "revisión.",
                reglas, celda);
        } else if (primeraIntacta.empty()) {
            primeraIntacta = celda;
        }
        // Tested after each cell, whichever kind came first. If I2 to I4 keep their rules and I5
        // has none, the check stops at I5 but names I2, the first intact cell.
        if (limpioAlguna && !primeraIntacta.empty()) {
            return Falla(
                "No elimino todas las reglas de formato condicional de la celda ('{}'). Se "
                "suspendió la revisión.",
                primeraIntacta);
        }
    }
    return limpioAlguna ? Resuelto() : NoResuelto();
}

// Compares one group of properties at a time and stops at the first difference, which spares the
// remaining calls to Excel.
bool DifierenEnFormato(const Objeto& celda, const Objeto& otra) {
    const auto difiere = [&](const char* parte, std::initializer_list<const char*> propiedades) {
        const Objeto a = celda(parte);
        const Objeto b = otra(parte);
        return std::ranges::any_of(propiedades, [&](const char* propiedad) {
            return Difieren(a(propiedad), b(propiedad));
        });
    };
    return difiere("Font", {"Bold", "Color", "FontStyle", "Italic", "Name", "Size", "Strikethrough",
                            "Subscript", "Superscript", "TintAndShade"}) ||
           difiere("Borders", {"Color", "Count", "LineStyle", "Value", "Weight"}) ||
           difiere("Interior", {"Color", "PatternColor"});
}

// Returns the address of the first cell that differs, going row by row, or an empty text when the
// whole block matches. ComparaFormatos uses the empty text as its sign of equality.
std::string PrimerFormatoDistinto(const Objeto& hoja, const Objeto& otra) {
    for (const std::string& celda : CeldasPorFilas("B1:G6")) {
        if (DifierenEnFormato(hoja("Range", celda), otra("Range", celda))) return celda;
    }
    return "";
}

// Two hidden sheets hold the copy as it was, and as it should end up.
Veredicto ComparaFormatos(Revision& r) {
    const Objeto sinResolver = r.App("Sheets", "SR");
    const Objeto correcta = r.App("Sheets", "CORR");
    sinResolver.Pon("Visible", xlSheetVisible);
    correcta.Pon("Visible", xlSheetVisible);

    const Objeto respaldo = r.App("Worksheets", "Respaldo Septiembre");
    // The starting state is compared first: a copy equal to it is not solved, and only a copy that
    // has changed is measured against the correct sheet.
    if (PrimerFormatoDistinto(respaldo, sinResolver).empty()) return NoResuelto();
    const std::string celda = PrimerFormatoDistinto(respaldo, correcta);
    if (celda.empty()) return Resuelto();
    return Falla(
        "Los formatos de la celda ({}={}) no corresponden con los esperado. La revisión se "
        "suspendió",
        celda, respaldo("Range", celda)("Value"));
}

Veredicto FormatosCopiados(Revision& r) {
    try {
        return ComparaFormatos(r);
    } catch (const Error& error) {
        // Looking up a sheet by a missing name raises this error number, which gets a message of
        // its own. Other errors go to FallaPorError.
        if (error.Numero() != kIndiceFueraDeIntervalo) return FallaPorError(error);
        return Falla(
            "No existe la página Empleados dentro del libro de trabajo actual. Por lo tanto el "
            "ejercicio no se evalúa.");
    }
}

}  // namespace

// Con supplies the extra argument of a check, so that one function serves both prefixes and still
// fits a table whose checks are called with the Revision.
Reglas ReglasDeFormatos() {
    return {
        {1, TituloCombinadoYEnColor, 2},
        {26, QuinientosEnRojoYNegrita},
        {29, FormatosDeLaListaDePrecios},
        {34, TituloEnRojo},
        {52, Con(ClavesConPrefijo, "VL")},
        {58, SinFormatoCondicional},
        {68, FormatosCopiados},
        {89, Con(ClavesConPrefijo, "KZ")},
    };
}

}  // namespace velmora::excel
