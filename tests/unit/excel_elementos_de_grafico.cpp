// The chart elements a click selects beyond the title, legend, areas and axes: data labels and
// axis titles, with Selection answering as each; the elements that Presentación's menus place;
// and the text of titles and labels, down to some of their letters.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_excel.h"

namespace velmora {
namespace {

// One series of 5, 7 and 9 over three months, 21 in all, from which the percentages below follow.
// Comprueba runs this after a new workbook for every case, so no case sees what another did.
// Selecting A1 first lets Charts.Add take the block of cells around it as its data.
constexpr char kGrafico[] =
    "Range(\"A1:B4\").Value = Array(Array(\"Mes\", \"Ventas\"), Array(\"Ene\", 5), "
    "Array(\"Feb\", 7), Array(\"Mar\", 9))\n"
    "Range(\"A1\").Select\nCharts.Add\n";

// Labels can be reached through the selection, the series or a single point. The cases write by
// one path and read by another, so all three must lead to the same labels.
TEST_CASE("the Excel stand-in labels a chart's data, and Selection answers as the labels") {
    const std::string serie = "ActiveChart.SeriesCollection(1)";
    // Selecting labels that do not exist is error 1004, so this prefix applies them before it
    // selects them.
    const std::string rotulos = serie + ".ApplyDataLabels\n" + serie + ".DataLabels.Select\n";
    // February, the middle of three points, so that a change to it leaves neighbours that differ.
    const std::string punto = serie + ".Points(2)";
    // Once deleted, the selected labels answer no more, and reading ShowValue gives 1004. When one
    // point differs from the rest, a yes-or-no property of the series fails with 1004, whereas
    // Position still gives a number, 6; that same number is refused when assigned. Labelling only
    // point 2 leaves the series' HasDataLabels at Falso, since points 1 and 3 have none.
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

// The type decides what a label shows, and it replaces the usual choice instead of adding to it:
// type 4 turns the category on and the value off, and type 5 shows both percentage and category.
TEST_CASE("the Excel stand-in applies the kinds of data labels and their named arguments") {
    const std::string serie = "ActiveChart.SeriesCollection(1)";
    // Left without a line end, so that a case can put its arguments in parentheses right after it.
    const std::string aplica = serie + ".ApplyDataLabels";
    // Starts with a line end and finishes with a dot: it closes the statement before it, and the
    // case adds just the name of the property to read.
    const std::string rotulo = "\n" + serie + ".Points(1).DataLabel.";
    // Named arguments may come alone or together with a type, and one given as False turns off
    // what would be on by default, as with ShowValue. Type -4142 removes labels already applied,
    // which is why that case applies them first. Type 7 is outside the accepted kinds and gives
    // 1004.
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

// The same statement that puts a column's labels at position 2 must give 5 on a pie, so the
// default place depends on the chart type at the time the labels are applied.
TEST_CASE("the Excel stand-in labels a pie's sectors where they fit best") {
    Comprueba({{"ActiveChart.ChartType = 5\nActiveChart.SeriesCollection(1).ApplyDataLabels\n"
                "ActiveChart.SeriesCollection(1).DataLabels.Position",
                "5"}},
              kGrafico);
}

// The title exists only while HasTitle is on; asking an axis without one for its AxisTitle is
// error 1004.
TEST_CASE("the Excel stand-in titles a chart's axes, and Selection answers as the title") {
    // Works on axis 2 alone, so that the last case can show axis 1 still without a title.
    const std::string titulo =
        "ActiveChart.Axes(2).HasTitle = True\nActiveChart.Axes(2).AxisTitle.Select\n";
    // Text, Caption and the TextFrame2 letters are three ways to one text, so what is written
    // through one is read through another. Turning the title off discards it: after "Euros", off
    // and on again, it reads the default "Título del eje". Bold is -1 here and not Verdadero,
    // because TextFrame2 answers with numbers.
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

// An entry can be deleted without touching its series, but formatting its key does change the
// series. The two cases differ, so an entry cannot be treated as a mere view of the series.
TEST_CASE("the Excel stand-in selects a legend's entries, and Selection answers as each") {
    // A second column of values gives two series, and so two entries, over the same three months.
    // The count of 2 then tells series from points, of which there are 3.
    constexpr char kDosSeries[] =
        "Range(\"A1:C4\").Value = Array(Array(\"Mes\", \"Ventas\", \"Coste\"), "
        "Array(\"Ene\", 5, 1), Array(\"Feb\", 7, 2), Array(\"Mar\", 9, 3))\n"
        "Range(\"A1\").Select\nCharts.Add\n";
    // The second entry, so that deleting the first shows whether the rest are renumbered.
    const std::string entrada = "ActiveChart.Legend.LegendEntries(2)";
    // After entry 1 is deleted, the remaining one moves down: number 2 no longer exists and number
    // 1 has Index 1. Deleting entry 2 leaves one entry but still two series. As a pie the same
    // data gives three entries, one for each month.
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

// Every element number is applied to a new chart, and what it did is read from the ordinary
// properties. Whether a number is accepted depends on the chart type: 210 is refused for columns
// and gives position 5 on a pie.
TEST_CASE("the Excel stand-in places a chart's elements as Presentación's menus do") {
    // As the recorder writes it.
    const auto pon = [](const std::string& elemento) {
        // The space before the parenthesis is part of the statement's form, as for a call whose
        // result is not used.
        return "ActiveChart.SetElement (" + elemento + ")";
    };
    // Starts with a line end, so it can follow an element directly.
    const std::string serie = "\nActiveChart.SeriesCollection(1)";
    // In a bar chart the category axis runs up the side and the value axis lies across. Elements
    // 303 and 308, refused for columns, therefore work here.
    const std::string barras = "ActiveChart.ChartType = 57\n";
    // Reaches the gridlines themselves, so it can be read only while they are on, which is why 334
    // comes before each use.
    const std::string lineas = "ActiveChart.Axes(1).MajorGridlines.Format.Line";
    // Placing labels that already exist moves them and keeps what they show: the category turned
    // on after 201 is still on after 202. An axis title likewise keeps its text, "Euros", when 311
    // turns it. Removal goes the other way and forgets: gridlines coloured 255 come back white,
    // 16777215. A hidden axis cannot be read at all, so HasAxis is the way to ask for it, and 349
    // brings it back and also undoes the reversed order. Error 51 is kept apart from 1004, which
    // marks a refusal.
    Comprueba(
        {
            // Data labels: value labels where there were none, then their place.
            {pon("201") + serie + ".HasDataLabels", "Verdadero"},
            {pon("201") + serie + ".DataLabels.Position", "2"},
            {pon("203") + serie + ".DataLabels.Position", "3"},
            {pon("204") + serie + ".Points(1).DataLabel.Position", "4"},
            {pon("201") + serie + ".DataLabels.ShowCategoryName = True\n" + pon("202") + serie +
                 ".DataLabels.ShowCategoryName",
             "Verdadero"},
            {pon("202") + "\n" + pon("200") + serie + ".HasDataLabels", "Falso"},
            {pon("206"), "Error 1004"},
            {pon("210"), "Error 1004"},
            {"ActiveChart.ChartType = 4\n" + pon("208") + serie + ".DataLabels.Position", "0"},
            {"ActiveChart.ChartType = 4\n" + pon("205"), "Error 1004"},
            {"ActiveChart.ChartType = 5\n" + pon("210") + serie + ".DataLabels.Position", "5"},
            {"ActiveChart.ChartType = -4120\n" + pon("202"), "Error 1004"},
            {"ActiveChart.ChartType = -4120\n" + pon("201") + serie + ".HasDataLabels",
             "Verdadero"},
            {pon("211"), "Error 1004"},
            // Axis titles: below the axis across, or rotated, vertical or horizontal up the side.
            {pon("301") + "\nActiveChart.Axes(1).AxisTitle.Orientation", "-4128"},
            {pon("302") + "\nActiveChart.Axes(1).HasTitle", "Verdadero"},
            {pon("309") + "\nActiveChart.Axes(2).AxisTitle.Orientation", "-4171"},
            {pon("310") + "\nActiveChart.Axes(2).AxisTitle.Orientation", "-4166"},
            {pon("311") + "\nActiveChart.Axes(2).AxisTitle.Orientation", "-4128"},
            {pon("309") + "\n" + pon("306") + "\nActiveChart.Axes(2).HasTitle", "Falso"},
            {pon("303"), "Error 1004"},
            {pon("308"), "Error 1004"},
            {barras + pon("303") + "\nActiveChart.Axes(1).AxisTitle.Orientation", "-4171"},
            {barras + pon("308") + "\nActiveChart.Axes(2).AxisTitle.Orientation", "-4128"},
            {"ActiveChart.Axes(2).HasTitle = True\nActiveChart.Axes(2).AxisTitle.Text = "
             "\"Euros\"\n" +
                 pon("311") + "\nActiveChart.Axes(2).AxisTitle.Text",
             "Euros"},
            {pon("315"), "Error 1004"},
            {pon("325"), "Error 1004"},
            {"ActiveChart.ChartType = 5\n" + pon("301"), "Error 1004"},
            // Gridlines: none, minor, major, or both.
            {pon("330") + "\nActiveChart.Axes(2).HasMajorGridlines", "Verdadero"},
            {pon("330") + "\nActiveChart.Axes(2).HasMinorGridlines", "Falso"},
            {pon("331") + "\nActiveChart.Axes(2).HasMinorGridlines", "Verdadero"},
            {pon("331") + "\n" + pon("329") + "\nActiveChart.Axes(2).HasMajorGridlines", "Falso"},
            {pon("334") + "\nActiveChart.Axes(1).HasMajorGridlines", "Verdadero"},
            // Turned off, gridlines lose their format.
            {pon("334") + "\n" + lineas + ".ForeColor.RGB = 255\n" + pon("332") + "\n" +
                 pon("334") + "\n" + lineas + ".ForeColor.RGB",
             "16777215"},
            {pon("338"), "Error 1004"},
            {pon("346"), "Error 1004"},
            // Axes: hidden, shown, without labels, reversed, and a value axis's scale.
            {pon("348") + "\nActiveChart.HasAxis(1, 1)", "Falso"},
            {pon("348") + "\nActiveChart.Axes(1)", "Error 1004"},
            {pon("348") + "\n" + pon("349") + "\nActiveChart.HasAxis(1)", "Verdadero"},
            {pon("350") + "\nActiveChart.Axes(1).TickLabelPosition", "-4142"},
            {pon("351") + "\nActiveChart.Axes(1).ReversePlotOrder", "Verdadero"},
            {pon("351") + "\n" + pon("349") + "\nActiveChart.Axes(1).ReversePlotOrder", "Falso"},
            {pon("354") + "\nActiveChart.Axes(2).DisplayUnit", "-3"},
            {pon("355") + "\nActiveChart.Axes(2).HasDisplayUnitLabel", "Verdadero"},
            {pon("356") + "\nActiveChart.Axes(2).DisplayUnit", "-9"},
            {pon("356") + "\n" + pon("353") + "\nActiveChart.Axes(2).DisplayUnit", "-4142"},
            {pon("357") + "\nActiveChart.Axes(2).ScaleType", "-4133"},
            {pon("352") + "\nActiveChart.HasAxis(2, 1)", "Falso"},
            {"ActiveChart.HasAxis(2) = False\nActiveChart.Axes(2)", "Error 1004"},
            {"ActiveChart.HasAxis(1, 2)", "Error 1004"},
            {"ActiveChart.Axes(1).ScaleType", "Error 1004"},
            {"ActiveChart.Axes(3)", "Error 1004"},
            {pon("359"), "Error 1004"},
            {pon("372"), "Error 1004"},
            // The data table, with or without the legend's keys.
            {pon("502") + "\nActiveChart.DataTable.ShowLegendKey", "Verdadero"},
            {pon("501") + "\nActiveChart.DataTable.ShowLegendKey", "Falso"},
            {pon("501") + "\n" + pon("500") + "\nActiveChart.HasDataTable", "Falso"},
            {"ActiveChart.DataTable", "Error 1004"},
            {pon("501") +
                 "\nActiveChart.DataTable.Select\nSelection.Delete\nActiveChart.HasDataTable",
             "Falso"},
            {"ActiveChart.ChartType = 5\n" + pon("501"), "Error 1004"},
            // The plot area's fill.
            {pon("1000") + "\nActiveChart.PlotArea.Format.Fill.Visible", "0"},
            {pon("1000") + "\n" + pon("1001") + "\nActiveChart.PlotArea.Format.Fill.Visible", "-1"},
            // What the stand-in does not keep, and what no menu offers.
            {pon("601"), "Error 51"},
            {pon("701"), "Error 51"},
            {pon("1101"), "Error 51"},
            {pon("3"), "Error 1004"},
            {pon("400"), "Error 1004"},
        },
        kGrafico);
}

// An orientation is either one of a few negative constants or an angle from -90 to 90, and angles
// that have a name read back as the name.
TEST_CASE("the Excel stand-in turns a title's or a label's text, by name or in degrees") {
    // Serves both to assign and to read, so each use turns the title on again. Turning on a title
    // that is already there must leave it alone, or the 45 just set would be lost before it is
    // read.
    const std::string titulo =
        "ActiveChart.Axes(2).HasTitle = True\n"
        "ActiveChart.Axes(2).AxisTitle.Orientation";
    // Writing 90 reads -4171 and writing 0 reads -4128, while 45 and -30 have no name and come
    // back as they are; 91 is out of range. An axis 2 title starts at -4171 and an axis 1 or chart
    // title at -4128. An angle given to all the labels reaches every point, read here on the
    // third.
    Comprueba(
        {
            {titulo, "-4171"},
            {"ActiveChart.Axes(1).HasTitle = True\nActiveChart.Axes(1).AxisTitle.Orientation",
             "-4128"},
            {titulo + " = -4170\n" + titulo, "-4170"},
            {titulo + " = 90\n" + titulo, "-4171"},
            {titulo + " = 0\n" + titulo, "-4128"},
            {titulo + " = 45\n" + titulo, "45"},
            {titulo + " = -4166\n" + titulo, "-4166"},
            {titulo + " = 91", "Error 1004"},
            {"ActiveChart.HasTitle = True\nActiveChart.ChartTitle.Orientation = -30\n"
             "ActiveChart.ChartTitle.Orientation",
             "-30"},
            {"ActiveChart.HasTitle = True\nActiveChart.ChartTitle.Orientation", "-4128"},
            {"ActiveChart.SeriesCollection(1).ApplyDataLabels\n"
             "ActiveChart.SeriesCollection(1).DataLabels.Orientation = 90\n"
             "ActiveChart.SeriesCollection(1).Points(3).DataLabel.Orientation",
             "-4171"},
        },
        kGrafico);
}

// A label has two states. While AutoText is on, its text is built from the parts it shows; typing
// over it turns AutoText off, and later changes to those parts no longer alter the text.
TEST_CASE("the Excel stand-in writes a data label's text from what it shows, or as typed") {
    const std::string serie = "ActiveChart.SeriesCollection(1)";
    // Labels the whole series and ends the line, so that statements on one point can follow.
    const std::string aplica = serie + ".ApplyDataLabels\n";
    // February's label, whose value is 7; the text expected in most cases starts from that.
    const std::string rotulo = serie + ".Points(2).DataLabel";
    // The parts come in a fixed order, category before value, joined by "; " unless a separator is
    // set: "Feb; 7" or "Feb - 7". On the pie, January is 5 of 21, or 23.8, shown as 24%. Typed
    // text takes the font of the old first letter, so all six letters of "Récord" are bold, the
    // last included. With one label at 14 points and the others not, the shared size is Null,
    // which gives error 94. Labelling only point 3 makes a collection of one, not three.
    Comprueba(
        {
            {aplica + rotulo + ".Text", "7"},
            {aplica + rotulo + ".ShowCategoryName = True\n" + rotulo + ".Caption", "Feb; 7"},
            {aplica + rotulo + ".ShowSeriesName = True\n" + rotulo + ".ShowValue = False\n" +
                 rotulo + ".Text",
             "Ventas"},
            {aplica + rotulo + ".ShowCategoryName = True\n" + rotulo + ".Separator = \" - \"\n" +
                 rotulo + ".Text",
             "Feb - 7"},
            {"ActiveChart.ChartType = 5\n" + serie + ".ApplyDataLabels(Type:=3)\n" + serie +
                 ".Points(1).DataLabel.Text",
             "24%"},
            {aplica + rotulo + ".NumberFormat = \"0.0\"\n" + rotulo + ".Text", "Error 51"},
            // Typed over, the text stays until AutoText comes back.
            {aplica + rotulo + ".Text = \"Récord\"\n" + rotulo + ".ShowCategoryName = True\n" +
                 rotulo + ".Caption",
             "Récord"},
            {aplica + rotulo + ".Caption = \"Récord\"\n" + rotulo + ".AutoText", "Falso"},
            {aplica + rotulo + ".Characters(1, 1).Font.Bold = True\n" + rotulo +
                 ".Text = \"Récord\"\n" + rotulo + ".Characters(6, 1).Font.Bold",
             "Verdadero"},
            {aplica + rotulo + ".Caption = \"Récord\"\n" + rotulo + ".AutoText = True\n" + rotulo +
                 ".Text",
             "7"},
            // The labels are a collection of their own.
            {serie + ".ApplyDataLabels\n" + serie + ".DataLabels.Count", "3"},
            {serie + ".ApplyDataLabels\n" + serie + ".DataLabels.Item(3).Text", "9"},
            {serie + ".ApplyDataLabels\n" + serie + ".DataLabels.Select\nSelection(1).Text", "5"},
            {serie + ".Points(3).ApplyDataLabels\n" + serie + ".DataLabels.Count", "1"},
            {aplica + serie + ".DataLabels.Font.Bold = True\n" + rotulo + ".Font.Bold",
             "Verdadero"},
            {aplica + rotulo + ".Characters(1, 1).Font.Size = 14\n" + serie +
                 ".DataLabels.Font.Size",
             "Error 94"},
            {aplica + rotulo + ".Text = \"Récord\"\n" + serie + ".DataLabels.AutoText",
             "Error 1004"},
            {serie + ".ApplyDataLabels\n" + serie + ".DataLabels.Item(4)", "Error 1004"},
        },
        kGrafico);
}

// Entries start at 10 points, and a change made through the selection is read back from the entry
// itself.
TEST_CASE("the Excel stand-in gives each legend entry a font of its own") {
    const std::string entrada = "ActiveChart.Legend.LegendEntries(1)";
    Comprueba(
        {
            {entrada + ".Font.Size", "10"},
            {entrada + ".Font.Bold = True\n" + entrada + ".Font.Bold", "Verdadero"},
            {entrada + ".Select\nSelection.Font.Italic = True\n" + entrada + ".Font.Italic",
             "Verdadero"},
        },
        kGrafico);
}

// Fonts are kept letter by letter, and two families of objects reach them. Cases often write
// through one and read through the other, so both must work on the same letters.
TEST_CASE("the Excel stand-in formats some letters of a title, as selecting them records") {
    // Letters 1 to 6 are "Ventas", 7 is the space and 8 to 11 are "2010"; the positions in the
    // cases count from 1.
    const std::string titulo =
        "ActiveChart.HasTitle = True\nActiveChart.ChartTitle.Text = \"Ventas 2010\"\n";
    // The newer path, whose yes-or-no values are numbers: -1 for on, 0 for off and -2 where the
    // letters differ.
    const std::string letras = "ActiveChart.ChartTitle.Format.TextFrame2.TextRange";
    // The older path, which answers Verdadero or Falso, and Null where the letters differ.
    const std::string viejo = "ActiveChart.ChartTitle";
    // Without a length, Characters(8) runs to the end and counts 4. A range inside a range counts
    // from that range's start: letters 2 and 3 of "2010" are "01". Start 0 is refused. Replacing
    // bold "2010" with "del año" makes all seven new letters bold, although only four were
    // replaced. Retyping the whole title looks at its first letter alone, so a bold year is lost
    // in "Compras 2010". Positions count letters and not bytes: the first six of the axis title
    // are "Título", accent included.
    Comprueba(
        {
            {titulo + letras + ".Characters(1, 6).Font.Bold = -1\n" + letras +
                 ".Characters(1, 6).Font.Bold",
             "-1"},
            {titulo + letras + ".Characters(1, 6).Font.Bold = -1\n" + letras +
                 ".Characters(8, 4).Font.Bold",
             "0"},
            {titulo + letras + ".Characters(1, 6).Font.Bold = -1\n" + letras + ".Font.Bold", "-2"},
            {titulo + letras + ".Characters(8).Text", "2010"},
            {titulo + letras + ".Characters(8, 4).Text = \"2011\"\n" + viejo + ".Text",
             "Ventas 2011"},
            {titulo + letras + ".Characters(8, 4).Characters(2, 2).Text", "01"},
            {titulo + letras + ".Characters(1, 6).Font.Size = 20\n" + viejo +
                 ".Characters(5, 2).Font.Size",
             "20"},
            {titulo + letras + ".Characters(1, 6).Font.Fill.ForeColor.RGB = 255\n" + viejo +
                 ".Characters(1, 1).Font.Color",
             "255"},
            // The older Characters, whose font reads Null where its letters differ.
            {titulo + viejo + ".Characters(8, 4).Font.Italic = True\n" + letras +
                 ".Characters(9, 1).Font.Italic",
             "-1"},
            // Null, which a statement cannot show.
            {titulo + viejo + ".Characters(6, 2).Font.Bold = True\n" + viejo + ".Font.Bold",
             "Error 94"},
            {titulo + viejo + ".Characters(1, 6).Caption", "Ventas"},
            {titulo + viejo + ".Characters(1, 7).Delete\n" + viejo + ".Text", "2010"},
            {titulo + viejo + ".Characters(8, 4).Insert(\"de 2011\")\n" + viejo + ".Caption",
             "Ventas de 2011"},
            {titulo + viejo + ".Characters(8).Count", "4"},
            {titulo + viejo + ".Characters(0, 2)", "Error 1004"},
            // New letters take the font of those they replace; retyping the whole title, its
            // first letter's.
            {titulo + viejo + ".Characters(8, 4).Font.Bold = True\n" + viejo +
                 ".Characters(8, 4).Text = \"del año\"\n" + viejo + ".Characters(8, 7).Font.Bold",
             "Verdadero"},
            {titulo + viejo + ".Characters(1, 1).Font.Bold = True\n" + viejo +
                 ".Text = \"Otro título\"\n" + viejo + ".Font.Bold",
             "Verdadero"},
            {titulo + viejo + ".Characters(8, 4).Font.Bold = True\n" + viejo +
                 ".Caption = \"Compras 2010\"\n" + viejo + ".Characters(12, 1).Font.Bold",
             "Falso"},
            {titulo + viejo + ".Characters(1, 6).Font.Underline = 2\n" + letras +
                 ".Characters(1, 1).Font.UnderlineStyle",
             "2"},
            // Selected, the title answers the same.
            {titulo + viejo + ".Select\nSelection.Characters.Text = \"Cuota\"\n" + viejo + ".Text",
             "Cuota"},
            {titulo + viejo + ".Select\nSelection.Characters(1, 6).Font.Bold = True\n" + viejo +
                 ".Characters(2, 1).Font.Bold",
             "Verdadero"},
            {titulo + viejo +
                 ".Select\nSelection.Format.TextFrame2.TextRange.Characters(8, 4)."
                 "Font.Italic = -1\n" +
                 viejo + ".Characters(11, 1).Font.Italic",
             "Verdadero"},
            {"ActiveChart.Axes(2).HasTitle = True\nActiveChart.Axes(2).AxisTitle.Characters(1, "
             "6).Font.Bold = True\nActiveChart.Axes(2).AxisTitle.Characters(1, 6).Text",
             "Título"},
            {"ActiveChart.SeriesCollection(1).ApplyDataLabels\nActiveChart.SeriesCollection(1)."
             "Points(1).DataLabel.Characters(1, 1).Font.Size = 14\nActiveChart.SeriesCollection("
             "1).Points(1).DataLabel.Font.Size",
             "14"},
            // The font block the recorder writes after typing a title names every script.
            {titulo + letras + ".Characters(1, 6).Font.NameFarEast", "+mn-ea"},
            {titulo + letras + ".Characters(1, 6).Font.NameComplexScript = \"Arial\"\n" + letras +
                 ".Characters(8, 4).Font.NameComplexScript",
             "+mn-cs"},
        },
        kGrafico);
}

// Layouts set title, legend and labels together, and applying one must also take away what the
// layout before it had put there.
TEST_CASE("the Excel stand-in lays out a pie as Diseño's chart layouts do") {
    const std::string circular = "ActiveChart.ChartType = 5\n";
    const auto diseno = [&](int numero) {
        // The chart becomes a pie first, because the expected results are those of a pie's
        // layouts.
        return circular + "ActiveChart.ApplyLayout(" + std::to_string(numero) + ")\n";
    };
    // February is 7 of 21, a third, so its label reads 33%.
    const std::string rotulo = "ActiveChart.SeriesCollection(1).Points(2).DataLabel.";
    // Layout 1 names each sector in its label, "Feb; 33%", and drops the legend; layout 2 shows
    // the percentage alone and keeps a legend. In the case with layouts 1 and 7, substr removes
    // the statement that sets the type, so that 7 acts directly on what 1 left and must remove its
    // labels. ApplyLayout can also take the type as its second argument and then changes the chart
    // to it. Layouts 0 and 8 lie just outside the range and give 1004.
    Comprueba(
        {
            {diseno(1) + "ActiveChart.HasTitle", "Verdadero"},
            {diseno(1) + "ActiveChart.HasLegend", "Falso"},
            {diseno(1) + rotulo + "Text", "Feb; 33%"},
            {diseno(1) + rotulo + "Position", "5"},
            {diseno(2) + "ActiveChart.Legend.Position", "-4160"},
            {diseno(2) + rotulo + "Text", "33%"},
            {diseno(6) + "ActiveChart.Legend.Position", "-4152"},
            {diseno(3) + "ActiveChart.HasTitle", "Falso"},
            {diseno(3) + "ActiveChart.Legend.Position", "-4107"},
            {diseno(1) + diseno(7).substr(circular.size()) +
                 "ActiveChart.SeriesCollection(1)."
                 "HasDataLabels",
             "Falso"},
            {"ActiveChart.ApplyLayout(2, 5)\nActiveChart.ChartType", "5"},
            {diseno(8), "Error 1004"},
            {diseno(0), "Error 1004"},
        },
        kGrafico);
}

}  // namespace
}  // namespace velmora
