// What a click selects in the Excel stand-in, and the dialogs whose whole recording it replays.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_excel.h"

namespace velmora {
namespace {

// Runs short macro scripts through Comprueba, pairing each with the text its last line should
// yield, which is either a value or "Error 1004" for a refused call. Most scripts make a selection
// first and then read or write through Selection, ActiveChart or ActiveWindow, so the order of
// their lines is part of what is checked. Where every case needs the same sheet contents, they go
// in as a setup script in the second argument. Otherwise a case carries its own preamble, so that
// others in the same table can start without one. Booleans and default sheet names are expected in
// Spanish.
constexpr char kVentas[] =
    "Range(\"A1:B4\").Value = Array(Array(\"Mes\", \"Ventas\"), Array(\"Ene\", 5), "
    "Array(\"Feb\", 7), Array(\"Mar\", 9))\n";

// The chart's source depends on the selection. A lone cell grows to the list around it, so A2
// yields A1:B4 and three points under the header, while a selected A1:B3 is taken as it stands and
// yields two. F9 touches no data, so the chart is still made but has no series.
TEST_CASE("the Excel stand-in makes a chart sheet with F11, of the list around the active cell") {
    // A new chart sheet goes in front of the active one, which pushes Hoja1 to position 2. With
    // After and Count:=2, each sheet is inserted directly after sheet 3, so the second one made,
    // Gráfico2, lands at 4 and moves Gráfico1 to 5.
    Comprueba(
        {
            {"Range(\"A2\").Select\nCharts.Add\nActiveSheet.Name", "Gráfico1"},
            {"Range(\"A2\").Select\nCharts.Add\nSheets(2).Name", "Hoja1"},
            {"Range(\"A2\").Select\nCharts.Add\nActiveChart.SeriesCollection(1).Points.Count", "3"},
            {"Range(\"A1:B3\").Select\nCharts.Add\nActiveChart.SeriesCollection(1).Points.Count",
             "2"},
            {"Range(\"F9\").Select\nCharts.Add\nActiveChart.SeriesCollection.Count", "0"},
            {"Charts.Add(After:=Sheets(3), Count:=2)\nSheets(4).Name", "Gráfico2"},
            {"Charts.Add(After:=Sheets(3), Count:=2)\nSheets(5).Name", "Gráfico1"},
            {"Charts.Add(Count:=0)", "Error 1004"},
        },
        kVentas);
}

TEST_CASE("the Excel stand-in selects a chart's elements, and Selection answers as each") {
    // Charts.Add leaves the new chart sheet active, which is what lets the cases use ActiveChart
    // straight away. The title they read, "Ventas", is the header of the single series.
    const std::string grafico = std::string(kVentas) + "Range(\"A1\").Select\nCharts.Add";
    // Bold reads -1 when the whole text has it and -2 when only part does: Characters(1, 6) covers
    // all of "Ventas", Characters(1, 3) only half. Explosion set on the series reaches its points,
    // but once the points differ the series has no single value and reading it fails. Shrinking
    // the source to A1:B2 leaves one point, so a selected third point is gone and the selection
    // falls back to the chart area. An element can't be selected while another sheet is active.
    Comprueba(
        {
            {"ActiveChart.ChartTitle.Select\nSelection.Text = \"Ventas 2010\"\n"
             "ActiveChart.ChartTitle.Text",
             "Ventas 2010"},
            {"ActiveChart.ChartTitle.Select\nSelection.Caption", "Ventas"},
            // As the recorder writes what is typed into a title.
            {"ActiveChart.ChartTitle.Select\n"
             "Selection.Format.TextFrame2.TextRange.Characters.Text = \"Ventas 2010\"\n"
             "ActiveChart.ChartTitle.Text",
             "Ventas 2010"},
            {"ActiveChart.ChartTitle.Select\n"
             "Selection.Format.TextFrame2.TextRange.Characters(1, 6).Font.Bold = -1\n"
             "ActiveChart.ChartTitle.Format.TextFrame2.TextRange.Font.Bold",
             "-1"},
            {"ActiveChart.ChartTitle.Format.TextFrame2.TextRange.Characters(1, 3).Font.Bold = -1\n"
             "ActiveChart.ChartTitle.Format.TextFrame2.TextRange.Font.Bold",
             "-2"},
            {"ActiveChart.Legend.Format.TextFrame2", "Error 1004"},
            {"ActiveChart.Axes(1).Select\nSelection.ReversePlotOrder = True\n"
             "ActiveChart.Axes(1).ReversePlotOrder",
             "Verdadero"},
            {"ActiveChart.Axes(2).Select\nSelection.TickLabels.NumberFormat = \"0\"\n"
             "ActiveChart.Axes(2).TickLabels.NumberFormat",
             "0"},
            {"ActiveChart.SeriesCollection(1).Points(3).Select\nSelection.Explosion = 20\n"
             "ActiveChart.SeriesCollection(1).Points(3).Explosion",
             "20"},
            {"ActiveChart.SeriesCollection(1).Points(3).Select\nSelection.Explosion = 20\n"
             "ActiveChart.SeriesCollection(1).Points(1).Explosion",
             "0"},
            {"ActiveChart.SeriesCollection(1).Select\nSelection.Explosion = 10\n"
             "ActiveChart.SeriesCollection(1).Points(2).Explosion",
             "10"},
            {"ActiveChart.SeriesCollection(1).Points(1).Explosion = 5\n"
             "ActiveChart.SeriesCollection(1).Explosion",
             "Error 1004"},
            {"ActiveChart.ChartArea.Select\nSelection.Format.Fill.ForeColor.RGB = 255\n"
             "ActiveChart.ChartArea.Format.Fill.ForeColor.RGB",
             "255"},
            {"ActiveChart.PlotArea.Select\nSelection.Format.Line.Visible = 0\n"
             "ActiveChart.PlotArea.Format.Line.Visible",
             "0"},
            {"ActiveChart.Legend.Select\nSelection.Position", "-4152"},
            {"ActiveChart.Axes(2).TickLabels.Select\nSelection.Format.Line.Visible = 0\n"
             "ActiveChart.Axes(2).TickLabels.Format.Line.Visible",
             "0"},
            {"ActiveChart.Axes(2).HasMajorGridlines = True\n"
             "ActiveChart.Axes(2).MajorGridlines.Select\nSelection.Delete\n"
             "ActiveChart.Axes(2).HasMajorGridlines",
             "Falso"},
            {"ActiveChart.Axes(2).MajorGridlines", "Error 1004"},
            // A chart sheet with nothing else selected has its chart area selected.
            {"Selection.Format.Fill.ForeColor.RGB = 255\n"
             "ActiveChart.ChartArea.Format.Fill.ForeColor.RGB",
             "255"},
            {"ActiveChart.SeriesCollection(1).Points(3).Select\n"
             "ActiveChart.SetSourceData(Sheets(\"Hoja1\").Range(\"A1:B2\"))\n"
             "Selection.Format.Fill.ForeColor.RGB = 255\n"
             "ActiveChart.ChartArea.Format.Fill.ForeColor.RGB",
             "255"},
            {"Sheets(\"Hoja1\").Select\nCharts(1).ChartTitle.Select", "Error 1004"},
            {"Sheets(\"Hoja1\").Select\nRange(\"B2\").Select\nSelection.Address", "$B$2"},
        },
        grafico);
}

TEST_CASE("the Excel stand-in activates an embedded chart as a click inside it does") {
    // Selecting the new shape also makes its chart the active one, so the cases can use
    // ActiveChart without activating it first.
    const std::string incrustado =
        std::string(kVentas) + "Range(\"A1:B4\").Select\nActiveSheet.Shapes.AddChart.Select";
    // Selecting a cell drops the selection inside the chart. Activating the chart again starts
    // from its chart area and not from the legend picked earlier, so the fill colour lands on the
    // area. Selecting the shape instead makes Selection the chart's frame, which answers with its
    // own name.
    Comprueba(
        {
            {"ActiveChart.Legend.Select\nRange(\"D1\").Select\n"
             "ActiveSheet.ChartObjects(1).Activate\n"
             "Selection.Format.Fill.ForeColor.RGB = 255\n"
             "ActiveChart.ChartArea.Format.Fill.ForeColor.RGB",
             "255"},
            {"Range(\"D1\").Select\nActiveSheet.ChartObjects(1).Activate\n"
             "ActiveChart.Legend.Select\nSelection.Position",
             "-4152"},
            {"ActiveChart.Legend.Select\nActiveSheet.Shapes(1).Select\nSelection.Name", "Chart 1"},
            {"ActiveChart.Legend.Select\nRange(\"D1\").Select\nSelection.Address", "$D$1"},
        },
        incrustado);
}

TEST_CASE("the Excel stand-in replays the whole Compartir libro dialog") {
    constexpr char kCompartido[] =
        "With ActiveWorkbook\n"
        ".KeepChangeHistory = True\n"
        ".ChangeHistoryDuration = 15\n"
        "End With\n"
        "ActiveWorkbook.SaveAs(Filename:=\"compartido.xlsx\", AccessMode:=2)\n"
        "With ActiveWorkbook\n"
        ".AutoUpdateFrequency = 10\n"
        ".AutoUpdateSaveChanges = False\n"
        ".ConflictResolution = 2\n"
        ".PersonalViewListSettings = False\n"
        ".PersonalViewPrintSettings = False\n"
        "End With\n";
    // A std::string is needed so that + can join the preamble to each case's literal; two
    // character arrays can't be added.
    const std::string compartido = kCompartido;
    // No common setup is passed, because the last four cases need a workbook that hasn't been
    // through the preamble. There, turning AutoUpdateSaveChanges on is refused. For the history
    // duration, 15 is accepted but 0 and 32768 are not.
    Comprueba({
        {compartido + "ActiveWorkbook.ChangeHistoryDuration", "15"},
        {compartido + "ActiveWorkbook.AutoUpdateSaveChanges", "Falso"},
        {compartido + "ActiveWorkbook.ConflictResolution", "2"},
        {compartido + "ActiveWorkbook.PersonalViewListSettings", "Falso"},
        {compartido + "ActiveWorkbook.PersonalViewPrintSettings", "Falso"},
        {compartido + "ActiveWorkbook.KeepChangeHistory = False\nActiveWorkbook.KeepChangeHistory",
         "Falso"},
        {"ActiveWorkbook.ChangeHistoryDuration = 0", "Error 1004"},
        {"ActiveWorkbook.ChangeHistoryDuration = 32768", "Error 1004"},
        {"ActiveWorkbook.ConflictResolution = 4", "Error 1004"},
        {"ActiveWorkbook.AutoUpdateSaveChanges = True", "Error 1004"},
    });
}

TEST_CASE("the Excel stand-in replays the whole Validación de datos dialog") {
    // Delete comes before Add because Add fails on cells that already have a rule. The remaining
    // properties follow Add since they belong to the rule it creates.
    constexpr char kValidacion[] =
        "Range(\"A6:A8\").Select\n"
        "With Selection.Validation\n"
        ".Delete\n"
        ".Add(Type:=6, AlertStyle:=1, Operator:=3, Formula1:=\"5\")\n"
        ".IgnoreBlank = True\n"
        ".InCellDropdown = True\n"
        ".InputTitle = \"\"\n"
        ".ErrorTitle = \"Clave\"\n"
        ".InputMessage = \"\"\n"
        ".ErrorMessage = \"\"\n"
        ".IMEMode = 0\n"
        ".ShowInput = True\n"
        ".ShowError = True\n"
        "End With\n";
    const std::string validacion = kValidacion;
    // Setting IMEMode on A7 alone leaves A6 and A8 at 0, so reading it over A6:A8 finds mixed
    // values and fails. The last case runs without the preamble: with no rule on A6 there is
    // nothing to hold the property.
    Comprueba({
        {validacion + "Range(\"A7\").Validation.Formula1", "5"},
        {validacion + "Range(\"A7\").Validation.ErrorTitle", "Clave"},
        {validacion + "Range(\"A6:A8\").Validation.IMEMode", "0"},
        {validacion + "Range(\"A7\").Validation.IMEMode = 1\nRange(\"A6:A8\").Validation.IMEMode",
         "Error 1004"},
        {"Range(\"A6\").Validation.IMEMode = 1", "Error 1004"},
    });
}

TEST_CASE("the Excel stand-in subtotals the list around a single cell, and only its columns") {
    // Equal zones must stay on adjacent rows, since the expected positions count on one group for
    // both "Sur" rows.
    constexpr char kLista[] =
        "Range(\"A1:B4\").Value = Array(Array(\"Zona\", \"Ventas\"), Array(\"Sur\", 5), "
        "Array(\"Sur\", 7), Array(\"Norte\", 9))\n";
    // A2 stands for A1:B4. The "Sur" group fills rows 2 and 3, so its subtotal is inserted at row
    // 4 and sums B2:B3. "Norte" moves to row 5 with its subtotal at 6, which puts the grand total
    // at row 7. Columns 3 and 5 lie outside the two-column list and are refused, although the
    // sheet has them.
    Comprueba(
        {
            {"Range(\"A2\").Subtotal(GroupBy:=1, Function:=-4157, TotalList:=Array(2))\n"
             "Range(\"B4\").Formula",
             "=SUBTOTAL(9,B2:B3)"},
            {"Range(\"A2\").Select\nSelection.Subtotal(GroupBy:=1, Function:=-4157, "
             "TotalList:=Array(2), Replace:=True, PageBreaks:=False, SummaryBelowData:=True)\n"
             "Range(\"A7\").Value",
             "Total general"},
            {"Range(\"F9\").Subtotal(GroupBy:=1, Function:=-4157, TotalList:=Array(2))",
             "Error 1004"},
            {"Range(\"A2\").Subtotal(GroupBy:=3, Function:=-4157, TotalList:=Array(2))",
             "Error 1004"},
            {"Range(\"A2\").Subtotal(GroupBy:=1, Function:=-4157, TotalList:=Array(2, 5))",
             "Error 1004"},
        },
        kLista);
}

TEST_CASE("the Excel stand-in scrolls the pane of a split window that holds the active cell") {
    // A split after row 7 starts the lower pane at row 8. With A8 active that pane scrolls, 8 + 43
    // = 51, and the upper one stays at 1. With no cell selected the active cell is in the upper
    // pane, so it moves to 1 + 43 = 44 and the lower one stays at 8. D9 is below and to the right
    // of both splits, hence pane 4.
    Comprueba({
        {"Range(\"A8\").Select\nWith ActiveWindow\n.SplitColumn = 0\n.SplitRow = 7\nEnd With\n"
         "ActiveWindow.SmallScroll(Down:=43)\nActiveWindow.Panes(2).ScrollRow",
         "51"},
        {"Range(\"A8\").Select\nActiveWindow.SplitRow = 7\nActiveWindow.SmallScroll(Down:=43)\n"
         "ActiveWindow.Panes(1).ScrollRow",
         "1"},
        {"ActiveWindow.SplitRow = 7\nActiveWindow.SmallScroll(Down:=43)\n"
         "ActiveWindow.Panes(1).ScrollRow",
         "44"},
        {"ActiveWindow.SplitRow = 7\nActiveWindow.SmallScroll(Down:=43)\n"
         "ActiveWindow.Panes(2).ScrollRow",
         "8"},
        {"Range(\"D9\").Select\nActiveWindow.SplitRow = 7\nActiveWindow.SplitColumn = 2\n"
         "ActiveWindow.ActivePane.Index",
         "4"},
    });
}

TEST_CASE("the Excel stand-in copies the selected shape and pastes it on the active cell") {
    // The copy survives a change of sheet and of selection, and the pasted shape ends up selected.
    // Its top comes from D4, not from the original's 0: three rows of 15 points above it give 45.
    Comprueba({
        {"ActiveSheet.Shapes.AddShape(1, 0, 0, 9, 9).Select\nSelection.Copy\n"
         "Range(\"D4\").Select\nActiveSheet.Paste\nActiveSheet.Shapes.Count",
         "2"},
        {"ActiveSheet.Shapes.AddShape(1, 0, 0, 9, 9).Select\nSelection.Copy\n"
         "Sheets(2).Select\nRange(\"D4\").Select\nActiveSheet.Paste\nSelection.Top",
         "45"},
        {"ActiveSheet.Shapes.AddShape(1, 0, 0, 9, 9).Select\nSelection.Delete\n"
         "ActiveSheet.Shapes.Count",
         "0"},
    });
}

TEST_CASE(
    "the Excel stand-in keeps a selection of several areas when a cell in any of them is "
    "activated") {
    // Activating J6 or D7 only moves the active cell, because both lie inside the selected areas.
    // K6 is outside them, so it replaces the whole selection.
    Comprueba({
        {"Range(\"D6:E8,J6:J8\").Select\nRange(\"J6\").Activate\nSelection.Address",
         "$D$6:$E$8,$J$6:$J$8"},
        {"Range(\"D6:E8,J6:J8\").Select\nRange(\"J6\").Activate\nActiveCell.Address", "$J$6"},
        {"Range(\"D6:E8,J6:J8\").Select\nRange(\"D7\").Activate\nSelection.Areas.Count", "2"},
        {"Range(\"D6:E8,J6:J8\").Select\nRange(\"K6\").Activate\nSelection.Address", "$K$6"},
    });
}

}  // namespace
}  // namespace velmora
