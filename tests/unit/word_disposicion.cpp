// What Word's table and layout dialogs, its moves through a table, its windows and its units do,
// as the recorder writes them, and the state that each leaves.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_word.h"

namespace velmora {
namespace {

// Two rows of three cells, "a" to "f", with the cursor in the first.
const std::string kTabla = R"(ActiveDocument.Tables.Add(Selection.Range, 2, 3)
    With ActiveDocument.Tables(1)
        .Cell(1, 1).Range.Text = "a"
        .Cell(1, 2).Range.Text = "b"
        .Cell(1, 3).Range.Text = "c"
        .Cell(2, 1).Range.Text = "d"
        .Cell(2, 2).Range.Text = "e"
        .Cell(2, 3).Range.Text = "f"
    End With
    ActiveDocument.Tables(1).Cell(1, 1).Range.Characters(1).Select
    Selection.Collapse)";

// With one letter per cell, each cell takes two positions and each row ends in a mark of its own:
// a, b and c start at 0, 2 and 4, the first row's end is at 6, and d starts at 7. That is why
// SetRange(6, 6) lies in no cell and why the text of a selected row closes with one more "\r\a"
// than it has cells. Unit 12 walks the cells in reading order across rows, so four steps from "a"
// reach "e"; going back stops at the first cell, while the sixth step forward passes "f" and adds
// the row.
TEST_CASE("the selection moves through a table by cell, row and column, as the keys take it") {
    Comprueba(
        kTabla,
        {
            {"Selection.MoveRight(Unit:=12)\nSelection.Text", "b"},
            {"Selection.MoveRight(12, 4)\nSelection.Text", "e"},
            {"Selection.MoveRight(12, 3)\nSelection.MoveLeft(12)\nSelection.Text", "c"},
            {"Selection.MoveLeft(12, 5)\nSelection.Text", "a"},
            {"Selection.MoveRight(12)\nSelection.MoveRight(12, 1, 1)\nSelection.Cells.Count", "2"},
            // Tab in the last cell adds a row.
            {"Selection.MoveRight(12, 6)\nActiveDocument.Tables(1).Rows.Count", "3"},
            {"Selection.MoveDown(12)", "error 4120"},
            // The end of a row is in no cell.
            {"Selection.SetRange(6, 6)\nSelection.Cells.Count", "0"},
            {"Selection.SetRange(6, 6)\nSelection.MoveRight(12)", "error 4605"},
            {"ActiveDocument.Range(0, 0).Select\nSelection.EndKey(6)\nSelection.MoveRight(12)",
             "error 5941"},
            {"Selection.EndKey(10)\nSelection.Cells(1).ColumnIndex", "3"},
            {"Selection.MoveRight(12)\nSelection.EndKey(9)\nSelection.Cells(1).RowIndex", "2"},
            {"Selection.MoveRight(12, 5)\nSelection.HomeKey(10)\nSelection.Cells(1).ColumnIndex",
             "1"},
            {"Selection.EndKey(10, 1)\nSelection.Cells.Count", "3"},
            {"Selection.SelectRow\nSelection.Cells.Count", "3"},
            {"Selection.SelectRow\nSelection.Text", "a\r\ab\r\ac\r\a\r\a"},
            {"Selection.MoveRight(12, 3, 1)\nSelection.SelectRow\nSelection.Rows.Count", "2"},
        });
}

// The cells of a column are no run of text, yet what the recorder writes on the selection
// reaches exactly them.
TEST_CASE("a selected column is its cells, not the rows that it crosses") {
    // The prefix of each cell address; the cases append the row and column and then the property
    // to read back.
    const std::string celda = "ActiveDocument.Tables(1).Cell";
    // The column's Start and End are its outer limits, not its contents: column 2 holds "b" at 2
    // and "e" at 9, so it reports 2-11 although "c" and "d" lie between. Most format cases
    // therefore read one cell inside the column and one outside, joined: "-10" is True then 0,
    // "100149.65" is 100 then 149.65. In "131", one cell and End 31, thirty letters and a space
    // fill the first line, so one step down stays in the cell. Deleting column 2 from outside the
    // selection leaves the run 2-7, which is "c", the row's end and "d".
    Comprueba(
        kTabla,
        {
            {"Selection.SelectColumn\nSelection.Cells.Count", "2"},
            {"Selection.MoveRight(12)\nSelection.SelectColumn\nSelection.Text", "b\r\ae\r\a"},
            {"ActiveDocument.Tables(1).Columns(2).Select\nSelection.Start & \"-\" & Selection.End",
             "2-11"},
            {"ActiveDocument.Tables(1).Columns(2).Select\nSelection.Range.Start & \"-\" & "
             "Selection.Range.End",
             "2-11"},
            {"Selection.Columns(1).Select\nSelection.Cells(2).RowIndex", "2"},
            {"Selection.MoveRight(12, 1, 1)\nSelection.SelectColumn\nSelection.Columns.Count", "2"},
            {"ActiveDocument.Tables(1).Columns.Select\nSelection.Cells.Count", "6"},
            // Formats reach the column's cells and no others.
            {"Selection.SelectColumn\nSelection.Font.Bold = True\n" + celda +
                 "(2, 1).Range.Font.Bold & " + celda + "(2, 2).Range.Font.Bold",
             "-10"},
            {"Selection.SelectColumn\nSelection.ParagraphFormat.Alignment = 1\n" + celda +
                 "(2, 1).Range.ParagraphFormat.Alignment & " + celda +
                 "(1, 2).Range.ParagraphFormat.Alignment",
             "10"},
            {"ActiveDocument.Tables(1).Columns(3).Select\nSelection.Shading.BackgroundPatternColor "
             "= 255\n" +
                 celda + "(2, 3).Range.Shading.BackgroundPatternColor & " + celda +
                 "(2, 2).Range.Shading.BackgroundPatternColor",
             "255-16777216"},
            {"Selection.SelectColumn\nSelection.Cells.Shading.BackgroundPatternColor = 255\n" +
                 celda + "(2, 1).Shading.BackgroundPatternColor & " + celda +
                 "(2, 2).Shading.BackgroundPatternColor",
             "255-16777216"},
            {"Selection.SelectColumn\nSelection.Cells.VerticalAlignment = 1\n" + celda +
                 "(2, 1).VerticalAlignment & " + celda + "(2, 2).VerticalAlignment",
             "10"},
            {"Selection.SelectColumn\nSelection.Cells.Borders(-1).LineStyle = 1\n" + celda +
                 "(2, 1).Borders(-1).LineStyle & " + celda + "(1, 2).Borders(-1).LineStyle",
             "10"},
            {"Selection.SelectColumn\nSelection.Cells.Width = 100\n" + celda + "(2, 1).Width & " +
                 celda + "(2, 2).Width",
             "100149.65"},
            {"Selection.SelectColumn\nSelection.Columns.PreferredWidthType = 2\n" + celda +
                 "(2, 1).PreferredWidthType & " + celda + "(2, 2).PreferredWidthType",
             "23"},
            {"Selection.MoveRight(12)\nSelection.SelectColumn\nSelection.Columns.Width = 100\n" +
                 celda + "(2, 2).Width & " + celda + "(2, 3).Width",
             "100149.65"},
            {"Selection.SelectColumn\nSelection.Columns.PreferredWidth = 50\n" + celda +
                 "(2, 1).PreferredWidth & \"/\" & " + celda + "(2, 2).PreferredWidth",
             "50/149.65"},
            {"Selection.SelectColumn\nSelection.Columns.Count", "1"},
            // Deleting the column ends the selection; deleting its text keeps it.
            {"Selection.SelectColumn\nSelection.Columns.Delete\nActiveDocument.Tables(1).Columns."
             "Count & Selection.Cells.Count",
             "21"},
            {"Selection.SelectColumn\nSelection.Columns.Delete\n" + celda + "(2, 1).Range.Text",
             "e\r\a"},
            {"Selection.MoveRight(12)\nSelection.SelectColumn\nSelection.Delete\nSelection.Text "
             "& " +
                 celda + "(2, 1).Range.Text",
             "\r\a\r\ad\r\a"},
            {"Selection.SelectColumn\nSelection.TypeText(\"x\")\n" + celda +
                 "(1, 1).Range.Text & " + celda + "(2, 1).Range.Text & " + celda +
                 "(2, 2).Range.Text",
             "x\r\a\r\ae\r\a"},
            {"Selection.SelectColumn\nSelection.Text = \"x\"\nSelection.Text & "
             "Selection.Cells.Count",
             "x1"},
            // Mayús+Flecha abajo goes down the column line by line.
            {"Selection.MoveDown(5, 1, 1)\nSelection.Cells.Count & Selection.Text", "2a\r\ad\r\a"},
            {"Selection.MoveRight(12)\nSelection.MoveDown(5, 1, 1)\nSelection.Font.Bold = True\n" +
                 celda + "(1, 3).Range.Font.Bold & " + celda + "(2, 2).Range.Font.Bold",
             "0-1"},
            {celda + "(1, 1).Range.Text = \"" + std::string(30, 'x') + " " + std::string(30, 'x') +
                 "\"\nSelection.MoveDown(5, 1, 1)\nSelection.Cells.Count & Selection.End",
             "131"},
            {celda + "(1, 1).Range.Text = \"" + std::string(30, 'x') + " " + std::string(30, 'x') +
                 "\"\nSelection.MoveDown(5, 2, 1)\nSelection.Cells.Count",
             "2"},
            {"Selection.MoveDown(5, 2, 1)", "error 4605"},
            {"Selection.MoveRight(12, 4)\nSelection.MoveUp(5, 1, 1)\nSelection.Cells.Count & "
             "Selection.Text & Selection.StartIsActive",
             "2b\r\ae\r\aVerdadero"},
            {"Selection.MoveDown(5, 1, 1)\nSelection.MoveUp(5, 1, 1)\nSelection.Cells.Count & "
             "Selection.Text",
             "1a\r\a"},
            {"Selection.MoveRight(12, 4)\nSelection.MoveUp(5, 1, 1)\nSelection.MoveUp(5, 1, 1)",
             "error 4605"},
            {"Selection.MoveDown(5, 1, 1)\nSelection.MoveDown(5, 1, 1)", "error 4605"},
            {"Selection.SelectColumn\nSelection.Information(12)", "Verdadero"},
            {"Selection.EndKey(6)\nSelection.Information(12)", "Falso"},
            // Any move leaves the column for a run of text again.
            {"Selection.SelectColumn\nSelection.Collapse\nSelection.Cells.Count", "1"},
            {"Selection.SelectColumn\nActiveDocument.Tables(1).Delete\nSelection.Delete\n"
             "ActiveDocument.Content.Text",
             "\r"},
            {"Selection.MoveRight(12)\nSelection.SelectColumn\n"
             "ActiveDocument.Tables(1).Columns(2).Delete\nSelection.Text",
             "c\r\a\r\ad\r\a"},
            {"Selection.SelectColumn\nSelection.Copy", "error 4605"},
            {"Selection.SelectColumn\nSelection.Paragraphs.Count", "error 4605"},
            {"Selection.SelectColumn\nSelection.Style = \"Título 1\"", "error 4605"},
            {"Selection.SelectColumn\nSelection.Cells.Merge", "error 4605"},
            {celda + "(2, 1).Merge(" + celda +
                 "(2, 3))\nSelection.MoveRight(12)\nSelection.SelectColumn",
             "error 4605"},
            {celda + "(2, 1).Merge(" + celda +
                 "(2, 3))\nActiveDocument.Tables(1).Columns(2).Select",
             "error 5992"},
        });
}

TEST_CASE("Dividir celdas shares a cell's width among the new cells, its text in the first") {
    // Cells are addressed by their place after the split, so the old cell (1, 2) is read at (1, 3)
    // once the cell before it became two.
    const std::string celda = "ActiveDocument.Tables(1).Cell";
    // Rows are counted one by one through this prefix, because after a split they may hold
    // different numbers of cells.
    const std::string fila = "ActiveDocument.Tables(1).Rows";
    // Empties "b" and "c" and then selects the row. A split that merges first is refused with
    // error 4605 while several of the cells hold text, so the merging cases need this start; "a"
    // is the only text left, and it ends up in the first new cell.
    const std::string vacias = celda + "(1, 2).Range.Text = \"\"\n" + celda +
                               "(1, 3).Range.Text = \"\"\nSelection.SelectRow\n";
    // With True as the third argument the selected cells become one before they are split: three
    // times 149.65 is 448.95, and half of that rounds to 224.5. Without it each cell is split by
    // itself, so a row split 2 by 2 gives two rows of six cells at 74.85. The limit is 63 cells in
    // the resulting row, not in the call: 61 new cells beside the two old ones make 63 and pass,
    // 62 fail with error 4608, and a merged row may take 63 but not 64.
    Comprueba(
        kTabla,
        {
            {celda + "(1, 1).Split(1, 2)\n" + fila + "(1).Cells.Count & " + fila +
                 "(2).Cells.Count",
             "43"},
            {celda + "(1, 1).Split(1, 2)\n" + celda + "(1, 1).Range.Text & " + celda +
                 "(1, 2).Range.Text & " + celda + "(1, 3).Range.Text",
             "a\r\a\r\ab\r\a"},
            {celda + "(1, 2).Split(NumColumns:=2)\n" + celda + "(1, 2).Width & \"/\" & " + celda +
                 "(1, 3).Width & \"/\" & " + celda + "(1, 4).Width",
             "74.85/74.85/149.65"},
            {celda + "(1, 1).Split(1, 3)\nActiveDocument.Tables(1).Columns.Count", "5"},
            // Rows are split only where the whole row is.
            {celda + "(1, 1).Split(2, 1)", "error 4605"},
            {"Selection.SelectRow\nSelection.Cells.Split(2, 1)\n" + fila + ".Count & " + celda +
                 "(2, 2).Range.Text & " + celda + "(3, 2).Range.Text",
             "3\r\ae\r\a"},
            {"Selection.SelectRow\nSelection.Cells.Split(2, 2)\n" + fila + "(2).Cells.Count & " +
                 celda + "(2, 6).Width",
             "674.85"},
            {"Selection.SelectRow\nSelection.Cells.Split(1, 2, True)", "error 4605"},
            {vacias + "Selection.Cells.Split(1, 2, True)\n" + fila + "(1).Cells.Count & \"/\" & " +
                 celda + "(1, 1).Range.Text & \"/\" & " + celda + "(1, 2).Width",
             "2/a\r\a/224.5"},
            {vacias + "Selection.Cells.Split(3, 1, True)\n" + fila + ".Count & " + celda +
                 "(3, 1).Width",
             "4448.95"},
            {"Selection.SelectColumn\nSelection.Cells.Split(1, 2)\n" + fila + "(2).Cells.Count & " +
                 celda + "(2, 2).Range.Text & Selection.Cells.Count",
             "4\r\a1"},
            {"Selection.SelectColumn\nSelection.Cells.Split(1, 2, True)", "error 4605"},
            {celda + "(1, 1).Split(0, 2)", "error 4608"},
            {celda + "(1, 1).Split(1, 62)", "error 4608"},
            {celda + "(1, 1).Split(1, 61)\n" + fila + "(1).Cells.Count", "63"},
            {vacias + "Selection.Cells.Split(1, 63, True)\n" + fila + "(1).Cells.Count", "63"},
            {vacias + "Selection.Cells.Split(1, 64, True)", "error 4608"},
            // Word deals several paragraphs out among the new cells.
            {"Selection.TypeParagraph\n" + celda + "(1, 1).Split(1, 2)", "error 4605"},
        });
}

// An insertion moves the selection onto what is new, so a later statement acts on the inserted
// rows or columns and not on the cell where the cursor was. After InsertRowsBelow(1) from row 1
// the selection is in row 2, and the old second row, with its "d", is read at row 3.
TEST_CASE("rows and columns inserted beside the selection take its place's widths") {
    // Without a count, as many rows or columns are inserted as are selected: two selected rows
    // make four, and two selected columns put two new ones before them, read back as "21" and four
    // empty cells. A count of 0 is error 4608. InsertRows and InsertColumns put the new ones
    // before the selection. A fourth column shares the row's 448.95 points anew, and 448.95 / 4
    // rounds to 112.25 for each cell. InsertColumnsLeft is no member of Selection, hence error
    // 438.
    Comprueba(
        kTabla,
        {
            {"Selection.InsertRowsBelow(1)\nActiveDocument.Tables(1).Cell(3, 1).Range.Text",
             "d\r\a"},
            {"Selection.InsertRowsBelow(1)\nSelection.Cells(1).RowIndex", "2"},
            {"Selection.InsertRowsAbove(2)\nActiveDocument.Tables(1).Rows.Count", "4"},
            {"Selection.InsertRowsAbove(2)\nSelection.Rows.Count", "2"},
            {"Selection.InsertRowsAbove(1)\nActiveDocument.Tables(1).Cell(2, 1).Range.Text",
             "a\r\a"},
            {"Selection.MoveRight(12, 3, 1)\nSelection.InsertRowsBelow\n"
             "ActiveDocument.Tables(1).Rows.Count",
             "4"},
            {"Selection.InsertRows(1)\nActiveDocument.Tables(1).Cell(1, 1).Range.Text", "\r\a"},
            {"Selection.InsertRowsBelow(0)", "error 4608"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Cell(1, 3).Range.Text",
             "b\r\a"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Cell(2, 2).Range.Text",
             "\r\a"},
            {"Selection.InsertColumns\nActiveDocument.Tables(1).Cell(2, 2).Range.Text", "d\r\a"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Columns.Count", "4"},
            // The row keeps its width between the margins.
            {"ActiveDocument.Tables(1).Cell(1, 1).Width", "149.65"},
            {"Selection.InsertColumnsRight\nActiveDocument.Tables(1).Cell(2, 2).Width", "112.25"},
            {"Selection.InsertColumnsLeft", "error 438"},
            // The new columns are left selected.
            {"Selection.InsertColumnsRight\nSelection.Cells.Count & Selection.Cells(2).ColumnIndex",
             "22"},
            {"Selection.MoveRight(12, 1, 1)\nSelection.InsertColumns\nSelection.Columns.Count & "
             "Selection.Cells(1).ColumnIndex & Selection.Text",
             "21\r\a\r\a\r\a\r\a"},
        });
}

// Deleting a column leaves the widths of the others alone, so the second of the two that remain
// still measures 149.65; inserting one, by contrast, makes the row share its width again. Deleting
// every row or every column takes the table itself away, and the document is left with its lone
// paragraph mark.
TEST_CASE("the Presentación tab deletes, distributes and fits what is selected") {
    // Distributing averages only the cells it is called on. After the first cell is set to 100,
    // two cells share 100 + 149.65 = 249.65, which rounds to 124.85 each, while the whole table
    // shares 399.3 and gives 133.1. Each AutoFitBehavior value is checked through a different
    // property: 1 leaves no preferred width, 0 turns AllowAutoFit off, and 2 sets a preferred
    // width of type 2 and brings the cells from 149.65 to 147.3. The value 3 is out of range and
    // raises error 4608.
    Comprueba(
        kTabla,
        {
            {"Selection.Rows.Delete\nActiveDocument.Tables(1).Cell(1, 1).Range.Text", "d\r\a"},
            {"Selection.MoveRight(12, 3, 1)\nSelection.Rows.Delete\nActiveDocument.Tables.Count",
             "0"},
            {"Selection.Columns.Delete\nActiveDocument.Tables(1).Cell(2, 1).Range.Text", "e\r\a"},
            {"Selection.Columns.Delete\nActiveDocument.Tables(1).Cell(1, 2).Width", "149.65"},
            {"ActiveDocument.Tables(1).Columns(3).Delete\nActiveDocument.Tables(1).Columns.Count",
             "2"},
            {"ActiveDocument.Tables(1).Columns.Delete\nActiveDocument.Content.Text", "\r"},
            {"ActiveDocument.Tables(1).Cell(1, 1).Width = 100\nSelection.MoveRight(12, 1, 1)\n"
             "Selection.Cells.DistributeWidth\nActiveDocument.Tables(1).Cell(1, 2).Width",
             "124.85"},
            {"ActiveDocument.Tables(1).Cell(1, 1).Width = 100\n"
             "ActiveDocument.Tables(1).Columns.DistributeWidth\n"
             "ActiveDocument.Tables(1).Cell(1, 3).Width",
             "133.1"},
            {"Selection.Tables(1).AutoFitBehavior(1)\nActiveDocument.Tables(1).Columns."
             "PreferredWidth",
             "0"},
            {"Selection.Tables(1).AutoFitBehavior(0)\nActiveDocument.Tables(1).AllowAutoFit",
             "Falso"},
            {"Selection.Tables(1).AutoFitBehavior(2)\nActiveDocument.Tables(1).PreferredWidthType",
             "2"},
            {"Selection.Tables(1).AutoFitBehavior(2)\nActiveDocument.Tables(1).Cell(1, 1).Width",
             "147.3"},
            {"Selection.Tables(1).AutoFitBehavior(3)", "error 4608"},
        });
}

TEST_CASE("every tab of Propiedades de tabla replays as the recorder writes it") {
    // The long With blocks must run to their end before the last line is read, so a property that
    // is not supported fails the case even when it is not the one read back. 9999999 is Word's
    // answer for a collection whose members differ: one row of the two is a heading.
    // WrapAroundText belongs to Rows and not to the table, and DistanceLeft to Rows and not to a
    // single row, hence error 438 for both. The 0.3 cm of padding are 8.504 points and read back
    // as 8.5, whereas the preferred width keeps its decimals.
    Comprueba(
        kTabla,
        {
            // Tabla, and its Posición and Opciones.
            {"With Selection.Tables(1)\n.Rows.Alignment = 1\n.Rows.LeftIndent = 0\n"
             ".Rows.WrapAroundText = False\n.PreferredWidthType = 3\n"
             ".PreferredWidth = CentimetersToPoints(12)\nEnd With\n"
             "ActiveDocument.Tables(1).Rows(2).Alignment",
             "1"},
            {"Selection.Tables(1).PreferredWidthType = 3\n"
             "Selection.Tables(1).PreferredWidth = CentimetersToPoints(12)\n"
             "ActiveDocument.Tables(1).PreferredWidth",
             "340.1575"},
            {"With Selection.Tables(1).Rows\n.WrapAroundText = True\n.HorizontalPosition = "
             "-999995\n"
             ".RelativeHorizontalPosition = 2\n.DistanceLeft = CentimetersToPoints(0.32)\n"
             ".AllowOverlap = False\nEnd With\nActiveDocument.Tables(1).Rows.WrapAroundText",
             "-1"},
            {"Selection.Tables(1).Rows.HorizontalPosition = -999995\n"
             "ActiveDocument.Range.Rows.HorizontalPosition",
             "-999995"},
            {"ActiveDocument.Tables(1).WrapAroundText", "error 438"},
            {"ActiveDocument.Tables(1).Rows(1).DistanceLeft", "error 438"},
            {"With Selection.Tables(1)\n.TopPadding = 0\n.BottomPadding = 0\n"
             ".LeftPadding = CentimetersToPoints(0.3)\n.RightPadding = CentimetersToPoints(0.3)\n"
             ".Spacing = 0\n.AllowPageBreaks = False\n.AllowAutoFit = False\nEnd With\n"
             "ActiveDocument.Tables(1).Cell(2, 2).LeftPadding",
             "8.5"},
            {"ActiveDocument.Tables(1).AllowAutoFit", "Verdadero"},
            // Fila: the rows selected, and no others.
            {"Selection.Rows.HeightRule = 1\nSelection.Rows.Height = CentimetersToPoints(1)\n"
             "Selection.Rows.AllowBreakAcrossPages = False\nSelection.Rows.HeadingFormat = True\n"
             "ActiveDocument.Tables(1).Rows(1).HeadingFormat",
             "-1"},
            {"Selection.Rows.HeadingFormat = True\nActiveDocument.Tables(1).Rows.HeadingFormat",
             "9999999"},
            {"Selection.Rows.AllowBreakAcrossPages = False\n"
             "ActiveDocument.Tables(1).Rows(2).AllowBreakAcrossPages",
             "-1"},
            {"ActiveDocument.Tables(1).Rows(1).SetHeight(20, 2)\n"
             "ActiveDocument.Tables(1).Cell(1, 3).HeightRule",
             "2"},
            // Celda and its Opciones.
            {"Selection.Cells.VerticalAlignment = 1\nWith Selection.Cells(1)\n.TopPadding = 2\n"
             ".WordWrap = False\n.FitText = True\nEnd With\nSelection.Cells(1).TopPadding",
             "2"},
            {"Selection.Cells(1).TopPadding = 2\nActiveDocument.Tables(1).Cell(1, 2).TopPadding",
             "0"},
            {"ActiveDocument.Tables(1).Cell(1, 1).WordWrap", "Verdadero"},
            // Texto alternativo.
            {"Selection.Tables(1).Title = \"Ventas\"\nSelection.Tables(1).Descr = \"Por mes\"\n"
             "ActiveDocument.Tables(1).Descr",
             "Por mes"},
        });
}

// The shape is reached through the selection and read back through Shapes(1), which shows that
// both name the same object. The picture in line is never selected; its cases go through
// InlineShapes(1).
TEST_CASE("Más opciones de diseño replays on a floating shape and on a picture in line") {
    // Select has to act on the shape before the chart is added, as the ShapeRange cases rely on
    // that selection. Half a centimetre is 14.17 points and is kept as 14.15, a whole number of
    // twentieths. Wrap type 7 is Word's inline wrapping, refused for this shape with error 4605,
    // while 9 is no type at all and gives 4608. The chart measures 144 by 144, so a locked height
    // of 72 brings the width to 72, and an unlocked one leaves it at 144. Scales refer to the
    // original size: 72 and then 216 wide gives 150, not 300.
    Comprueba(
        R"(ActiveDocument.Shapes.AddShape(1, 10, 10, 100, 50).Select
                 ActiveDocument.InlineShapes.AddChart(51))",
        {
            {"With Selection.ShapeRange\n.RelativeHorizontalPosition = 0\n"
             ".Left = -999996\n.LeftRelative = -999999\n.TopRelative = -999999\n"
             ".LockAnchor = True\n.LayoutInCell = False\n"
             ".WrapFormat.AllowOverlap = False\n.WrapFormat.Side = 1\n"
             ".WrapFormat.DistanceLeft = CentimetersToPoints(0.5)\n"
             ".WrapFormat.Type = 4\nEnd With\nActiveDocument.Shapes(1).WrapFormat.Type",
             "4"},
            {"Selection.ShapeRange.LockAnchor = True\nActiveDocument.Shapes(1).LockAnchor", "-1"},
            {"ActiveDocument.Shapes(1).LayoutInCell", "-1"},
            {"Selection.ShapeRange.WrapFormat.DistanceLeft = CentimetersToPoints(0.5)\n"
             "ActiveDocument.Shapes(1).WrapFormat.DistanceLeft",
             "14.15"},
            {"ActiveDocument.Shapes(1).WidthRelative", "-999999"},
            {"Selection.ShapeRange.WrapFormat.Type = 7", "error 4605"},
            {"Selection.ShapeRange.WrapFormat.Type = 9", "error 4608"},
            {"Selection.ShapeRange.RelativeHorizontalSize = 0\n"
             "ActiveDocument.Shapes(1).RelativeHorizontalSize",
             "0"},
            // The size tab of a picture in line keeps its ratio while locked.
            {"ActiveDocument.InlineShapes(1).Height = 72\nActiveDocument.InlineShapes(1).Width",
             "72"},
            {"ActiveDocument.InlineShapes(1).LockAspectRatio = 0\n"
             "ActiveDocument.InlineShapes(1).Height = 72\nActiveDocument.InlineShapes(1).Width",
             "144"},
            {"ActiveDocument.InlineShapes(1).ScaleHeight = "
             "50\nActiveDocument.InlineShapes(1).Width",
             "72"},
            {"ActiveDocument.InlineShapes(1).Width = 72\nActiveDocument.InlineShapes(1).Width = "
             "216\n"
             "ActiveDocument.InlineShapes(1).ScaleHeight",
             "150"},
        });
}

// The other pictures in these cases are inserted by a macro; this one comes with the scenario that
// Mesa loads, so its size has to be taken from there. Width and height are checked separately
// because a size derived from one side alone could still pass for the other.
TEST_CASE("a scenario's picture in line keeps both of its sides, at a scale of 100") {
    // The scenario must be started before the first macro runs, since the checks read a picture
    // that it brings and do not insert one themselves.
    Mesa mesa("textprobe", {23});
    mesa.Inicia();
    CHECK(Resultado(mesa, "ActiveDocument.InlineShapes(1).Width") == "320");
    CHECK(Resultado(mesa, "ActiveDocument.InlineShapes(1).Height") == "240");
    // A scale of 100 means that the scenario's own 320 by 240 is the original size against which
    // later scales are measured.
    CHECK(Resultado(mesa, "ActiveDocument.InlineShapes(1).ScaleWidth") == "100");
    // This check comes last because it changes the picture that the others read. Halving the
    // height from 240 to 120 halves the locked width as well, so ScaleWidth reads 50 although only
    // Height was set.
    CHECK(Resultado(mesa,
                    "ActiveDocument.InlineShapes(1).Height = 120\n"
                    "ActiveDocument.InlineShapes(1).ScaleWidth") == "50");
}

// Everything goes through points: 72 to the inch, 12 to the line and to the pica, and 96 pixels to
// 72 points. The single precision shows in the 10 millimetres, 28.34646 with seven significant
// digits, where a double would print more of them.
TEST_CASE("Word converts every unit that its Application offers, in single precision") {
    // Parameter names are part of what is checked. LinesToPoints accepts Lines by name, but the
    // argument of PointsToLines is in points, so Lines:=1 names a parameter that it does not have
    // and raises error 448.
    Comprueba("", {
                      {"LinesToPoints(2)", "24"},
                      {"PointsToLines(30)", "2.5"},
                      {"InchesToPoints(1.5)", "108"},
                      {"PointsToInches(36)", "0.5"},
                      {"MillimetersToPoints(10)", "28.34646"},
                      {"PointsToMillimeters(72)", "25.4"},
                      {"PicasToPoints(2)", "24"},
                      {"PointsToPicas(6)", "0.5"},
                      {"PixelsToPoints(96, True)", "72"},
                      {"PointsToPixels(72)", "96"},
                      {"CentimetersToPoints(2.54)", "72"},
                      {"PointsToCentimeters(72)", "2.54"},
                      {"LinesToPoints(Lines:=1)", "12"},
                      {"PointsToLines(Lines:=1)", "error 448"},
                  });
}

// The lookup compares the whole caption without regard to case. The suffix is part of the name, so
// "Contrato.doc" alone finds nothing and raises error 5941, even though it is the document's own
// Name. A document in the current mode has no suffix, which is why its Name works as an index.
TEST_CASE("a window is named by its caption, which marks a document in an older mode") {
    // The document is saved in mode 11 to earn the suffix, and a second one is added so that
    // Contrato.doc is open but not active. Without Documents.Add the Activate case would prove
    // nothing, and the last window named by its caption would not answer Falso. A newly added
    // document has mode 14. Arrange knows the styles 0 and 1, so 2 gives error 4120.
    Comprueba(
        "ActiveDocument.SaveAs2(FileName:=\"Contrato.doc\", FileFormat:=0, "
        "CompatibilityMode:=11)\nDocuments.Add",
        {
            {"Windows(\"Contrato.doc [Modo de compatibilidad]\").Activate\n"
             "ActiveDocument.Name",
             "Contrato.doc"},
            {"Windows(\"contrato.doc [modo de compatibilidad]\").Caption",
             "Contrato.doc [Modo de compatibilidad]"},
            {"Windows(\"Contrato.doc\").Activate", "error 5941"},
            {"Windows(ActiveDocument.Name).Active", "Verdadero"},
            {"Windows(\"Contrato.doc [Modo de compatibilidad]\").Active", "Falso"},
            {"Windows(3).Index", "3"},
            {"Windows.Arrange(0)\nWindows.Arrange(ArrangeStyle:=2)", "error 4120"},
            {"Documents.Add\nWindows(ActiveDocument.Name).Document.CompatibilityMode", "14"},
        });
}

// The type decides what survives the paste: 16 brings the bold of the copied word along, 22 brings
// its text alone, and 0 is checked for its text. Type 20 is refused here with error 4605, and
// since Type is not optional, leaving it out is error 449.
TEST_CASE("Ctrl+V as Word 2010 records it keeps the source's formatting, or only its text") {
    // The trailing space in "Uno dos " keeps the pasted word apart from "dos", so that it counts
    // as Words(3). Words(1) includes the space after it, four characters in all: pasted at the
    // end, position 8, they leave the cursor at 12, and pasted at 0 they give "Uno Uno dos ".
    // EndKey must follow the copy, since the Selection cases paste wherever the cursor stands.
    Comprueba(R"(ActiveDocument.Content.Text = "Uno dos "
                 ActiveDocument.Words(1).Font.Bold = True
                 ActiveDocument.Words(1).Copy
                 Selection.EndKey(6))",
              {
                  {"Selection.PasteAndFormat(Type:=16)\nActiveDocument.Words(3).Font.Bold", "-1"},
                  {"Selection.PasteAndFormat(0)\nActiveDocument.Words(3).Text", "Uno "},
                  {"Selection.PasteAndFormat(22)\nActiveDocument.Words(3).Font.Bold", "0"},
                  {"Selection.PasteAndFormat(22)\nSelection.Start", "12"},
                  {"ActiveDocument.Range(0, 0).PasteAndFormat(16)\n"
                   "ActiveDocument.Paragraphs(1).Range.Text",
                   "Uno Uno dos \r"},
                  {"Selection.PasteAndFormat(20)", "error 4605"},
                  {"Selection.PasteAndFormat", "error 449"},
              });
}

}  // namespace
}  // namespace velmora
