// Charts, embedded or on a sheet of their own. A series keeps its values, not their cells.
#include <algorithm>
#include <cmath>
#include <optional>

#include "tests/office/dibujo.h"
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/formas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// MsoChartElementType, past the title and legend
constexpr int msoElementDataLabelNone = 200;
// Higher values, up to 210, also ask for a place; 200 and 201 only switch labels off or on.
constexpr int msoElementDataLabelShow = 201;
// The base for indexing kLugares in PonRotulosDelGrafico, whose nine entries follow 202 to 210 in
// order.
constexpr int msoElementDataLabelCenter = 202;
constexpr int msoElementDataLabelBestFit = 210;
// Axis titles run in groups of six from this base: 300 to 305 for the primary category axis, 306
// to 311 for the primary value axis, then the two secondary axes, and the series axis from 324.
constexpr int msoElementPrimaryCategoryAxisTitleNone = 300;
constexpr int msoElementSeriesAxisTitleNone = 324;
constexpr int msoElementSeriesAxisTitleHorizontal = 327;
// Gridlines run in groups of four from this base, with the value axis before the category axis,
// the reverse of the order of the titles.
constexpr int msoElementPrimaryValueGridLinesNone = 328;
constexpr int msoElementSeriesAxisGridLinesMinorMajor = 347;
// The category axis takes 348 to 351 and the value axis 352 to 357; PonEje subtracts the matching
// base to get its option.
constexpr int msoElementPrimaryCategoryAxisNone = 348;
constexpr int msoElementPrimaryValueAxisNone = 352;
constexpr int msoElementPrimaryValueAxisLogScale = 357;
constexpr int msoElementSecondaryCategoryAxisLogScale = 379;
constexpr int msoElementDataTableNone = 500;
constexpr int msoElementDataTableWithLegendKeys = 502;
constexpr int msoElementTrendlineNone = 600;
constexpr int msoElementTrendlineAddTwoPeriodMovingAverage = 604;
constexpr int msoElementErrorBarNone = 700;
constexpr int msoElementErrorBarStandardDeviation = 703;
constexpr int msoElementLineNone = 800;
constexpr int msoElementLineDropHiLoLine = 804;
constexpr int msoElementUpDownBarsNone = 900;
constexpr int msoElementUpDownBarsShow = 901;
constexpr int msoElementPlotAreaNone = 1000;
constexpr int msoElementPlotAreaShow = 1001;
constexpr int msoElementChartWallNone = 1100;
constexpr int msoElementChartWallShow = 1101;
constexpr int msoElementChartFloorNone = 1200;
constexpr int msoElementChartFloorShow = 1201;

// XlChartType
constexpr int xlLine = 4;
constexpr int xlColumnStacked = 52;
constexpr int xlColumnStacked100 = 53;
constexpr int xlBarClustered = 57;
constexpr int xlBarStacked = 58;
constexpr int xlBarStacked100 = 59;
constexpr int xl3DBarClustered = 60;
constexpr int xl3DBarStacked = 61;
constexpr int xl3DBarStacked100 = 62;
constexpr int xlLineStacked = 63;
constexpr int xlLineStacked100 = 64;
constexpr int xlLineMarkers = 65;
constexpr int xlLineMarkersStacked = 66;
constexpr int xlLineMarkersStacked100 = 67;
constexpr int xlXYScatter = -4169;

// XlDataLabelPosition, XlTickLabelPosition, XlDisplayUnit and XlScaleType
constexpr int xlLabelPositionCenter = -4108;
constexpr int xlLabelPositionAbove = 0;
constexpr int xlLabelPositionBelow = 1;
constexpr int xlLabelPositionLeft = -4131;
constexpr int xlLabelPositionRight = -4152;
constexpr int xlLabelPositionInsideEnd = 3;
constexpr int xlLabelPositionInsideBase = 4;
constexpr int xlNone = -4142;
constexpr int xlTickLabelPositionNone = -4142;
constexpr int xlTickLabelPositionNextToAxis = 4;
constexpr int xlThousands = -3;
constexpr int xlMillions = -6;
constexpr int xlThousandMillions = -9;
constexpr int xlScaleLinear = -4132;
constexpr int xlScaleLogarithmic = -4133;

// Sheets holds chart sheets and worksheets together, and the class name tells them apart.
bool EsGrafico(Nodo& hoja) { return hoja.clase().nombre == "Chart"; }
bool TieneGrafico(Nodo& forma) { return forma["Type"] == msoChart; }

// Circular charts have no axes and no data table, list points rather than series in the legend,
// and place labels by best fit unless told otherwise.
bool EsCircular(Nodo& grafico) {
    const int tipo = grafico["ChartType"];
    return tipo == xlPie || tipo == xl3DPie || tipo == xlDoughnut || tipo == xlDoughnutExploded;
}

// Embedded charts are left out, since they hang from shapes and not from Sheets.
Nodos HojasDeGrafico(Nodo& nodo) {
    return Escoge(LibroDe(nodo).Hijo("Sheets").elementos, EsGrafico);
}

// The nodes returned are the shapes, not their charts; DefineObjetoDeGrafico later shows each as a
// ChartObject.
Nodos Incrustados(Nodo& nodo) {
    return Escoge(HojaDe(nodo).Hijo("Shapes").elementos, TieneGrafico);
}

// A chart sheet is its own active chart; on another sheet it is the chart of the selected shape.
// Callers must test the result with EsNada, as it is Nothing when neither applies.
Valor GraficoActivo(Nodo& libro) {
    Nodo& hoja = HojaActiva(libro);
    if (EsGrafico(hoja)) return hoja.Ref();
    Nodo* forma = FormaSeleccionada(hoja);
    return forma && TieneGrafico(*forma) ? forma->Hijo("Chart").Ref() : Objeto();
}

// From an array, a range, or a reference such as "=Ventas!B2:B9".
Matriz ValoresDe(Nodo& serie, const Valor& origen) {
    // An array is taken as it is, with no range to look up.
    if (origen.Es<Matriz>()) return origen.Elementos();
    // The first worksheet is where the lookup starts; a reference such as "=Ventas!B2:B9" names
    // its own sheet after the equals sign is taken off.
    const Objeto rango = origen.Es<Objeto>()
                             ? origen
                             : LibroDe(serie).Ref()("Worksheets", 1)("Range", Quita(origen, "="));
    Matriz valores;
    for (const auto& celda : CeldasDe(NodoDe(rango))) valores.push_back(ValorDeCelda(*celda));
    return valores;
}

// Keeps one point for each value. Setting the values therefore discards the old points together
// with their labels, explosion and legend entries.
void PonValores(Nodo& serie, const Valor& origen) {
    serie["_valores"] = ValoresDe(serie, origen);
    // The old points must go before the loop adds the new ones, or the series would end with more
    // points than values.
    serie.Olvida("Points");
    // Counting down to zero makes an empty array add no points.
    for (size_t i = serie["_valores"].Elementos().size(); i > 0; --i) serie.Hijo("Points").Agrega();
}

// Without labels of their own, the categories are numbered.
Valor Rotulos(Nodo& serie) {
    // Categories given through XValues win over the numbering below.
    if (serie.Tiene("_rotulos")) return serie["_rotulos"];
    Matriz numeros;
    for (const auto& punto : serie.Hijo("Points").elementos) {
        // Multiplying by 1.0 stores a double, not an int: three points give 1.0, 2.0 and 3.0.
        numeros.push_back(1.0 * punto->Indice());
    }
    return numeros;
}

// A series for each column, under its heading, or for each row after its heading; a first column
// (or row) of texts gives the categories.
void PonOrigen(Nodo& grafico, const Llamada& llamada) {
    // The sheet comes from the source range, which need not be on the sheet that holds the chart.
    Nodo& hoja = HojaDe(NodoDe(llamada["Source"]));
    const Area area = AreaDe(NodoDe(llamada["Source"]));
    // Without PlotBy the series go by columns, whatever the shape of the range.
    const bool porFilas = llamada.O("PlotBy", xlColumns) == xlRows;
    // By columns, a cell's row is its point and its column its series; by rows, the other way.
    const auto lugar = [porFilas](int serie, int punto) {
        // Lugar takes the row first and the column second, so swapping the two arguments is all
        // that turning the data needs.
        return porFilas ? Lugar{serie, punto} : Lugar{punto, serie};
    };
    // For A1:C5 by columns, the series run from column 1 to 3 and the points from row 1 to 5. By
    // rows, the series are rows 1 to 5 and the points columns 1 to 3.
    const int primeraSerie = porFilas ? area.inicio.fila : area.inicio.columna;
    const int ultimaSerie = porFilas ? area.fin.fila : area.fin.columna;
    const int primerPunto = porFilas ? area.inicio.columna : area.inicio.fila;
    const int ultimoPunto = porFilas ? area.fin.columna : area.fin.fila;
    const auto datos = [&](int serie) {
        // The first point is the heading, so the data begin one after it: in A1:C5 by columns,
        // datos(2) is B2:B5.
        return RefDeRango(hoja, {lugar(serie, primerPunto + 1), lugar(serie, ultimoPunto)});
    };
    // One cell decides, the first after the heading of the first series: A2 in A1:C5 by columns. A
    // number there makes that column a series like the others.
    const bool conRotulos = ValorDe(hoja, lugar(primeraSerie, primerPunto + 1)).Es<std::string>();

    // Former series are dropped first, since the loop below appends.
    grafico.Olvida("SeriesCollection");
    // The bool counts as 0 or 1. With texts in A2, the range A1:C5 gives series B and C; with
    // numbers it gives A, B and C.
    for (int i = primeraSerie + conRotulos; i <= ultimaSerie; ++i) {
        const Objeto serie = grafico.Hijo("SeriesCollection").Agrega().Ref();
        // The heading is copied as a value, so retyping the cell later does not rename the series.
        serie.Pon("Name", ValorDe(hoja, lugar(i, primerPunto)));
        // Pon runs the setter of Values, which also creates the points; storing the array directly
        // would leave the series without any.
        serie.Pon("Values", datos(i));
        if (conRotulos) serie.Pon("XValues", datos(primeraSerie));
    }
    const Nodos& series = grafico.Hijo("SeriesCollection").elementos;
    // A lone series gives the chart its name as title. With more series, or none, the title is
    // switched off, even if it was on before.
    grafico["HasTitle"] = series.size() == 1;
    if (series.size() == 1) grafico.Hijo("ChartTitle")["Text"] = (*series.front())["Name"];
}

// Of the selected cells.
Valor Incrusta(Nodo& formas, const Llamada& llamada) {
    // Read before the shape is added, so that the source does not depend on what adding a shape
    // does to the selection.
    const Objeto seleccion = formas.App().Ref()("Selection");
    Nodo& forma = AgregaForma(formas, msoChart, "Chart", llamada);
    forma.Hijo("Chart").Guarda("ChartType", llamada.O("XlChartType", xlColumnClustered));
    // The source is set through the chart's own SetSourceData, so an embedded chart gets its
    // series by the same rules as any other.
    forma.Hijo("Chart").Ref()("SetSourceData", seleccion);
    return forma.Ref();
}

// Moves by copying: a clone becomes the new sheet and the shape that held the chart is then
// removed. References to the old chart do not follow; callers should use the one returned.
Valor MueveAHojaNueva(Nodo& grafico, const Llamada& llamada) {
    if (llamada["Where"] != xlLocationAsNewSheet) throw ErrorEnMetodo("Location", "Chart");
    // The clone takes the index of the sheet the chart was on, which puts it just before: from
    // sheet 2, the chart becomes sheet 2 and the old sheet becomes 3.
    Nodo& hoja = LibroDe(grafico).Hijo("Sheets").Inserta(grafico.Clona(), HojaDe(grafico).Indice());
    // The new sheet is already in the book when the charts are counted, so the first one is called
    // "Gráfico1" and not "Gráfico0".
    hoja.Ref().Pon("Name", llamada.O("Name", Formato("Gráfico{}", HojasDeGrafico(hoja).size())));
    // The parent of an embedded chart is its shape, so no empty frame is left behind. This comes
    // after the clone and the index have been taken from the original.
    grafico.Padre().Retira();
    ActivaHoja(hoja);
    return hoja.Ref();
}

// Works from any node under a chart. A circular chart lists the points of its first series; with
// no series it falls back to the empty series list, which avoids calling front() on nothing.
Nodos EntradasDeLeyenda(Nodo& nodo) {
    Nodo& grafico = nodo.Ancestro("Chart");
    const Nodos& series = grafico.Hijo("SeriesCollection").elementos;
    return EsCircular(grafico) && !series.empty() ? series.front()->Hijo("Points").elementos
                                                  : series;
}

// The stand-in's charts have no secondary axes, and no series axis as a 3-D chart's.
Nodo* EjePedido(Nodo& grafico, int tipo, const Valor& grupo) {
    // Null stands for an axis that this chart cannot have, and each caller turns it into the error
    // of its own member. A hidden axis is still returned.
    if (EsCircular(grafico) || grupo != xlPrimary || (tipo != xlCategory && tipo != xlValue)) {
        return nullptr;
    }
    return &grafico.Hijo(tipo == xlValue ? "_valores" : "_categorias");
}

// Both axes are of class Axis, so the node's address tells which one it is.
bool EsDeValores(Nodo& eje) { return &eje.Ancestro("Chart").Hijo("_valores") == &eje; }

// A hidden axis is gone until shown again.
Valor Eje(Nodo& grafico, const Llamada& llamada) {
    // AxisGroup may be left out and then means the primary axes.
    Nodo* eje = EjePedido(grafico, llamada["Type"], llamada.O("AxisGroup", xlPrimary));
    if (!eje || (*eje)["_oculto"].Logico()) throw ErrorEnMetodo("Axes", "Chart");
    return eje->Ref();
}

Valor TieneEje(Nodo& grafico, const Llamada& llamada) {
    Nodo* eje = EjePedido(grafico, llamada["Index1"], llamada.O("Index2", xlPrimary));
    if (!eje) throw Error(kErrorDeAplicacion);
    // False means that the axis exists but is hidden; one that the chart cannot have raises the
    // error above instead.
    return !(*eje)["_oculto"].Logico();
}

void PonTieneEje(Nodo& grafico, const Llamada& llamada, const Valor& tiene) {
    Nodo* eje = EjePedido(grafico, llamada["Index1"], llamada.O("Index2", xlPrimary));
    // Hiding changes a flag and nothing else, so the axis keeps its scale, title and gridlines for
    // when it is shown again.
    if (!eje) throw ErrorAlAsignar("HasAxis", "Chart");
    (*eje)["_oculto"] = !tiene.Logico();
}

// A flat array is a row, and so becomes a column.
Valor Transpone(Nodo&, const Llamada& llamada) {
    Matriz filas;
    // Each value is wrapped in an array of its own: 5 and 7 become the rows {5} and {7}.
    for (const Valor& valor : llamada["Arg1"].Elementos()) filas.emplace_back(Matriz{valor});
    return filas;
}

// The chart's title and legend, as Presentación › Título del gráfico and Leyenda place them.
void PonTitulo(Nodo& grafico, int elemento) {
    // Expects an element already known to be in the title's range. The text is left alone, so a
    // title turned off and on again reads as before.
    grafico["HasTitle"] = elemento != msoElementChartTitleNone;
    // Above the chart, the title takes room from the plot; an overlaid one does not.
    grafico.Hijo("ChartTitle")["IncludeInLayout"] = elemento == msoElementChartTitleAboveChart;
}

void PonLeyenda(Nodo& grafico, int elemento) {
    grafico["HasLegend"] = elemento != msoElementLegendNone;
    // Returns before the table is indexed, since None comes before Right and would give a negative
    // index. The former position is kept.
    if (elemento == msoElementLegendNone) return;
    // In the order of the constants, from Right to LeftOverlay: Right, Top, Left, Bottom, then the
    // two overlaid places, which repeat right and left. Bottom is the fourth constant and so index
    // 3.
    constexpr int kLados[] = {xlLegendPositionRight,  xlLegendPositionTop,   xlLegendPositionLeft,
                              xlLegendPositionBottom, xlLegendPositionRight, xlLegendPositionLeft};
    Nodo& leyenda = grafico.Hijo("Legend");
    leyenda["Position"] = kLados[elemento - msoElementLegendRight];
    // The overlaid legends come last in the enumeration, so one comparison separates them from
    // those that take room in the layout.
    leyenda["IncludeInLayout"] = elemento < msoElementLegendRightOverlay;
}

// The places that Presentación › Etiquetas de datos offers for the chart's type.
std::vector<int> PosicionesOfrecidas(Nodo& grafico) {
    // A type in none of the lists, such as a doughnut, ends with an empty answer. Its labels can
    // then be shown or hidden, but any place is refused.
    const int tipo = grafico["ChartType"];
    const auto es = [tipo](std::initializer_list<int> tipos) {
        return std::ranges::find(tipos, tipo) != tipos.end();
    };
    if (es({xlPie, xl3DPie})) {
        return {xlLabelPositionCenter, xlLabelPositionInsideEnd, xlLabelPositionOutsideEnd,
                xlLabelPositionBestFit};
    }
    if (es({xlColumnClustered, xlBarClustered})) {
        return {xlLabelPositionCenter, xlLabelPositionInsideEnd, xlLabelPositionInsideBase,
                xlLabelPositionOutsideEnd};
    }
    if (es({xlColumnStacked, xlColumnStacked100, xlBarStacked, xlBarStacked100})) {
        return {xlLabelPositionCenter, xlLabelPositionInsideEnd, xlLabelPositionInsideBase};
    }
    if (es({xlLine, xlLineStacked, xlLineStacked100, xlLineMarkers, xlLineMarkersStacked,
            xlLineMarkersStacked100, xlXYScatter})) {
        return {xlLabelPositionCenter, xlLabelPositionLeft, xlLabelPositionRight,
                xlLabelPositionAbove, xlLabelPositionBelow};
    }
    return {};
}

// Every series gets value labels where it has none; a place then moves all of them.
void PonRotulosDelGrafico(Nodo& grafico, int elemento) {
    // Indexed by the element's distance from msoElementDataLabelCenter, so the order must follow
    // the constants: 205 gives index 3, the outside end.
    constexpr int kLugares[] = {
        xlLabelPositionCenter,     xlLabelPositionInsideEnd, xlLabelPositionInsideBase,
        xlLabelPositionOutsideEnd, xlLabelPositionLeft,      xlLabelPositionRight,
        xlLabelPositionAbove,      xlLabelPositionBelow,     xlLabelPositionBestFit};
    const bool conLugar = elemento > msoElementDataLabelShow;
    // The 0 is a filler that is not used, because both uses of lugar ask for conLugar first.
    const int lugar = conLugar ? kLugares[elemento - msoElementDataLabelCenter] : 0;
    const std::vector<int> ofrecidas = PosicionesOfrecidas(grafico);
    // Checked before any label is touched, so a refused place leaves the chart unchanged.
    if (conLugar && std::ranges::find(ofrecidas, lugar) == ofrecidas.end()) {
        throw ErrorEnMetodo("SetElement", "Chart");
    }
    for (const auto& serie : grafico.Hijo("SeriesCollection").elementos) {
        for (const auto& punto : serie->Hijo("Points").elementos) {
            // None is written to each point, which drops its label and settings. Any other element
            // turns on just the labels that are off, and those already on keep what they show.
            if (elemento == msoElementDataLabelNone || !(*punto)["HasDataLabel"].Logico()) {
                punto->Ref().Pon("HasDataLabel", elemento != msoElementDataLabelNone);
            }
            // Written straight to the stored position, since the place has already been checked
            // against what the chart's type offers.
            if (conLugar) punto->Hijo("DataLabel")["_posicion"] = lugar;
        }
    }
}

// The axis that runs across: a bar chart lays its categories up the side.
bool EsHorizontal(Nodo& grafico, int tipoDeEje) {
    const int tipo = grafico["ChartType"];
    constexpr int kDeBarras[] = {xlBarClustered,   xlBarStacked,   xlBarStacked100,
                                 xl3DBarClustered, xl3DBarStacked, xl3DBarStacked100};
    const bool barras = std::ranges::find(kDeBarras, tipo) != std::end(kDeBarras);
    // Comparing two bools for difference flips the answer in bar charts. In a column chart the
    // category axis runs across (true, false); in a bar chart it does not (true, true) and the
    // value axis does (false, true).
    return (tipoDeEje == xlCategory) != barras;
}

// The stand-in's charts have only the primary axes, and none in a pie.
Nodo& EjeDelElemento(Nodo& grafico, int tipoDeEje, bool principal) {
    // Raises SetElement's own error, where EjePedido leaves the error to its caller.
    if (!principal || EsCircular(grafico)) throw ErrorEnMetodo("SetElement", "Chart");
    return grafico.Hijo(tipoDeEje == xlValue ? "_valores" : "_categorias");
}

// In each group of six: none, beside or below the axis (across), or rotated, vertical or
// horizontal (up the side).
void PonTituloDeEje(Nodo& grafico, int elemento) {
    // Element 309 is 9 past the base: group 1, the primary value axis, and option 3, the rotated
    // title.
    const int grupo = (elemento - msoElementPrimaryCategoryAxisTitleNone) / 6;
    const int opcion = (elemento - msoElementPrimaryCategoryAxisTitleNone) % 6;
    // The series axis titles, from 324 on, do not come in a group of six and are refused before
    // their group is used.
    if (elemento >= msoElementSeriesAxisTitleNone) throw ErrorEnMetodo("SetElement", "Chart");
    const int tipoDeEje = grupo % 2 == 0 ? xlCategory : xlValue;
    // Groups 0 and 1 are the primary axes; 2 and 3 are the secondary ones, which EjeDelElemento
    // refuses.
    Nodo& eje = EjeDelElemento(grafico, tipoDeEje, grupo < 2);
    if (opcion == 0) {
        // Through Pon, so that the switch's writer also forgets the title's text and format.
        eje.Ref().Pon("HasTitle", false);
        return;
    }
    constexpr int kDeLado[] = {xlUpward, xlVertical, xlHorizontal};
    const bool deTravies = opcion <= 2;
    // The options must suit the way the axis runs. In a column chart the category axis takes 301
    // and 302; in a bar chart it runs up the side and takes 303 to 305 instead.
    if (deTravies != EsHorizontal(grafico, tipoDeEje)) throw ErrorEnMetodo("SetElement", "Chart");
    eje.Ref().Pon("HasTitle", true);
    // Options 1 and 2 both give a horizontal title. The table is read from option 3 on, so the
    // index does not go below 0.
    eje.Hijo("AxisTitle").Ref().Pon("Orientation", deTravies ? xlHorizontal : kDeLado[opcion - 3]);
}

// Gridlines switched off also lose their format, so they come back plain. SetElement and the
// Delete of Gridlines both pass through this function.
void PonLineas(Nodo& eje, bool principales, bool tiene) {
    eje[principales ? "HasMajorGridlines" : "HasMinorGridlines"] = tiene;
    if (!tiene) eje.Olvida(principales ? "MajorGridlines" : "MinorGridlines");
}

// In each group of four: none, minor, major, or both.
void PonLineasDeDivision(Nodo& grafico, int elemento) {
    // Element 330 is 2 past the base: group 0, the primary value axis, and option 2, major lines
    // without minor ones.
    const int grupo = (elemento - msoElementPrimaryValueGridLinesNone) / 4;
    const int opcion = (elemento - msoElementPrimaryValueGridLinesNone) % 4;
    // From 344 on the group is 4, the series axis, which these charts do not have.
    if (grupo > 3) throw ErrorEnMetodo("SetElement", "Chart");
    Nodo& eje = EjeDelElemento(grafico, grupo % 2 == 0 ? xlValue : xlCategory, grupo < 2);
    // Options 2 and 3 include the major lines, and 1 and 3 the minor ones. Both calls are made
    // each time, so an option also removes the lines it does not name.
    PonLineas(eje, true, opcion >= 2);
    PonLineas(eje, false, opcion % 2 == 1);
}

// None, shown, shown without labels, or shown in reverse; a value axis's scale instead.
void PonEje(Nodo& grafico, int elemento) {
    const bool categorias = elemento < msoElementPrimaryValueAxisNone;
    // Elements past 357 belong to the secondary axes.
    if (elemento > msoElementPrimaryValueAxisLogScale) throw ErrorEnMetodo("SetElement", "Chart");
    Nodo& eje = EjeDelElemento(grafico, categorias ? xlCategory : xlValue, true);
    const int opcion = elemento - (categorias ? msoElementPrimaryCategoryAxisNone
                                              : msoElementPrimaryValueAxisNone);
    // Any option but the first also brings back an axis that was hidden.
    eje["_oculto"] = opcion == 0;
    // A hidden axis keeps its labels, order and scale untouched.
    if (opcion == 0) return;
    eje["TickLabelPosition"] =
        categorias && opcion == 2 ? xlTickLabelPositionNone : xlTickLabelPositionNextToAxis;
    if (categorias) {
        // The option without labels says nothing of direction, so a reversed axis stays reversed;
        // options 1 and 3 set it either way.
        if (opcion != 2) eje["ReversePlotOrder"] = opcion == 3;
        return;
    }
    // Indexed by option: element 354 is option 2, thousands. The last entry, the logarithmic
    // scale, has no unit.
    constexpr int kUnidades[] = {xlNone, xlNone, xlThousands, xlMillions, xlThousandMillions,
                                 xlNone};
    eje["DisplayUnit"] = kUnidades[opcion];
    eje["HasDisplayUnitLabel"] = kUnidades[opcion] != xlNone;
    // Choosing any other shown option puts a logarithmic axis back to linear.
    eje["ScaleType"] = opcion == 5 ? xlScaleLogarithmic : xlScaleLinear;
    if (opcion == 5) eje["LogBase"] = 10.0;
}

void PonTablaDeDatos(Nodo& grafico, int elemento) {
    // A data table sits under the category axis, which a circular chart lacks.
    if (EsCircular(grafico)) throw ErrorEnMetodo("SetElement", "Chart");
    // Through Pon, so that turning the table off also discards its settings.
    grafico.Ref().Pon("HasDataTable", elemento != msoElementDataTableNone);
    if (elemento != msoElementDataTableNone) {
        grafico.Hijo("DataTable")["ShowLegendKey"] = elemento == msoElementDataTableWithLegendKeys;
    }
}

// Presentación and Diseño's chart elements. Trendlines, error bars, lines, bars, walls and floors
// are not kept by the stand-in.
void PonElemento(Nodo& grafico, const Llamada& llamada) {
    // The ranges below are closed and do not overlap, so the order of the tests does not decide
    // the result. Each helper relies on getting an element of its own range, because it computes
    // table indexes from it.
    const int elemento = llamada["Element"];
    const auto entre = [elemento](int desde, int hasta) {
        return elemento >= desde && elemento <= hasta;
    };
    if (entre(msoElementChartTitleNone, msoElementChartTitleAboveChart)) {
        PonTitulo(grafico, elemento);
    } else if (entre(msoElementLegendNone, msoElementLegendLeftOverlay)) {
        PonLeyenda(grafico, elemento);
    } else if (entre(msoElementDataLabelNone, msoElementDataLabelBestFit)) {
        PonRotulosDelGrafico(grafico, elemento);
    } else if (entre(msoElementPrimaryCategoryAxisTitleNone, msoElementSeriesAxisTitleHorizontal)) {
        PonTituloDeEje(grafico, elemento);
    } else if (entre(msoElementPrimaryValueGridLinesNone,
                     msoElementSeriesAxisGridLinesMinorMajor)) {
        PonLineasDeDivision(grafico, elemento);
    } else if (entre(msoElementPrimaryCategoryAxisNone, msoElementSecondaryCategoryAxisLogScale)) {
        PonEje(grafico, elemento);
    } else if (entre(msoElementDataTableNone, msoElementDataTableWithLegendKeys)) {
        PonTablaDeDatos(grafico, elemento);
    } else if (entre(msoElementPlotAreaNone, msoElementPlotAreaShow)) {
        // The plot area has no switch of its own; showing or hiding it means making its fill
        // visible or not.
        grafico.Hijo("PlotArea")
            .Ref()("Format")("Fill")
            .Pon("Visible", elemento == msoElementPlotAreaShow ? msoTrue : msoFalse);
    } else if (entre(msoElementTrendlineNone, msoElementTrendlineAddTwoPeriodMovingAverage) ||
               entre(msoElementErrorBarNone, msoElementErrorBarStandardDeviation) ||
               entre(msoElementLineNone, msoElementLineDropHiLoLine) ||
               entre(msoElementUpDownBarsNone, msoElementUpDownBarsShow) ||
               entre(msoElementChartWallNone, msoElementChartWallShow) ||
               entre(msoElementChartFloorNone, msoElementChartFloorShow)) {
        // These are valid elements that are not modelled, so the internal error tells them apart
        // from a number that is no element at all, which gets the SetElement error below.
        throw Error(kErrorInterno, "this chart element is not imitated");
    } else {
        throw ErrorEnMetodo("SetElement", "Chart");
    }
}

// What Diseño › Diseños de gráfico puts on a pie: its title, its legend, and labels of the
// percentage, with the category name or alone.
struct DisenoDeCircular {
    // The first three fields hold SetElement constants, so a layout is applied by passing them to
    // the same functions that SetElement uses.
    int titulo;
    int leyenda;
    int rotulos;
    // Has no effect in a layout without labels, as AplicaDiseno returns before reading it.
    bool conCategoria;
};

void AplicaDiseno(Nodo& grafico, const Llamada& llamada) {
    const int diseno = llamada["Layout"];
    // Without a ChartType argument, the chart's present type decides whether the layout can be
    // applied.
    const int tipo = llamada.O("ChartType", grafico["ChartType"].Entero());
    if (tipo != xlPie && tipo != xl3DPie) {
        throw Error(kErrorInterno, "the layouts of this chart type are not imitated");
    }
    if (diseno < 1 || diseno > 7) throw ErrorEnMetodo("ApplyLayout", "Chart");
    // The type must be set before the labels are placed: the best fit that these layouts ask for
    // is offered to pies, and would be refused while the chart was still, say, a column chart.
    grafico.Ref().Pon("ChartType", tipo);
    constexpr int kArriba = msoElementChartTitleAboveChart, kSinTitulo = msoElementChartTitleNone;
    constexpr int kSinRotulos = msoElementDataLabelNone, kRotulos = msoElementDataLabelBestFit;
    // Indexed by the layout's number less one. The two empty entries hold the places of layouts 4
    // and 5, so that 6 and 7 fall where they should.
    constexpr std::optional<DisenoDeCircular> kDisenos[] = {
        DisenoDeCircular{kArriba, msoElementLegendNone, kRotulos, true},
        DisenoDeCircular{kArriba, msoElementLegendTop, kRotulos, false},
        DisenoDeCircular{kSinTitulo, msoElementLegendBottom, kSinRotulos, false},
        std::nullopt,
        std::nullopt,
        DisenoDeCircular{kArriba, msoElementLegendRight, kRotulos, false},
        DisenoDeCircular{kSinTitulo, msoElementLegendRight, kSinRotulos, false}};
    const auto& elegido = kDisenos[diseno - 1];
    if (!elegido) throw Error(kErrorInterno, "this layout of a pie is not imitated");
    PonTitulo(grafico, elegido->titulo);
    PonLeyenda(grafico, elegido->leyenda);
    PonRotulosDelGrafico(grafico, elegido->rotulos);
    // Without labels there is nothing further to set, and going on would configure labels that are
    // switched off.
    if (elegido->rotulos == kSinRotulos) return;
    for (const auto& serie : grafico.Hijo("SeriesCollection").elementos) {
        for (const auto& punto : serie->Hijo("Points").elementos) {
            Nodo& rotulo = punto->Hijo("DataLabel");
            // A new label shows its value, so this has to be turned off for the percentage to
            // stand alone or beside the category.
            rotulo["ShowValue"] = false;
            rotulo["ShowPercentage"] = true;
            rotulo["ShowCategoryName"] = elegido->conCategoria;
        }
    }
}

// F11: a chart sheet before the active sheet, of the selected cells or of the list around the
// active cell.
Valor AgregaHojaDeGrafico(Nodo& graficos, const Llamada& llamada) {
    // Count defaults to one; zero or less is refused, which also guarantees that a chart exists
    // after the loop.
    const int cuantos = llamada.O("Count", 1);
    if (cuantos < 1) throw ErrorEnMetodo("Add", "Charts");
    Nodo& libro = LibroDe(graficos);
    Nodo& activa = HojaActiva(libro);
    // Stays empty when there is nothing to plot, and the new chart sheets are then left without
    // series.
    Valor datos;
    // The cells are used when the active sheet is a worksheet and no shape on it is selected.
    if (EsHojaDeCalculo(activa) && FormasSeleccionadas(activa).empty()) {
        const Objeto seleccion = libro.App().Ref()("Selection");
        // One selected cell stands for the block around it; a larger selection is taken as it is.
        datos = seleccion("Count") == 1 ? seleccion("CurrentRegion") : Valor(seleccion);
        const Objeto region = datos;
        // A block of a single cell without content is an empty spot on the sheet, so the chart
        // gets no data from it.
        if (region("Count") == 1 && !TieneContenido(activa, AreaDe(NodoDe(region)).inicio)) {
            datos = Valor();
        }
    }
    Nodo& hojas = libro.Hijo("Sheets");
    // Taken once, before anything is inserted. Without Before or After, the index of the active
    // sheet puts the chart just ahead of it.
    const int posicion = PosicionPedida(llamada).value_or(activa.Indice());
    Nodo* grafico = nullptr;
    for (int i = 0; i < cuantos; ++i) {
        // Looks for the first free number among all the sheets, worksheets too: with "Gráfico1"
        // and "Gráfico3" present, the new one is "Gráfico2".
        int numero = 1;
        while (BuscaPorNombre(hojas, Formato("Gráfico{}", numero))) ++numero;
        // The position does not advance, so each chart pushes the previous one to the right: two
        // charts at position 3 leave the second at 3 and the first at 4.
        grafico = &hojas.Inserta(hojas.Vista("Chart"), posicion);
        (*grafico)["Name"] = Formato("Gráfico{}", numero);
        if (!datos.Es<Vacio>()) grafico->Ref()("SetSourceData", datos);
    }
    // The last chart added is the one made active and returned.
    ActivaHoja(*grafico);
    return grafico->Ref();
}

// The selected element is kept on its chart as the steps that lead to it: a member's name, or an
// element's position in its collection.
std::string NombreDeHijo(Nodo& padre, Nodo& hijo) {
    // The class alone does not identify a child, as a chart has two members of class Axis and an
    // axis two of class Gridlines; the address settles it. Testing the class first avoids asking
    // for children that cannot match.
    for (const auto& [nombre, clase] : padre.clase().clasesHijas) {
        if (clase == hijo.clase().nombre && &padre.Hijo(nombre) == &hijo) return nombre;
    }
    throw Error(kErrorDeAplicacion);
}

// Climbs from the element to its chart, putting each step in front. The label of the second point
// of the first series gives "SeriesCollection", 1, "Points", 2, "DataLabel". The element must lie
// under a chart, or the climb would not find its end.
Matriz RutaDe(Nodo& elemento) {
    Matriz ruta;
    for (Nodo* nodo = &elemento; nodo->clase().nombre != "Chart"; nodo = &nodo->Padre()) {
        const Nodos& hermanos = nodo->Padre().elementos;
        const bool enColeccion =
            std::ranges::find(hermanos, nodo->shared_from_this()) != hermanos.end();
        // A member of a collection is kept by its position, from 1; any other node by the name
        // under which its parent holds it.
        ruta.insert(ruta.begin(), enColeccion ? Valor(nodo->Indice())
                                              : Valor(NombreDeHijo(nodo->Padre(), *nodo)));
    }
    return ruta;
}

// Null once the element is gone, as a deleted series is.
Nodo* Sigue(Nodo& grafico, const Valor& ruta) {
    Nodo* nodo = &grafico;
    for (const Valor& paso : ruta.Elementos()) {
        // The type of the step tells its kind: a text names a child, a number is a position in the
        // collection reached so far.
        if (paso.Es<std::string>()) {
            nodo = &nodo->Hijo(paso.Texto());
            continue;
        }
        const int posicion = paso.Entero();
        // The collection may have shrunk since the route was saved; this also keeps the access
        // below within bounds.
        if (posicion > std::ssize(nodo->elementos)) return nullptr;
        nodo = nodo->elementos[posicion - 1].get();
    }
    return nodo;
}

// Only an element of the active chart can be selected, as only that chart is clicked.
Valor SeleccionaElemento(Nodo& elemento, const Llamada&) {
    Nodo& grafico = elemento.Ancestro("Chart");
    const Objeto activo = GraficoActivo(LibroActivo(grafico));
    // The test for Nothing comes first, so NodoDe is not called without a chart.
    if (activo.EsNada() || &NodoDe(activo) != &grafico) {
        throw ErrorEnMetodo("Select", elemento.clase().nombre);
    }
    // A route is saved and not a pointer, since nodes are thrown away and rebuilt when, for
    // example, the source data change.
    grafico["_elemento"] = RutaDe(elemento);
    return true;
}

// On a chart sheet, nothing else selected, the chart area is.
Funcion ElementoOSeleccion(const Funcion& otra) {
    // Wraps the earlier reader of Selection and hands over to it whenever the chart has no answer
    // of its own.
    return [otra](Nodo& app, const Llamada& llamada) -> Valor {
        const Objeto grafico = app.Ref()("ActiveChart");
        // No active chart: the selection is of cells or shapes, as before.
        if (grafico.EsNada()) return otra(app, llamada);
        Nodo& nodo = NodoDe(grafico);
        // Where no element was selected, nothing is stored and the type does not match. If the
        // route leads nowhere any more, control falls through to the defaults below.
        if (nodo["_elemento"].Es<Matriz>()) {
            if (Nodo* elemento = Sigue(nodo, nodo["_elemento"])) return elemento->Ref();
        }
        // The parent tells the two kinds apart: a chart sheet hangs from Sheets, an embedded chart
        // from its shape. For the latter the earlier reader answers.
        const bool esHoja = nodo.Padre().clase().nombre == "Sheets";
        return esHoja ? Valor(nodo.Hijo("ChartArea").Ref()) : otra(app, llamada);
    };
}

// The series' points all take it; it reads as their common value.
Valor ExplosionDeSerie(Nodo& serie) {
    const Nodos& puntos = serie.Hijo("Points").elementos;
    // A series without points reads 0, the same as a new point's explosion.
    if (puntos.empty()) return 0;
    const Valor primera = (*puntos.front())["Explosion"];
    for (const auto& punto : puntos) {
        // Points that differ have no common value, and reading it is an error.
        if ((*punto)["Explosion"] != primera) throw Error(kErrorDeAplicacion);
    }
    return primera;
}

void PonExplosion(Nodo& serie, const Valor& porcentaje) {
    for (const auto& punto : serie.Hijo("Points").elementos) punto->Guarda("Explosion", porcentaje);
}

constexpr int msoAlignLeft = 1;
constexpr int msoTextDirectionLeftToRight = 1;

// Declared ahead because the text of a label is put together further down, from its series and
// point, while the functions on letters need it already.
std::string TextoDeRotulo(Nodo& rotulo);

// A title's or a label's text, which its letters follow.
std::string TextoDelElemento(Nodo& elemento) {
    // A label's text is worked out on each call, so it can change length when the data do;
    // LetrasDe allows for that.
    if (elemento.clase().nombre == "DataLabel") return TextoDeRotulo(elemento);
    return elemento["Text"].Texto();
}

// Each letter has a font of its own. A text retyped as a whole, or grown or shrunk behind the
// letters' back, takes its first letter's font throughout.
Nodos& LetrasDe(Nodo& elemento) {
    // Keeps the rule that there is one font node for each letter of the text. The reference
    // returned is good until the letters are next forgotten.
    const int largo = Largo(TextoDelElemento(elemento));
    Nodo& letras = elemento.Hijo("_letras");
    if (std::ssize(letras.elementos) == largo) return letras.elementos;
    // This copy of the shared pointer keeps the first letter alive after the collection that holds
    // it is forgotten in the next step.
    const auto primera = letras.elementos.empty() ? nullptr : letras.elementos.front();
    elemento.Olvida("_letras");
    Nodo& nuevas = elemento.Hijo("_letras");
    // Letters that had a model are clones of it, each free to change later; without one they start
    // with the default font.
    for (int i = 0; i < largo; ++i) primera ? nuevas.Inserta(primera->Clona()) : nuevas.Agrega();
    return nuevas.elementos;
}

// Leaves a single letter with the first one's font. After "Ventas" is retyped as "Total neto",
// LetrasDe finds 1 letter for a length of 10 and spreads that font over ten clones.
void ReiniciaLetras(Nodo& elemento) {
    const Nodos& letras = LetrasDe(elemento);
    // Cloned before the collection is forgotten. An empty text has no letters, so the next ones
    // start from the defaults.
    const auto primera = letras.empty() ? nullptr : letras.front()->Clona();
    elemento.Olvida("_letras");
    if (primera) elemento.Hijo("_letras").Inserta(primera);
}

// A label's typed text is its own; a title's is its Text.
void GuardaTexto(Nodo& elemento, const std::string& texto) {
    if (elemento.clase().nombre == "DataLabel") {
        // Storing this text is also what makes AutoText read False.
        elemento["_texto"] = texto;
    } else {
        // Guarda stores without running the writer of Text. That writer resets the letters and
        // comes back to this function, so Pon would never end and would lose the fonts set by
        // letter.
        elemento.Guarda("Text", texto);
    }
}

void PonTextoDelElemento(Nodo& elemento, const std::string& texto) {
    // Done while the letters still match the old text, so that the font kept is really that of its
    // first letter.
    ReiniciaLetras(elemento);
    GuardaTexto(elemento, texto);
}

// Letters from `inicio`, which starts at 1.
struct Tramo {
    int inicio;
    int largo;
    // One past the last letter: a stretch from 3 with length 4 covers letters 3 to 6 and ends at
    // 7.
    int Fin() const { return inicio + largo; }
};

// New letters take the font of the first one they replace, or else of the one before.
void SustituyeTramo(Nodo& elemento, Tramo tramo, const std::string& nuevo) {
    // Both the old text and the letters are taken before anything changes, because the new text is
    // built from the old one at the end.
    const std::string texto = TextoDelElemento(elemento);
    Nodos& letras = LetrasDe(elemento);
    // An index from 0. At the end of a six-letter text, inicio 7 gives 5, the last letter; in an
    // empty text it gives -1, and the new letters take the default font.
    const int modelo = std::min<int>(tramo.inicio, std::ssize(letras)) - 1;
    // Cloned now because the letter itself may be among those removed next.
    const auto fuente = modelo < 0 ? nullptr : letras[modelo]->Clona();
    // Each removal shifts the rest down, so the same index serves for the whole stretch.
    for (int i = 0; i < tramo.largo; ++i) letras[tramo.inicio - 1]->Retira();
    Nodo& coleccion = elemento.Hijo("_letras");
    for (int i = 0; i < Largo(nuevo); ++i) {
        if (fuente) {
            // Advancing with i puts the new letters in a row where the old ones were, and those
            // after them keep their own fonts.
            coleccion.Inserta(fuente->Clona(), tramo.inicio + i);
        } else {
            coleccion.Agrega(tramo.inicio + i);
        }
    }
    // Extrae is not called for a stretch that reaches the end. In "Ventas netas", 5 letters from 8
    // end at 13, past the 12 of the text, so nothing follows.
    const std::string resto = tramo.Fin() > Largo(texto) ? "" : Extrae(texto, tramo.Fin());
    // By now there are as many letters as the new text is long, so LetrasDe keeps them; a mismatch
    // would make it give them all the first one's font.
    GuardaTexto(elemento, Izquierda(texto, tramo.inicio - 1) + nuevo + resto);
}

// Start and Length as Characters takes them, counted within `dentro` and cut short at its end.
Tramo TramoPedido(const Llamada& llamada, Tramo dentro, const std::string& clase) {
    const int desde = llamada.O("Start", 1);
    // Without Length the stretch runs to the end. A Start just past the end gives an empty one;
    // further on, the length comes out negative and is refused.
    const int largo = llamada.O("Length", dentro.largo - desde + 1);
    if (desde < 1 || largo < 0) throw ErrorEnMetodo("Characters", clase);
    // Within letters 3 to 6, Start 2 and Length 10 begin at 4 and are cut to 3 letters, 4 to 6.
    const int inicio = std::min(dentro.inicio + desde - 1, dentro.Fin());
    return {inicio, std::min(largo, dentro.Fin() - inicio)};
}

// The fonts of some letters as one; `vista` shows each letter's as another class.
Valor FuentesDe(Nodo& elemento, Tramo tramo, const std::string& vista, const Mezcla& mezcla) {
    Nodos& letras = LetrasDe(elemento);
    std::vector<Objeto> fuentes;
    for (int i = tramo.inicio; i < tramo.Fin(); ++i) {
        // Stretches count from 1 and the vector from 0; at() throws if a stretch goes past the
        // letters there are.
        Nodo& letra = *letras.at(i - 1);
        // The view has the letter as its parent, which is how ChartFont reaches the font it
        // translates.
        fuentes.push_back(vista.empty() ? letra.Ref() : letra.Vista(vista)->Ref());
    }
    return Conjunto(std::move(fuentes), mezcla);
}

// Gives Null for whatever property the fonts disagree on, so neither argument is needed.
Valor MezclaNula(const std::string&, const Valor&) { return Nulo{}; }

// A title's TextRange2 is all of its text, or part of it when Characters gives it.
Nodo& RangoEntero(Nodo& texto) { return texto.Tiene("_inicio") ? texto.Padre() : texto; }

// The title whose text this is, when it is a title's: the frame is its format's.
Nodo* TituloDelTexto(Nodo& texto) {
    // From the whole range, the first parent is the text frame and the second its owner. For a
    // title that owner is a ChartFormat, whose own parent is the title; for a shape the class
    // differs and the answer is null.
    Nodo& formato = RangoEntero(texto).Padre().Padre();
    return formato.clase().nombre == "ChartFormat" ? &formato.Padre() : nullptr;
}

Tramo TramoDe(Nodo& parte, Nodo& elemento) {
    // A part keeps the stretch it was given; the whole text is measured on each call, so it
    // follows changes in length.
    if (parte.Tiene("_inicio")) return {parte["_inicio"], parte["_largo"]};
    return {1, Largo(TextoDelElemento(elemento))};
}

std::string TextoDelTramo(Nodo& parte, Nodo& elemento) {
    const Tramo tramo = TramoDe(parte, elemento);
    // An empty stretch may lie just past the end of the text, so it is answered without extracting
    // anything.
    if (tramo.largo == 0) return "";
    return Extrae(TextoDelElemento(elemento), tramo.inicio, tramo.largo);
}

Valor TextoDe(Nodo& texto) {
    Nodo* titulo = TituloDelTexto(texto);
    // A shape's text is stored in the range itself; a title's is stored in the title and the range
    // only shows it.
    return titulo ? Valor(TextoDelTramo(texto, *titulo)) : texto["Text"];
}

void PonTextoDe(Nodo& texto, const Valor& valor) {
    Nodo* titulo = TituloDelTexto(texto);
    // Guarda stores the text directly; writing through the setter would lead back to this
    // function.
    if (!titulo) return texto.Guarda("Text", valor);
    // Replacing the whole goes through the title's own Text, so the letters are reset just as when
    // the title is written directly.
    if (!texto.Tiene("_inicio")) return titulo->Ref().Pon("Text", valor);
    SustituyeTramo(*titulo, TramoDe(texto, *titulo), valor.Texto());
}

// A shape's text keeps one format for the whole of it, so only a title's can be formatted in part.
Valor Caracteres(Nodo& texto, const Llamada& llamada) {
    Nodo* titulo = TituloDelTexto(texto);
    if (titulo) {
        // Counted within the present stretch, so that Characters can be asked of a part and
        // narrows it further.
        const Tramo tramo = TramoPedido(llamada, TramoDe(texto, *titulo), "TextRange2");
        // The view is made from the whole range even when the request came from a part, so the
        // parent of any part is the whole, as RangoEntero expects.
        const auto parte = RangoEntero(texto).Vista("TextRange2");
        (*parte)["_inicio"] = tramo.inicio;
        (*parte)["_largo"] = tramo.largo;
        return parte->Ref();
    }
    const int largo = Largo(TextoDe(texto).Texto());
    const int desde = llamada.O("Start", 1);
    // The last letter asked for. In a text of 5, Start 1 with Length 5 or more covers it all and
    // passes; Length 3 ends at 3 and is refused.
    const int hasta = llamada.Tiene("Length") ? desde + llamada["Length"].Entero() - 1 : largo;
    if (desde > 1 || hasta < largo) {
        throw Error(kErrorInterno, "formatting part of a shape's text is not imitated");
    }
    return texto.Ref();
}

Valor FuenteDelTexto(Nodo& texto) {
    Nodo* titulo = TituloDelTexto(texto);
    // A shape has one font for all its text; a title answers with the fonts of its letters in the
    // stretch.
    if (!titulo) return texto.Hijo("Font").Ref();
    return FuentesDe(*titulo, TramoDe(texto, *titulo), "", ValorMixto);
}

// A letter's font as the older Font reads it, for Characters: True and False where the newer
// one has msoTrue and msoFalse.
Clase& DefineFuenteDeLetra(Clase& fuente) {
    // Pairs of the older style and the newer one, searched in both directions. The lambdas copy
    // the table because they outlive this call.
    constexpr std::pair<int, int> kSubrayados[] = {
        {xlUnderlineStyleNone, msoNoUnderline},
        {xlUnderlineStyleSingle, msoUnderlineSingleLine},
        {xlUnderlineStyleDouble, msoUnderlineDoubleLine}};
    for (const char* propiedad : {"Bold", "Italic"}) {
        // A ChartFont keeps nothing of its own: its parent is the letter's Font2, and every read
        // or write goes there. Both views of a title's text therefore show the same format.
        fuente.Calculada(
            propiedad, [propiedad](Nodo& f) { return f.Padre()[propiedad] == msoTrue; },
            [propiedad](Nodo& f, const Valor& si) {
                f.Padre().Guarda(propiedad, si.Logico() ? msoTrue : msoFalse);
            });
    }
    for (const char* propiedad : {"Size", "Name"}) {
        fuente.Calculada(
            propiedad, [propiedad](Nodo& f) { return f.Padre()[propiedad]; },
            [propiedad](Nodo& f, const Valor& valor) { f.Padre().Guarda(propiedad, valor); });
    }
    return fuente
        .Calculada(
            "Color", [](Nodo& f) { return f.Padre().Ref()("Fill")("ForeColor")("RGB"); },
            [](Nodo& f, const Valor& color) {
                f.Padre().Ref()("Fill")("ForeColor").Pon("RGB", color);
            })
        .Calculada(
            "Strikethrough", [](Nodo& f) { return f.Padre()["Strike"] != msoNoStrike; },
            [](Nodo& f, const Valor& si) {
                // Writing True gives a single strike; in reading, any strike other than none
                // counts as True.
                f.Padre().Guarda("Strike", si.Logico() ? msoSingleStrike : msoNoStrike);
            })
        .Calculada(
            "Underline",
            [kSubrayados](Nodo& f) -> Valor {
                for (const auto& [viejo, nuevo] : kSubrayados) {
                    if (f.Padre()["UnderlineStyle"] == nuevo) return viejo;
                }
                // The newer font has more underlines than the older one can name, so an unmatched
                // one is an error rather than a wrong answer.
                throw Error(kErrorInterno, "this underline is not imitated");
            },
            [kSubrayados](Nodo& f, const Valor& estilo) {
                for (const auto& [viejo, nuevo] : kSubrayados) {
                    if (estilo == viejo) return f.Padre().Guarda("UnderlineStyle", nuevo);
                }
                throw ErrorAlAsignar("Underline", "Font");
            });
}

// The stretch was fixed when Characters was called and does not move when the text changes later.
Tramo TramoDeCaracteres(Nodo& caracteres) { return {caracteres["_inicio"], caracteres["_largo"]}; }

// Characters(Start, Length) of a title or a label: its text and its letters' font.
void DefineCaracteres(Modelo& modelo) {
    const auto texto = [](Nodo& c) -> Valor {
        return TramoDeCaracteres(c).largo == 0
                   ? std::string()
                   : Extrae(TextoDelElemento(c.Padre()), TramoDeCaracteres(c).inicio,
                            TramoDeCaracteres(c).largo);
    };
    const auto ponTexto = [](Nodo& c, const Valor& nuevo) {
        // Letters outside the stretch keep their fonts, unlike when the whole Text is written.
        SustituyeTramo(c.Padre(), TramoDeCaracteres(c), nuevo.Texto());
    };
    DefineFuenteDeLetra(modelo["ChartFont"]);
    modelo["Characters"]
        .Calculada("Text", texto, ponTexto)
        .Calculada("Caption", texto, ponTexto)
        .Calculada("Count", [](Nodo& c) { return TramoDeCaracteres(c).largo; })
        .Calculada("Font",
                   [](Nodo& c) {
                       // Fonts are shown as ChartFont, and read Null where the letters differ, as
                       // the older Font does.
                       return FuentesDe(c.Padre(), TramoDeCaracteres(c), "ChartFont", MezclaNula);
                   })
        .Orden("Delete", {},
               [](Nodo& c, const Llamada&) { SustituyeTramo(c.Padre(), TramoDeCaracteres(c), ""); })
        // As Excel does it, the text put in takes the characters' place.
        .Orden("Insert", {"String"}, [](Nodo& c, const Llamada& llamada) {
            SustituyeTramo(c.Padre(), TramoDeCaracteres(c), llamada["String"].Texto());
        });
    for (const char* clase : {"ChartTitle", "AxisTitle", "DataLabel"}) {
        modelo[clase]
            .Hijo("_letras", "_letras")
            .Metodo("Characters", {"Start", "Length"},
                    [clase](Nodo& elemento, const Llamada& llamada) {
                        const Tramo todo{1, Largo(TextoDelElemento(elemento))};
                        const Tramo tramo = TramoPedido(llamada, todo, clase);
                        // Each call makes its own view with its own stretch, so several can be
                        // held at once over the same text.
                        const auto caracteres = elemento.Vista("Characters");
                        (*caracteres)["_inicio"] = tramo.inicio;
                        (*caracteres)["_largo"] = tramo.largo;
                        return caracteres->Ref();
                    })
            .Calculada("Font", [](Nodo& elemento) {
                return FuentesDe(elemento, {1, Largo(TextoDelElemento(elemento))}, "ChartFont",
                                 MezclaNula);
            });
    }
    for (const char* titulo : {"ChartTitle", "AxisTitle"}) {
        // For the titles alone: a label's Text is calculated, and its setter in
        // DefineRotulosDeDatos resets the letters itself.
        modelo[titulo].AlEscribir("Text", [](Nodo& elemento, const Valor& nuevo) {
            PonTextoDelElemento(elemento, nuevo.Texto());
        });
    }
}

void DefineTextoDeTitulo(Modelo& modelo) {
    modelo["ChartFormat"]
        .Hijo("TextFrame2", "TextFrame2")
        .Condiciona(
            "TextFrame2",
            [](Nodo& f) {
                // Series, axes and areas share the ChartFormat class, so the check on the parent
                // keeps a text frame from appearing where there is no text.
                const std::string& de = f.Padre().clase().nombre;
                return de == "ChartTitle" || de == "AxisTitle";
            },
            Error(kErrorDeAplicacion));
    // Font is declared twice on purpose: the child stores a shape's font, and the calculated
    // member decides on each read between that and the fonts of a title's letters.
    modelo["TextRange2"]
        .Calculada("Text", TextoDe, PonTextoDe)
        .Metodo("Characters", {"Start", "Length"}, Caracteres)
        .Hijo("Font", "Font2")
        .Calculada("Font", FuenteDelTexto)
        .Hijo("ParagraphFormat", "ParagraphFormat2")
        // A paragraph's format is the whole text's.
        .Calculada("ParagraphFormat",
                   [](Nodo& texto) { return RangoEntero(texto).Hijo("ParagraphFormat").Ref(); });
    modelo["Font2"]
        .Propiedades({{"Bold", msoFalse},
                      {"Italic", msoFalse},
                      {"Size", 11.0f},
                      {"Name", "+mn-lt"},
                      {"NameFarEast", "+mn-ea"},
                      {"NameComplexScript", "+mn-cs"},
                      {"UnderlineStyle", msoNoUnderline},
                      {"Strike", msoNoStrike},
                      {"Caps", msoNoCaps},
                      {"Kerning", 0.0f},
                      {"Spacing", 0.0f},
                      {"BaselineOffset", 0.0f}})
        .Hijo("Fill", "FillFormat");
    modelo["ParagraphFormat2"].Propiedades(
        {{"Alignment", msoAlignLeft}, {"TextDirection", msoTextDirectionLeftToRight}});
    // The elements of this collection are the letters' fonts, in the order of the text.
    modelo["_letras"].ColeccionDe("Font2");
    DefineCaracteres(modelo);
}

// What a point's data label shows, which the series' labels show of all their points.
constexpr const char* kDeRotulo[] = {"ShowValue",      "ShowPercentage", "ShowCategoryName",
                                     "ShowSeriesName", "ShowLegendKey",  "ShowBubbleSize",
                                     "Position",       "NumberFormat",   "Separator",
                                     "Orientation",    "AutoText"};

// Taken from the switch of each point, not from its label, since asking for the label would create
// it.
Nodos PuntosConRotulo(Nodo& serie) {
    return Escoge(serie.Hijo("Points").elementos,
                  [](Nodo& punto) { return punto["HasDataLabel"].Logico(); });
}

// A selection may outlive the labels it selected.
Nodos Etiquetados(Nodo& rotulos) {
    // The parent of the DataLabels node is the series, whose points are looked up again on each
    // use.
    Nodos puntos = PuntosConRotulo(rotulos.Padre());
    if (puntos.empty()) throw Error(kErrorDeAplicacion);
    return puntos;
}

Valor RotulosDeDatos(Nodo& serie, const Llamada& llamada) {
    // A series with no labels at all has no collection to give.
    if (PuntosConRotulo(serie).empty()) throw ErrorEnMetodo("DataLabels", "Series");
    if (!llamada.Tiene("Index")) return serie.Hijo("_rotulosDeDatos").Ref();
    // Index is the point's place in the series, not its place among the labels shown. With points
    // 2 and 3 labelled, Index 2 gives the label of point 2, while the second element of the
    // collection is that of point 3.
    return serie.Ref()("Points", llamada["Index"])("DataLabel");
}

// The labels' common value; where they differ, only the position has a value for that.
Lector ComunDeRotulos(const std::string& propiedad) {
    return [propiedad](Nodo& rotulos) -> Valor {
        const Nodos puntos = Etiquetados(rotulos);
        // Read through Ref so that calculated members such as Position are worked out for each
        // label.
        const Valor primero = puntos.front()->Ref()("DataLabel")(propiedad);
        for (const auto& punto : puntos) {
            if (punto->Ref()("DataLabel")(propiedad) == primero) continue;
            if (propiedad == "Position") return xlLabelPositionMixed;
            throw Error(kErrorDeAplicacion);
        }
        return primero;
    };
}

Escritor PonEnRotulos(const std::string& propiedad) {
    return [propiedad](Nodo& rotulos, const Valor& valor) {
        for (const auto& punto : Etiquetados(rotulos)) {
            // Each label's own setter checks the value, so a wrong one raises the same error as on
            // a single label.
            punto->Ref()("DataLabel").Pon(propiedad, valor);
        }
    };
}

Valor PosicionDeRotulo(Nodo& rotulo) {
    // Where no position was set it follows from the chart's type on each read, so changing the
    // type also changes it.
    if (rotulo.Tiene("_posicion")) return rotulo["_posicion"];
    return EsCircular(rotulo.Ancestro("Chart")) ? xlLabelPositionBestFit
                                                : xlLabelPositionOutsideEnd;
}

void PonPosicionDeRotulo(Nodo& rotulo, const Valor& posicion) {
    // Every position but the mixed and the custom ones, which only reading gives.
    constexpr int kPosiciones[] = {-4108, 0, 1, -4131, -4152, 2, 3, 4, 5};
    // Checked against the list of positions, not against those the chart's type offers, which
    // SetElement does.
    if (std::ranges::find(kPosiciones, posicion.Entero()) == std::end(kPosiciones)) {
        throw ErrorAlAsignar("Position", "DataLabel");
    }
    rotulo["_posicion"] = posicion.Entero();
}

// The parts a label shows, in Excel's order; a pie's percentages are whole ones.
std::string TextoDeRotulo(Nodo& rotulo) {
    // A typed text hides all the parts below, whatever the switches say.
    if (rotulo.Tiene("_texto")) return rotulo["_texto"].Texto();
    Nodo& punto = rotulo.Padre();
    Nodo& serie = punto.Ancestro("Series");
    // A copy held for the whole function, as the reference to the point's value on the next step
    // points into it.
    const Matriz valores = serie["_valores"].Elementos();
    const Valor& valor = valores.at(punto.Indice() - 1);
    std::vector<std::string> partes;
    // The qualifier is needed: the TextoDe of this unnamed namespace, which takes a range of text,
    // hides the one that turns a value into text.
    if (rotulo["ShowSeriesName"].Logico()) partes.push_back(excel::TextoDe(serie["Name"]));
    if (rotulo["ShowCategoryName"].Logico()) {
        partes.push_back(excel::TextoDe(Rotulos(serie).Elementos().at(punto.Indice() - 1)));
    }
    if (rotulo["ShowValue"].Logico()) {
        if (rotulo["NumberFormat"] != "General") {
            // Stops with an error rather than show the value in a format it does not have.
            throw Error(kErrorInterno, "a label's number format is not imitated");
        }
        partes.push_back(excel::TextoDe(valor));
    }
    if (rotulo["ShowPercentage"].Logico()) {
        double total = 0;
        for (const Valor& otro : valores) total += otro.Numero();
        // Each share is rounded by itself. Values 1, 2 and 3 give 17%, 33% and 50%; three equal
        // values give 33% each, and the sum is not adjusted to 100.
        partes.push_back(Formato("{}%", std::lround(100 * valor.Numero() / total)));
    }
    if (rotulo["ShowBubbleSize"].Logico()) {
        throw Error(kErrorInterno, "bubble sizes are not imitated");
    }
    std::string texto;
    for (const std::string& parte : partes) {
        // The separator goes between parts and not before the first: a category and a percentage
        // read "Enero; 33%" with the default one.
        texto += (texto.empty() ? "" : rotulo["Separator"].Texto()) + parte;
    }
    return texto;
}

// Typed over, a label keeps that text until its AutoText is turned on again.
void PonTextoDeRotulo(Nodo& rotulo, const Valor& texto) {
    PonTextoDelElemento(rotulo, texto.Texto());
}

// A type turns on what it names and off the rest; the named arguments then refine it.
void AplicaRotulos(Nodo& punto, const Llamada& llamada) {
    const int tipo = llamada.O("Type", xlDataLabelsShowValue);
    // Through Pon, so that the type for no labels also forgets the label's settings. A label
    // already on is kept and changed in place.
    punto.Ref().Pon("HasDataLabel", tipo != xlDataLabelsShowNone);
    if (tipo == xlDataLabelsShowNone) return;
    Nodo& rotulo = punto.Hijo("DataLabel");
    rotulo.Guarda("ShowValue", tipo == xlDataLabelsShowValue);
    rotulo.Guarda("ShowPercentage",
                  tipo == xlDataLabelsShowPercent || tipo == xlDataLabelsShowLabelAndPercent);
    rotulo.Guarda("ShowCategoryName",
                  tipo == xlDataLabelsShowLabel || tipo == xlDataLabelsShowLabelAndPercent);
    rotulo.Guarda("ShowBubbleSize", tipo == xlDataLabelsShowBubbleSizes);
    // Apart from the loop because the argument and the property have different names.
    if (llamada.Tiene("LegendKey")) rotulo.Guarda("ShowLegendKey", llamada["LegendKey"]);
    for (const char* muestra : {"ShowSeriesName", "ShowCategoryName", "ShowValue", "ShowPercentage",
                                "ShowBubbleSize", "Separator"}) {
        // An argument left out does not touch its property. With the percentage type,
        // ShowCategoryName True adds the category to the percentage that the type turned on.
        if (llamada.Tiene(muestra)) rotulo.Guarda(muestra, llamada[muestra]);
    }
}

void CompruebaTipoDeRotulos(const Llamada& llamada, const std::string& clase) {
    // Called before any point changes, so a wrong type leaves the whole series as it was. The
    // value for no labels lies outside the run of the others and is tested on its own.
    const int tipo = llamada.O("Type", xlDataLabelsShowValue);
    if (tipo != xlDataLabelsShowNone &&
        (tipo < xlDataLabelsShowValue || tipo > xlDataLabelsShowBubbleSizes)) {
        throw ErrorEnMetodo("ApplyDataLabels", clase);
    }
}

// A part that is there only while its switch is on: turned off it loses its settings, and turned
// on again it starts afresh.
Clase& ConInterruptor(Clase& clase, const std::string& interruptor, const std::string& parte) {
    // Ties a child to the property that switches it. Used for a point's label, an axis's title and
    // a chart's data table; reading the child while the switch is off is an error.
    return clase.Propiedades({{interruptor, false}})
        .AlEscribir(interruptor,
                    [=](Nodo& nodo, const Valor& encendido) {
                        // Guarda stores the value without running this writer again.
                        nodo.Guarda(interruptor, encendido);
                        if (!encendido.Logico()) nodo.Olvida(parte);
                    })
        .Hijo(parte, parte)
        .Condiciona(
            parte, [=](Nodo& nodo) { return nodo[interruptor]; }, Error(kErrorDeAplicacion));
}

// The order gives the meaning of arguments passed without a name, so a new one cannot be put in
// the middle.
const Nombres kArgumentosDeRotulos = {"Type",           "LegendKey",      "AutoText",
                                      "HasLeaderLines", "ShowSeriesName", "ShowCategoryName",
                                      "ShowValue",      "ShowPercentage", "ShowBubbleSize",
                                      "Separator"};

void DefineRotulosDeDatos(Modelo& modelo) {
    ConInterruptor(modelo["Point"], "HasDataLabel", "DataLabel")
        .Orden("ApplyDataLabels", kArgumentosDeRotulos, [](Nodo& punto, const Llamada& llamada) {
            CompruebaTipoDeRotulos(llamada, "Point");
            AplicaRotulos(punto, llamada);
        });
    modelo["DataLabel"]
        .Propiedades({{"ShowValue", true},
                      {"ShowPercentage", false},
                      {"ShowCategoryName", false},
                      {"ShowSeriesName", false},
                      {"ShowLegendKey", false},
                      {"ShowBubbleSize", false},
                      {"NumberFormat", "General"},
                      {"Separator", Valor("; ")}})
        .Calculada("Position", PosicionDeRotulo, PonPosicionDeRotulo)
        .Calculada("Text", TextoDeRotulo, PonTextoDeRotulo)
        .Calculada("Caption", TextoDeRotulo, PonTextoDeRotulo)
        .Calculada(
            "AutoText", [](Nodo& rotulo) { return !rotulo.Tiene("_texto"); },
            [](Nodo& rotulo, const Valor& automatico) {
                // Turning it on forgets the typed text and the parts are shown again. Writing
                // False changes nothing, since a label becomes fixed by typing its text.
                if (automatico.Logico()) rotulo.Olvida("_texto");
            })
        .Orden("Delete", {}, [](Nodo& rotulo, const Llamada&) {
            // Switching the label off at its point also drops it, so labels have one way of
            // disappearing.
            rotulo.Padre().Ref().Pon("HasDataLabel", false);
        });
    modelo["Series"]
        .Hijo("_rotulosDeDatos", "DataLabels")
        .Metodo("DataLabels", {"Index"}, RotulosDeDatos)
        .Calculada(
            "HasDataLabels",
            [](Nodo& serie) {
                const size_t puntos = serie.Hijo("Points").elementos.size();
                // True when each point has a label; one without is enough for False, and so is a
                // series with no points.
                return puntos > 0 && PuntosConRotulo(serie).size() == puntos;
            },
            [](Nodo& serie, const Valor& tienen) {
                for (const auto& punto : serie.Hijo("Points").elementos) {
                    punto->Ref().Pon("HasDataLabel", tienen);
                }
            })
        .Orden("ApplyDataLabels", kArgumentosDeRotulos, [](Nodo& serie, const Llamada& llamada) {
            // Checked once for the series, before the first point is changed.
            CompruebaTipoDeRotulos(llamada, "Series");
            for (const auto& punto : serie.Hijo("Points").elementos) AplicaRotulos(*punto, llamada);
        });
    Clase& rotulos = modelo["DataLabels"];
    // The collection stores nothing: its elements are gathered from the labelled points each time,
    // so they follow labels added or removed through the points.
    rotulos.ColeccionDe("DataLabel", Error(kErrorDeAplicacion), [](Nodo& todos) {
        Nodos cada;
        for (const auto& punto : Etiquetados(todos)) {
            cada.push_back(punto->Hijo("DataLabel").shared_from_this());
        }
        return cada;
    });
    // Gives the collection the properties of a single label, read as their common value and
    // written to each of them.
    for (const char* propiedad : kDeRotulo) {
        rotulos.Calculada(propiedad, ComunDeRotulos(propiedad), PonEnRotulos(propiedad));
    }
    rotulos.Calculada("Font", [](Nodo& todos) {
        std::vector<Objeto> fuentes;
        for (const auto& punto : Etiquetados(todos)) {
            // Each label's font is already a set, one for each letter, so the result joins letters
            // of all the labels and reads Null where any two differ.
            fuentes.push_back(punto->Ref()("DataLabel")("Font"));
        }
        return Conjunto(std::move(fuentes), MezclaNula);
    });
    rotulos.Orden("Delete", {}, [](Nodo& todos, const Llamada&) {
        todos.Padre().Ref().Pon("HasDataLabels", false);
    });
}

// A deleted entry leaves the legend, but its series or point stays.
Nodos EntradasVisibles(Nodo& entradas) {
    Nodos visibles;
    for (const auto& elemento : EntradasDeLeyenda(entradas)) {
        // The entry hangs from its series or point, so the mark of deletion goes with it: when the
        // source is set again, the legend is complete.
        Nodo& entrada = elemento->Hijo("_entradaDeLeyenda");
        if (!entrada.Tiene("_borrada")) visibles.push_back(entrada.shared_from_this());
    }
    return visibles;
}

// The legend's entries are its series', or a pie's points'; an entry's key shows their format.
void DefineEntradasDeLeyenda(Modelo& modelo) {
    // Both classes get the child, as which of them the legend lists depends on the chart's type,
    // and that can change.
    for (const char* clase : {"Series", "Point"}) {
        modelo[clase].Hijo("_entradaDeLeyenda", "LegendEntry");
    }
    modelo["LegendEntries"].ColeccionDe("LegendEntry", Error(kErrorDeAplicacion), EntradasVisibles);
    modelo["LegendEntry"]
        .Hijo("LegendKey", "LegendKey")
        .Hijo("Font", "Font")
        // A chart's text starts at 10 points, not a cell's 11.
        .Calculada("Font",
                   [](Nodo& entrada) {
                       Nodo& fuente = entrada.Hijo("Font");
                       // Set on the first read and just where no size was given. Changing the
                       // default of the Font class instead would affect the cells that share it.
                       if (!fuente.Tiene("Size")) fuente.Guarda("Size", 10.0);
                       return fuente.Ref();
                   })
        .Calculada("Index",
                   [](Nodo& entrada) {
                       // Counted among the entries still visible: once the first is deleted, the
                       // second becomes 1.
                       const Nodos visibles = EntradasVisibles(entrada.Padre());
                       return std::ranges::find(visibles, entrada.shared_from_this()) -
                              visibles.begin() + 1;
                   })
        .Orden("Delete", {}, [](Nodo& entrada, const Llamada&) { entrada["_borrada"] = true; });
    // The key's parent is the entry and the next one its series or point, so formatting the key
    // formats what it stands for.
    modelo["LegendKey"].Delega({"Format"}, [](Nodo& clave) { return clave.Padre().Padre().Ref(); });
}

// A title across its axis reads horizontal, one up the side rotated; any other text, horizontal.
Valor OrientacionDeTitulo(Nodo& titulo) {
    // An orientation once written wins. Otherwise it is worked out on each read, so a title turns
    // with its axis when a column chart becomes a bar chart.
    if (titulo.Tiene("_orientacion")) return titulo["_orientacion"];
    if (titulo.clase().nombre != "AxisTitle") return xlHorizontal;
    Nodo& eje = titulo.Padre();
    const bool horizontal =
        EsHorizontal(eje.Ancestro("Chart"), EsDeValores(eje) ? xlValue : xlCategory);
    // In a column chart the value axis runs up the side and its title reads upward; in a bar chart
    // it is the category title that does.
    return horizontal ? xlHorizontal : xlUpward;
}

// The four named ways, or degrees from -90 to 90, which read as the named ones where they are.
void PonOrientacionDeTitulo(Nodo& titulo, const Valor& orientacion) {
    static const std::pair<int, int> kNombradas[] = {
        {0, xlHorizontal}, {90, xlUpward}, {-90, xlDownward}};
    int valor = orientacion.Entero();
    // Degrees that have a name are stored as that name: 90 becomes xlUpward. Others, such as 45,
    // are kept as they are.
    for (const auto& [grados, constante] : kNombradas) {
        if (valor == grados) valor = constante;
    }
    const bool nombrada =
        valor == xlHorizontal || valor == xlUpward || valor == xlDownward || valor == xlVertical;
    // The named constants lie outside the range of degrees, so they are let through before the
    // limits are applied: 120 is refused.
    if (!nombrada && (valor < -90 || valor > 90)) {
        throw ErrorAlAsignar("Orientation", titulo.clase().nombre);
    }
    titulo["_orientacion"] = valor;
}

// An axis's title, as Presentación › Títulos de ejes places it.
void DefineTituloDeEje(Modelo& modelo) {
    // A title turned off and on again starts with the default text, unlike the chart's own title,
    // which keeps its text.
    ConInterruptor(modelo["Axis"], "HasTitle", "AxisTitle");
    modelo["AxisTitle"]
        .Propiedades({{"Text", "Título del eje"}, {"IncludeInLayout", true}})
        .Calculada(
            "Caption", [](Nodo& titulo) { return titulo["Text"]; },
            [](Nodo& titulo, const Valor& texto) { titulo.Ref().Pon("Text", texto); })
        .Orden("Delete", {},
               [](Nodo& titulo, const Llamada&) { titulo.Padre().Ref().Pon("HasTitle", false); });
}

void DefineElementos(Modelo& modelo) {
    DefineTextoDeTitulo(modelo);
    DefineRotulosDeDatos(modelo);
    DefineTituloDeEje(modelo);
    for (const char* clase :
         {"ChartTitle", "Legend", "ChartArea", "PlotArea", "Axis", "Series", "Point", "Gridlines",
          "TickLabels", "DataLabels", "DataLabel", "AxisTitle", "LegendEntry", "DataTable"}) {
        // Any element listed can be selected and has its own format.
        modelo[clase].Metodo("Select", {}, SeleccionaElemento).Hijo("Format", "ChartFormat");
    }
    // The key is selectable but gets no format of its own, since DefineEntradasDeLeyenda passes
    // Format on to the series or point.
    modelo["LegendKey"].Metodo("Select", {}, SeleccionaElemento);
    DefineEntradasDeLeyenda(modelo);
    modelo["ChartFormat"]
        .Hijo("Fill", "FillFormat")
        .Hijo("Line", "LineFormat")
        .Hijo("Shadow", "ShadowFormat")
        .Hijo("ThreeD", "ThreeDFormat");
    for (const char* titulo : {"ChartTitle", "AxisTitle", "DataLabel"}) {
        // All three share the functions, which look at the class: the default depends on the axis
        // for an axis title, and is horizontal for the rest.
        modelo[titulo].Calculada("Orientation", OrientacionDeTitulo, PonOrientacionDeTitulo);
    }
    modelo["ChartTitle"].Calculada(
        "Caption", [](Nodo& titulo) { return titulo["Text"]; },
        [](Nodo& titulo, const Valor& texto) { titulo.Ref().Pon("Text", texto); });
    // The switches are plain properties and the lines are children that can be reached while their
    // switch is on.
    modelo["Axis"]
        .Propiedades({{"HasMajorGridlines", false}, {"HasMinorGridlines", false}})
        .Hijo("MajorGridlines", "Gridlines")
        .Hijo("MinorGridlines", "Gridlines")
        .Condiciona(
            "MajorGridlines", [](Nodo& eje) { return eje["HasMajorGridlines"]; },
            Error(kErrorDeAplicacion))
        .Condiciona(
            "MinorGridlines", [](Nodo& eje) { return eje["HasMinorGridlines"]; },
            Error(kErrorDeAplicacion));
    modelo["Gridlines"].Orden("Delete", {}, [](Nodo& lineas, const Llamada&) {
        Nodo& eje = lineas.Padre();
        // Both kinds of lines have the same class, so comparing addresses tells whether these are
        // the major ones.
        PonLineas(eje, &eje.Hijo("MajorGridlines") == &lineas, false);
    });
    modelo["Series"].Calculada("Explosion", ExplosionDeSerie, PonExplosion);
}

// Selecting the chart as a whole, as a click on its border does, leaves none of its elements
// selected.
Funcion SinElemento(const Funcion& selecciona) {
    return [selecciona](Nodo& forma, const Llamada& llamada) {
        // The shape is selected first; if that fails, the chart keeps its selected element.
        const Valor hecho = selecciona(forma, llamada);
        if (TieneGrafico(forma)) forma.Hijo("Chart").Olvida("_elemento");
        return hecho;
    };
}

// A click inside an embedded chart selects its shape and, within it, the chart area.
void ActivaIncrustado(Nodo& objeto, const Llamada&) {
    Nodo& forma = objeto.Padre();
    // This must come before the next step: selecting the shape forgets the chart's selected
    // element, so the opposite order would lose the chart area.
    forma.Ref()("Select");
    // A route of one step, in the same form that RutaDe writes and Sigue reads.
    forma.Hijo("Chart")["_elemento"] = Matriz{"ChartArea"};
}

// An embedded chart as ChartObjects gives it: a view of its shape.
void DefineObjetoDeGrafico(Modelo& modelo) {
    // Item exists once ChartObjects has been made a collection, which DefineGraficos does before
    // calling this; at() throws otherwise.
    Miembro& item = modelo["ChartObjects"].miembros.at("Item");
    // The old reader is copied into the lambda before being replaced. It still finds the shape, by
    // name or position as it did, and the result is shown as a ChartObject.
    item.lee = [elemento = item.lee](Nodo& objetos, const Llamada& llamada) -> Valor {
        return NodoDe(elemento(objetos, llamada)).Vista("ChartObject")->Ref();
    };
    // The view holds no data, so a change of name or size made through it is a change to the
    // shape.
    modelo["ChartObject"]
        .Delega({"Name", "Left", "Top", "Width", "Height", "Chart", "Copy", "Delete", "Select"},
                [](Nodo& objeto) { return objeto.Padre().Ref(); })
        .Orden("Activate", {}, ActivaIncrustado);
    Miembro& selecciona = modelo["Shape"].miembros.at("Select");
    // Wraps the Select that Shape already has, so the shapes must be defined before the charts.
    // Applied twice, it would wrap its own wrapper.
    selecciona.lee = SinElemento(selecciona.lee);
}

void DescribeHojas(Nodo& libro, const Dato& descritas) {
    Nodo& hojas = libro.Hijo("Sheets");
    for (const Dato& descrita : descritas.hijos) {
        // A described sheet is a chart sheet if it gives a ChartType and a worksheet otherwise. It
        // joins the book before being described, so its description can rely on its place there.
        hojas.Inserta(hojas.Vista(descrita.Busca("ChartType") ? "Chart" : "Worksheet"))
            .Describe(descrita);
    }
}

void DefineGrafico(Modelo& modelo) {
    Clase& grafico = modelo["Chart"];
    const Clase& hoja = modelo["Worksheet"];
    grafico.Propiedades({{"Name", ""}, {"Visible", xlSheetVisible}});
    // A chart sheet is named, counted and selected like a worksheet, so it takes the very same
    // members. The worksheet must be defined first, or at() throws.
    for (const char* comun : {"Name", "Index", "Select", "Activate"}) {
        grafico.miembros[comun] = hoja.miembros.at(comun);
    }
    // The data table goes through the switch and loses its settings when turned off. The title and
    // the legend below are merely out of reach while off, and come back with the same text and
    // position.
    ConInterruptor(grafico, "HasDataTable", "DataTable")
        .Propiedades({{"ChartType", xlColumnClustered},
                      {"ChartStyle", 2},
                      {"HasLegend", true},
                      {"HasTitle", false}})
        .Hijo("ChartTitle", "ChartTitle")
        .Hijo("Legend", "Legend")
        .Hijo("SeriesCollection", "SeriesCollection")
        .Hijo("_categorias", "Axis")
        .Hijo("_valores", "Axis")
        .Condiciona(
            "ChartTitle", [](Nodo& n) { return n["HasTitle"]; }, Error(kErrorDeAplicacion))
        .Condiciona(
            "Legend", [](Nodo& n) { return n["HasLegend"]; }, Error(kErrorDeAplicacion))
        .Metodo("Axes", {"Type", "AxisGroup"}, Eje)
        .Metodo("Location", {"Where", "Name"}, MueveAHojaNueva)
        .Orden("SetSourceData", {"Source", "PlotBy"}, PonOrigen)
        .Orden("SetElement", {"Element"}, PonElemento)
        .Orden("ApplyLayout", {"Layout", "ChartType"}, AplicaDiseno)
        .Metodo("HasAxis", {"Index1", "Index2"}, TieneEje, PonTieneEje)
        // The stand-in keeps no formats of the chart's elements for the style to replace.
        .SinEfecto({"ClearToMatchStyle"})
        .Describe("titulo",
                  [](Nodo& nodo, const Dato& titulo) {
                      nodo["HasTitle"] = true;
                      nodo.Hijo("ChartTitle")["Text"] = titulo.valor;
                  })
        .Describe("formatoDeValores", [](Nodo& nodo, const Dato& formato) {
            // Applied to the value axis, whose tick labels carry the number format.
            nodo.Hijo("_valores").Hijo("TickLabels")["NumberFormat"] = formato.valor;
        });

    grafico.Hijo("ChartArea", "ChartArea").Hijo("PlotArea", "PlotArea");
    modelo["ChartTitle"].Propiedades({{"Text", "Título del gráfico"}, {"IncludeInLayout", true}});
    modelo["Legend"]
        .Propiedades({{"Position", xlLegendPositionRight}, {"IncludeInLayout", true}})
        .Hijo("LegendEntries", "LegendEntries");
    // One class serves both axes, so these defaults are shared; the loop below closes the scale
    // properties to the category axis.
    modelo["Axis"]
        .Propiedades({{"ReversePlotOrder", false},
                      {"TickLabelPosition", xlTickLabelPositionNextToAxis},
                      {"DisplayUnit", xlNone},
                      {"HasDisplayUnitLabel", false},
                      {"ScaleType", xlScaleLinear},
                      {"LogBase", 10.0}})
        .Hijo("TickLabels", "TickLabels");
    // Only values have a scale.
    for (const char* deEscala : {"DisplayUnit", "HasDisplayUnitLabel", "ScaleType", "LogBase"}) {
        // On a category axis these names exist but raise an error, both in reading and in writing
        // through the object.
        modelo["Axis"].Condiciona(
            deEscala, [](Nodo& eje) { return EsDeValores(eje); }, Error(kErrorDeAplicacion));
    }
    modelo["DataTable"]
        .Propiedades({{"ShowLegendKey", false},
                      {"HasBorderHorizontal", true},
                      {"HasBorderVertical", true},
                      {"HasBorderOutline", true}})
        .Orden("Delete", {},
               [](Nodo& tabla, const Llamada&) { tabla.Padre().Ref().Pon("HasDataTable", false); });
    modelo["TickLabels"].Propiedades({{"NumberFormat", "General"}});
}

void DefineSeries(Modelo& modelo) {
    // Plain collections with stored elements, unlike DataLabels or LegendEntries, which are
    // gathered on each read.
    modelo["SeriesCollection"].ColeccionDe("Series", Error(kErrorDeAplicacion));
    // Writing Values rebuilds the points, while writing XValues replaces the categories and leaves
    // the points and their labels in place.
    modelo["Series"]
        .Propiedades({{"Name", ""}})
        .Hijo("Points", "Points")
        .Calculada(
            "Values", [](Nodo& serie) { return serie["_valores"]; }, PonValores)
        .Calculada(
            "XValues", Rotulos,
            [](Nodo& serie, const Valor& origen) { serie["_rotulos"] = ValoresDe(serie, origen); })
        .Orden("Delete", {}, Retira);
    modelo["Points"].ColeccionDe("Point", Error(kErrorDeAplicacion));
    modelo["Point"].Propiedades({{"Explosion", 0}});
}

}  // namespace

// Expects the application, workbook, worksheet and shape classes to be defined already, since it
// copies or wraps members of theirs.
void DefineGraficos(Modelo& modelo) {
    DefineGrafico(modelo);
    DefineSeries(modelo);
    DefineElementos(modelo);

    Clase& aplicacion = modelo["Application"];
    // The existing reader is taken as an argument before Metodo replaces the member, so the new
    // Selection can still fall back on it.
    aplicacion.Metodo("Selection", {}, ElementoOSeleccion(aplicacion.miembros.at("Selection").lee));
    aplicacion.Delega({"Charts"}, [](Nodo& app) { return LibroActivo(app).Ref(); })
        .Calculada("ActiveChart", DelLibroActivo(GraficoActivo))
        .Metodo("Transpose", {"Arg1"}, Transpone);
    modelo["Workbook"].Hijo("Charts", "Charts").Describe("Sheets", DescribeHojas);
    // Charts is a filtered look at Sheets: its positions count chart sheets alone, while a sheet's
    // own Index counts all of them.
    modelo["Charts"]
        .ColeccionDe("Chart", Error(kIndiceFueraDeIntervalo), HojasDeGrafico)
        .Metodo("Add", {"Before", "After", "Count"}, AgregaHojaDeGrafico);

    modelo["Worksheet"].Hijo("ChartObjects", "ChartObjects");
    // The elements are shapes; this has to precede DefineObjetoDeGrafico, which wraps the Item
    // defined by this call.
    modelo["ChartObjects"].ColeccionDe("Shape", Error(kErrorDeAplicacion), Incrustados);
    DefineObjetoDeGrafico(modelo);
    modelo["Shapes"].Metodo("AddChart", {"XlChartType", "Left", "Top", "Width", "Height"},
                            Incrusta);
    // All shapes have the member, and the condition makes it an error on those that are not
    // charts.
    modelo["Shape"].Hijo("Chart", "Chart").Condiciona("Chart", TieneGrafico, FueraDeIntervalo());
}

}  // namespace velmora::office::excel
