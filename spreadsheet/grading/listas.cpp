// A list of employees filtered, sorted or summarised with subtotals.
#include <algorithm>

#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

struct FiltroPedido {
    std::string departamento;  // In upper case.
    std::vector<int> filas;    // With all of them hidden, the candidate did it by hand.
};

// A sheet without AutoFilter fails in either case; only the message changes. Every row in `filas`
// must be hidden to say that it was done by hand, and one visible row is enough for the general
// message.
Veredicto SinAutofiltro(const Objeto& hoja, const FiltroPedido& pedido) {
    const auto estaOculta = [&](int fila) { return hoja("Rows", fila)("Hidden").Logico(); };
    if (!std::ranges::all_of(pedido.filas, estaOculta)) {
        return Falla("No filtró correctamente la información");
    }
    return Falla(
        "Oculto las filas que contienen a los empleados del departamento de {}, en lugar de "
        "aplicar filtros",
        pedido.departamento);
}

Veredicto FiltroPorDepartamento(Revision& r, const FiltroPedido& pedido) {
    const Objeto hoja = r.App("ActiveWorkbook")("Worksheets", "EMPLEADOS");
    // `AutoFilter` is Nothing while this mode is off, so its `Filters` can be reached only after
    // this test.
    if (!hoja("AutoFilterMode")) return SinAutofiltro(hoja, pedido);

    const Objeto filtros = hoja("AutoFilter")("Filters");
    const int columnas = filtros("Count");
    for (int i = 1; i <= columnas; ++i) {
        const Objeto filtro = filtros("Item", i);
        // Excel raises an error when `Criteria1` is read from a column with no active filter, so
        // those columns are skipped first.
        if (!filtro("On")) continue;
        // An operator of 0 means a single criterion. Two joined criteria, a list of values or a
        // colour each carry another number.
        if (filtro("Operator") != 0) {
            return Falla(
                "Filtró la hoja de cálculo EMPLEADOS usando varios criterios en la columna "
                "DEPARTAMENTO en lugar de usar el criterio {}",
                pedido.departamento);
        }
        // Excel writes an equality criterion with its sign, so a filter by OPERACIONES reads
        // "=OPERACIONES"; the message takes the sign away again.
        const std::string criterio = filtro("Criteria1");
        if (Mayusculas(criterio) == "=" + pedido.departamento) return Resuelto();
        if (i == columnas) {
            return Falla(
                "Aplicó adecuadamente el filtro a la columna DEPARTAMENTO pero seleccionó el "
                "criterio ({}) en lugar de {}",
                Quita(criterio, "="), pedido.departamento);
        }
    }
    return Falla("Activó el comando autofiltro pero no aplicó un filtro a la columna DEPARTAMENTO");
}

Veredicto FiltroPorColorDeFuente(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    if (!TieneHoja(libro, "EMPLEADOS")) {
        return Falla("No se encontró la hoja EMPLEADOS en el libro de trabajo actual.");
    }
    const Objeto hoja = libro("Sheets", "EMPLEADOS");
    // SeleccionaCelda is not told which sheet to use, so EMPLEADOS has to be the active one before
    // A2 is selected.
    hoja("Activate");
    SeleccionaCelda(r, "A2");

    // `FilterMode` is true only while a filter is in force, whereas the arrows alone do not set
    // it. So false covers two cases, told apart inside: arrows still there with nothing applied,
    // and the AutoFilter removed.
    if (!hoja("FilterMode")) {
        const Objeto autofiltro = libro("Sheets", 1)("AutoFilter");
        // `EsNada` goes first because Nothing has no `Filters` to count.
        if (!autofiltro.EsNada() && autofiltro("Filters")("Count") > 0) return NoResuelto();
        return Falla(
            "Se eliminaron los filtros de la hoja de cálculo Empleados. Por lo tanto el ejercicio "
            "no se evalúa.");
    }

    bool ultimoActivo = false;
    for (const Valor& filtro : hoja("AutoFilter")("Filters").Elementos()) {
        ultimoActivo = filtro("On");
        // The automatic font colour has an operator of its own, so this number is enough to
        // recognise the request, with no criterion to compare.
        if (ultimoActivo && filtro("Operator") == xlFilterAutomaticFontColor) return Resuelto();
    }
    if (!ultimoActivo) return NoResuelto();
    return Falla(
        "El filtro que aplicó no corresponde con el solicitado (Color de fuente Automático)");
}

// The letter builds the ranges in OrdenaRango; the title is what SegunElOrden compares and the
// messages show.
struct Campo {
    std::string columna;
    std::string titulo;
};

// `campo` and `campoInicial` are compared exactly with the titles listed in ListaOrdenada, so they
// must be spelt the same way, accents and capitals included.
struct OrdenPedido {
    std::string hoja;
    int ultimaFila;
    std::string campo;
    std::string campoInicial;  // The one by which the scenario comes sorted.
    // What a message asks for after "en lugar de".
    std::string trasOtroCampo;
    // Used when the column is right but the order is descending, so only the direction has to be
    // corrected.
    std::string trasOtroSentido;
};

// Ties are broken by surname.
void OrdenaRango(const Objeto& hoja, const std::string& columna, int ultimaFila, int sentido) {
    // `Select` works only on what is active, so the workbook of the sheet is brought to the front
    // first.
    hoja("Parent")("Activate");
    hoja("Range", columna + "3")("Select");

    const Objeto orden = hoja("Sort");
    const Objeto claves = orden("SortFields");
    const auto agregaClave = [&](const std::string& celdas, int sentidoDeLaClave) {
        claves("Add", Arg("Key", hoja("Range", celdas)), Arg("SortOn", xlSortOnValues),
               Arg("Order", sentidoDeLaClave), Arg("DataOption", xlSortNormal));
    };
    // The keys stay with the sheet from one sort to the next. Without this, those of the previous
    // pass would come before the new ones, since priority follows the order in which they are
    // added: first the column, then the surname.
    claves("Clear");
    agregaClave(Formato("{}3:{}{}", columna, columna, ultimaFila), sentido);
    agregaClave("B4:B24", xlAscending);

    orden("SetRange", hoja("Range", Formato("B3:G{}", ultimaFila)));
    orden.Pon("Header", xlYes);
    orden.Pon("MatchCase", false);
    orden.Pon("Orientation", xlTopToBottom);
    orden.Pon("SortMethod", xlPinYin);
    orden("Apply");
}

// Receives the column and direction that reproduced the candidate's list. If Sueldo is requested
// and the list comes sorted by Apellidos, ascending by Sueldo is solved, ascending by Apellidos is
// not attempted, and ascending by Puesto fails. A descending order fails for any column.
Veredicto SegunElOrden(const std::string& campo, int sentido, const OrdenPedido& pedido) {
    if (sentido == xlDescending) {
        const std::string loPedido =
            campo == pedido.campo
                ? pedido.trasOtroSentido
                : "ordenar la lista de forma ascendente por la columna " + pedido.campo;
        return Falla("Ordeno la lista de forma descendente por la columna {} en lugar de {}", campo,
                     loPedido);
    }
    if (campo == pedido.campo) return Resuelto();
    if (campo == pedido.campoInicial) return NoResuelto();
    return Falla("Ordeno la lista de forma ascendente por la columna {} en lugar de {}", campo,
                 pedido.trasOtroCampo);
}

// Sorts an untouched copy every possible way, to find out what the candidate did.
Veredicto ListaOrdenada(Revision& r, const OrdenPedido& pedido) {
    const Campo campos[] = {{"B", "Apellidos"}, {"C", "Nombres"}, {"D", "Departamento"},
                            {"E", "Puesto"},    {"F", "Sueldo"},  {"G", "Bono"}};
    const Objeto copia = Excel(r).AbreOriginal(r.reactivo)("Worksheets", pedido.hoja);
    // Asked for by name because two workbooks are open by now. This one is only read; the sorting
    // is done on `copia`.
    const Objeto hoja = r.App("Workbooks", kLibroDelCandidato)("Worksheets", pedido.hoja);
    const auto celdas = CeldasPorColumnas(Formato("B2:G{}", pedido.ultimaFila));
    // Up to twelve sorts, six columns in two directions, ending at the first that leaves both
    // lists equal. Ascending goes first, so it wins if the two directions give the same list.
    for (const int sentido : {xlAscending, xlDescending}) {
        for (const Campo& campo : campos) {
            OrdenaRango(copia, campo.columna, pedido.ultimaFila, sentido);
            // The comparison covers the whole table from B to G, not just the sorted column, so a
            // list whose data was edited matches none of the orders and reaches the last message.
            if (!PrimeraDiferencia(hoja, copia, celdas).empty()) continue;
            return SegunElOrden(campo.titulo, sentido, pedido);
        }
    }
    return Falla(
        "Modificó el contenido original, en lugar de ordenar la lista de forma ascendente por la "
        "columna {}",
        pedido.campo);
}

Objeto SeleccionaRegion(Revision& r, const std::string& celda) {
    const Objeto region = SeleccionaCelda(r, celda)("CurrentRegion");
    region("Select");
    return region;
}

// `Find` needs `After` to be a cell inside the range, and selecting the region leaves the active
// cell in it. The options are all given because Excel otherwise reuses several from the previous
// search. Looking in formulas, and at parts of them, is what lets a function name be found.
Objeto BuscaEnRegion(Revision& r, const std::string& celda, const std::string& texto) {
    const Objeto region = SeleccionaRegion(r, celda);
    const Objeto hallada =
        region("Find", Arg("What", texto), Arg("After", r.App("ActiveCell")),
               Arg("LookIn", xlFormulas), Arg("LookAt", xlPart), Arg("SearchOrder", xlByRows),
               Arg("SearchDirection", xlNext), Arg("MatchCase", false), Arg("SearchFormat", false));
    hallada("Activate");
    return hallada;
}

// Four groups need three breaks. A sheet used down to row 1000 has twenty automatic ones besides.
Veredicto SaltosEntreGrupos(int saltos) {
    if (saltos == 3 || saltos == 23) return Resuelto();
    if (saltos == 0) return Falla("No agregó saltos de línea entre cada grupo de los SUBTOTALES.");
    return Falla(
        "Agregó ({}) saltos de línea a la hoja de cálculo pero estos no corresponden a cada grupo "
        "de los SUBTOTALES.",
        saltos);
}

// Follows the traces that Excel's subtotals leave: grouped rows, labels, the column of the labels,
// the formulas and the page breaks. The searches move the selection, so later steps rely on the
// cells returned and not on what was selected at the start.
Veredicto PromediosPorDepartamento(Revision& r) {
    constexpr int kDepartamento = 4;
    constexpr int kBono = 6;
    const Objeto hoja = r.App("ActiveSheet");
    const auto tituloDe = [&](const Objeto& celda) { return hoja("Cells", 1, celda("Column")); };

    const Objeto region = SeleccionaRegion(r, "A1");
    // Subtotals group the rows in an outline, and a row outside any group has level 1. If the
    // whole region has that level there are no subtotals, and A1:G24 shows that the list is as it
    // came.
    if (region("EntireRow")("OutlineLevel") == 1) {
        const std::string direccion = Quita(region("Address"), "$");
        if (direccion == "A1:G24") return NoResuelto();
        return Falla(
            "El rango ({}) de datos encontrados en la hoja de cálculo no corresponden al rango "
            "A1:G24",
            direccion);
    }

    // Before the probe, which adds pages: how many depends on the printer and its paper.
    const int saltos = hoja("HPageBreaks")("Count");
    // Counts the cells that start with PROMEDIO, the label of each subtotal. It also makes sure
    // that the search for "promedio" that follows has something to find.
    if (Sondea(r, "A1000", "FormulaLocal", R"(=CONTAR.SI(A1:G24,"PROMEDIO*"))") <= 0) {
        return Falla("No utilizó la función PROMEDIO para calcular los subtotales.");
    }

    // Excel writes the label in the column by which it groups, so the column of the label, here 4
    // for D, shows the field that was chosen.
    const Objeto rotulo = BuscaEnRegion(r, "C1", "promedio");
    if (rotulo("Column") != kDepartamento) {
        return Falla("Agrupó los datos en la columna {}en lugar de la columna Departamento.",
                     tituloDe(rotulo));
    }
    // SUBTOTALES is the Spanish name of the function. The search goes along the rows, so it meets
    // the leftmost formula first: a subtotal in E would be found before the one in F and reported.
    const Objeto bono = BuscaEnRegion(r, "A1", "SUBTOTALES");
    if (bono("Column") != kBono) {
        return Falla(
            "Calculó el promedio de los datos en la columna {}en lugar de la columna Bono.",
            tituloDe(bono));
    }

    // `Next` is the cell to the right. Since `bono` is known to be in column F, this one is in G,
    // on the same subtotal row.
    const Objeto sueldo = bono("Next");
    sueldo("Activate");
    if (!sueldo("HasFormula")) {
        return Falla("No calculó el promedio de los datos en la columna Sueldo.");
    }
    // In upper case, to be compared with the function name. Another formula, such as
    // "=SUMA(G2:G7)", is cut at the parenthesis and loses its sign, so the message names only
    // SUMA.
    const std::string formula = Mayusculas(sueldo("FormulaLocal"));
    if (!Contiene(formula, "SUBTOTALES")) {
        return Falla("La formula ({}) de la celda ({}) no corresponde con la función SUBTOTAL.)",
                     Quita(Divide(formula, "(").front(), "="), Quita(sueldo("AddressLocal"), "$"));
    }
    return SaltosEntreGrupos(saltos);
}

}  // namespace

// The filter and the sort each serve two rules that differ only in their data. The fields of a
// sort are named because most are strings, and two exchanged ones would still compile.
Reglas ReglasDeListas() {
    return {
        {12, Con(FiltroPorDepartamento, {"OPERACIONES", {10, 16, 17, 18, 19, 20}})},
        {23, Con(ListaOrdenada, {.hoja = "Nomina",
                                 .ultimaFila = 24,
                                 .campo = "Puesto",
                                 .campoInicial = "Departamento",
                                 .trasOtroCampo = "la columna Puesto",
                                 .trasOtroSentido = "ordenarla de forma ascendente"})},
        {45, Con(ListaOrdenada,
                 {.hoja = "Hoja1",
                  .ultimaFila = 21,
                  .campo = "Sueldo",
                  .campoInicial = "Apellidos",
                  .trasOtroCampo = "ordenar la lista de forma ascendente por la columna Sueldo",
                  .trasOtroSentido = "ordenarla lista de forma ascendente"})},
        {65, FiltroPorColorDeFuente},
        {69, PromediosPorDepartamento},
        {88, Con(FiltroPorDepartamento, {"RECURSOS HUMANOS", {21, 22, 23, 24}})},
    };
}

}  // namespace velmora::excel
