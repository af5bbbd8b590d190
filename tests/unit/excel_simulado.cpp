// The Excel stand-in's members that a candidate's actions reach, as Excel 2010 answers them.
#include <doctest/doctest.h>

#include "tests/mesa.h"

namespace velmora {
namespace {

struct Caso {
    const char* sentencias;  // The last line is read.
    const char* esperado;    // Or "Error N".
};

// Each case starts from a new workbook, with the item's own still open.
void Comprueba(const std::vector<Caso>& casos, const char* preparacion = "") {
    Mesa mesa("calcprobe", {14});
    mesa.Inicia();
    for (const auto& [sentencias, esperado] : casos) {
        INFO(std::string(sentencias));
        mesa.Actua("Workbooks.Add");
        mesa.Actua(preparacion);
        std::string leido;
        if (const auto error = Intenta([&] { leido = mesa.Actua(sentencias).Texto(); })) {
            leido = Formato("Error {}", error->Numero());
        }
        CHECK(leido == std::string(esperado));
    }
}

TEST_CASE("the Excel stand-in ties colours, their palette indexes and tints as Excel does") {
    Comprueba({
        {"Range(\"A1\").Font.Color = -16776961\nRange(\"A1\").Font.Color", "255"},
        {"Range(\"A1\").Interior.Color = -4165632\nRange(\"A1\").Interior.Color", "12611584"},
        {"Range(\"A1\").Borders.Color = -16776961\nRange(\"A1\").Borders.ColorIndex", "3"},
        {"Range(\"A1\").Font.Color = 16777216", "Error 1004"},
        {"Range(\"A1\").Font.ColorIndex", "-4105"},
        {"Range(\"A1\").Font.ColorIndex = 3\nRange(\"A1\").Font.Color", "255"},
        {"Range(\"A1\").Font.ColorIndex = 32\nRange(\"A1\").Font.ColorIndex", "32"},
        {"Range(\"A1\").Font.Color = RGB(0, 0, 255)\nRange(\"A1\").Font.ColorIndex", "5"},
        {"Range(\"A1\").Font.ColorIndex = 3\nRange(\"A1\").Font.ColorIndex = -4105\n"
         "Range(\"A1\").Font.Color",
         "0"},
        {"Range(\"A1\").Interior.Pattern", "-4142"},
        {"Range(\"A1\").Interior.ColorIndex", "-4142"},
        {"Range(\"A1\").Interior.Color = RGB(0, 112, 192)\nRange(\"A1\").Interior.Pattern", "1"},
        {"Range(\"A1\").Interior.Color = RGB(0, 112, 192)\nRange(\"A1\").Interior.ColorIndex",
         "23"},
        {"Range(\"A1\").Interior.Color = 255\nRange(\"A1\").Interior.Pattern = -4142\n"
         "Range(\"A1\").Interior.Color",
         "16777215"},
        {"Range(\"A1\").Interior.Pattern = 1\nRange(\"A1\").Interior.ColorIndex", "2"},
        {"Range(\"A1\").Interior.PatternColorIndex", "-4105"},
        {"Range(\"A1\").Interior.PatternColorIndex = 3\nRange(\"A1\").Interior.PatternColor",
         "255"},
        {"Range(\"A1\").Interior.Color = 255\nRange(\"A1\").Interior.TintAndShade = 0.5\n"
         "Range(\"A1\").Interior.Color",
         "8421631"},
        {"Range(\"A1\").Interior.Color = 255\nRange(\"A1\").Interior.TintAndShade = -0.5\n"
         "Range(\"A1\").Interior.Color",
         "128"},
        {"Range(\"A1\").Interior.TintAndShade = 1.5", "Error 1004"},
        {"Sheets(1).Tab.Color", "Falso"},
        {"Sheets(1).Tab.ColorIndex", "-4142"},
        {"Sheets(1).Tab.Color = 12611584\nSheets(1).Tab.ColorIndex", "23"},
        {"Sheets(1).Tab.Color = 255\nSheets(1).Tab.TintAndShade = 0\nSheets(1).Tab.ColorIndex",
         "3"},
        {"Sheets(1).Tab.ColorIndex = 23\nSheets(1).Tab.Color", "13395456"},
        {"Sheets(1).Tab.ColorIndex = 23\nSheets(1).Tab.ColorIndex = -4142\nSheets(1).Tab.Color",
         "Falso"},
    });
}

TEST_CASE("the Excel stand-in groups sheets, pastes, and switches views sheet by sheet") {
    Comprueba({
        {"Sheets(Array(\"Hoja3\", \"Hoja1\")).Select\nActiveSheet.Name", "Hoja3"},
        {"Sheets(Array(\"Hoja3\", \"Hoja1\")).Select\nActiveWindow.SelectedSheets.Count", "2"},
        {"Sheets(Array(\"Hoja3\", \"Hoja1\")).Select\nSheets(\"Hoja1\").Activate\n"
         "ActiveWindow.SelectedSheets.Count",
         "2"},
        {"Sheets(Array(\"Hoja3\", \"Hoja1\")).Select\nSheets(\"Hoja2\").Activate\n"
         "ActiveWindow.SelectedSheets.Count",
         "1"},
        {"Sheets(Array(\"Hoja3\", \"Hoja1\")).Select\nSheets(\"Hoja1\").Select\n"
         "ActiveWindow.SelectedSheets.Count",
         "1"},
        {"Sheets(Array(\"Hoja2\", \"Hoja3\")).Select\nActiveWindow.SelectedSheets.Count", "2"},
        {"Sheets(Array(\"Hoja2\", \"Hoja3\")).Select(False)\nActiveWindow.SelectedSheets.Count",
         "3"},
        {"Sheets(Array(\"Hoja1\", \"Nada\")).Select", "Error 9"},
        {"Worksheets(Array(\"Hoja1\", \"Hoja2\")).Select\nActiveWindow.SelectedSheets.Count", "2"},
        {"Range(\"A1:B2\").Value = 7\nRange(\"A1:B2\").Copy\nRange(\"C3\").Select\n"
         "ActiveSheet.Paste\nSelection.Address",
         "$C$3:$D$4"},
        {"Range(\"A1:B2\").Value = 7\nRange(\"A1:B2\").Copy\nRange(\"C3\").Select\n"
         "ActiveSheet.Paste\nRange(\"D4\").Value",
         "7"},
        {"Range(\"A1\").Value = 7\nRange(\"A1\").Copy\nActiveSheet.Paste(Range(\"E5\"))\n"
         "Range(\"E5\").Value",
         "7"},
        {"Range(\"A1\").Copy\nActiveSheet.Paste(Range(\"E5\"))\nActiveCell.Address", "$A$1"},
        {"CutCopyMode = False\nActiveSheet.Paste", "Error 1004"},
        {"Range(\"A1\").Copy\nSheets(2).Paste", "Error 1004"},
        {"Range(\"A1\").Copy\nActiveSheet.Paste(Link:=True)", "Error 51"},
        {"Range(\"A1\").AddComment(\"x\")\nRange(\"Z99\").AddComment(\"y\")\n"
         "Range(\"B1:Z99\").ClearComments\nActiveSheet.Comments(1).Text",
         "x"},
        {"ActiveWindow.View", "1"},
        {"ActiveWindow.View = 3\nActiveWindow.View", "3"},
        {"ActiveWindow.View = 3\nSheets(2).Activate\nActiveWindow.View", "1"},
        {"ActiveWindow.View = 4", "Error 1004"},
    });
}

TEST_CASE("the Excel stand-in keeps the print area as the sheet's own name Print_Area") {
    Comprueba({
        {"ActiveSheet.PageSetup.PrintArea = \"a2:e22\"\nActiveSheet.Names(1).RefersTo",
         "=Hoja1!$A$2:$E$22"},
        {"ActiveSheet.PageSetup.PrintArea = \"a2:e22\"\nActiveWorkbook.Names(1).Name",
         "Hoja1!Print_Area"},
        {"ActiveSheet.PageSetup.PrintArea = \"a2:e22\"\nActiveSheet.Names(\"Print_Area\").Name",
         "Hoja1!Print_Area"},
        {"ActiveSheet.PageSetup.PrintArea = \"a2:e22\"\nActiveSheet.PageSetup.PrintArea = \"\"\n"
         "ActiveWorkbook.Names.Count",
         "0"},
        {"ActiveSheet.Names.Add(\"Print_Area\", \"=Hoja1!$B$2\")\nActiveSheet.PageSetup.PrintArea",
         "$B$2"},
        {"ActiveSheet.PageSetup.PrintArea = \"A1:B2,D1:E2\"\nActiveSheet.PageSetup.PrintArea",
         "$A$1:$B$2,$D$1:$E$2"},
        {"ActiveSheet.PageSetup.PrintArea = \"A1:B2,D1:E2\"\nRange(\"Print_Area\").Count", "8"},
        {"Sheets(1).Name = \"Mis datos\"\nSheets(1).PageSetup.PrintArea = \"A1\"\n"
         "Names(1).RefersTo",
         "='Mis datos'!$A$1"},
        {"Names.Add(\"Total\", \"=Hoja1!$A$1\")\nSheets(1).PageSetup.PrintArea = \"B1\"\n"
         "Names(2).Name",
         "Total"},
        {"Names.Add(\"Total\", \"=Hoja1!$A$1\")\nSheets(1).PageSetup.PrintArea = \"B1\"\n"
         "Sheets(1).Names.Count",
         "1"},
        {"Sheets(1).PageSetup.PrintArea = \"B1\"\nSheets(2).Names.Count", "0"},
        {"Names.Add(\"Hoja2!Local\", \"=Hoja2!$A$1\")\nSheets(2).Names(\"Local\").Name",
         "Hoja2!Local"},
    });
}

TEST_CASE("the Excel stand-in removes duplicates, summarises above, filters and draws") {
    constexpr char kLista[] =
        R"(Range("A1:B6").Value = Array(Array("Nombre", "Zona"), Array("Ana", "Sur"), )"
        R"(Array("ana", "Sur"), Array("Luis", "Norte"), Array("Ana", "Norte"), )"
        R"(Array("Luis", "Norte")))";
    Comprueba(
        {
            {"Range(\"A1:B6\").RemoveDuplicates(Array(1, 2), 1)\nRange(\"A4\").Value", "Ana"},
            {"Range(\"A1:B6\").RemoveDuplicates(Array(1, 2), 1)\nRange(\"B4\").Value", "Norte"},
            {"Range(\"A1:B6\").RemoveDuplicates(Array(1, 2), 1)\nRange(\"A5\").Value", ""},
            {"Range(\"A1:B6\").RemoveDuplicates(1)\nRange(\"A3\").Value", "Luis"},
            {"Range(\"A1:B6\").RemoveDuplicates(1)\nRange(\"A4\").Value", ""},
            {"Range(\"A1:B6\").RemoveDuplicates(3, 1)", "Error 1004"},
            {"Range(\"A1:B6\").Subtotal(2, -4112, Array(1), SummaryBelowData:=0)\n"
             "Range(\"B2\").Value",
             "Cuenta general"},
            {"Range(\"A1:B6\").Subtotal(2, -4112, Array(1), SummaryBelowData:=0)\n"
             "Range(\"A2\").Formula",
             "=SUBTOTAL(3,A3:A9)"},
            {"Range(\"A1:B6\").Subtotal(2, -4112, Array(1), SummaryBelowData:=0)\n"
             "Range(\"A3\").Formula",
             "=SUBTOTAL(3,A4:A5)"},
            {"Range(\"A1:B6\").Subtotal(2, -4112, Array(1), SummaryBelowData:=0)\n"
             "Range(\"B6\").Value",
             "Cuenta Norte"},
            {"Range(\"A1:B6\").Subtotal(2, -4112, Array(1), SummaryBelowData:=True)\n"
             "Range(\"B8\").Value",
             "Cuenta Norte"},
            {"Range(\"A1\").AutoFilter(2, \"Sur\", 1)\nRows(3).Hidden", "Falso"},
            {"Range(\"A1\").AutoFilter(2, \"Sur\", 1)\nRows(4).Hidden", "Verdadero"},
            {"Range(\"A1\").AutoFilter(2, \"Sur\", 1, \"Norte\")\nRows(3).Hidden", "Verdadero"},
            {"ActiveSheet.ListObjects.Add(1, Range(\"A1:B6\"), , 1).TableStyle",
             "TableStyleMedium9"},
            {"ActiveSheet.Shapes.AddConnector(1, 0, 0, 9, 9).Name", "Straight Connector 1"},
            {"ActiveSheet.Shapes.AddConnector(3, 0, 0, 9, 9).Line.EndArrowheadStyle", "1"},
            {"Candidato.DibujaFlecha(0, 0, 9, 9).Name", "Straight Arrow Connector 1"},
            {"Candidato.DibujaFlecha(0, 0, 9, 9).Line.EndArrowheadStyle", "2"},
            {"ActiveSheet.Shapes.AddShape(1, 0, 0, 9, 9)\nActiveSheet.Shapes.AddShape(9, 0, 0, 9, "
             "9)\n"
             "ActiveSheet.Shapes.Range(Array(1, 2)).Select\nSelection.ShapeRange.Count",
             "2"},
            {"ActiveSheet.Shapes.AddShape(1, 0, 0, 9, 9)\nActiveSheet.Shapes.AddShape(9, 0, 0, 9, "
             "9)\n"
             "ActiveSheet.Shapes(1).Select\nActiveSheet.Shapes(2).Select(False)\nSelection.Count",
             "2"},
            {"ActiveSheet.Shapes.AddShape(1, 0, 0, 9, 9)\nActiveSheet.Shapes.AddShape(9, 0, 0, 9, "
             "9)\n"
             "ActiveSheet.Shapes.Range(Array(1, 2)).Select\n"
             "ActiveSheet.Shapes.Range(Array(2)).Select\nSelection.Name",
             "Oval 2"},
        },
        kLista);
}

TEST_CASE("the Excel stand-in hides comments, shows them all, and writes their text in part") {
    Comprueba(
        {
            {"Range(\"A1\").AddComment\nRange(\"A1\").Comment.Visible = False\n"
             "Range(\"A1\").Comment.Text(Text:=\"Ana:\" & Chr(10) & \"Hola\")\n"
             "Range(\"A1\").Comment.Text",
             "Ana:\nHola"},
            {"Range(\"A1\").AddComment(\"x\")\nRange(\"A1\").Comment.Visible", "Falso"},
            {"Range(\"A1\").AddComment(\"x\")\nRange(\"A1\").Comment.Visible = True\n"
             "Range(\"A1\").Comment.Visible",
             "Verdadero"},
            {"DisplayCommentIndicator = 1\nRange(\"A1\").AddComment(\"x\")\n"
             "Range(\"A1\").Comment.Visible",
             "Verdadero"},
            {"Range(\"A1\").AddComment(\"x\")\nDisplayCommentIndicator = 1\n"
             "Range(\"A1\").Comment.Visible",
             "Verdadero"},
            {"Range(\"A1\").AddComment(\"x\")\nDisplayCommentIndicator = 1\n"
             "DisplayCommentIndicator = -1\nRange(\"A1\").Comment.Visible",
             "Falso"},
            {"Range(\"A1\").AddComment(\"abcdef\")\nRange(\"A1\").Comment.Text(\"XY\", 3)",
             "abXYcdef"},
            {"Range(\"A1\").AddComment(\"abcdef\")\nRange(\"A1\").Comment.Text(\"XY\", 3, True)",
             "abXYef"},
            {"Range(\"A1\").AddComment(\"abcdef\")\nRange(\"A1\").Comment.Text(\"XY\", 0)",
             "Error 1004"},
            // The exam's policy names the user.
            {"Range(\"A1\").AddComment(\"x\")\nRange(\"A1\").Comment.Author", "Certificaciones"},
        },
        "DisplayCommentIndicator = -1");
}

TEST_CASE("the Excel stand-in places a chart's title and legend as the ribbon's layouts do") {
    Comprueba(
        {
            {"ActiveChart.SetElement(0)\nActiveChart.HasTitle", "Falso"},
            {"ActiveChart.SetElement(0)\nActiveChart.SetElement(2)\nActiveChart.HasTitle",
             "Verdadero"},
            {"ActiveChart.SetElement(2)\nActiveChart.ChartTitle.IncludeInLayout", "Verdadero"},
            {"ActiveChart.SetElement(1)\nActiveChart.ChartTitle.IncludeInLayout", "Falso"},
            {"ActiveChart.SetElement(100)\nActiveChart.HasLegend", "Falso"},
            {"ActiveChart.SetElement(100)\nActiveChart.SetElement(104)\nActiveChart.Legend."
             "Position",
             "-4107"},
            {"ActiveChart.SetElement(102)\nActiveChart.Legend.Position", "-4160"},
            {"ActiveChart.SetElement(105)\nActiveChart.Legend.IncludeInLayout", "Falso"},
            {"ActiveChart.SetElement(201)", "Error 1004"},
            {"ActiveChart.Axes(2, 1).ReversePlotOrder", "Falso"},
            {"ActiveChart.Axes(2, 2)", "Error 1004"},
            {"ActiveChart.ChartStyle = 32\nActiveChart.ClearToMatchStyle\nActiveChart.ChartStyle",
             "32"},
        },
        "Range(\"A1:B3\").Value = Array(Array(\"Mes\", \"Ventas\"), Array(\"Ene\", 5), "
        "Array(\"Feb\", 7))\nRange(\"A1:B3\").Select\nActiveSheet.Shapes.AddChart(51).Select");
}

TEST_CASE("the Excel stand-in deletes, hides and adds sheets as a Sheets collection") {
    Comprueba({
        {"ActiveWindow.SelectedSheets.Delete\nSheets.Count", "2"},
        {"Sheets(Array(\"Hoja1\", \"Hoja2\")).Select\nActiveWindow.SelectedSheets.Delete\n"
         "ActiveSheet.Name",
         "Hoja3"},
        {"Sheets(2).Activate\nSheets(2).Delete\nActiveSheet.Name", "Hoja3"},
        {"Sheets(3).Activate\nSheets(3).Delete\nActiveSheet.Name", "Hoja2"},
        {"Sheets(3).Activate\nSheets(1).Delete\nActiveSheet.Name", "Hoja3"},
        {"Sheets.Delete", "Error 1004"},
        {"Sheets(Array(\"Hoja1\", \"Hoja2\")).Visible = 0\nSheets(2).Visible", "0"},
        {"Sheets(Array(\"Hoja1\", \"Hoja2\")).Visible = 0\nSheets(Array(1, 2)).Visible", "0"},
        {"Sheets.Visible = 0", "Error 1004"},
        {"Sheets(1).Visible = 0\nSheets(2).Visible = 0\nSheets(3).Visible = 0", "Error 1004"},
        {"Sheets.Add(Count:=2)\nSheets.Count", "5"},
        {"Sheets.Add(Count:=2)\nActiveSheet.Index", "1"},
        {"Sheets.Add(After:=Sheets(3)).Index", "4"},
        {"Sheets.Add(Type:=-4109)", "Error 1004"},
    });
}

TEST_CASE("the Excel stand-in protects a workbook's structure and a sheet with every option") {
    Comprueba({
        {"ActiveWorkbook.Protect(\"x\", True, False)\nActiveWorkbook.ProtectStructure",
         "Verdadero"},
        {"ActiveWorkbook.Protect(Windows:=True)\nActiveWorkbook.ProtectWindows", "Verdadero"},
        {"ActiveWorkbook.Protect(Structure:=True)\nSheets.Add", "Error 1004"},
        {"ActiveWorkbook.Protect(Structure:=True)\nSheets(1).Name = \"Otra\"", "Error 1004"},
        {"ActiveWorkbook.Protect(Structure:=True)\nActiveWindow.SelectedSheets.Delete",
         "Error 1004"},
        {"ActiveWorkbook.Protect(Structure:=True)\nSheets(2).Visible = 0", "Error 1004"},
        {"ActiveWorkbook.Protect(Windows:=True)\nSheets.Add.Name", "Hoja4"},
        {"ActiveWorkbook.Protect(\"x\", True)\nActiveWorkbook.Unprotect(\"y\")", "Error 1004"},
        {"ActiveWorkbook.Protect(\"x\", True)\nActiveWorkbook.Unprotect(\"x\")\nSheets.Add.Name",
         "Hoja4"},
        {"ActiveWorkbook.Protect(Structure:=True)\nActiveWorkbook.Unprotect(\"y\")\n"
         "ActiveWorkbook.ProtectStructure",
         "Falso"},
        {"ActiveSheet.Protect(Password:=\"a\", DrawingObjects:=True, Contents:=True, "
         "Scenarios:=True, AllowFormattingCells:=True)\n"
         "ActiveSheet.Protection.AllowFormattingCells",
         "Verdadero"},
        {"ActiveSheet.Protect(Contents:=False)\nRange(\"A1\").Value = 3\nRange(\"A1\").Value", "3"},
        {"ActiveSheet.Protect(DrawingObjects:=False)\nActiveSheet.ProtectDrawingObjects", "Falso"},
        {"ActiveSheet.Protect\nRange(\"A1\").Value = 3", "Error 1004"},
        {"ActiveSheet.Protect(\"a\")\nActiveSheet.Unprotect(\"a\")\nActiveSheet.ProtectScenarios",
         "Falso"},
    });
}

TEST_CASE("the Excel stand-in scrolls the active pane, its neighbours with it, sheet by sheet") {
    Comprueba({
        {"ActiveWindow.SmallScroll(Down:=10)\nActiveWindow.ScrollRow", "11"},
        {"ActiveWindow.SmallScroll(Up:=5)\nActiveWindow.ScrollRow", "1"},
        {"ActiveWindow.SmallScroll(ToRight:=3, ToLeft:=1)\nActiveWindow.ScrollColumn", "3"},
        {"ActiveWindow.ScrollRow = 40\nActiveWindow.Panes(1).ScrollRow", "40"},
        {"ActiveWindow.ScrollRow = 0", "Error 1004"},
        {"ActiveWindow.Panes.Count", "1"},
        {"ActiveWindow.SplitRow = 7\nActiveWindow.Panes(2).Activate\n"
         "ActiveWindow.SmallScroll(Down:=43)\nActiveWindow.Panes(2).ScrollRow",
         "51"},
        {"ActiveWindow.SplitRow = 7\nActiveWindow.Panes(2).Activate\n"
         "ActiveWindow.SmallScroll(Down:=43)\nActiveWindow.Panes(1).ScrollRow",
         "1"},
        {"ActiveWindow.SplitRow = 7\nActiveWindow.SplitColumn = 2\n"
         "ActiveWindow.Panes(3).ScrollRow = 30\nActiveWindow.Panes(4).ScrollRow",
         "30"},
        {"ActiveWindow.SplitRow = 7\nActiveWindow.SplitColumn = 2\n"
         "ActiveWindow.Panes(3).ScrollColumn = 9\nActiveWindow.Panes(1).ScrollColumn",
         "9"},
        {"ActiveWindow.SplitRow = 7\nActiveWindow.SplitColumn = 2\n"
         "ActiveWindow.Panes(3).ScrollColumn = 9\nActiveWindow.Panes(2).ScrollColumn",
         "3"},
        {"ActiveWindow.DisplayHeadings", "Verdadero"},
        {"ActiveWindow.DisplayHeadings = False\nSheets(2).Activate\nActiveWindow.DisplayHeadings",
         "Verdadero"},
        {"ActiveWindow.DisplayHeadings = False\nSheets(2).Activate\nSheets(1).Activate\n"
         "ActiveWindow.DisplayHeadings",
         "Falso"},
        {"ActiveWindow.DisplayGridlines = False\nActiveWindow.DisplayGridlines", "Falso"},
        {"ActiveWindow.DisplayFormulas = True\nSheets(2).Activate\nActiveWindow.DisplayFormulas",
         "Falso"},
    });
}

TEST_CASE("the Excel stand-in scales a shape range's shapes, and passes on their members") {
    Comprueba(
        {
            {"ActiveSheet.Shapes.Range(Array(1, 2)).ScaleHeight(2, False)\n"
             "ActiveSheet.Shapes(2).Height",
             "80"},
            {"ActiveSheet.Shapes(1).ScaleHeight(0.5, False, 1)\nActiveSheet.Shapes(1).Top", "32.5"},
            {"ActiveSheet.Shapes(1).ScaleWidth(2, False, 2)\nActiveSheet.Shapes(1).Left", "-90"},
            {"ActiveSheet.Shapes(1).ScaleWidth(2, False, 3)", "Error -2147024809"},
            {"ActiveSheet.Shapes(1).ScaleWidth(2, True)", "Error -2147024809"},
            {"ActiveSheet.Shapes(1).Select\nSelection.ShapeRange.ScaleHeight(1.5, False)\n"
             "Selection.ShapeRange.Height",
             "75"},
            {"ActiveSheet.Shapes.Range(Array(1, 2)).Visible = 0\nActiveSheet.Shapes(2).Visible",
             "0"},
            {"ActiveSheet.Shapes.Range(Array(1)).IncrementLeft(5)\nActiveSheet.Shapes(1).Left",
             "15"},
            {"ActiveSheet.Shapes.Range(Array(1)).AlternativeText = \"Caja\"\n"
             "ActiveSheet.Shapes(1).AlternativeText",
             "Caja"},
            {"ActiveSheet.Shapes.Range(Array(1)).TextFrame2.TextRange.Text = \"Hola\"\n"
             "ActiveSheet.Shapes(1).TextFrame2.TextRange.Text",
             "Hola"},
        },
        "ActiveSheet.Shapes.AddShape(1, 10, 20, 100, 50)\nActiveSheet.Shapes.AddShape(9, 0, 0, 40, "
        "40)");
}

TEST_CASE("the Excel stand-in finds a table's parts by structured references") {
    Comprueba(
        {
            {"Range(\"Tabla1[#All]\").Address", "$A$1:$B$3"},
            {"Range(\"Tabla1[#Data]\").Address", "$A$2:$B$3"},
            {"Range(\"Tabla1[#Headers]\").Address", "$A$1:$B$1"},
            {"Range(\"Tabla1[#Totals]\").Address", "Error 1004"},
            {"ActiveSheet.ListObjects(1).ShowTotals = True\nRange(\"Tabla1[#Totals]\").Address",
             "$A$4:$B$4"},
            {"ActiveSheet.ListObjects(1).ShowTotals = True\nRange(\"Tabla1[#All]\").Address",
             "$A$1:$B$4"},
            {"Range(\"Tabla1[Ventas]\").Address", "$B$2:$B$3"},
            {"Range(\"Tabla1[[#All],[Ventas]]\").Address", "$B$1:$B$3"},
            {"Range(\"Tabla1[[#Headers],[#Data],[Mes]]\").Address", "$A$1:$A$3"},
            {"Range(\"Tabla1[[Mes]:[Ventas]]\").Address", "$A$2:$B$3"},
            {"Range(\"Tabla1[#This Row]\").Address", "Error 1004"},
            {"Range(\"Tabla1[Nada]\").Address", "Error 1004"},
            {"ActiveSheet.ListObjects(1).ShowHeaders = False\n"
             "ActiveSheet.ListObjects(1).Range.Address",
             "$A$2:$B$3"},
            {"ActiveSheet.ListObjects(1).ShowHeaders = False\nRange(\"A1\").Value", ""},
            {"ActiveSheet.ListObjects(1).ShowHeaders = False\nRange(\"Tabla1[Ventas]\").Address",
             "$B$2:$B$3"},
            {"ActiveSheet.ListObjects(1).ShowHeaders = False\nRange(\"Tabla1[#Headers]\").Address",
             "Error 1004"},
            {"ActiveSheet.ListObjects(1).ShowHeaders = False\n"
             "ActiveSheet.ListObjects(1).ShowHeaders = True\nRange(\"B1\").Value",
             "Ventas"},
            {"ActiveSheet.ListObjects(1).ShowHeaders = False\nRange(\"A1\").Value = 1\n"
             "ActiveSheet.ListObjects(1).ShowHeaders = True",
             "Error 1004"},
        },
        "Range(\"A1:B3\").Value = Array(Array(\"Mes\", \"Ventas\"), Array(\"Ene\", 5), "
        "Array(\"Feb\", 7))\nActiveSheet.ListObjects.Add(1, Range(\"A1:B3\"), , 1)");
}

TEST_CASE("the Excel stand-in gives a table made without headers a header row of its own") {
    Comprueba(
        {
            {"ActiveSheet.ListObjects.Add(1, Range(\"A1:B3\"), , 2).Range.Address", "$A$1:$B$4"},
            {"ActiveSheet.ListObjects.Add(1, Range(\"A1:B3\"), , 2)\nRange(\"B1\").Value",
             "Columna2"},
            {"ActiveSheet.ListObjects.Add(1, Range(\"A1:B3\"), , 2)\nRange(\"A2\").Value", "Mes"},
            {"ActiveSheet.ListObjects.Add(1, Range(\"A1:B3\"), , 2)\nRange(\"C1\").Value", "fuera"},
            {"ActiveSheet.ListObjects.Add(1, Range(\"A1:B3\"), , 2)\nRange(\"A6\").Value", "abajo"},
            {"ActiveSheet.ListObjects.Add(1, Range(\"A1:B3\"), , 3)", "Error 1004"},
        },
        "Range(\"A1:B3\").Value = Array(Array(\"Mes\", \"Ventas\"), Array(\"Ene\", 5), "
        "Array(\"Feb\", 7))\nRange(\"C1\").Value = \"fuera\"\nRange(\"A5\").Value = \"abajo\"");
}

TEST_CASE("the Excel stand-in takes the whole Configurar página dialog and keeps each setting") {
    Comprueba({
        {"ActiveSheet.PageSetup.LeftMargin", "50.4"},
        {"Application.PrintCommunication = False\nWith ActiveSheet.PageSetup\n"
         ".Orientation = 2\n.LeftMargin = Application.InchesToPoints(0.5)\nEnd With\n"
         "Application.PrintCommunication = True\nActiveSheet.PageSetup.LeftMargin",
         "36"},
        {"ActiveSheet.PageSetup.Orientation = 2\nActiveSheet.PageSetup.Orientation", "2"},
        {"ActiveSheet.PageSetup.Orientation = 3", "Error 1004"},
        {"ActiveSheet.PageSetup.TopMargin = -1", "Error 1004"},
        {"ActiveSheet.PageSetup.PaperSize = 9\nActiveSheet.PageSetup.PaperSize", "9"},
        {"ActiveSheet.PageSetup.PaperSize = 99", "Error 1004"},
        {"ActiveSheet.PageSetup.Zoom = False\nActiveSheet.PageSetup.FitToPagesWide = 1\n"
         "ActiveSheet.PageSetup.Zoom",
         "Falso"},
        {"ActiveSheet.PageSetup.Zoom = 500", "Error 1004"},
        {"ActiveSheet.PageSetup.FitToPagesTall = False\nActiveSheet.PageSetup.FitToPagesTall",
         "Falso"},
        {"ActiveSheet.PageSetup.FitToPagesTall = 0", "Error 1004"},
        {"ActiveSheet.PageSetup.PrintTitleRows = \"2:2\"\nActiveSheet.PageSetup.PrintTitleRows",
         "$2:$2"},
        {"ActiveSheet.PageSetup.PrintComments = 16\nActiveSheet.PageSetup.PrintComments", "16"},
        {"ActiveSheet.PageSetup.PrintErrors = 4", "Error 1004"},
        {"ActiveSheet.PageSetup.FirstPage.CenterHeader.Text = \"x\"\n"
         "ActiveSheet.PageSetup.FirstPage.CenterHeader.Text",
         "x"},
        {"ActiveSheet.PageSetup.CenterFooter = \"&P\"\nActiveSheet.PageSetup.CenterFooter", "&P"},
        {"ActiveSheet.PageSetup.CenterFooter = \"&P\"\nSheets(2).PageSetup.CenterFooter", ""},
        {"Application.CentimetersToPoints(2.54)", "72"},
    });
}

}  // namespace
}  // namespace velmora
