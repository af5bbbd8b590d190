// The Excel stand-in's members that a candidate's actions reach, as Excel 2010 answers them.
#include <doctest/doctest.h>

#include "tests/mesa.h"

namespace velmora {
namespace {

struct Caso {
    std::string sentencias;  // The last line is read.
    std::string esperado;    // Or "Error N".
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

// Excel's members take all of their arguments, each doing what it does in Excel.
TEST_CASE("the Excel stand-in takes every argument that Excel's dialogs and recorder give") {
    const std::string hoja = "ActiveSheet.";
    const std::string proteccion = hoja + "Protection.";
    const std::string vinculo =
        "ActiveSheet.Hyperlinks.Add(Anchor:=Range(\"A1\"), Address:=\"\", "
        "SubAddress:=\"Hoja2!A1\", ScreenTip:=\"Ir\", TextToDisplay:=\"Ver\")";
    Comprueba({
        {"ActiveSheet.Protect(DrawingObjects:=True, Contents:=True, Scenarios:=True, "
         "AllowFormattingCells:=True)\n" +
             proteccion + "AllowFormattingCells",
         "Verdadero"},
        {"ActiveSheet.Protect(AllowSorting:=True)\n" + proteccion + "AllowFiltering", "Falso"},
        {"ActiveSheet.Protect(AllowSorting:=True)\nActiveSheet.Unprotect\n" + proteccion +
             "AllowSorting",
         "Falso"},
        {"ActiveSheet.Protect\n" + hoja + "ProtectScenarios", "Verdadero"},
        {"ActiveSheet.Protect(DrawingObjects:=False)\n" + hoja + "ProtectDrawingObjects", "Falso"},
        {"ActiveSheet.Protect(UserInterfaceOnly:=True)\n" + hoja + "ProtectionMode", "Verdadero"},
        {"ActiveSheet.Protect(Contents:=False)\nRange(\"A1\").Value = 5\nRange(\"A1\").Value", "5"},
        {"ActiveSheet.Protect(\"x\", True, True)\nRange(\"A1\").Value = 5", "Error 1004"},
        {"Sheets.Add(Count:=2)\nSheets.Count", "5"},
        {"Worksheets.Add(Type:=-4167).Name", "Hoja4"},
        {"Worksheets.Add(Type:=-4109)", "Error 1004"},
        {"Workbooks.Add(Template:=-4167).Sheets.Count", "1"},
        {"Workbooks.Add(\"Plantilla.xltx\")", "Error 1004"},
        {"ActiveWorkbook.SaveAs(\"prueba.xlsx\")\nRange(\"A1\").Value = 3\n"
         "ActiveWorkbook.Close(True, \"otra.xlsx\", False)\n"
         "Workbooks.Open(\"otra.xlsx\").Sheets(1).Range(\"A1\").Value",
         "3"},
        {"ActiveWorkbook.SaveAs(FileName:=\"prueba.xlsx\", FileFormat:=51, AddToMru:=False, "
         "Local:=True)\nActiveWorkbook.Close\n"
         "Workbooks.Open(Filename:=\"prueba.xlsx\", UpdateLinks:=0, ReadOnly:=False, Format:=5, "
         "Password:=\"\", IgnoreReadOnlyRecommended:=True, AddToMru:=False).Name",
         "prueba.xlsx"},
        {"ActiveWorkbook.SaveAs(\"lectura.xlsx\")\nActiveWorkbook.Close\n"
         "Workbooks.Open(\"lectura.xlsx\", ReadOnly:=True).ReadOnly",
         "Verdadero"},
        {"Range(\"A1\").Value = \"Zona\"\nRange(\"A2\").Value = \"Norte\"\n"
         "Range(\"A1:A2\").AutoFilter(1, \"Norte\", VisibleDropDown:=False)\n"
         "ActiveSheet.AutoFilter.Filters(1).Criteria1",
         "=Norte"},
        {vinculo + "\nRange(\"A1\").Value", "Ver"},
        {vinculo + ".SubAddress", "Hoja2!A1"},
        {vinculo + ".ScreenTip", "Ir"},
        {"Range(\"A1\").AddComment(\"Hola\")\nRange(\"A1\").Comment.Text(\"!\", 5)", "Hola!"},
        {"Range(\"A1\").AddComment(\"Hola\")\nRange(\"A1\").Comment.Text(\"¡\", 1)", "¡Hola"},
        {"Range(\"A1\").AddComment(\"Hola\")\n"
         "Range(\"A1\").Comment.Text(Text:=\"Ce\", Start:=1, Overwrite:=True)",
         "Cela"},
    });
    const std::string grafico = "ActiveSheet.ChartObjects(Index:=1).Chart";
    Comprueba(
        {
            {grafico + ".SetSourceData(Range(\"A1:C3\"), PlotBy:=1)\n" + grafico +
                 ".SeriesCollection(1).Name",
             "Ene"},
            {grafico + ".SetSourceData(Range(\"A1:C3\"), PlotBy:=2)\n" + grafico +
                 ".SeriesCollection(1).Name",
             "Norte"},
            {grafico + ".Axes(2, AxisGroup:=1).ReversePlotOrder", "Falso"},
            {grafico + ".Axes(2, AxisGroup:=2)", "Error 1004"},
        },
        "Range(\"B1\").Value = \"Norte\"\nRange(\"C1\").Value = \"Sur\"\n"
        "Range(\"A2\").Value = \"Ene\"\nRange(\"A3\").Value = \"Feb\"\n"
        "Range(\"B2:C3\").Value = 5\nRange(\"A1:C3\").Select\nActiveSheet.Shapes.AddChart");
}

}  // namespace
}  // namespace velmora
