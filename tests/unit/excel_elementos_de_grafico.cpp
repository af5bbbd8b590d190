// The chart elements a click selects beyond the title, legend, areas and axes: data labels and
// axis titles, with Selection answering as each.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_excel.h"

namespace velmora {
namespace {

constexpr char kGrafico[] =
    "Range(\"A1:B4\").Value = Array(Array(\"Mes\", \"Ventas\"), Array(\"Ene\", 5), "
    "Array(\"Feb\", 7), Array(\"Mar\", 9))\n"
    "Range(\"A1\").Select\nCharts.Add\n";

TEST_CASE("the Excel stand-in labels a chart's data, and Selection answers as the labels") {
    const std::string serie = "ActiveChart.SeriesCollection(1)";
    const std::string rotulos = serie + ".ApplyDataLabels\n" + serie + ".DataLabels.Select\n";
    const std::string punto = serie + ".Points(2)";
    Comprueba(
        {
            {serie + ".DataLabels.Select", "Error 1004"},
            {punto + ".DataLabel", "Error 1004"},
            {serie + ".HasDataLabels", "Falso"},
            {serie + ".ApplyDataLabels\n" + serie + ".HasDataLabels", "Verdadero"},
            {rotulos + "Selection.ShowValue", "Verdadero"},
            {rotulos + "Selection.ShowCategoryName = True\n" + punto +
                 ".DataLabel.ShowCategoryName",
             "Verdadero"},
            {rotulos + "Selection.Position", "2"},
            {rotulos + "Selection.Position = 3\n" + punto + ".DataLabel.Position", "3"},
            {rotulos + "Selection.Position = 6", "Error 1004"},
            {rotulos + "Selection.NumberFormat = \"0.0\"\n" + serie + ".DataLabels(3).NumberFormat",
             "0.0"},
            {rotulos + "Selection.Separator = \" / \"\n" + punto + ".DataLabel.Separator", " / "},
            {rotulos + "Selection.ShowLegendKey = True\n" + serie + ".DataLabels.ShowLegendKey",
             "Verdadero"},
            {rotulos + "Selection.Format.Fill.ForeColor.RGB = 255\n" + serie +
                 ".DataLabels.Format.Fill.ForeColor.RGB",
             "255"},
            {rotulos + "Selection.Delete\n" + serie + ".HasDataLabels", "Falso"},
            {rotulos + "Selection.Delete\nSelection.ShowValue", "Error 1004"},
            // A point's own label differs from the rest: its position reads as mixed.
            {rotulos + punto + ".DataLabel.Position = 3\n" + serie + ".DataLabels.Position", "6"},
            {rotulos + punto + ".DataLabel.ShowSeriesName = True\n" + serie +
                 ".DataLabels.ShowSeriesName",
             "Error 1004"},
            {punto + ".ApplyDataLabels\n" + punto +
                 ".DataLabel.Select\nSelection.ShowValue = False\n" + punto +
                 ".DataLabel.ShowValue",
             "Falso"},
            {punto + ".ApplyDataLabels\n" + serie + ".HasDataLabels", "Falso"},
            {punto + ".HasDataLabel = True\n" + punto + ".DataLabel.Select\nSelection.Delete\n" +
                 punto + ".HasDataLabel",
             "Falso"},
            // Off and on again, a label starts afresh.
            {punto + ".HasDataLabel = True\n" + punto + ".DataLabel.ShowValue = False\n" + punto +
                 ".HasDataLabel = False\n" + punto + ".HasDataLabel = True\n" + punto +
                 ".DataLabel.ShowValue",
             "Verdadero"},
        },
        kGrafico);
}

TEST_CASE("the Excel stand-in applies the kinds of data labels and their named arguments") {
    const std::string serie = "ActiveChart.SeriesCollection(1)";
    const std::string aplica = serie + ".ApplyDataLabels";
    const std::string rotulo = "\n" + serie + ".Points(1).DataLabel.";
    Comprueba(
        {
            {aplica + "(Type:=4)" + rotulo + "ShowCategoryName", "Verdadero"},
            {aplica + "(Type:=4)" + rotulo + "ShowValue", "Falso"},
            {aplica + "(Type:=5)" + rotulo + "ShowPercentage", "Verdadero"},
            {aplica + "(Type:=5)" + rotulo + "ShowCategoryName", "Verdadero"},
            {aplica + "(Type:=6)" + rotulo + "ShowBubbleSize", "Verdadero"},
            {aplica + "(Type:=2, LegendKey:=True, ShowSeriesName:=True)" + rotulo + "ShowLegendKey",
             "Verdadero"},
            {aplica + "(Type:=2, LegendKey:=True, ShowSeriesName:=True)" + rotulo +
                 "ShowSeriesName",
             "Verdadero"},
            {aplica + "(ShowValue:=False, ShowCategoryName:=True)" + rotulo + "ShowValue", "Falso"},
            {aplica + "(Separator:=\" - \")" + rotulo + "Separator", " - "},
            {aplica + "\n" + aplica + "(Type:=-4142)\n" + serie + ".HasDataLabels", "Falso"},
            {aplica + "(Type:=7)", "Error 1004"},
        },
        kGrafico);
}

TEST_CASE("the Excel stand-in labels a pie's sectors where they fit best") {
    Comprueba({{"ActiveChart.ChartType = 5\nActiveChart.SeriesCollection(1).ApplyDataLabels\n"
                "ActiveChart.SeriesCollection(1).DataLabels.Position",
                "5"}},
              kGrafico);
}

TEST_CASE("the Excel stand-in titles a chart's axes, and Selection answers as the title") {
    const std::string titulo =
        "ActiveChart.Axes(2).HasTitle = True\nActiveChart.Axes(2).AxisTitle.Select\n";
    Comprueba(
        {
            {"ActiveChart.Axes(1).AxisTitle", "Error 1004"},
            {titulo + "Selection.Text", "Título del eje"},
            {titulo + "Selection.Text = \"Euros\"\nActiveChart.Axes(2).AxisTitle.Caption", "Euros"},
            {titulo + "Selection.Caption = \"Euros\"\nActiveChart.Axes(2).AxisTitle.Text", "Euros"},
            // As the recorder writes what is typed into the title.
            {titulo + "Selection.Format.TextFrame2.TextRange.Characters.Text = \"Euros\"\n"
                      "ActiveChart.Axes(2).AxisTitle.Text",
             "Euros"},
            {titulo + "Selection.Format.TextFrame2.TextRange.Font.Bold = -1\n"
                      "ActiveChart.Axes(2).AxisTitle.Format.TextFrame2.TextRange.Font.Bold",
             "-1"},
            {titulo + "Selection.Delete\nActiveChart.Axes(2).HasTitle", "Falso"},
            {titulo + "Selection.Text = \"Euros\"\nActiveChart.Axes(2).HasTitle = False\n"
                      "ActiveChart.Axes(2).HasTitle = True\nActiveChart.Axes(2).AxisTitle.Text",
             "Título del eje"},
            {titulo + "ActiveChart.Axes(1).HasTitle", "Falso"},
        },
        kGrafico);
}

TEST_CASE("the Excel stand-in selects a legend's entries, and Selection answers as each") {
    constexpr char kDosSeries[] =
        "Range(\"A1:C4\").Value = Array(Array(\"Mes\", \"Ventas\", \"Coste\"), "
        "Array(\"Ene\", 5, 1), Array(\"Feb\", 7, 2), Array(\"Mar\", 9, 3))\n"
        "Range(\"A1\").Select\nCharts.Add\n";
    const std::string entrada = "ActiveChart.Legend.LegendEntries(2)";
    Comprueba(
        {
            {"ActiveChart.Legend.LegendEntries.Count", "2"},
            {"ActiveChart.Legend.LegendEntries(3)", "Error 1004"},
            {entrada + ".Select\nSelection.Index", "2"},
            {entrada + ".Select\nSelection.Delete\nActiveChart.Legend.LegendEntries.Count", "1"},
            {entrada + ".Delete\nActiveChart.SeriesCollection.Count", "2"},
            {"ActiveChart.Legend.LegendEntries(1).Delete\n" + entrada, "Error 1004"},
            {"ActiveChart.Legend.LegendEntries(1).Delete\n"
             "ActiveChart.Legend.LegendEntries(1).Index",
             "1"},
            {entrada + ".Select\nSelection.Format.Fill.ForeColor.RGB = 255\n" + entrada +
                 ".Format.Fill.ForeColor.RGB",
             "255"},
            // The key is the series' own look, so formatting it formats the series.
            {entrada + ".LegendKey.Select\nSelection.Format.Fill.ForeColor.RGB = 255\n"
                       "ActiveChart.SeriesCollection(2).Format.Fill.ForeColor.RGB",
             "255"},
            // A pie's legend names its sectors.
            {"ActiveChart.ChartType = 5\nActiveChart.Legend.LegendEntries.Count", "3"},
        },
        kDosSeries);
}

}  // namespace
}  // namespace velmora
