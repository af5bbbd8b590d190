// Charts on a sheet of their own: made from scratch, restyled, labelled or given other axes.
#include <array>

#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"

namespace velmora::excel {
namespace {

// Grades charts through the workbook's Charts collection, which holds chart sheets and not the
// charts embedded in a worksheet. The checks first make sure that the expected chart is there,
// since reading a missing one would raise an error, and then compare its type, style, legend,
// title or axes. The check of the pie is the longest: it copies the category labels into worksheet
// cells, finds the sectors that were pulled out, and combines both lists into one verdict.
struct GraficoPedido {
    std::string hoja;
    int tipo;
    std::string nombreDelTipo;
    int entradas;  // Of its legend, which stand for its data.
    std::string titulo;
    std::string finDelMensaje;  // About another title.
};

// Called once the sheet is known to be missing, to say why. More than one sheet points to another
// name; with a single sheet, a chart embedded in it means the wrong place, and none at all means
// not solved.
Veredicto SinLaHojaNueva(const Objeto& libro, const GraficoPedido& pedido) {
    if (libro("Sheets")("Count") > 1) {
        return Falla("No existe una hoja con el nombre {}. ", pedido.hoja);
    }
    if (libro("ActiveSheet")("ChartObjects")("Count") == 0) return NoResuelto();
    return Falla("Agregó el gráfico pero no en una hoja nueva. ");
}

Veredicto GraficoEnHojaNueva(Revision& r, const GraficoPedido& pedido) {
    const Objeto libro = r.App("ActiveWorkbook");
    if (!TieneHoja(libro, pedido.hoja)) return SinLaHojaNueva(libro, pedido);
    const Objeto graficos = libro("Charts");
    // A sheet with the right name may be an ordinary worksheet, so the presence of a chart sheet
    // is tested separately.
    if (graficos("Count") == 0) return Falla("No existe un gráfico en este libro. ");
    // Selecting the chart makes it the ActiveChart that is read below.
    graficos("Item", 1)("Select");

    const Objeto grafico = r.App("ActiveChart");
    std::string fallas;
    if (grafico("ChartType") != pedido.tipo) {
        fallas += Formato("El tipo de gráfico agregado no es {}. ", pedido.nombreDelTipo);
    }
    if (grafico("Legend")("LegendEntries")("Count") != pedido.entradas) {
        fallas += "El origen de datos del gráfico no es correcto. ";
    }
    // Asking for ChartTitle on a chart without a title raises an error, so the check ends here,
    // keeping the complaints gathered so far.
    if (!grafico("HasTitle")) return Falla(fallas + "El gráfico no contiene un título. ");
    const std::string titulo = grafico("ChartTitle")("Text");
    if (!IgualesSinCaja(titulo, pedido.titulo)) {
        fallas += Formato("El título del gráfico ({}) no es el que se solicitó{}", titulo,
                          pedido.finDelMensaje);
    }
    return SegunFallas(fallas);
}

Veredicto Estilo32(Revision& r) {
    const Objeto graficos = r.App("ActiveWorkbook")("Charts");
    const int cuantos = graficos("Count");
    if (cuantos == 0) {
        return Falla(
            "No existe ningún gráfico en el libro de trabajo actual, por lo tanto este ejercicio "
            "no se evalúa.");
    }
    if (cuantos > 1) {
        return Falla(
            "Existen ('{}') gráficos en el libro de trabajo actual, por lo tanto este ejercicio no "
            "se evalúa.",
            cuantos);
    }

    const Objeto grafico = graficos("Item", 1);
    // The name is compared in capitals, so Drama and DRAMA are the same chart.
    if (const std::string nombre = Mayusculas(grafico("Name")); nombre != "DRAMA") {
        return Falla(
            "El gráfico ('{}') en el libro de trabajo actual no corresponde con el esperado "
            "denominado 'DRAMA', por lo tanto este ejercicio no se evalúa.",
            nombre);
    }
    const int estilo = grafico("ChartStyle");
    if (estilo == 32) return Resuelto();
    // Style 1 is taken as the starting look; any style other than 1 and 32 is a wrong choice.
    if (estilo == 1) return NoResuelto();
    return Falla("Aplico el 'Estilo {}' al gráfico 'DRAMA' en lugar de aplicar el 'Estilo 32'.",
                 estilo);
}

// The order matters: position 0 is the label of sector 1. The size also sets how many sectors are
// expected.
constexpr std::array kAnios = {"1997", "1998", "1999", "2000", "2001"};

// As they read once written down the sheet from A201. None if they cannot be read.
std::vector<std::string> RotulosDe(Revision& r, const Objeto& grafico, const Objeto& hoja) {
    // The labels overwrite cells from this row down, so column A must hold no data there. Five
    // categories take rows 201 to 205.
    constexpr int kFilaLibre = 201;
    std::vector<std::string> rotulos;
    const auto error = Intenta([&] {
        const Matriz categorias = grafico("SeriesCollection", 1)("XValues").Elementos();
        const int ultima = kFilaLibre + std::ssize(categorias) - 1;
        // The categories are a flat list, which Excel lays out as a row. Without Transpose, a
        // vertical range would receive the first one in all its cells.
        hoja("Range", Formato("A{}:A{}", kFilaLibre, ultima))
            .Pon("Value", r.App("Transpose", categorias));
        for (int fila = kFilaLibre; fila <= ultima; ++fila) {
            rotulos.push_back(hoja("Cells", fila, 1)("Value"));
        }
    });
    // An error halfway would leave part of the list, so it is emptied: callers get all the labels
    // or none.
    if (error) rotulos.clear();
    return rotulos;
}

// Excel numbers the sectors that have no label.
bool FaltanRotulos(const std::vector<std::string>& rotulos) {
    // Besides ruling out a list of the wrong kind, this keeps the index into kAnios below within
    // range.
    if (rotulos.empty() || rotulos.size() > kAnios.size()) return true;
    for (size_t i = 0; i < rotulos.size(); ++i) {
        const std::string rotulo = Recorta(rotulos[i]);
        // Tells a default label from a wrong one. A 1 is a number other than 1997, so labels are
        // missing; 1997 is a number too but the expected one; a word is not a number and is left
        // for PrimerRotuloErroneo to report.
        if ((rotulo.empty() || LeeNumero(rotulo)) && rotulo != kAnios[i]) return true;
    }
    return false;
}

// Takes its own copy because it changes the length of the list. An empty list gives no message, as
// the caller already reports the missing labels.
std::string PrimerRotuloErroneo(std::vector<std::string> rotulos) {
    if (rotulos.empty()) return "";
    // Padding with empty texts makes a short list fail at its first gap: with three correct
    // labels, sector 4 is reported. Labels beyond the fifth are ignored.
    rotulos.resize(kAnios.size());
    for (size_t i = 0; i < kAnios.size(); ++i) {
        if (Recorta(rotulos[i]) == kAnios[i]) continue;
        return Formato(
            "El rótulo del sector {} ({}) no corresponde con el valor esperado ({}). Se suspendió "
            "el análisis. ",
            i + 1, rotulos[i], kAnios[i]);
    }
    return "";
}

// The first of them is at 0. None if they cannot be read.
std::vector<size_t> SectoresSeccionados(const Objeto& grafico) {
    std::vector<size_t> sectores;
    const auto error = Intenta([&] {
        const Objeto serie = grafico("SeriesCollection", 1);
        const int puntos = serie("Points")("Count");
        for (int i = 0; i < puntos; ++i) {
            // Excel counts points from 1 and this list from 0, so the sector of 1997 is stored as
            // 0. Explosion is the distance from the centre, and any amount above zero counts.
            if (serie("Points", i + 1)("Explosion") > 0) sectores.push_back(i);
        }
    });
    if (error) sectores.clear();
    return sectores;
}

Veredicto RotulosYSectores(Revision& r, const Objeto& grafico, const Objeto& hoja) {
    const auto rotulos = RotulosDe(r, grafico, hoja);
    const auto sectores = SectoresSeccionados(grafico);
    const bool sinRotulos = FaltanRotulos(rotulos);
    // The list is in ascending order, so looking at its first element is enough to know whether
    // 1997 was pulled out.
    const bool sinSeccionar = sectores.empty() || sectores[0] != 0;
    // Not solved requires both halves to be missing. If just one is, the work was begun and the
    // verdict is a failure that says what is lacking.
    if (sinRotulos && sinSeccionar) return NoResuelto();

    std::string fallas = sinRotulos ? "No asignó rótulos a la leyenda del gráfico. " : "";
    fallas += PrimerRotuloErroneo(rotulos);
    if (sinSeccionar) return Falla(fallas + "El sector '1997' no fué seccionado. ");
    if (sectores.size() == 1) return SegunFallas(fallas);
    // A sector past the fifth has no year in kAnios, so the check ends before the index below goes
    // out of range.
    if (sectores[1] >= kAnios.size()) return Falla(fallas);
    // Names the second sector pulled out, since the first is the right one: with 0 and 2 in the
    // list, the message says 1999.
    return Falla(
        "{}El sector ({}) fué seccionado lo cual es incorrecto. Se suspendió el análisis. ", fallas,
        kAnios[sectores[1]]);
}

Veredicto CircularConAnios(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    const int graficos = libro("Charts")("Count");
    if (graficos == 0) {
        return Falla(
            "No existe ningún gráfico en el libro actual, por lo tanto el ejercicio no se "
            "evalúa. ");
    }
    if (graficos > 1) {
        return Falla(
            "Existen ({}) gráficos en el libro actual, por lo tanto el ejercicio no se evalúa. ",
            graficos);
    }
    const Objeto grafico = libro("Charts", 1);
    if (grafico("ChartType") != xlPie) return Falla("El tipo de la gráfica no es el original. ");

    Objeto hoja;
    // The lookup raises an error when the sheet does not exist, and Intenta turns that into the
    // message below. On success, hoja is set for the rest of the check.
    if (Intenta([&] { hoja = libro("Worksheets", "Estadisticas de vehículos"); })) {
        return Falla("No existe una hoja llamada 'Estadisticas de vehículos'. ");
    }
    // A failure here is ignored on purpose of no result: the later steps use hoja directly and do
    // not depend on the selection.
    Intenta([&] { hoja("Select"); });
    return RotulosYSectores(r, grafico, hoja);
}

// The accounting format without symbol or decimals. EjesModificados uses it to recognise that the
// value axis was changed when the other axis was not.
constexpr char kContabilidad[] = R"f(_(* #,##0_);_(* (#,##0);_(* "-"_);_(@_))f";

// Compares whole codes, because Excel writes a different one for each kind of number, currency or
// accounting format without decimals. A code missing from the list counts as having decimals.
bool NoTieneDecimales(const std::string& formato) {
    return EsUnoDe(formato, {
                                R"(_-* #,##0_-;-* #,##0_-;_-* "-"_-;_-@_-)",
                                "General",
                                "0",
                                R"(_-* #,##0_-;-* #,##0_-;_-* "-"??_-;_-@_-)",
                                "0_ ;-0 ",
                                "0;[Red]0",
                                "0_ ;[Red]-0 ",
                                R"f(_($* #,##0_);_($* (#,##0);_($* "-"_);_(@_))f",
                                kContabilidad,
                                "#,##0",
                                "#,##0_);(#,##0)",
                                "#,##0_);[Red](#,##0)",
                                "$#,##0_);($#,##0)",
                                "$#,##0_);[Red]($#,##0)",
                            });
}

Veredicto EjesModificados(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    if (!TieneHoja(libro, "Gráfico1")) {
        return Falla(
            "No existe la hoja de calculo 'Gráfico1' por lo tanto el ejercicio no se evalúa. ");
    }
    libro("Sheets", "Gráfico1")("Select");
    const int graficos = libro("Charts")("Count");
    if (graficos == 0) {
        return Falla(
            "No existe ningún gráfico en el libro de trabajo por lo que el ejecicio no se "
            "evalúa. ");
    }
    if (graficos > 1) {
        return Falla(
            "Existen ({}) gráficos en el libro de trabajo por lo que el ejecicio no se evalúa. ",
            graficos);
    }
    libro("Charts", 1)("Select");

    const Objeto grafico = r.App("ActiveChart");
    const std::string formato = grafico("Axes", xlValue)("TickLabels")("NumberFormat");
    // The category axis decides first. While it is not reversed, kContabilidad on the value axis
    // means half the work is done, and any other format means not solved.
    if (!grafico("Axes", xlCategory)("ReversePlotOrder")) {
        if (formato != kContabilidad) return NoResuelto();
        return Falla(
            "No modificó la escala del eje de categorías de manera que las categorías aparezcan en "
            "el orden inverso. ");
    }
    // With the category axis already reversed, any of the listed formats will do, not just
    // kContabilidad.
    if (NoTieneDecimales(formato)) return Resuelto();
    return Falla(
        "No modificó el eje de valores para que los números se presenten con cero dígitos "
        "decimales. ");
}

}  // namespace

// The two new charts share one check and differ in the data bound by Con. The last text closes the
// message about the title, with a full stop in one and nothing in the other.
Reglas ReglasDeGraficos() {
    return {
        {16, Con(GraficoEnHojaNueva,
                 {"Gráfico circular", xl3DPie, "circular 3D", 9, "% Automóviles", ""})},
        {28, Con(GraficoEnHojaNueva, {"Objetivo", xlDoughnutExploded, "Anillos Seccionados", 16,
                                      "Objetivos Alcanzados", "."})},
        {60, Estilo32},
        {78, CircularConAnios},
        {79, EjesModificados},
    };
}

}  // namespace velmora::excel
