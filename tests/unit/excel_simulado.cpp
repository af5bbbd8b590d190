// The Excel stand-in's members that a candidate's actions reach, as Excel 2010 answers them.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_excel.h"

namespace velmora {
namespace {

// The pairs hold a script and the text it should end in: the value of its last line, with Booleans
// in Spanish, or the number of the error that stops it. Many cases expect a default that an
// earlier case changed, such as Font.ColorIndex reading -4105 after others have set the font's
// colour, so a case must not inherit the workbook of the one before it.
TEST_CASE("the Excel stand-in ties colours, their palette indexes and tints as Excel does") {
    // Colours are held as 24 bits with red lowest, and a negative number keeps just those bits:
    // -4165632 is FFC07000 in hexadecimal, so C07000 remains, which is 12611584 or RGB(0, 112,
    // 192). A positive 16777216 needs a 25th bit and is refused. A palette index is the nearest
    // match, not a round trip: that blue gives 23, yet setting 23 reads back 13395456, RGB(0, 102,
    // 204). An index set directly has to be stored, because 32 must read back as 32 while the same
    // blue set through Color gives 5.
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
        {"Range(\"A1\").Interior.ThemeColor = 5\nRange(\"A1\").Interior.Color", "12419407"},
        {"Range(\"A1\").Interior.ThemeColor = 1\nRange(\"A1\").Interior.Color", "16777215"},
        {"Range(\"A1\").Font.ThemeColor = 2\nRange(\"A1\").Font.Color", "0"},
        {"Range(\"A1\").Interior.ThemeColor = 1\nRange(\"A1\").Interior.TintAndShade = -0.15\n"
         "Range(\"A1\").Interior.Color",
         "14277081"},
        {"Range(\"A1:B2\").Interior.ThemeColor = 6\nRange(\"B2\").Interior.ThemeColor", "6"},
        {"Range(\"A1\").Borders(7).ThemeColor = 5\nRange(\"A1\").Borders(7).Color", "12419407"},
        {"Sheets(1).Tab.ThemeColor = 5\nSheets(1).Tab.ColorIndex", "47"},
        {"Range(\"A1\").Interior.ThemeColor = 5\nRange(\"A1\").Interior.Color = 255\n"
         "Range(\"A1\").Interior.ThemeColor",
         "Error 1004"},
        {"Range(\"A1\").Font.ThemeColor", "Error 1004"},
        {"Range(\"A1\").Interior.ThemeColor = 13", "Error 1004"},
    });
}

// Selecting an array of sheets activates the first one named, not the leftmost, so Hoja3 wins over
// Hoja1. The group outlives Activate on one of its members but shrinks to one sheet when an
// outsider is activated or when Select names a single member.
TEST_CASE("the Excel stand-in groups sheets, pastes, and switches views sheet by sheet") {
    // The counts depend on a new workbook having three sheets with Hoja1 active: Select(False)
    // adds Hoja2 and Hoja3 to it and gives 3, where a plain Select gives 2. Paste without a
    // destination selects what it filled, so a 2 by 2 copy at C3 ends as $C$3:$D$4, while a paste
    // with a destination leaves the selection at $A$1. Pasting into a sheet that isn't active
    // fails. The window's view belongs to the sheet, so Hoja2 still answers 1 after Hoja1 was set
    // to 3.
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

// The print area has one store, the sheet-level name Print_Area, seen from two sides: setting
// PageSetup.PrintArea creates the name, emptying it removes the name, and adding the name by hand
// changes PrintArea. Keeping a second copy in the page setup would let the two drift apart.
TEST_CASE("the Excel stand-in keeps the print area as the sheet's own name, and names as edited") {
    // Names are numbered alphabetically, not by age: Total is added first yet comes second after
    // Print_Area, and renaming Zeta to Alfa moves it ahead of Beta, so Names(1) then refers to
    // $A$1. A sheet's own Names leaves out workbook-level names, which is why
    // Sheets(1).Names.Count is 1 with Total present. Relative R1C1 text is resolved from the
    // active cell: with C3 selected, R[-1]C becomes C2. References come back absolute and in
    // capitals, and a sheet name with a space gains quotes.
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
        {"Names.Add(\"Total\", \"=Hoja1!$B$2:$B$60\")\nNames(\"Total\").RefersToR1C1",
         "=Hoja1!R2C2:R60C2"},
        {"Names.Add(Name:=\"Total\", RefersToR1C1:=\"=Hoja1!R2C2:R9C2\")\n"
         "Names(\"Total\").RefersTo",
         "=Hoja1!$B$2:$B$9"},
        {"Range(\"C3\").Select\nNames.Add(Name:=\"Al\", RefersToR1C1:=\"=Hoja1!R[-1]C\")\n"
         "Names(\"Al\").RefersTo",
         "=Hoja1!C2"},
        {"Names.Add(\"Total\", \"=Hoja1!$A$1\")\nNames(\"Total\").Comment = \"Suma\"\n"
         "Names(\"Total\").Comment",
         "Suma"},
        {"Names.Add(\"Zeta\", \"=Hoja1!$A$1\")\nNames.Add(\"Beta\", \"=Hoja1!$A$2\")\n"
         "Names(\"Zeta\").Name = \"Alfa\"\nNames(1).RefersTo",
         "=Hoja1!$A$1"},
        {"Names.Add(\"Zeta\", \"=Hoja1!$A$1\")\nNames.Add(\"Beta\", \"=Hoja1!$A$2\")\n"
         "Names(\"Zeta\").Name = \"Beta\"",
         "Error 1004"},
        {"Names.Add(\"Tasa\", \"=Hoja1!$A$1\", MacroType:=1)", "Error 51"},
    });
}

// These members work on a list by position, so their answers depend on the exact order of the rows
// below. Changing one row of the list moves the expected addresses of the duplicates, the
// subtotals and the filter together.
TEST_CASE("the Excel stand-in removes duplicates, summarises above, filters and draws") {
    // The adjacent raw literals join into one statement on one line; a closing parenthesis
    // followed by a quote ends a raw literal, so the text must not contain that pair. Rows 2 and 3
    // differ only in capitals, row 6 repeats row 4, and the zones already stand together, Sur in
    // rows 2 and 3 and Norte in rows 4 to 6, as Subtotal needs because it starts a group at each
    // change of value.
    constexpr char kLista[] =
        R"(Range("A1:B6").Value = Array(Array("Nombre", "Zona"), Array("Ana", "Sur"), )"
        R"(Array("ana", "Sur"), Array("Luis", "Norte"), Array("Ana", "Norte"), )"
        R"(Array("Luis", "Norte")))";
    // Duplicates ignore case and the first copy stays: by both columns, rows 3 and 6 go, leaving
    // Ana Norte in row 4 and row 5 empty. Without a header argument the heading counts as data.
    // With summaries above, the grand total takes row 2, the Sur count row 3 over A4:A5, and the
    // Norte count row 6; with summaries below, Norte's count falls in row 8. The filter with two
    // criteria joined by operator 1 hides row 3 too, since no zone can be both Sur and Norte.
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

// Areas are given by their addresses before anything moves, so a deletion that walks them one by
// one must not let the first shift spoil the addresses of the rest. The two orders, 2:2,4:5 and
// 4:5,2:2, have to leave the same rows.
TEST_CASE("the Excel stand-in deletes every area of a range, and hides a line of size 0") {
    // The values equal their row numbers, so a value read after a deletion tells which original
    // row has moved there.
    constexpr char kColumna[] =
        R"(Range("A1:A6").Value = Array(Array(1), Array(2), Array(3), Array(4), Array(5), )"
        R"(Array(6)))";
    // Deleting rows 2, 4 and 5 leaves 1, 3 and 6, so A3 reads 6. Row heights travel with their
    // rows: row 2's height of 30 ends in row 1. With no direction given, the range's shape
    // decides: the single cell A2 pulls up the 3 below it, while the taller A2:A3 pulls in the 9
    // from B2. Overlapping rows and separate single cells are refused. A hidden column reads as
    // width 0 but remembers its 20 for when it is shown again, and giving it a width above 0 shows
    // it.
    Comprueba(
        {
            {"Range(\"2:2,4:5\").Select\nSelection.Delete(Shift:=-4162)\nRange(\"A3\").Value", "6"},
            {"Range(\"4:5,2:2\").Delete\nRange(\"A2\").Value", "3"},
            {"Rows(2).RowHeight = 30\nRange(\"1:1,3:3\").Delete\nRows(1).RowHeight", "30"},
            {"Range(\"A2\").Delete\nRange(\"A2\").Value", "3"},
            {"Range(\"B1\").Value = 9\nRange(\"A1\").Delete(-4159)\nRange(\"A1\").Value", "9"},
            {"Range(\"B2\").Value = 9\nRange(\"A2:A3\").Delete\nRange(\"A2\").Value", "9"},
            {"Range(\"A:A,C:C\").Delete\nRange(\"A1\").Value", ""},
            {"Range(\"A1:A2\").Delete(1)", "Error 1004"},
            {"Range(\"A1,A3\").Delete", "Error 1004"},
            {"Range(\"2:3,3:4\").Delete", "Error 1004"},
            {"Columns(\"C\").ColumnWidth = 0\nColumns(\"C\").Hidden", "Verdadero"},
            {"Columns(\"C\").ColumnWidth = 20\nColumns(\"C\").Hidden = True\n"
             "Columns(\"C\").ColumnWidth",
             "0"},
            {"Columns(\"C\").ColumnWidth = 20\nColumns(\"C\").ColumnWidth = 0\n"
             "Columns(\"C\").Hidden = False\nColumns(\"C\").ColumnWidth",
             "20"},
            {"Columns(\"C\").Hidden = True\nColumns(\"C\").ColumnWidth = 5\nColumns(\"C\").Hidden",
             "Falso"},
            {"Rows(3).RowHeight = 0\nRows(3).Hidden", "Verdadero"},
            {"Columns(\"C\").ColumnWidth = 256", "Error 1004"},
        },
        kColumna);
}

// The settings belong to the cells, not to the range object that wrote them, so they can be read
// back from one cell or from the whole range. Reading a range works only while its cells agree.
TEST_CASE("the Excel stand-in keeps all that the data validation dialog records") {
    // The script follows the order the macro recorder writes. Delete comes first because Excel
    // refuses Add on cells that already have a rule, and the texts and flags come after Add
    // because they belong to the rule it creates.
    constexpr char kDialogo[] = R"(With Range("A1:A3").Validation
    .Delete
    .Add(Type:=6, AlertStyle:=2, Operator:=3, Formula1:="5")
    .IgnoreBlank = True
    .InCellDropdown = True
    .InputTitle = "Clave"
    .ErrorTitle = ""
    .InputMessage = "Cinco letras"
    .ErrorMessage = ""
    .ShowInput = True
    .ShowError = False
End With
)";
    // Changing ShowError on A2 alone makes A1:A3 disagree, so reading it from the three cells
    // fails with 1004. A1:A4 fails as well, because A4 has no rule. Modify replaces the rule
    // rather than amending it: what it isn't given goes back to its default, so the title Clave is
    // lost and Operator falls from 3 to 1. Modify needs a rule to exist, and Add without its Type
    // stops with 449, the error for a missing required argument.
    Comprueba(
        {
            {"Range(\"A2\").Validation.InputMessage", "Cinco letras"},
            {"Range(\"A1:A3\").Validation.ShowError", "Falso"},
            {"Range(\"A1:A3\").Validation.AlertStyle", "2"},
            {"Range(\"A3\").Validation.Formula1", "5"},
            {"Range(\"A2\").Validation.ShowError = True\nRange(\"A1:A3\").Validation.ShowError",
             "Error 1004"},
            {"Range(\"A1:A4\").Validation.ShowInput = False", "Error 1004"},
            {"Range(\"A1\").Validation.Modify(Type:=3, Formula1:=\"a,b\")\n"
             "Range(\"A1\").Validation.InputTitle",
             ""},
            {"Range(\"A1\").Validation.Modify(Type:=3, Formula1:=\"a,b\")\n"
             "Range(\"A1\").Validation.Operator",
             "1"},
            {"Range(\"A4\").Validation.Modify(Type:=3, Formula1:=\"a,b\")", "Error 1004"},
            {"Range(\"A4\").Validation.Add(Formula1:=\"a,b\")", "Error 449"},
        },
        kDialogo);
}

// Find and Replace share options that persist between calls, and so do the formats kept in
// FindFormat and ReplaceFormat. A call that leaves an option out takes the last one used, which is
// why the recorder writes them in full.
TEST_CASE("the Excel stand-in finds and replaces with every option of its dialog") {
    // The data separates the options: 1500 contains 500 without being equal to it, Surco does the
    // same for Sur, and C1 and A2 differ only in case.
    constexpr char kDatos[] =
        R"(Range("A1:C2").Value = Array(Array(500, 1500, "Sur"), Array("sur", 500, "Surco")))";
    // Matching part of a cell turns 1500 into 17, the 1 followed by the replacement 7. An empty
    // search text fills blanks only inside the used range: D1 stays empty, but A3 becomes 0 once a
    // value in C3 stretches that range to row 3. From A1, searching by rows meets C1 first and
    // searching by columns meets A2. The second Find in a script keeps the whole-cell match of the
    // first, so it passes over Surco in C2 and wraps round to C1. Wildcards answer Error 51, a
    // refusal and not a wrong result.
    Comprueba(
        {
            {"Cells.Replace(What:=\"500\", Replacement:=\"7\", LookAt:=1)\nRange(\"B1\").Value",
             "1500"},
            {"Cells.Replace(What:=\"500\", Replacement:=\"7\", LookAt:=2)\nRange(\"B1\").Value",
             "17"},
            {"Cells.Replace(What:=\"sur\", Replacement:=\"Norte\", LookAt:=2, SearchOrder:=1, "
             "MatchCase:=True, SearchFormat:=False, ReplaceFormat:=False)\nRange(\"C1\").Value",
             "Sur"},
            {"Cells.Replace(\"sur\", \"Norte\", 2, 1, True, False, False, False)", "Verdadero"},
            {"Range(\"C1\").Font.Bold = True\nApplication.FindFormat.Font.Bold = True\n"
             "Cells.Replace(What:=\"Sur\", Replacement:=\"Este\", LookAt:=1, "
             "SearchFormat:=True)\nRange(\"A2\").Value",
             "sur"},
            {"Range(\"C1\").Font.Bold = True\nApplication.FindFormat.Font.Bold = True\n"
             "Cells.Replace(What:=\"Sur\", Replacement:=\"Este\", LookAt:=1, "
             "SearchFormat:=True)\nRange(\"C1\").Value",
             "Este"},
            {"Cells.Replace(What:=\"\", Replacement:=\"0\", LookAt:=2)\nRange(\"D1\").Value", ""},
            {"Range(\"C3\").Value = 1\nCells.Replace(What:=\"\", Replacement:=\"0\", LookAt:=2)\n"
             "Range(\"A3\").Value",
             "0"},
            {"Range(\"C3\").Value = 1\nCells.Replace(What:=\"\", Replacement:=\"\", LookAt:=2)\n"
             "Range(\"A3\").Value",
             ""},
            {"Cells.Replace(What:=\"S*\", Replacement:=\"x\")", "Error 51"},
            {"Cells.Find(What:=\"sur\", After:=Range(\"A1\"), LookIn:=-4163, LookAt:=1, "
             "SearchOrder:=1, SearchDirection:=1, MatchCase:=False, MatchByte:=False, "
             "SearchFormat:=False).Address",
             "$C$1"},
            {"Cells.Find(What:=\"sur\", After:=Range(\"A1\"), SearchOrder:=2).Address", "$A$2"},
            {"Cells.Find(What:=\"500\", After:=Range(\"C2\"), SearchDirection:=2).Address", "$B$2"},
            {"Cells.Find(What:=\"sur\", LookAt:=1, SearchOrder:=1)\n"
             "Cells.Find(What:=\"Sur\", After:=Range(\"B2\")).Address",
             "$C$1"},
            {"Range(\"A1\").Formula = \"=B1\"\nCells.Find(What:=\"1500\", After:=Range(\"C2\"), "
             "LookIn:=-4163).Address",
             "$A$1"},
        },
        kDatos);

    // Replacing 500 with itself changes no value, so what differs afterwards comes from
    // ReplaceFormat alone. Clear comes first because that format lasts beyond one Replace, and a
    // property left from before would be applied too. The style is given by its Spanish name.
    constexpr char kFormatoReemplazado[] =
        R"(Range("A1:B2").Value = Array(Array(500, 1500), Array("sur", 500))
Application.ReplaceFormat.Clear
With Application.ReplaceFormat.Font
    .FontStyle = "Negrita"
    .Subscript = False
    .Color = -16776961
    .TintAndShade = 0
End With
Cells.Replace(What:="500", Replacement:="500", LookAt:=1, SearchOrder:=1, MatchCase:=False, SearchFormat:=False, ReplaceFormat:=True)
)";
    // With whole-cell matching, just A1 and B2 equal 500 and take the bold red font. B1 holds 1500
    // and A2 holds text, so both keep the normal style. This needs a call of its own because the
    // preparing script differs from the one above.
    Comprueba({{"Range(\"B2\").Font.Bold", "Verdadero"},
               {"Range(\"A1\").Font.Color", "255"},
               {"Range(\"B1\").Font.Bold", "Falso"},
               {"Range(\"A2\").Font.FontStyle", "Normal"}},
              kFormatoReemplazado);
}

// Several properties here are two views of one setting, and writing either must move the other:
// FontStyle with Bold and Italic, Name with ThemeFont, and NumberFormatLocal with NumberFormat.
TEST_CASE("the Excel stand-in takes every tab of the Formato de celdas dialog") {
    // Some values don't read back as written: Underline given True answers 2, and Orientation 0
    // answers -4128 while 45 stays 45. Style names are those of Spanish Excel, so Bold is refused
    // where Negrita works. Choosing Arial cuts the link to the theme and ThemeFont becomes 0;
    // setting ThemeFont to 2 brings Calibri back. The limits are tested one step outside: 91
    // degrees, where 90 is the most, and 16 levels of indent, where 15 is the most. FindFormat
    // lacks ReadingOrder altogether, hence 438 and not 1004.
    Comprueba({
        {"Range(\"A1:B2\").Font.FontStyle = \"Negrita Cursiva\"\nRange(\"B2\").Font.Italic",
         "Verdadero"},
        {"Range(\"A1\").Font.Bold = True\nRange(\"A1\").Font.FontStyle", "Negrita"},
        {"Range(\"A1\").Font.FontStyle = \"Bold\"", "Error 1004"},
        {"Range(\"A1\").Font.Underline = True\nRange(\"A1\").Font.Underline", "2"},
        {"Range(\"A1\").Font.Underline = 3", "Error 1004"},
        {"Range(\"A1\").Font.Name = \"Arial\"\nRange(\"A1\").Font.ThemeFont", "0"},
        {"Range(\"A1\").Font.Name = \"Arial\"\nRange(\"A1\").Font.ThemeFont = 2\n"
         "Range(\"A1\").Font.Name",
         "Calibri"},
        {"Range(\"A1\").Orientation = 0\nRange(\"A1\").Orientation", "-4128"},
        {"Range(\"A1\").Orientation = -4171\nRange(\"A1\").Orientation", "-4171"},
        {"Range(\"A1\").Orientation = 45\nRange(\"A1\").Orientation", "45"},
        {"Range(\"A1\").Orientation = 91", "Error 1004"},
        {"Range(\"A1\").IndentLevel = 16", "Error 1004"},
        {"Range(\"A1\").VerticalAlignment = -4160\nRange(\"A1\").VerticalAlignment", "-4160"},
        {"Range(\"A1\").ReadingOrder", "-5002"},
        {"Application.FindFormat.ReadingOrder", "Error 438"},
        {"Range(\"A1\").FormulaHidden = True\nRange(\"A1\").FormulaHidden", "Verdadero"},
        {"Range(\"A1\").NumberFormatLocal = \"0.00\"\nRange(\"A1\").NumberFormat", "0.00"},
    });
}

// A cell is treated as separate parts (formula, value, number format, font, borders, validation)
// and the Paste argument chooses which ones reach the target. The cases check both the parts that
// must arrive and those that must stay as they were.
TEST_CASE("the Excel stand-in pastes each part of a cell that Pegado especial names") {
    // The source and target differ in the parts under test: A1 shows 5 through a formula and has
    // single borders, while C2 holds the constant 10 with borders of another style. Copy comes
    // last, because in Excel an edit made after it ends the copy; cases that need another source
    // copy again.
    constexpr char kCopia[] = R"(Range("A1").Formula = "=B1+1"
Range("B1").Value = 4
Range("A1").NumberFormat = "0.00"
Range("A1").Font.Bold = True
Range("A1").Borders.LineStyle = 1
Range("A1").Validation.Add(Type:=1, Operator:=5, Formula1:="0")
Range("C2").Value = 10
Range("C2").Borders.LineStyle = -4119
Range("A1").Copy
)";
    // Pasting A1 into C2 moves its reference two columns right and one row down, so =B1+1 becomes
    // =D2+1. Paste 7 brings the formula, the bold and the validation but leaves C2's own borders
    // at -4119, and paste -4122 brings formats without validation, so asking for its Type fails.
    // Paste 12 writes the result 5 in place of the formula. Operations combine the target with the
    // source in that order: 10 + 4 is 14 and 10 / 4 is 2.5. An empty source with SkipBlanks leaves
    // the 10 untouched.
    Comprueba(
        {
            {"Range(\"C2\").PasteSpecial(Paste:=7)\nRange(\"C2\").Formula", "=D2+1"},
            {"Range(\"C2\").PasteSpecial(Paste:=7)\nRange(\"C2\").Font.Bold", "Verdadero"},
            {"Range(\"C2\").PasteSpecial(Paste:=7)\nRange(\"C2\").Borders.LineStyle", "-4119"},
            {"Range(\"C2\").PasteSpecial(Paste:=7)\nRange(\"C2\").Validation.Type", "1"},
            {"Range(\"C2\").PasteSpecial(Paste:=-4104)\nRange(\"C2\").Borders.LineStyle", "1"},
            {"Range(\"C2\").PasteSpecial(Paste:=-4122)\nRange(\"C2\").Validation.Type",
             "Error 1004"},
            {"Range(\"C2\").PasteSpecial(Paste:=-4122)\nRange(\"C2\").Value", "10"},
            {"Range(\"C2\").PasteSpecial(Paste:=-4123)\nRange(\"C2\").Font.Bold", "Falso"},
            {"Range(\"C2\").PasteSpecial(Paste:=11)\nRange(\"C2\").NumberFormat", "0.00"},
            {"Range(\"C2\").PasteSpecial(Paste:=12)\nRange(\"C2\").Formula", "5"},
            {"Range(\"C2\").PasteSpecial(Paste:=6)\nRange(\"C2\").Value", "10"},
            {"Range(\"C2\").PasteSpecial(Paste:=6)\nRange(\"C2\").Validation.Formula1", "0"},
            {"Columns(\"A\").ColumnWidth = 30\nRange(\"A1\").Copy\n"
             "Range(\"C2\").PasteSpecial(Paste:=8)\nColumns(\"C\").ColumnWidth",
             "30"},
            {"Range(\"B1\").Copy\nRange(\"C2\").PasteSpecial(Paste:=-4163, Operation:=2)\n"
             "Range(\"C2\").Value",
             "14"},
            {"Range(\"B1\").Copy\nRange(\"C2\").PasteSpecial(Paste:=-4163, Operation:=5)\n"
             "Range(\"C2\").Value",
             "2.5"},
            {"Range(\"D1\").Copy\nRange(\"C2\").PasteSpecial(SkipBlanks:=True)\n"
             "Range(\"C2\").Value",
             "10"},
            {"Range(\"C2\").PasteSpecial(Paste:=9)", "Error 1004"},
        },
        kCopia);
}

// The splitting runs in stages that must keep their order: the qualifier is read before the
// delimiters, so a delimiter between quotes isn't one, and the type of each column is applied only
// once the pieces are cut.
TEST_CASE("the Excel stand-in splits text into columns with every option of the wizard") {
    // Doubled quotes are one quote inside a script string, so the cell holds five fields: Ana, an
    // empty one, Ruiz; Sol between quotes, 1.234,5 and 7-. They cover an empty field, a protected
    // delimiter, foreign separators and a trailing minus.
    constexpr char kLinea[] = R"(Range("A1").Value = "Ana;;""Ruiz; Sol"";1.234,5;7-")";
    // Turning the qualifier off cuts inside the quotes, and C1 keeps a stray one before Ruiz.
    // Merging consecutive delimiters drops the empty field, so Ruiz; Sol moves from C1 to B1. With
    // comma as decimal and point as thousands separator, 1.234,5 becomes 1234.5; 7- becomes -7
    // only when trailing minus is asked for. Columns of type 9 are skipped without leaving a gap,
    // so the third field lands in A1. Type 2 keeps 0042 as text with its zeros. In fixed width,
    // starts 0 and 3 cut 12345 into 123 and 45.
    Comprueba(
        {
            {"Range(\"A1\").TextToColumns(Semicolon:=True)\nRange(\"C1\").Value", "Ruiz; Sol"},
            {"Range(\"A1\").TextToColumns(Semicolon:=True, TextQualifier:=-4142)\n"
             "Range(\"C1\").Value",
             "\"Ruiz"},
            {"Range(\"A1\").TextToColumns(Semicolon:=True, ConsecutiveDelimiter:=True)\n"
             "Range(\"B1\").Value",
             "Ruiz; Sol"},
            {"Range(\"A1\").TextToColumns(Destination:=Range(\"A1\"), DataType:=1, "
             "TextQualifier:=1, ConsecutiveDelimiter:=False, Tab:=True, Semicolon:=True, "
             "Comma:=False, Space:=False, Other:=False, FieldInfo:=Array(Array(1, 1), "
             "Array(2, 1), Array(3, 1), Array(4, 1), Array(5, 1)), DecimalSeparator:=\",\", "
             "ThousandsSeparator:=\".\", TrailingMinusNumbers:=True)\nRange(\"D1\").Value",
             "1234.5"},
            {"Range(\"A1\").TextToColumns(Semicolon:=True, TrailingMinusNumbers:=True)\n"
             "Range(\"E1\").Value",
             "-7"},
            {"Range(\"A1\").TextToColumns(Semicolon:=True)\nRange(\"E1\").Value", "7-"},
            {"Range(\"A1\").TextToColumns(TextQualifier:=-4142, Other:=True, OtherChar:=\"R\")\n"
             "Range(\"B1\").Value",
             "uiz; Sol\";1.234,5;7-"},
            {"Range(\"A1\").TextToColumns(Semicolon:=True, FieldInfo:=Array(Array(1, 9), "
             "Array(2, 9)))\nRange(\"A1\").Value",
             "Ruiz; Sol"},
            {"Range(\"A1\").Value = \"'0042\"\nRange(\"A1\").TextToColumns(Comma:=True, "
             "FieldInfo:=Array(Array(1, 2)))\nRange(\"A1\").Value",
             "0042"},
            {"Range(\"A1\").Value = \"12345\"\nRange(\"A1\").TextToColumns(DataType:=2, "
             "FieldInfo:=Array(Array(0, 1), Array(3, 1)))\nRange(\"B1\").Value",
             "45"},
            {"Range(\"A1\").TextToColumns(Semicolon:=True, FieldInfo:=Array(Array(1, 4)))",
             "Error 51"},
        },
        kLinea);
}

// Both ways of sorting are covered: the Range.Sort method, with its keys as arguments, and the
// sheet's Sort object, whose fields and range are set up first and take effect only at Apply.
TEST_CASE("the Excel stand-in sorts by every key and option of the Ordenar dialog") {
    // The apostrophes store the numbers as text, so that text order and numeric order give
    // different results: 1, 10, 2, 9 against 1, 2, 9, 10. Sur and sur differ only in case, to tell
    // MatchCase apart.
    constexpr char kLista[] =
        R"(Range("A1:B5").Value = Array(Array("Zona", "Clave"), Array("Sur", "'10"), )"
        R"(Array("Norte", "'9"), Array("sur", "'2"), Array("Norte", "'1")))";
    // By text the last key is 9, and with DataOption1 at 1 it is 10. With MatchCase the lower-case
    // sur goes before Sur and reaches A4, after the two Norte rows. The custom order puts Sur
    // first, and since case is ignored there, the two Sur rows tie and keep their order: 10 in B2,
    // then 2 in B3. The sort field's key leaves the heading out while SetRange includes it, which
    // works because Header is 1. Guessing the header, sorting sideways and sorting by anything but
    // values answer Error 51.
    Comprueba(
        {
            {"Range(\"A1:B5\").Sort(Key1:=Range(\"A1\"), Order1:=1, Key2:=Range(\"B1\"), "
             "Order2:=1, Header:=1)\nRange(\"B2\").Value",
             "1"},
            {"Range(\"A1:B5\").Sort(Key1:=Range(\"A1\"), Header:=1, MatchCase:=True)\n"
             "Range(\"A4\").Value",
             "sur"},
            {"Range(\"A1:B5\").Sort(Key1:=Range(\"B1\"), Header:=1, DataOption1:=1)\n"
             "Range(\"B5\").Value",
             "10"},
            {"Range(\"A1:B5\").Sort(Key1:=Range(\"B1\"), Header:=1)\nRange(\"B5\").Value", "9"},
            {"Range(\"A1:B5\").Sort(Key1:=Range(\"A1\"), Header:=0)", "Error 51"},
            {"Range(\"A1:B5\").Sort(Key1:=Range(\"A1\"), Header:=1, Orientation:=2)", "Error 51"},
            {"With ActiveSheet.Sort\n.SortFields.Clear\n"
             ".SortFields.Add(Key:=Range(\"A2:A5\"), SortOn:=0, Order:=1, "
             "CustomOrder:=\"Sur,Norte\", DataOption:=0)\n"
             ".SetRange(Range(\"A1:B5\"))\n.Header = 1\n.MatchCase = False\n"
             ".Orientation = 1\n.SortMethod = 1\n.Apply\nEnd With\nRange(\"B3\").Value",
             "2"},
            {"ActiveSheet.Sort.SortFields.Add(Key:=Range(\"A2:A5\"), SortOn:=1)", "Error 51"},
            {"ActiveSheet.Sort.SortFields.Add(Key:=Range(\"A2:A5\"), DataOption:=1)\n"
             "ActiveSheet.Sort.SortFields(1).DataOption",
             "1"},
        },
        kLista);
}

// A line between two cells is one line seen from both sides: what is drawn on the left of B2 must
// also be read on the right of A2. Indexes 7 to 10 are the outer edges of the whole range, and 11
// and 12 are the lines inside it, so the same index can mean different lines for a range and for
// one of its cells.
TEST_CASE("the Excel stand-in draws each border that the Bordes tab records") {
    // LineStyle is set before the colour and the weight, as the recorder does. The left, bottom
    // and inner vertical lines are drawn with different styles, weights or colours so that a line
    // put on the wrong edge shows up, and the others are cleared.
    constexpr char kBordes[] = R"(Range("B2:C3").Select
Selection.Borders(5).LineStyle = -4142
Selection.Borders(6).LineStyle = -4142
With Selection.Borders(7)
    .LineStyle = 1
    .ColorIndex = 0
    .TintAndShade = 0
    .Weight = -4138
End With
With Selection.Borders(9)
    .LineStyle = -4119
    .Color = -16776961
    .TintAndShade = 0
    .Weight = 4
End With
With Selection.Borders(11)
    .LineStyle = 1
    .ColorIndex = 0
    .TintAndShade = 0
    .Weight = 2
End With
Selection.Borders(8).LineStyle = -4142
Selection.Borders(10).LineStyle = -4142
Selection.Borders(12).LineStyle = -4142
)";
    // The inner vertical line is read as the left of C2, and the bottom of the range as the top of
    // B4, with colour 255. B2 has no line beneath it, since the bottom edge belongs to row 3. A
    // single cell has no inside, so B2 answers -4142 for index 11 while B2:C3 answers 1.
    // ColorIndex written as 0 reads back as -4105. BorderAround on E5:F5 draws only the outline,
    // so the edge between the two cells stays empty. Index 13 is out of range.
    Comprueba(
        {
            {"Range(\"B3\").Borders(7).Weight", "-4138"},
            {"Range(\"A2\").Borders(10).LineStyle", "1"},
            {"Range(\"C2\").Borders(7).LineStyle", "1"},
            {"Range(\"C2\").Borders(10).LineStyle", "-4142"},
            {"Range(\"B4\").Borders(8).Color", "255"},
            {"Range(\"B2\").Borders(9).LineStyle", "-4142"},
            {"Range(\"B2:C3\").Borders(7).ColorIndex", "-4105"},
            {"Range(\"B2:C3\").Borders(11).LineStyle", "1"},
            {"Range(\"B2\").Borders(11).LineStyle", "-4142"},
            {"Range(\"B2:C3\").Borders(9).LineStyle", "-4119"},
            {"Range(\"E5\").Borders.LineStyle = 1\nRange(\"E5\").Borders.Value", "1"},
            {"Range(\"E5:F6\").Borders.LineStyle = 1\nRange(\"F6\").Borders.LineStyle", "1"},
            {"Range(\"E5:F5\").BorderAround(1, 4)\nRange(\"F5\").Borders(10).Weight", "4"},
            {"Range(\"E5:F5\").BorderAround(1, 4)\nRange(\"E5\").Borders(10).LineStyle", "-4142"},
            {"Range(\"E5\").Borders(13).LineStyle", "Error 1004"},
        },
        kBordes);
}

// Excel's members take all of their arguments, each doing what it does in Excel.
TEST_CASE("the Excel stand-in takes every argument that Excel's dialogs and recorder give") {
    // These prefixes are std::string and not literals so that the cases can join them with +,
    // which doesn't work between two literals.
    const std::string hoja = "ActiveSheet.";
    const std::string proteccion = hoja + "Protection.";
    // The call has no line break after it, so a case can go on with a member of the hyperlink it
    // returns, such as .SubAddress, or start a new line and look at the cell instead.
    const std::string vinculo =
        "ActiveSheet.Hyperlinks.Add(Anchor:=Range(\"A1\"), Address:=\"\", "
        "SubAddress:=\"Hoja2!A1\", ScreenTip:=\"Ir\", TextToDisplay:=\"Ver\")";
    // Named and positional arguments must reach the same parameters: Protect("x", True, True)
    // gives the password, drawings and contents in that order, so writing to A1 then fails.
    // Protect alone covers scenarios as well, and permissions such as AllowSorting end with
    // Unprotect. Close saves under the name it is given, so otra.xlsx is the file that holds the
    // 3. Comment.Text counts from 1: in Hola, start 5 appends after the four letters, start 1
    // inserts in front, and overwriting from 1 with Ce gives Cela.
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
    // Index is passed by name on purpose, so that every case built on this prefix also goes
    // through the named form of ChartObjects.
    const std::string grafico = "ActiveSheet.ChartObjects(Index:=1).Chart";
    // PlotBy decides what a series is: with 1 the rows are series and the first is named by A2,
    // Ene; with 2 the columns are, and the first is named by B1, Norte. The values are all 5, so
    // only the names can tell the two apart. The secondary axis group fails because no series has
    // been assigned to it.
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

// Whether a comment is seen depends on two settings, its own Visible and the application's
// DisplayCommentIndicator. Showing them all has to reach comments that exist already and those
// added later, and going back to -1 hides them again.
TEST_CASE("the Excel stand-in hides comments, shows them all, and writes their text in part") {
    // The preparing line puts the indicator at -1, so cases begin with comments hidden whatever
    // the setting was. Text without arguments reads, and with them writes. A start position
    // inserts unless Overwrite is given: XY at 3 in abcdef makes abXYcdef, but overwriting
    // replaces c and d and makes abXYef. Positions begin at 1, so 0 is refused.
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

// SetElement takes one number that stands for a whole ribbon choice, so it may change several
// properties together: whether the element exists, where it goes, and whether the plot area makes
// room for it.
TEST_CASE("the Excel stand-in places a chart's title and legend as the ribbon's layouts do") {
    // The preparing script ends by selecting the new chart, without which ActiveChart would refer
    // to nothing. Some cases remove the title or legend first, with 0 or 100, because otherwise
    // they couldn't show that the next call creates it. Elements 1 and 2 both give a title and
    // differ in IncludeInLayout: False when it lies over the plot, True when the plot leaves
    // space. ClearToMatchStyle drops formatting but must keep the style number, 32.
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
            {"ActiveChart.SetElement(211)", "Error 1004"},
            {"ActiveChart.Axes(2, 1).ReversePlotOrder", "Falso"},
            {"ActiveChart.Axes(2, 2)", "Error 1004"},
            {"ActiveChart.ChartStyle = 32\nActiveChart.ClearToMatchStyle\nActiveChart.ChartStyle",
             "32"},
        },
        "Range(\"A1:B3\").Value = Array(Array(\"Mes\", \"Ventas\"), Array(\"Ene\", 5), "
        "Array(\"Feb\", 7))\nRange(\"A1:B3\").Select\nActiveSheet.Shapes.AddChart(51).Select");
}

// A workbook must keep at least one visible sheet, and this rule governs both deleting and hiding.
// It is checked against the whole request, so Sheets.Delete fails, and hiding sheets one at a time
// fails at the third.
TEST_CASE("the Excel stand-in deletes, hides and adds sheets as a Sheets collection") {
    // When the active sheet is deleted, the next one takes over, or the previous one if it was
    // last: removing the second leaves Hoja3 active, and removing the third leaves Hoja2. Deleting
    // another sheet doesn't change which is active. A collection answers Visible with the value
    // its sheets share. New sheets go before the active one, so two added to a new workbook make
    // five and the active one has index 1; After:=Sheets(3) gives index 4.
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

// Structure and windows are protected separately, and only the structure blocks adding, renaming,
// deleting or hiding sheets; with just the windows protected, Sheets.Add still makes Hoja4. Sheet
// protection is a third, independent state.
TEST_CASE("the Excel stand-in protects a workbook's structure and a sheet with every option") {
    // A wrong password leaves the protection in place and raises 1004, but where none was set, any
    // password is accepted, so Unprotect("y") succeeds. On a sheet, Contents is what guards the
    // cells: protecting with Contents:=False still lets A1 be written, while Protect alone stops
    // it.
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

// Panes side by side share their row and panes one above the other share their column, so
// scrolling one moves its neighbour in that direction only. View settings such as headings and
// formulas belong to the sheet and return when it is activated again.
TEST_CASE("the Excel stand-in scrolls the active pane, its neighbours with it, sheet by sheet") {
    // SmallScroll moves from the current position: 10 down from row 1 gives 11, 5 up stops at row
    // 1, and 3 right with 1 left is a net 2, giving column 3. After a split at row 7 the lower
    // pane begins at row 8, so 43 more gives 51 and the upper one stays at 1. With both splits the
    // panes are numbered across and then down: 3 shares its rows with 4 and its columns with 1,
    // while 2 stays at column 3, the first after the split. Assigning row 0 is an error, not a
    // stop at 1.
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

// A shape range hands each call on to the shapes it holds, so the cases change the range and then
// read the single shape to see that the change reached it.
TEST_CASE("the Excel stand-in scales a shape range's shapes, and passes on their members") {
    // The third argument of a scaling is the point that stays still. Halving the first shape's
    // height of 50 about its middle takes away 25, half from above, so Top goes from 20 to 32.5.
    // Doubling its width of 100 from the bottom right corner keeps the right edge at 110, so Left
    // becomes 110 - 200 = -90. An unknown point is refused, and so is scaling relative to the
    // original size, which in Excel only pictures and OLE objects have.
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

// Structured references are worked out from the table's current extent, so showing totals or
// hiding headers changes what the same text refers to. A part that the table doesn't have at the
// moment is an error, not an empty range.
TEST_CASE("the Excel stand-in finds a table's parts by structured references") {
    // The totals row adds row 4 to #All, and #Headers with #Data for one column joins into
    // $A$1:$A$3. Hiding the headers empties row 1 and shortens the table to $A$2:$B$3, but the
    // column names are kept apart from the cells: Tabla1[Ventas] still works, and showing the
    // headers writes Ventas back into B1. If A1 has been filled meanwhile, showing them fails,
    // because it would overwrite that value.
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

// A table always needs names for its columns. When the data is declared to have no headers, a row
// of generated names goes in above it and the former first row becomes data.
TEST_CASE("the Excel stand-in gives a table made without headers a header row of its own") {
    // The new row pushes down only the table's columns: A1:B3 grows to $A$1:$B$4, Mes moves to A2
    // and abajo from A5 to A6, while fuera stays in C1. The two marker cells are there to catch an
    // insertion that shifts a whole row, or one that overwrites what lies below the table.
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

// Page settings are kept by sheet and checked when they are assigned, so a wrong value stops at
// its own line and isn't found later when printing.
TEST_CASE("the Excel stand-in takes the whole Configurar página dialog and keeps each setting") {
    // Margins are in points, 72 to the inch: the default 50.4 is 0.7 inches, 0.5 inches is 36, and
    // 2.54 centimetres is 72. Settings written while PrintCommunication is False must be in force
    // once it is True again. Zoom and FitToPagesTall take a number or False, and False isn't the
    // same as 0: it means no fixed scale or no limit on pages, whereas 0 pages is refused. Title
    // rows come back absolute, and footer codes such as &P come back as written, without being
    // expanded.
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
