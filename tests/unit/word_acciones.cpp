// The members that a candidate's natural actions in Word reach, or that the macro recorder writes
// for them, and the state that each leaves.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_word.h"

namespace velmora {
namespace {

// Columns belong to a section, so giving them to part of a document means cutting it: one break
// goes before the selected paragraph and one after it, and only the section between them gets the
// columns. The selection must still hold the same text afterwards.
TEST_CASE("columns given to a selected paragraph make it a section of its own") {
    // Each pair holds a script and the text of its last expression. With paragraph 2 selected,
    // SetCount(2) makes three sections; the first keeps one column and the second has two. The
    // last paragraph has nothing after it, so one break is enough and the count is 2. WholeStory
    // needs no break, and a collapsed selection changes the section that it is in. A Range does
    // not cut the text either: Range(0, 2) leaves one section.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno." & Chr(13) & "Dos." & Chr(13) & "Tres."
                 ActiveDocument.Paragraphs(2).Range.Select)",
        {
            {"Selection.PageSetup.TextColumns.SetCount(2)\nActiveDocument.Sections.Count", "3"},
            {"Selection.PageSetup.TextColumns.SetCount(2)\n"
             "ActiveDocument.Sections(2).PageSetup.TextColumns.Count",
             "2"},
            {"Selection.PageSetup.TextColumns.SetCount(2)\n"
             "ActiveDocument.Sections(1).PageSetup.TextColumns.Count",
             "1"},
            {"Selection.PageSetup.TextColumns.SetCount(2)\n"
             "ActiveDocument.Sections(3).PageSetup.SectionStart",
             "0"},
            {"Selection.PageSetup.TextColumns.SetCount(2)\nSelection.Text", "Dos.\r"},
            {"Selection.PageSetup.TextColumns.SetCount(2)\nSelection.PageSetup.TopMargin", "70.85"},
            {"ActiveDocument.Paragraphs(3).Range.Select\n"
             "Selection.MoveEnd(4, 1)\n"
             "Selection.PageSetup.TextColumns.SetCount(2)\nActiveDocument.Sections.Count",
             "2"},
            {"Selection.WholeStory\nSelection.PageSetup.TextColumns.SetCount(3)\n"
             "ActiveDocument.Sections.Count",
             "1"},
            {"Selection.Collapse\nSelection.PageSetup.TextColumns.SetCount(3)\n"
             "ActiveDocument.Sections(1).PageSetup.TextColumns.Count",
             "3"},
            {"ActiveDocument.Range(0, 2).PageSetup.TextColumns.SetCount(2)\n"
             "ActiveDocument.Sections.Count",
             "1"},
        });
}

// Results are joined with &, so a string is read in parts: the units moved, then Start, then End.
// In -144 the start went back 1 and the selection is now 4 to 4; in 288 it moved 2 and is at 8.
// The count is what was really moved, which can be less than what was asked.
TEST_CASE("a Word range or the selection moves, grows and shrinks by whole units") {
    // The letter o, 5 to 6, is selected; the second paragraph starts at 14 and its mark is at 27.
    // Expand(4) adds 13 characters, 14 in the paragraph less the 1 selected, which also shows that
    // the case before left no trace. For Move, collapsing counts as the first unit: Move(2, 2)
    // stops at 8 and not at 12, and Move(4, 5) manages three steps, the collapse, 14 and 27.
    // MoveStart beyond the end takes the end with it: 5 plus 3 gives 8 and 8.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno dos tres." & Chr(13) & "Cuatro cinco."
                 ActiveDocument.Range(5, 6).Select)",
        {
            {"Selection.Expand\nSelection.Text", "dos "},
            {"Selection.Expand(4) & Selection.Text", "13Uno dos tres.\r"},
            {"Selection.Expand(6)\nSelection.Text", "Uno dos tres.\rCuatro cinco.\r"},
            {"Selection.StartOf & Selection.Start & Selection.End", "-144"},
            {"Selection.StartOf(4, 1) & Selection.Start & Selection.End", "-506"},
            {"Selection.EndOf & Selection.Start & Selection.End", "288"},
            {"Selection.EndOf(4, 1) & Selection.Text", "8os tres.\r"},
            {"ActiveDocument.Range(8, 8).EndOf(2)", "4"},
            {"ActiveDocument.Range(4, 8).EndOf(2)", "0"},
            {"Selection.Move(2, 2) & Selection.Start & Selection.End", "288"},
            {"Selection.Move(1, -1) & Selection.Start & Selection.End", "-155"},
            {"Selection.Move(4, 5) & Selection.Start", "327"},
            {"Selection.MoveStart(2, -1) & Selection.Text", "-1do"},
            {"Selection.MoveStart(1, 3) & Selection.Start & Selection.End", "388"},
            {"Selection.Collapse\nSelection.TypeBackspace\nActiveDocument.Paragraphs(1).Range.Text",
             "Uno os tres.\r"},
            {"Selection.TypeBackspace\nActiveDocument.Paragraphs(1).Range.Text", "Uno ds tres.\r"},
            {"Selection.MoveDown(4, 1, 1)\nSelection.EndKey(5, 1)\nSelection.Text",
             "os tres.\rCuatro cinco.\r"},
            {"Selection.MoveDown(5, 1, 1)\nSelection.HomeKey(5, 1)\n"
             "Selection.Start & Selection.End",
             "514"},
        });
}

// The value 9999998 asks for a toggle, and the outcome depends on the whole range: on if some of
// the text lacks the effect, off if all of it has it. Toggling piece by piece would only swap the
// two parts of a mixed selection and never make it uniform.
TEST_CASE("the buttons and keys that toggle an effect turn it off only where all the text has it") {
    // Only the first word starts in italics. Toggling italics over the whole story therefore gives
    // -1, while toggling that word alone turns it off and the story then reads 0. The last result
    // joins two readings: -1 for the second word, which got the superscript, and 9999999 for the
    // story, where it is mixed.
    Comprueba(R"(ActiveDocument.Content.Text = "Uno dos tres."
                 ActiveDocument.Words(1).Font.Italic = True
                 Selection.WholeStory)",
              {
                  {"Selection.Font.Bold = 9999998\nActiveDocument.Words(3).Font.Bold", "-1"},
                  {"Selection.Font.Bold = 9999998\nSelection.Font.Bold = 9999998\n"
                   "Selection.Font.Bold",
                   "0"},
                  {"Selection.Font.Italic = 9999998\nSelection.Font.Italic", "-1"},
                  {"ActiveDocument.Words(1).Font.Italic = 9999998\nSelection.Font.Italic", "0"},
                  {"ActiveDocument.Words(2).Font.Superscript = 9999998\n"
                   "ActiveDocument.Words(2).Font.Superscript & Selection.Font.Superscript",
                   "-19999999"},
              });
}

// A field added at the selection's own range leaves the insertion point behind it, so that typed
// text follows the field. One added elsewhere must not pull the insertion point away. A form
// field's name is also a bookmark, so renaming the field has to show in both.
TEST_CASE("a field added at the insertion point is typed after, and a form field is named") {
    // The insertion point starts after "P ". PAGE shows 1, and the typed text follows it: P 1 de.
    // A field put at 0 pushes the insertion point along with the text, so de still lands at the
    // end: 1P de. A check box is named Casilla1 until a script renames it. A form field of type 70
    // is not a check box, which CheckBox.Valid tells.
    Comprueba(R"(Selection.TypeText("P "))",
              {
                  {"Selection.Fields.Add(Selection.Range, -1, \"PAGE\")\n"
                   "Selection.TypeText(\" de\")\nActiveDocument.Content.Text",
                   "P 1 de\r"},
                  {"Selection.FormFields.Add(Selection.Range, 71)\n"
                   "Selection.TypeText(\" de\")\nActiveDocument.Content.Text",
                   "P ☐ de\r"},
                  {"ActiveDocument.Fields.Add(ActiveDocument.Range(0, 0), -1, \"PAGE\")\n"
                   "Selection.TypeText(\"de\")\nActiveDocument.Content.Text",
                   "1P de\r"},
                  {"Selection.FormFields.Add(Selection.Range, 71).Name", "Casilla1"},
                  {"Selection.FormFields.Add(Selection.Range, 71).Name = \"Aviso\"\n"
                   "ActiveDocument.Bookmarks.Count & ActiveDocument.Bookmarks(1).Name",
                   "1Aviso"},
                  {"Selection.FormFields.Add(Selection.Range, 71).Name = \"\"\n"
                   "ActiveDocument.Bookmarks.Count & ActiveDocument.FormFields(1).Name",
                   "0"},
                  {"Selection.FormFields.Add(Selection.Range, 70).CheckBox.Valid", "Falso"},
              });
}

// Grow and Shrink look up the next size for each piece by itself; one size for the whole selection
// would flatten a mixed one. Above 72 the steps go by tens. Both ends hold: 1638 does not grow,
// and 1 does not shrink.
TEST_CASE("Agrandar fuente and Encoger fuente step each piece through the sizes of the box") {
    // Sizes 10 and 20 grow to 11 and 22, joined as 1122, and shrink to 9 and 18, joined as 918. A
    // size off the list moves to its neighbour and not by a fixed amount: 75 grows to 80 and
    // shrinks to 72, and 7.5 shrinks to 7. The last case steps a style's font, so Grow cannot
    // depend on selected text.
    Comprueba(R"(ActiveDocument.Content.Text = "Uno dos"
                 ActiveDocument.Words(1).Font.Size = 10
                 ActiveDocument.Words(2).Font.Size = 20
                 Selection.WholeStory)",
              {
                  {"Selection.Font.Grow\n"
                   "ActiveDocument.Words(1).Font.Size & ActiveDocument.Words(2).Font.Size",
                   "1122"},
                  {"Selection.Font.Shrink\n"
                   "ActiveDocument.Words(1).Font.Size & ActiveDocument.Words(2).Font.Size",
                   "918"},
                  {"Selection.Font.Size = 28\nSelection.Font.Grow\nSelection.Font.Size", "36"},
                  {"Selection.Font.Size = 72\nSelection.Font.Grow\nSelection.Font.Size", "80"},
                  {"Selection.Font.Size = 75\nSelection.Font.Grow\nSelection.Font.Size", "80"},
                  {"Selection.Font.Size = 1638\nSelection.Font.Grow\nSelection.Font.Size", "1638"},
                  {"Selection.Font.Size = 100\nSelection.Font.Shrink\nSelection.Font.Size", "90"},
                  {"Selection.Font.Size = 75\nSelection.Font.Shrink\nSelection.Font.Size", "72"},
                  {"Selection.Font.Size = 7.5\nSelection.Font.Shrink\nSelection.Font.Size", "7"},
                  {"Selection.Font.Size = 5\nSelection.Font.Grow\nSelection.Font.Size", "6"},
                  {"Selection.Font.Size = 1\nSelection.Font.Shrink\nSelection.Font.Size", "1"},
                  {"ActiveDocument.Styles(\"Normal\").Font.Grow\n"
                   "ActiveDocument.Styles(\"Normal\").Font.Size",
                   "12"},
              });
}

// GoTo takes the kind of target, then how to count, then how many. A 1 counts from the start of
// the document, 2 goes forward, 3 goes back, and -1 gives the last. Where no such target is left,
// the selection stays where it was and no error is raised.
TEST_CASE("the Go To box reaches tables, sections, comments and notes, forwards and back") {
    // The later table is added first, so that paragraph 2 keeps its number for the other. Tables
    // are numbered by place: Tables(1) starts at 6 and Tables(2) at 15, and 66 or 1515 shows the
    // selection's start beside the target's. Going back from inside a table stops at that table's
    // own start, but from the start it goes on to the table before: that is what MoveRight
    // changes, 15 against 6. The footnote's mark is at 3. HomeKey(6) gives the cases one starting
    // point.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno." & Chr(13) & "Dos." & Chr(13) & "Tres."
                 ActiveDocument.Content.InsertAfter(Chr(13) & "Cuatro.")
                 ActiveDocument.Tables.Add(ActiveDocument.Paragraphs(4).Range, 1, 2)
                 ActiveDocument.Tables.Add(ActiveDocument.Paragraphs(2).Range, 1, 2)
                 ActiveDocument.Comments.Add(ActiveDocument.Paragraphs(1).Range.Words(1), "Ver")
                 ActiveDocument.Footnotes.Add(ActiveDocument.Paragraphs(1).Range.Words(1))
                 Selection.HomeKey(6))",
        {
            {"Selection.GoTo(2, 1, 2, \"\")\n"
             "Selection.Start & ActiveDocument.Tables(2).Range.Start",
             "1515"},
            {"Selection.GoTo(2, 2)\nSelection.Start & ActiveDocument.Tables(1).Range.Start", "66"},
            {"Selection.GoTo(2, -1)\nSelection.Start & ActiveDocument.Tables(2).Range.Start",
             "1515"},
            {"Selection.GoTo(2, 1, 2)\nSelection.MoveRight\nSelection.GoTo(2, 3, 1)\n"
             "Selection.Start & ActiveDocument.Tables(2).Range.Start",
             "1515"},
            {"Selection.GoTo(2, 1, 2)\nSelection.GoTo(2, 3, 1)\n"
             "Selection.Start & ActiveDocument.Tables(1).Range.Start",
             "66"},
            {"Selection.GoTo(2, 1, 2)\nSelection.GoTo(2, 2, 1)\nSelection.Start", "15"},
            {"Selection.GoTo(2, 3)\nSelection.Start", "0"},
            {"Selection.EndKey(6)\nSelection.InsertBreak(2)\nSelection.GoTo(0, 1, 2)\n"
             "Selection.Start & ActiveDocument.Sections(2).Range.Start",
             "1919"},
            {"Selection.EndKey(6)\nSelection.GoTo(6, 1, 1)\n"
             "Selection.Start & ActiveDocument.Comments(1).Scope.Start",
             "00"},
            {"Selection.GoTo(4, 2)\nSelection.Start", "3"},
            {"Selection.GoTo(5, 2)\nSelection.Start", "0"},
        });
}

// Sorting by a heading's name needs the heading row to be excluded, so the same name with False is
// error 5137. A formula without text picks its own range, first above and then to the left. A
// width can go to a column, to the cells of a row or to one cell, and the ruler style says who
// takes up the difference.
TEST_CASE("a Word table is sorted, sized and summed as its dialogs do it") {
    // Sorted by name, the empty row comes first, so Alfa is in row 3. SUM(ABOVE) adds 10.5 and
    // 1250 and skips the heading. Cell (2, 3) has nothing above, so it sums to the left: 10.5
    // rounds to 11, padded to the five places of its format. The 0% format adds the sign without
    // multiplying: 1261%. Columns are 149.65 wide; cutting the first to 100 frees 49.65. Style 0
    // gives it to no column, 2 to the next one, 199.3, and 1 and 3 share it between the other two,
    // 174.5 each.
    Comprueba(R"(ActiveDocument.Tables.Add(Selection.Range, 4, 3)
                 With ActiveDocument.Tables(1)
                     .Cell(1, 1).Range.Text = "Nombre"
                     .Cell(1, 2).Range.Text = "Monto"
                     .Cell(2, 1).Range.Text = "Beta"
                     .Cell(2, 2).Range.Text = "10.5"
                     .Cell(3, 1).Range.Text = "Alfa"
                     .Cell(3, 2).Range.Text = "1250"
                 End With)",
              {
                  {"ActiveDocument.Tables(1).Sort(True, \"Nombre\")\n"
                   "ActiveDocument.Tables(1).Cell(3, 1).Range.Words(1)",
                   "Alfa"},
                  {"ActiveDocument.Tables(1).Sort(True, \"monto\", 1, 1)\n"
                   "ActiveDocument.Tables(1).Cell(2, 1).Range.Words(1)",
                   "Alfa"},
                  {"ActiveDocument.Tables(1).Sort(True, \"Precio\")", "error 5137"},
                  {"ActiveDocument.Tables(1).Sort(False, \"Nombre\")", "error 5137"},
                  {"ActiveDocument.Tables(1).Sort(ExcludeHeader:=True, FieldNumber:=\"Nombre\", "
                   "LanguageID:=3082)\n"
                   "ActiveDocument.Tables(1).Cell(1, 1).Range.Words(1)",
                   "Nombre"},
                  {"ActiveDocument.Tables(1).Cell(4, 2).Formula\n"
                   "ActiveDocument.Tables(1).Cell(4, 2).Range.Fields(1).Code",
                   " =SUM(ABOVE) "},
                  {"ActiveDocument.Tables(1).Cell(4, 2).Formula(NumFormat:=\"#,##0.00\")\n"
                   "ActiveDocument.Tables(1).Cell(4, 2).Range.Fields(1).Result",
                   "1,260.50"},
                  {"ActiveDocument.Tables(1).Cell(2, 3).Formula(, \"#,##0\")\n"
                   "ActiveDocument.Tables(1).Cell(2, 3).Range.Fields(1).Result",
                   "   11"},
                  {"ActiveDocument.Tables(1).Cell(4, 2).Formula(\"=MAX(ABOVE)\", "
                   "\"$#,##0.00;($#,##0.00)\")\n"
                   "ActiveDocument.Tables(1).Cell(4, 2).Range.Fields(1).Result",
                   "$1,250.00"},
                  {"ActiveDocument.Tables(1).Cell(1, 3).Formula", "error 4120"},
                  {"ActiveDocument.Tables(1).Cell(4, 2).Select\n"
                   "Selection.InsertFormula(\"=SUM(ABOVE)\", \"0%\")\n"
                   "ActiveDocument.Tables(1).Cell(4, 2).Range.Fields(1).Result",
                   "1261%"},
                  {"ActiveDocument.Tables(1).Cell(4, 1).Select\nSelection.InsertFormula\n"
                   "ActiveDocument.Tables(1).Cell(4, 1).Range.Fields(1).Code",
                   "error 4120"},
                  {"ActiveDocument.Tables(1).Columns.PreferredWidthType = 3\n"
                   "ActiveDocument.Tables(1).Columns.PreferredWidth = 56.7\n"
                   "ActiveDocument.Tables(1).Cell(2, 3).Width",
                   "56.7"},
                  {"ActiveDocument.Tables(1).Columns(1).PreferredWidthType = 1\n"
                   "ActiveDocument.Tables(1).Columns(1).PreferredWidth",
                   "0"},
                  {"ActiveDocument.Tables(1).Columns(1).PreferredWidthType = 2\n"
                   "ActiveDocument.Tables(1).Columns(1).PreferredWidth = 50\n"
                   "ActiveDocument.Tables(1).Cell(1, 1).Width",
                   "220.95"},
                  {"ActiveDocument.Tables(1).Columns(1).PreferredWidthType = 1\n"
                   "ActiveDocument.Tables(1).Columns(1).PreferredWidth = 100\n"
                   "ActiveDocument.Tables(1).Columns(1).PreferredWidthType",
                   "3"},
                  {"ActiveDocument.Tables(1).Columns(1).SetWidth(100, 0)\n"
                   "ActiveDocument.Tables(1).Cell(1, 2).Width",
                   "149.65"},
                  {"ActiveDocument.Tables(1).Columns(1).SetWidth(ColumnWidth:=100, RulerStyle:=1)\n"
                   "ActiveDocument.Tables(1).Cell(1, 2).Width",
                   "174.5"},
                  {"ActiveDocument.Tables(1).Columns(1).SetWidth(100, 2)\n"
                   "ActiveDocument.Tables(1).Cell(4, 2).Width",
                   "199.3"},
                  {"ActiveDocument.Tables(1).Columns(1).SetWidth(100, 2)\n"
                   "ActiveDocument.Tables(1).Cell(4, 3).Width",
                   "149.65"},
                  {"ActiveDocument.Tables(1).Columns(1).SetWidth(100, 3)\n"
                   "ActiveDocument.Tables(1).Cell(4, 3).Width",
                   "174.5"},
                  {"ActiveDocument.Tables(1).Columns.SetWidth(100)\n"
                   "ActiveDocument.Tables(1).Columns.Width",
                   "100"},
                  {"ActiveDocument.Tables(1).Rows(2).Cells.Width = 50\n"
                   "ActiveDocument.Tables(1).Cell(2, 3).Width",
                   "50"},
                  {"ActiveDocument.Tables(1).Rows(2).Cells.Width = 50\n"
                   "ActiveDocument.Tables(1).Cell(1, 3).Width",
                   "149.65"},
                  {"ActiveDocument.Tables(1).Cell(1, 1).Select\nSelection.Cells.SetWidth(60, 2)\n"
                   "ActiveDocument.Tables(1).Cell(1, 2).Width",
                   "239.3"},
                  {"ActiveDocument.Tables(1).Cell(1, 1).SetWidth(60, 0)\n"
                   "ActiveDocument.Tables(1).Cell(1, 1).Width",
                   "60"},
              });
}

// Some of these settings share state or act late. The document map and task pane 18 are one switch
// seen from two sides. RemovePersonalInformation acts on saving: the author stays until SaveAs2.
// RemoveDocumentInformation(4) clears Company at once, leaves the title and sets that same flag. A
// compatibility mode of 12 lasts through a later save that does not name one.
TEST_CASE("what Word's tabs and options do to a whole document") {
    // The selected paragraph is 5 to 11. MoveEnd(4, -1) brings the end back to 5, and -2 to 0,
    // dragging the start along; MoveEnd(6, 5) reaches the end of the story in one step, so it
    // returns 1. Theme colour 9 is 247, 150, 70, packed with red lowest; a tint of 0.4 moves each
    // part two fifths of the way to 255, to 250, 192, 144, which is 9486586. The table of contents
    // replaces the selected paragraph with two entries, so the heading Parte moves from paragraph
    // 3 to 4.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Tema" & Chr(13) & "Texto" & Chr(13) & "Parte"
                 ActiveDocument.Paragraphs(1).Style = "Título 1"
                 ActiveDocument.Paragraphs(3).Style = "Título 2"
                 ActiveDocument.BuiltInDocumentProperties("Title") = "Informe"
                 ActiveDocument.BuiltInDocumentProperties("Author") = "Ana Ríos"
                 ActiveDocument.BuiltInDocumentProperties("Company") = "Velmora"
                 ActiveDocument.Paragraphs(2).Range.Select)",
        {
            {"ActiveDocument.RemovePersonalInformation", "Falso"},
            {"ActiveDocument.RemoveDocumentInformation(4)\n"
             "ActiveDocument.RemovePersonalInformation",
             "Verdadero"},
            {"ActiveDocument.RemoveDocumentInformation(4)\n"
             "ActiveDocument.BuiltInDocumentProperties(\"Company\")",
             ""},
            {"ActiveDocument.RemoveDocumentInformation(4)\n"
             "ActiveDocument.BuiltInDocumentProperties(\"Title\")",
             "Informe"},
            {"ActiveDocument.RemovePersonalInformation = True\n"
             "ActiveDocument.BuiltInDocumentProperties(\"Author\")",
             "Ana Ríos"},
            {"ActiveDocument.RemovePersonalInformation = True\n"
             "ActiveDocument.SaveAs2(\"Informe.docx\")\n"
             "ActiveDocument.BuiltInDocumentProperties(\"Author\")",
             ""},
            {"ActiveDocument.SaveAs2(FileName:=\"Informe.docx\", FileFormat:=12, "
             "LockComments:=False, Password:=\"\", AddToRecentFiles:=True, "
             "WritePassword:=\"\", ReadOnlyRecommended:=False, EmbedTrueTypeFonts:=False, "
             "SaveNativePictureFormat:=False, SaveFormsData:=False, "
             "SaveAsAOCELetter:=False, CompatibilityMode:=14)\n"
             "ActiveDocument.CompatibilityMode",
             "14"},
            {"ActiveDocument.SaveAs2(\"Informe.docx\")\nActiveDocument.Name", "Informe.docx"},
            {"ActiveDocument.CompatibilityMode", "14"},
            {"ActiveDocument.SaveAs2(\"Informe.docx\", CompatibilityMode:=12)\n"
             "ActiveDocument.SaveAs2(\"Informe.docx\")\nActiveDocument.CompatibilityMode",
             "12"},
            {"ActiveDocument.SaveAs2(\"Informe.docx\", CompatibilityMode:=13)", "error 4120"},
            {"ActiveDocument.TrackRevisions = True\nSelection.TypeText(\"Nuevo\")\n"
             "ActiveDocument.AcceptAllRevisions\nActiveDocument.Revisions.Count",
             "0"},
            {"ActiveDocument.Sections(1).Headers(1).Range.Text = \"Arriba\"\n"
             "ActiveDocument.Sections(1).Headers(1).Range.Text",
             "Arriba\r"},
            {"ActiveDocument.Sections(1).Headers(2).Range.Text", "error 5941"},
            {"Selection.Collapse\nSelection.MoveEnd(2, 2)", "2"},
            {"Selection.Collapse\nSelection.MoveEnd(2, 2)\nSelection.Text", "Texto\r"},
            {"Selection.MoveEnd(1, -3)\nSelection.Text", "Tex"},
            {"Selection.MoveEnd(4, -1)\nSelection.Start", "5"},
            {"Selection.MoveEnd(4, -2)\nSelection.Start", "0"},
            {"Selection.MoveEnd(6, 5)", "1"},
            {"ActiveWindow.View.DisplayBackgrounds", "Falso"},
            {"ActiveWindow.View.DisplayBackgrounds = True\n"
             "ActiveWindow.View.DisplayBackgrounds",
             "Verdadero"},
            {"ActiveWindow.DocumentMap = True\nTaskPanes(18).Visible", "Verdadero"},
            {"TaskPanes(18).Visible = True\nActiveWindow.DocumentMap", "Verdadero"},
            {"ActiveWindow.DocumentMap = True\nTaskPanes(18).Visible = False\n"
             "ActiveWindow.DocumentMap",
             "Falso"},
            {"TaskPanes(10).Visible = True\nActiveWindow.DocumentMap", "Falso"},
            {"ActiveDocument.Background.Fill.ForeColor.ObjectThemeColor = 9\n"
             "ActiveDocument.Background.Fill.ForeColor.RGB",
             "4626167"},
            {"With ActiveDocument.Background.Fill.ForeColor\n"
             ".ObjectThemeColor = 9\n.TintAndShade = 0.4\nEnd With\n"
             "ActiveDocument.Background.Fill.ForeColor.RGB",
             "9486586"},
            {"With ActiveDocument.Background.Fill.ForeColor\n"
             ".ObjectThemeColor = 9\n.TintAndShade = 0.4\nEnd With\n"
             "ActiveDocument.Background.Fill.ForeColor.ObjectThemeColor = 12\n"
             "ActiveDocument.Background.Fill.ForeColor.RGB",
             "16777215"},
            {"ActiveDocument.Background.Fill.ForeColor.ObjectThemeColor = 12\n"
             "ActiveDocument.Background.Fill.ForeColor.RGB",
             "16777215"},
            {"ActiveDocument.Background.Fill.ForeColor.ObjectThemeColor = 16", "error -2147024809"},
            {"ActiveDocument.TablesOfContents.Add(Selection.Range)\n"
             "ActiveDocument.Paragraphs(2).Style",
             "TDC 1"},
            {"ActiveDocument.TablesOfContents.Add(Selection.Range)\n"
             "ActiveDocument.Paragraphs(3).Style",
             "TDC 2"},
            {"ActiveDocument.TablesOfContents.Add(Selection.Range)\n"
             "ActiveDocument.Paragraphs(4).Style",
             "Título 2"},
        });
}

// Lengths are read back in steps of 0.05 points: 1.5 cm is 42.52 and reads 42.5, and 0.5 cm is
// 14.17 and reads 14.15. Page settings can also act on one another: two pages on one sheet turns
// mirror margins off, while book folding survives their being turned off.
TEST_CASE("Word's page setup, columns and page numbers take what their dialogs record") {
    constexpr char kConfigurarPagina[] = R"(With ActiveDocument.PageSetup
            .LineNumbering.Active = False
            .Orientation = 0
            .TopMargin = CentimetersToPoints(2)
            .BottomMargin = CentimetersToPoints(2)
            .LeftMargin = CentimetersToPoints(1.5)
            .RightMargin = CentimetersToPoints(1.5)
            .Gutter = CentimetersToPoints(0.5)
            .HeaderDistance = CentimetersToPoints(1.25)
            .FooterDistance = CentimetersToPoints(1)
            .PageWidth = CentimetersToPoints(21.59)
            .PageHeight = CentimetersToPoints(27.94)
            .FirstPageTray = 0
            .OtherPagesTray = 0
            .SectionStart = 2
            .OddAndEvenPagesHeaderFooter = False
            .DifferentFirstPageHeaderFooter = False
            .VerticalAlignment = 1
            .SuppressEndnotes = False
            .MirrorMargins = True
            .TwoPagesOnOne = False
            .BookFoldPrinting = False
            .BookFoldRevPrinting = False
            .BookFoldPrintingSheets = 1
            .GutterPos = 0
            .LayoutMode = 0
        End With
    )";
    // Columns cut the document at the selection, but line numbering does not: after it Sections(2)
    // is error 5941, and Sections(1) has the 5. Two columns read 203.25 each until a width is set.
    // At 7 cm, 198.425 points, the gap takes what is left of a text area of 441.9 points: 45.05.
    // Two columns of 300 do not fit, hence error 4608. Page numbering belongs to the section:
    // StartingNumber, set through the header, reads 3 in the footer.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno." & Chr(13) & "Dos." & Chr(13) & "Tres."
                 ActiveDocument.Paragraphs(2).Range.Select)",
        {
            {Formato("{}ActiveDocument.PageSetup.MirrorMargins", kConfigurarPagina), "-1"},
            {Formato("{}ActiveDocument.PageSetup.LeftMargin", kConfigurarPagina), "42.5"},
            {Formato("{}ActiveDocument.PageSetup.Gutter", kConfigurarPagina), "14.15"},
            {Formato("{}ActiveDocument.PageSetup.FooterDistance", kConfigurarPagina), "28.35"},
            {Formato("{}ActiveDocument.Sections(1).PageSetup.VerticalAlignment", kConfigurarPagina),
             "1"},
            {"ActiveDocument.PageSetup.HeaderDistance", "35.4"},
            {"ActiveDocument.PageSetup.MirrorMargins = True\n"
             "ActiveDocument.PageSetup.TwoPagesOnOne = True\n"
             "ActiveDocument.PageSetup.MirrorMargins",
             "0"},
            {"ActiveDocument.PageSetup.BookFoldPrinting = True\n"
             "ActiveDocument.PageSetup.MirrorMargins = False\n"
             "ActiveDocument.PageSetup.BookFoldPrinting",
             "Verdadero"},
            {"With Selection.PageSetup.LineNumbering\n.Active = True\n.CountBy = 5\nEnd With\n"
             "ActiveDocument.Sections(2).PageSetup.LineNumbering.CountBy",
             "error 5941"},
            {"With Selection.PageSetup.LineNumbering\n.Active = True\n.CountBy = 5\nEnd With\n"
             "ActiveDocument.Sections(1).PageSetup.LineNumbering.CountBy",
             "5"},
            {"ActiveDocument.PageSetup.LineNumbering.RestartMode", "2"},
            {"With Selection.PageSetup.TextColumns\n.SetCount(2)\n.EvenlySpaced = True\n"
             ".LineBetween = True\nEnd With\n"
             "ActiveDocument.Sections(2).PageSetup.TextColumns.LineBetween",
             "-1"},
            {"ActiveDocument.PageSetup.TextColumns.SetCount(2)\n"
             "ActiveDocument.PageSetup.TextColumns.Width",
             "203.25"},
            {"ActiveDocument.PageSetup.TextColumns.SetCount(2)\n"
             "ActiveDocument.PageSetup.TextColumns.Width = CentimetersToPoints(7)\n"
             "ActiveDocument.PageSetup.TextColumns.Spacing",
             "45.05"},
            {"ActiveDocument.PageSetup.TextColumns.SetCount(2)\n"
             "ActiveDocument.PageSetup.TextColumns.Width = 300",
             "error 4608"},
            {"With Selection.Sections(1).Headers(1).PageNumbers\n.NumberStyle = 1\n"
             ".HeadingLevelForChapter = 0\n.IncludeChapterNumber = False\n"
             ".ChapterPageSeparator = 0\n.RestartNumberingAtSection = True\n"
             ".StartingNumber = 3\nEnd With\n"
             "ActiveDocument.Sections(1).Footers(1).PageNumbers.StartingNumber",
             "3"},
            {"ActiveDocument.Sections(1).Footers(1).PageNumbers.RestartNumberingAtSection",
             "Falso"},
        });
}

// Named arguments may come in another order than the member's own, as with Range before Name for
// the bookmark. Values that are not supported raise an error instead of being ignored: the
// language 1033, another calendar, full-width text, UseIRM. A silent success would leave later
// checks reading a state that never came about.
TEST_CASE("Word's date, bookmarks, protection and proofing options take all their arguments") {
    // A bookmark whose name begins with an underscore is hidden: the count is 0 until ShowHidden
    // is set, and then an index reaches it. The proofing options belong to the application and not
    // to a document. The case with Documents.Add reads Falso without setting the option itself,
    // after the long block that turned it off, so keep those two in this order, and the first
    // reading, Verdadero, before both.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno." & Chr(13) & "Dos."
                 Selection.Collapse)",
        {
            {"Selection.InsertDateTime(DateTimeFormat:=\"dd/MM/yyyy\", InsertAsField:=True, "
             "DateLanguage:=2058, CalendarType:=0, InsertAsFullWidth:=False)\n"
             "ActiveDocument.Fields(1).Code",
             " TIME \\@ \"dd/MM/yyyy\" "},
            {"Selection.InsertDateTime(\"dd/MM/yyyy\", True, False, 1033)", "error 4120"},
            {"Selection.InsertDateTime(\"dd/MM/yyyy\", True, CalendarType:=1)", "error 4120"},
            {"Selection.InsertDateTime(\"dd/MM/yyyy\", True, InsertAsFullWidth:=True)",
             "error 4120"},
            {"With ActiveDocument.Bookmarks\n.Add(Range:=Selection.Range, Name:=\"Marca1\")\n"
             ".DefaultSorting = 1\n.ShowHidden = False\nEnd With\n"
             "ActiveDocument.Bookmarks.DefaultSorting",
             "1"},
            {"ActiveDocument.Bookmarks.Add(\"_Oculto\")\nActiveDocument.Bookmarks.Count", "0"},
            {"ActiveDocument.Bookmarks.Add(\"_Oculto\")\nActiveDocument.Bookmarks.ShowHidden = "
             "True\n"
             "ActiveDocument.Bookmarks(1).Name",
             "_Oculto"},
            {"ActiveDocument.Protect(Password:=\"794\", NoReset:=False, Type:=0, UseIRM:=False, "
             "EnforceStyleLock:=False)\nActiveDocument.ProtectionType",
             "0"},
            {"ActiveDocument.Protect(1, EnforceStyleLock:=True)\nActiveDocument.EnforceStyle",
             "Verdadero"},
            {"ActiveDocument.Protect(0, UseIRM:=True)", "error 4605"},
            {"Options.CheckGrammarWithSpelling", "Verdadero"},
            {"With Options\n.CheckSpellingAsYouType = True\n.CheckGrammarAsYouType = True\n"
             ".SuggestSpellingCorrections = True\n.SuggestFromMainDictionaryOnly = False\n"
             ".CheckGrammarWithSpelling = False\n.ShowReadabilityStatistics = True\n"
             ".IgnoreUppercase = True\n.IgnoreMixedDigits = True\n"
             ".IgnoreInternetAndFileAddresses = True\n.AllowCombinedAuxiliaryForms = True\n"
             ".EnableMisusedWordsDictionary = True\n.AllowCompoundNounProcessing = True\n"
             ".UseGermanSpellingReform = True\nEnd With\n"
             "ActiveDocument.ShowGrammaticalErrors = True\nActiveDocument.ShowSpellingErrors = "
             "True\n"
             "Options.ContextualSpeller = True\nOptions.CheckGrammarWithSpelling",
             "Falso"},
            {"Documents.Add\nOptions.CheckGrammarWithSpelling", "Falso"},
            {"ActiveDocument.Subdocuments.Expanded", "Verdadero"},
            {"ActiveDocument.Subdocuments.Expanded = False", "error 4605"},
        });
}

// Adding a comment or a note through Selection moves the insertion point into it; adding one
// through ActiveDocument leaves it in the text. That decides where TypeText writes: in the wrong
// place it would replace the selected word with the comment's text. Closing the pane, or setting
// View.Type or SeekView, leads back to the text and its old selection.
TEST_CASE("a comment or a note added through the selection takes what is typed next") {
    // Options come first, then the mark, then the typed text, which goes into the note because
    // Footnotes.Add has moved the insertion point there. The cases collapse the selection to its
    // end before this block, so that the mark goes after the word.
    constexpr char kNotaAlPie[] = R"(With Selection
            With .FootnoteOptions
                .Location = 0
                .NumberingRule = 0
                .StartingNumber = 1
                .NumberStyle = 4
            End With
            .Footnotes.Add(Range:=Selection.Range, Reference:="")
        End With
        Selection.TypeText(Text:="Nota")
    )";
    // The word Dos is selected. Once the pane is closed, Cuatro replaces it, so the selection was
    // kept. With View.Type 1 the open pane reads as SplitSpecial 15, and setting 0 closes it;
    // closing a pane when none is open is error 4605. The footnote's mark is the character \x02,
    // and what is typed back in the text goes after it; a custom mark stands as itself, Dos*.
    // Numbering options are one value, whether reached through the selection or through the
    // collection of notes.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno." & Chr(13) & "Dos." & Chr(13) & "Tres."
                 ActiveDocument.Paragraphs(2).Range.Words(1).Select)",
        {
            {"Selection.Comments.Add(Range:=Selection.Range)\nSelection.TypeText(\"Revisar\")\n"
             "ActiveDocument.Comments(1).Range.Text",
             "Revisar"},
            {"Selection.Comments.Add(Range:=Selection.Range)\nSelection.TypeText(\"Revisar\")\n"
             "ActiveDocument.Content.Text",
             "Uno.\rDos.\rTres.\r"},
            {"Selection.Comments.Add(Range:=Selection.Range)\nActiveWindow.ActivePane.Close\n"
             "Selection.TypeText(\"Cuatro\")\nActiveDocument.Paragraphs(2).Range.Text",
             "Cuatro.\r"},
            {"Selection.Comments.Add(Range:=Selection.Range)\n"
             "ActiveWindow.ActivePane.View.Type = 3\nSelection.Collapse(0)\n"
             "Selection.TypeText(\" y\")\nActiveDocument.Comments(1).Range.Text",
             ""},
            {"Selection.Comments.Add(Selection.Range, \"Ver\")\n"
             "ActiveWindow.ActivePane.View.SeekView = 0\nSelection.Text",
             "Dos"},
            {"Selection.Comments.Add(Selection.Range)\nActiveWindow.View.SplitSpecial", "0"},
            {"ActiveWindow.View.Type = 1\nSelection.Comments.Add(Selection.Range)\n"
             "ActiveWindow.View.SplitSpecial",
             "15"},
            {"ActiveWindow.View.Type = 1\nSelection.Comments.Add(Selection.Range)\n"
             "ActiveWindow.View.SplitSpecial = 0\nActiveWindow.View.SplitSpecial",
             "0"},
            {"ActiveWindow.ActivePane.Close", "error 4605"},
            {"ActiveDocument.Comments.Add(Selection.Range, \"Hecho\")\n"
             "Selection.TypeText(\"Cuatro\")\nActiveDocument.Paragraphs(2).Range.Text",
             "Cuatro.\r"},
            {Formato("Selection.Collapse(0)\n{}ActiveDocument.Footnotes(1).Range.Text", kNotaAlPie),
             "Nota"},
            {Formato("Selection.Collapse(0)\n{}ActiveDocument.Footnotes.NumberStyle", kNotaAlPie),
             "4"},
            {Formato("Selection.Collapse(0)\n{}ActiveWindow.ActivePane.View.Type = 3\n"
                     "Selection.TypeText(\" más\")\nActiveDocument.Paragraphs(2).Range.Text",
                     kNotaAlPie),
             "Dos\x02 más.\r"},
            {"Selection.Collapse(0)\nActiveDocument.Endnotes.Add(Selection.Range, \"*\", \"Fin\")\n"
             "ActiveDocument.Paragraphs(2).Range.Text",
             "Dos*.\r"},
            {"ActiveDocument.Endnotes.StartingNumber = 3\n"
             "Selection.EndnoteOptions.StartingNumber",
             "3"},
            {"ActiveWindow.View.SeekView = 1\nSelection.TypeText(\"Arriba\")\n"
             "ActiveDocument.Sections(1).Headers(1).Range.Text",
             "Arriba\r"},
            {"ActiveWindow.View.SeekView = 7", "error 5941"},
        });
}

TEST_CASE("Word's table of contents takes what its dialog records") {
    // TabLeader is set on the first table and Format on the collection, so Add has to create the
    // table before either line runs.
    constexpr char kTablaDeContenido[] = R"(With ActiveDocument
            .TablesOfContents.Add(Range:=Selection.Range, RightAlignPageNumbers:=True, UseHeadingStyles:=True, UpperHeadingLevel:=1, LowerHeadingLevel:=3, IncludePageNumbers:=True, AddedStyles:="", UseHyperlinks:=True, HidePageNumbersInWeb:=True, UseOutlineLevels:=True)
            .TablesOfContents(1).TabLeader = 1
            .TablesOfContents.Format = 3
        End With
    )";
    // LowerHeadingLevel 1 leaves a single entry, so paragraph 3 is already the heading Parte, in
    // Título 2; with level 3 it is the second entry, in TDC 2. Without page numbers an entry is
    // just the heading's text and its mark. An upper level of 3 with a lower one of 2 covers no
    // level and raises error 4608, and added styles are refused with 4605 rather than dropped
    // unnoticed.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Tema" & Chr(13) & "Texto" & Chr(13) & "Parte"
                 ActiveDocument.Paragraphs(1).Style = "Título 1"
                 ActiveDocument.Paragraphs(3).Style = "Título 2"
                 ActiveDocument.Paragraphs(2).Range.Select)",
        {
            {Formato("{}ActiveDocument.TablesOfContents.Format", kTablaDeContenido), "3"},
            {Formato("{}ActiveDocument.Paragraphs(3).Style", kTablaDeContenido), "TDC 2"},
            {Formato("{}ActiveDocument.TablesOfContents(1).LowerHeadingLevel", kTablaDeContenido),
             "3"},
            {Formato("{}ActiveDocument.Fields(1).Code", kTablaDeContenido),
             " TOC \\o \"1-3\" \\h \\z \\u "},
            {"ActiveDocument.TablesOfContents.Add(Selection.Range, LowerHeadingLevel:=1)\n"
             "ActiveDocument.Paragraphs(3).Style",
             "Título 2"},
            {"ActiveDocument.TablesOfContents.Add(Selection.Range, IncludePageNumbers:=False)\n"
             "ActiveDocument.Paragraphs(2).Range.Text",
             "Tema\r"},
            {"ActiveDocument.TablesOfContents.Add(Selection.Range, UpperHeadingLevel:=3, "
             "LowerHeadingLevel:=2)",
             "error 4608"},
            {"ActiveDocument.TablesOfContents.Add(Selection.Range, AddedStyles:=\"Cita,1\")",
             "error 4605"},
        });
}

// Open does not read the file again when the document is already open: it hands back that document
// with its unsaved text, unless Revert asks for the saved one. Reloading without being asked would
// lose a candidate's edits.
TEST_CASE("Word's Open and New take all that their dialogs record") {
    // The text is saved as Uno. and then changed to Otro: a plain Open reads Otro, and one with
    // Revert reads Uno. again. Quotes around a file name are taken off; they are tripled here
    // because VBA doubles a quote inside a string. Format 4 and DocumentType 3 are refused, with
    // errors 4605 and 4120. Closing the document that Documents.Add made must make the first one
    // active again.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno."
                 ActiveDocument.SaveAs2("Prueba.docx"))",
        {
            {"Documents.Open(FileName:=\"Prueba.docx\", ConfirmConversions:=False, "
             "ReadOnly:=False, AddToRecentFiles:=False, PasswordDocument:=\"\", "
             "PasswordTemplate:=\"\", Revert:=False, WritePasswordDocument:=\"\", "
             "WritePasswordTemplate:=\"\", Format:=0, XMLTransform:=\"\").Name",
             "Prueba.docx"},
            {"ActiveDocument.Content.Text = \"Otro\"\n"
             "Documents.Open(FileName:=\"Prueba.docx\").Content.Text",
             "Otro\r"},
            {"ActiveDocument.Content.Text = \"Otro\"\n"
             "Documents.Open(FileName:=\"Prueba.docx\", Revert:=True).Content.Text",
             "Uno.\r"},
            {"ActiveDocument.Close\nDocuments.Open(\"Prueba.docx\", Format:=4)", "error 4605"},
            {"ActiveDocument.Close\nDocuments.Open(FileName:=\"\"\"Prueba.docx\"\"\").Name",
             "Prueba.docx"},
            {"Documents.Add(Template:=\"Normal\", NewTemplate:=False, DocumentType:=0)"
             ".AttachedTemplate.Name",
             "Normal.dotm"},
            {"Documents.Add(DocumentType:=3)", "error 4120"},
            {"Documents.Add.Close(SaveChanges:=0, OriginalFormat:=0, RouteDocument:=False)\n"
             "ActiveDocument.Content.Text",
             "Uno.\r"},
            {"ActiveDocument.Hyperlinks.Add(Anchor:=ActiveDocument.Words(1), "
             "Address:=\"http://www.sep.gob.mx/\", Target:=\"_blank\").Target",
             "_blank"},
        });
}

// A linked object has a LinkFormat and an embedded one has none. Asking the embedded one for its
// SourceName therefore goes through an object that is not there, which is VBA's error 91. A link
// also needs a file, so a class name with LinkToFile is refused.
TEST_CASE("a Word object may be linked to its file, and a building block has its gallery") {
    // Goes into the scripts through the {} of Formato, so that a case only has to add the call
    // that follows the collection.
    constexpr char kBloques[] = R"(Templates("Building Blocks.dotx").BuildingBlockEntries)";
    // AddOLEObject takes the class first and the file second, so the positional calls start with a
    // bare comma. The program id is worked out from the file: a .pps gives PowerPoint.Show.8
    // though no class was passed. Type 1 is taken for a new block and read back as index 1, while
    // 0 is out of range and gives error 4608.
    Comprueba(
        "",
        {
            {"Selection.InlineShapes.AddOLEObject(FileName:=\"Júpiter-El coloso.pps\", "
             "LinkToFile:=True).Type",
             "2"},
            {"Selection.InlineShapes.AddOLEObject(, \"Júpiter-El coloso.pps\", True)\n"
             "ActiveDocument.InlineShapes(1).LinkFormat.SourceName",
             "Júpiter-El coloso.pps"},
            {"Selection.InlineShapes.AddOLEObject(, \"Júpiter-El coloso.pps\", True)\n"
             "ActiveDocument.InlineShapes(1).OLEFormat.ProgID",
             "PowerPoint.Show.8"},
            {"Selection.InlineShapes.AddOLEObject(FileName:=\"Júpiter-El coloso.pps\")\n"
             "ActiveDocument.InlineShapes(1).LinkFormat.SourceName",
             "error 91"},
            {"Selection.InlineShapes.AddOLEObject(\"Excel.Sheet.8\", LinkToFile:=True)",
             "error 4120"},
            {Formato("{}.Add(\"Disco\", 1, \"Tecnología\", Selection.Range).Type.Index", kBloques),
             "1"},
            {Formato("{}.Add(\"Disco\", 0, \"Tecnología\", Selection.Range)", kBloques),
             "error 4608"},
            {R"(Templates("Built-In Building Blocks.dotx").BuildingBlockEntries("Contraste").Type.Index)",
             "2"},
        },
        64);
}

// Members that Word 2010 lacks are refused, and those it has take all of its arguments.
TEST_CASE("the Word stand-in has Word's members, with all of their arguments") {
    // Error 438 marks a member that the object does not have, and some cases set it against the
    // form that works. A paragraph has no Select but its Range does, and the second one starts at
    // 5, after Uno. and its mark. A field has no Range but can be selected. Rows hangs from a
    // Range, where it counts 0 here, and not from the document. MirrorIndents exists on one
    // paragraph, not on the collection. Accepting a wrong form would let a script work here that
    // Word itself stops.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno." & Chr(13) & "Dos." & Chr(13)
           ActiveDocument.Paragraphs(1).Style = "Título 1")",
        {
            {"ActiveDocument.Paragraphs(2).Select", "error 438"},
            {"ActiveDocument.Paragraphs(2).Range.Select\nSelection.Start", "5"},
            {"ActiveDocument.Sections(1).Select", "error 438"},
            {"ActiveDocument.Comments.Add(ActiveDocument.Paragraphs(1).Range, \"x\").Select",
             "error 438"},
            {"ActiveDocument.Footnotes.Add(ActiveDocument.Paragraphs(1).Range).Select",
             "error 438"},
            {"ActiveDocument.Endnotes.Add(ActiveDocument.Paragraphs(1).Range).Select", "error 438"},
            {"ActiveDocument.Hyperlinks.Add(ActiveDocument.Paragraphs(1).Range, "
             "\"http://a.mx/\").Select",
             "error 438"},
            {"ActiveDocument.TrackRevisions = True\nSelection.TypeText(\"x\")\n"
             "ActiveDocument.Revisions(1).Select",
             "error 438"},
            {"ActiveWindow.View.Type = 2\n"
             "ActiveDocument.Subdocuments.AddFromRange(ActiveDocument.Paragraphs(1).Range)\n"
             "ActiveDocument.Subdocuments(1).Select",
             "error 438"},
            {"ActiveDocument.TablesOfContents.Add(ActiveDocument.Paragraphs(2).Range)\n"
             "ActiveDocument.TablesOfContents(1).Select",
             "error 438"},
            {"ActiveDocument.XMLNodes.Add(\"a\", \"urn:a\", ActiveDocument.Paragraphs(1).Range)"
             ".Select",
             "error 438"},
            {"ActiveDocument.Fields.Add(ActiveDocument.Paragraphs(2).Range, 33).Range",
             "error 438"},
            {"ActiveDocument.Fields.Add(ActiveDocument.Paragraphs(2).Range, 33).Select\n"
             "Selection.Start",
             "5"},
            {"ActiveDocument.Rows.Count", "error 438"},
            {"ActiveDocument.Cells.Count", "error 438"},
            {"ActiveDocument.Content.Rows.Count", "0"},
            {"Selection.Revisions.Count", "error 438"},
            {"Selection.Subdocuments.Count", "error 438"},
            {"Selection.TablesOfContents.Count", "error 438"},
            {"ActiveDocument.Content.TablesOfContents.Count", "error 438"},
            {"ActiveDocument.Paragraphs.MirrorIndents", "error 438"},
            {"ActiveDocument.Paragraphs.TextboxTightWrap", "error 438"},
            {"ActiveDocument.Paragraphs(1).MirrorIndents", "0"},
        });
}

TEST_CASE("the Word stand-in takes every argument that Word's dialogs and recorder give") {
    // The left edges are at 10 and 50. Aligned with each other and not with the page, both shapes
    // go to the leftmost edge, so the second one moves from 50 to 10.
    constexpr char kFormas[] =
        "ActiveDocument.Shapes.AddShape(1, 10, 10, 20, 20)\n"
        "ActiveDocument.Shapes.AddShape(1, 50, 60, 20, 20)\n";
    // The insertion point is at 0. Deleting a character leaves no., and deleting a word leaves the
    // full stop, which is a word of its own. A count of -1 at 5 deletes the paragraph mark before
    // it and joins the paragraphs. With Uno selected, the selection is the first of the two units
    // and the full stop the second. ConvertToText takes a whole table, also through its selected
    // rows, but the range of one row out of two gives error 4605.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno." & Chr(13) & "Dos."
           ActiveDocument.Range(0, 0).Select)",
        {
            {"Documents.Add(Template:=\"Normal\", NewTemplate:=False, DocumentType:=0).Type", "0"},
            {"Documents.Add(DocumentType:=1)\nActiveWindow.View.Type", "6"},
            {"Documents.Add(DocumentType:=2)", "error 4120"},
            {"Documents.Add(Visible:=False).ActiveWindow.Visible", "Falso"},
            {"ActiveDocument.SaveAs(\"prueba.docx\")\nActiveDocument.Content.Text = \"Otro\"\n"
             "Documents.Open(FileName:=\"prueba.docx\", ConfirmConversions:=False, "
             "ReadOnly:=False, AddToRecentFiles:=False, PasswordDocument:=\"\", "
             "PasswordTemplate:=\"\", Revert:=False, WritePasswordDocument:=\"\", "
             "WritePasswordTemplate:=\"\", Format:=0, XMLTransform:=\"\").Content.Text",
             "Otro\r"},
            {"ActiveDocument.SaveAs(\"prueba.docx\")\nActiveDocument.Content.Text = \"Otro\"\n"
             "Documents.Open(FileName:=\"prueba.docx\", Revert:=True).Content.Text",
             "Uno.\rDos.\r"},
            {"ActiveDocument.SaveAs(\"lectura.docx\")\nActiveDocument.Close\n"
             "Documents.Open(\"lectura.docx\", ReadOnly:=True).ReadOnly",
             "Verdadero"},
            {"Selection.Delete(Unit:=1, Count:=1)\nActiveDocument.Content.Text", "no.\rDos.\r"},
            {"Selection.Delete(Unit:=2, Count:=1)\nActiveDocument.Content.Text", ".\rDos.\r"},
            {"ActiveDocument.Range(5, 5).Delete(1, -1)\nActiveDocument.Content.Text", "Uno.Dos.\r"},
            {"ActiveDocument.Range(0, 3).Select\nSelection.Delete(1, 2)\n"
             "ActiveDocument.Content.Text",
             "\rDos.\r"},
            {"ActiveDocument.Tables.Add(ActiveDocument.Paragraphs(2).Range, 2, 2)\n"
             "ActiveDocument.Tables(1).ConvertToText(Separator:=1, NestedTables:=True)\n"
             "ActiveDocument.Tables.Count",
             "0"},
            {"ActiveDocument.Tables.Add(ActiveDocument.Paragraphs(2).Range, 2, 2).Select\n"
             "Selection.Rows.ConvertToText(Separator:=1, NestedTables:=True)\n"
             "ActiveDocument.Tables.Count",
             "0"},
            {"ActiveDocument.Tables.Add(ActiveDocument.Paragraphs(2).Range, 2, 2)\n"
             "ActiveDocument.Tables(1).Rows(1).Range.Rows.ConvertToText(1)",
             "error 4605"},
            {"ActiveDocument.Hyperlinks.Add(ActiveDocument.Paragraphs(1).Range, "
             "\"http://a.mx/\", Target:=\"_blank\").Target",
             "_blank"},
            {"Application.CompareDocuments(ActiveDocument, ActiveDocument, 2, 1, True, True, "
             "True, True, True, True, True, True, True, True, \"Revisor\", False).Name",
             "Comparar resultado 1"},
            {"Application.MergeDocuments(ActiveDocument, ActiveDocument, 2, 1, True, True, True, "
             "True, True, True, True, True, True, True, \"Autor\", \"Revisor\", 2).Content.Text",
             "Uno.\rDos.\r"},
            {"Documents.Add.Close(SaveChanges:=0, OriginalFormat:=1, RouteDocument:=False)\n"
             "ActiveDocument.Content.Text",
             "Uno.\rDos.\r"},
            {"Documents.Add\nActiveWindow.Close(SaveChanges:=0, RouteDocument:=False)\n"
             "ActiveDocument.Content.Text",
             "Uno.\rDos.\r"},
            {Formato("{}ActiveDocument.Shapes.Range(Array(1, 2)).Align(Align:=0, "
                     "RelativeTo:=False)\nActiveDocument.Shapes(2).Left",
                     kFormas),
             "10"},
        });
    // The query may come in two parts, which are joined with nothing between them: SQLStatement
    // ends in the space that has to stand before the sheet's name. Both cases must give the same
    // QueryString. The name contains a space and keeps its quotes inside the backquotes.
    Comprueba("",
              {
                  {"ActiveDocument.MailMerge.OpenDataSource(\"Clientes.xls\", 0, False, "
                   "SQLStatement:=\"SELECT * FROM `'Directorio Telefónico$'`\")\n"
                   "ActiveDocument.MailMerge.DataSource.QueryString",
                   "SELECT * FROM `'Directorio Telefónico$'`"},
                  {"ActiveDocument.MailMerge.OpenDataSource(\"Clientes.xls\", "
                   "SQLStatement:=\"SELECT * FROM \", "
                   "SQLStatement1:=\"`'Directorio Telefónico$'`\")\n"
                   "ActiveDocument.MailMerge.DataSource.QueryString",
                   "SELECT * FROM `'Directorio Telefónico$'`"},
              },
              50);
}

// The dialog names its keys in words: Párrafos for the whole line, or Campo and a number, from 1,
// for a part between tabs. The names depend on what is sorted: Columna 1 is refused for lines of
// text, and Párrafos for a table, with error 5137 instead of a sort by some other key.
TEST_CASE("Word sorts lines by the fields that its Ordenar dialog names") {
    // An expression and not a statement, so that a case can put Select or Sort after it. It runs
    // to the end of paragraph 3, the last line included.
    constexpr char kTodo[] = "ActiveDocument.Range(0, ActiveDocument.Paragraphs(3).Range.End)";
    // Selects first because the call under test is the selection's Sort. The line break at the end
    // lets a case add the expression that reads the result.
    const auto ordena = [&](const std::string& argumentos) {
        return Formato("{}.Select\nSelection.Sort({})\n", kTodo, argumentos);
    };
    // The lines are x 2, x 1 and a 9, with a tab between the fields. Descending by whole line, x 2
    // comes first; by Campo 2, x 1 does. By Campo 1 and then Campo 2 as descending numbers, the
    // order is a 9, x 2, x 1. By Campo 1 alone the two x lines tie and keep their order, so the
    // sort has to be stable. SubFieldNumber belongs to Selection.Sort; the Sort of a Range does
    // not know the name and gives error 448.
    Comprueba(
        R"(ActiveDocument.Content.Text = "x" & Chr(9) & "2" & Chr(13) & "x" & Chr(9) & "1" & Chr(13) & "a" & Chr(9) & "9")",
        {
            {ordena("ExcludeHeader:=False, FieldNumber:=\"Párrafos\", SortFieldType:=0, "
                    "SortOrder:=1, FieldNumber2:=\"\", SortFieldType2:=0, SortOrder2:=0, "
                    "Separator:=0, SortColumn:=False, CaseSensitive:=False, "
                    "LanguageID:=3082, SubFieldNumber:=\"Párrafos\", "
                    "SubFieldNumber2:=\"Párrafos\", SubFieldNumber3:=\"Párrafos\"") +
                 "ActiveDocument.Paragraphs(1).Range.Text",
             "x\t2\r"},
            {ordena("FieldNumber:=\"Campo 2\"") + "ActiveDocument.Paragraphs(1).Range.Text",
             "x\t1\r"},
            {ordena("FieldNumber:=\"Campo 1\", FieldNumber2:=\"Campo 2\", SortFieldType2:=1, "
                    "SortOrder2:=1") +
                 "ActiveDocument.Paragraphs(2).Range.Text",
             "x\t2\r"},
            {ordena("FieldNumber:=\"Campo 1\", FieldNumber2:=\"\"") +
                 "ActiveDocument.Paragraphs(3).Range.Text",
             "x\t1\r"},
            {ordena("FieldNumber:=\"Columna 1\""), "error 5137"},
            {ordena("FieldNumber:=\"Campo 0\""), "error 5137"},
            {ordena("FieldNumber:=0"), "error 5137"},
            {ordena("FieldNumber:=\"Párrafos\", SubFieldNumber:=\"Palabra 1\""), "error 5137"},
            {Formato("{}.Sort(FieldNumber:=\"Párrafos\", SubFieldNumber:=\"Párrafos\")", kTodo),
             "error 448"},
            {"ActiveDocument.Tables.Add(ActiveDocument.Range(0, 0), 2, 2)\n"
             "ActiveDocument.Tables(1).Sort(FieldNumber:=\"Párrafos\")",
             "error 5137"},
        });
}

// Many of these cases write through one object and read through another that must hold the same
// value: borders through ParagraphFormat and through the paragraph, or a style's borders through
// its paragraph format and through the style. Borders and shading of characters, on the other
// hand, must not reach the paragraph's own.
TEST_CASE("Word's list galleries, borders, table styles, fonts, spacing and tabs as recorded") {
    // destino becomes ApplyTo: 0 reaches the whole list, 1 goes from the current paragraph on, 2
    // stays in it, and 3 is refused with error 4608. resto goes in before the closing bracket, so
    // it has to begin with a comma, as in ", ApplyLevel:=2", which gives the paragraph an indent
    // of 72.
    const auto numera = [](int destino, const std::string& resto = "") {
        // A template from ListGalleries(2) reads back as ListType 3, while the list in the setup
        // comes from ListGalleries(1) and reads 2. That tells which paragraphs a click changed:
        // after ApplyTo 1, paragraph 1 still reads 2 and paragraph 3 reads 3.
        return "Selection.Range.ListFormat.ApplyListTemplateWithLevel(ListTemplate:="
               "ListGalleries(2).ListTemplates(1), ContinuePreviousList:=False, ApplyTo:=" +
               std::to_string(destino) + ", DefaultListBehavior:=2" + resto + ")\n";
    };
    // A case that writes and then reads names the table twice, and so passes this twice to
    // Formato. Colouring the cells is not colouring the table: with the cells at 65535, the
    // table's own shading still reads -16777216. Cells that differ read as 9999999, as when only
    // the first one's VerticalAlignment is changed.
    constexpr char kTabla[] = "ActiveDocument.Tables(1)";
    // The insertion point is in the second of three bulleted paragraphs, and the fourth becomes
    // the table. Four columns with a last argument of 2 get a preferred width of 25 each, a
    // quarter of 100. Table style names are matched without regard to case but read back as Word
    // spells them. TabStops takes an index or a position: once the stop at 5 cm is cleared,
    // TabStops(1) is the one at 7 cm, 198.45 points, and a position without a stop gives error
    // 5941. Space15 gives 18 points, one and a half times the 12 of Space1.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno" & Chr(13) & "Dos" & Chr(13) & "Tres" & Chr(13) & "Fin"
           ActiveDocument.Range(0, ActiveDocument.Paragraphs(3).Range.End).ListFormat.ApplyListTemplate(ListGalleries(1).ListTemplates(1))
           ActiveDocument.Tables.Add(ActiveDocument.Paragraphs(4).Range, 2, 2)
           ActiveDocument.Paragraphs(2).Range.Select
           Selection.Collapse)",
        {
            // A click in a gallery changes the whole list, or only what was asked.
            {numera(0) + "ActiveDocument.Paragraphs(3).Range.ListFormat.ListType", "3"},
            {numera(0) + "ActiveDocument.Paragraphs(1).Range.ListFormat.ListType", "3"},
            {numera(1) + "ActiveDocument.Paragraphs(1).Range.ListFormat.ListType", "2"},
            {numera(1) + "ActiveDocument.Paragraphs(3).Range.ListFormat.ListType", "3"},
            {numera(2) + "ActiveDocument.Paragraphs(3).Range.ListFormat.ListType", "2"},
            {numera(2, ", ApplyLevel:=2") + "ActiveDocument.Paragraphs(2).LeftIndent", "72"},
            {numera(2, ", ApplyLevel:=10"), "error 4608"},
            {numera(3), "error 4608"},
            {"Selection.Range.ListFormat.ApplyListTemplate(ListGalleries(2).ListTemplates(1), "
             "False, 2, 2)\nActiveDocument.Paragraphs(1).Range.ListFormat.ListType",
             "2"},

            {"Selection.Range.ListFormat.ApplyNumberDefault(DefaultListBehavior:=2)\n"
             "ActiveDocument.Paragraphs(2).Range.ListFormat.ListType",
             "3"},
            {"Selection.Range.ListFormat.RemoveNumbers(NumberType:=2)\n"
             "ActiveDocument.Paragraphs(2).Range.ListFormat.ListType",
             "2"},
            {"Selection.Range.ListFormat.RemoveNumbers(NumberType:=1)\n"
             "ActiveDocument.Paragraphs(2).Range.ListFormat.ListType",
             "0"},

            // Bordes y sombreado, for a paragraph, a table and the page.
            {"Selection.ParagraphFormat.Borders(-2).LineStyle = 1\n"
             "ActiveDocument.Paragraphs(2).Borders(-2).LineStyle",
             "1"},
            {"Selection.ParagraphFormat.Borders.DistanceFromLeft", "4"},
            {"Selection.ParagraphFormat.Borders.DistanceFromTop = 3\n"
             "ActiveDocument.Paragraphs(2).Borders.DistanceFromTop",
             "3"},
            {"ActiveDocument.Styles(\"Normal\").ParagraphFormat.Borders(1).LineStyle = 1\n"
             "ActiveDocument.Styles(\"Normal\").Borders(1).LineStyle",
             "1"},
            {Formato("{}.Select\nSelection.ParagraphFormat.Borders.Count", kTabla), "6"},
            {Formato("{}.Shading.ForegroundPatternColor", kTabla), "-16777216"},
            {Formato("With {}.Shading\n.Texture = 1000\n.BackgroundPatternColor = 65535\nEnd "
                     "With\n{}.Shading.Texture",
                     kTabla, kTabla),
             "1000"},
            {"ActiveDocument.Paragraphs(2).Range.Words(1).Select\n"
             "Selection.Font.Borders(1).LineStyle = 1\nSelection.Font.Borders.Shadow = True\n"
             "ActiveDocument.Paragraphs(2).Range.Words(1).Font.Borders(1).LineStyle",
             "1"},
            {"ActiveDocument.Paragraphs(2).Range.Words(1).Font.Borders(1).LineStyle = 1\n"
             "ActiveDocument.Paragraphs(2).Borders(1).LineStyle",
             "0"},
            {"ActiveDocument.Paragraphs(2).Range.Font.Shading.BackgroundPatternColor = 255\n"
             "ActiveDocument.Paragraphs(2).Range.Shading.BackgroundPatternColor",
             "-16777216"},
            {"ActiveDocument.Styles(\"Normal\").Font.Borders.Shadow = True", "error 4605"},
            {Formato("{}.Select\nSelection.Cells.Shading.BackgroundPatternColor = 65535\n"
                     "{}.Cell(2, 2).Shading.BackgroundPatternColor",
                     kTabla, kTabla),
             "65535"},
            {Formato("{}.Select\nSelection.Cells.Shading.BackgroundPatternColor = 65535\n"
                     "{}.Shading.BackgroundPatternColor",
                     kTabla, kTabla),
             "-16777216"},
            {Formato("{}.Cell(1, 1).Borders(-7).LineStyle = 1\n{}.Cell(1, 1).Borders(-7).Visible",
                     kTabla, kTabla),
             "Verdadero"},
            {"Options.DefaultBorderLineWidth", "4"},
            {"Options.DefaultBorderLineStyle = 0\nOptions.DefaultBorderLineStyle", "0"},
            {"Options.DefaultBorderColor = 6299648\nOptions.DefaultBorderColor", "6299648"},
            {"ActiveDocument.Sections(1).Borders.DistanceFromTop", "24"},
            {"ActiveDocument.Sections(1).Borders(1).ArtStyle", "0"},
            {"ActiveDocument.Paragraphs(2).Range.InsertBreak(2)\n"
             "ActiveDocument.Sections(1).Borders(1).LineStyle = 1\n"
             "ActiveDocument.Sections(1).Borders.ApplyPageBordersToAllSections\n"
             "ActiveDocument.Sections(2).Borders(1).LineStyle",
             "1"},
            {"ActiveDocument.Sections(1).Borders(-5).LineStyle = 1", "error 5941"},
            {"With ActiveDocument.Sections(1).Borders\n.DistanceFrom = 0\n.SurroundHeader = "
             "False\n.ApplyPageBordersToAllSections\nEnd With\n"
             "ActiveDocument.Sections(1).Borders.SurroundHeader",
             "Falso"},
            {"ActiveDocument.Paragraphs(1).Borders.ApplyPageBordersToAllSections", "error 4605"},

            // Insertar tabla and the table style gallery.
            {Formato("{}.Style", kTabla), "Tabla normal"},
            {"ActiveDocument.Tables.Add(Range:=Selection.Range, NumRows:=2, NumColumns:=2, "
             "DefaultTableBehavior:=1, AutoFitBehavior:=0).Style",
             "Tabla con cuadrícula"},
            {"ActiveDocument.Tables.Add(Selection.Range, 2, 4, 1, 1).Columns(1).PreferredWidth",
             "0"},
            {"ActiveDocument.Tables.Add(Selection.Range, 2, 4, 1, 2).Columns(1).PreferredWidth",
             "25"},
            {"ActiveDocument.Tables.Add(Selection.Range, 2, 4, 0, 1).Columns(1).PreferredWidthType",
             "3"},
            {Formato("{}.Style = \"lista clara - énfasis 2\"\n{}.Style", kTabla, kTabla),
             "Lista clara - Énfasis 2"},
            {Formato("{}.Style = \"Sombreado medio 1\"\n"
                     "ActiveDocument.Styles(\"Sombreado medio 1\").Type",
                     kTabla),
             "3"},
            {Formato("{}.Style = \"Normal\"", kTabla), "error 5834"},
            {Formato("{}.Style = \"Tabla inventada\"", kTabla), "error 5834"},
            {Formato("{}.ApplyStyleFirstColumn", kTabla), "Verdadero"},
            {Formato("{}.ApplyStyleColumnBands = True\n{}.ApplyStyleColumnBands", kTabla, kTabla),
             "Verdadero"},
            {Formato("{}.ApplyStyleLastRow", kTabla), "Falso"},
            {Formato("{}.ApplyStyleHeadingRows = False\n{}.ApplyStyleHeadingRows", kTabla, kTabla),
             "Falso"},
            {Formato("{}.ApplyStyleLastColumn", kTabla), "Falso"},
            {Formato("{}.ApplyStyleRowBands", kTabla), "Verdadero"},

            {Formato("{}.ConvertToText(Separator:=1, NestedTables:=True)\n"
                     "ActiveDocument.Tables.Count",
                     kTabla),
             "0"},

            // Alinear en el centro, from the table's Presentación tab.
            {Formato("{}.Cell(2, 1).Range.Text = \"Celda\"\n{}.Cell(2, 1).Range.Words(1).Select\n"
                     "Selection.SelectCell\nSelection.Text",
                     kTabla, kTabla),
             "Celda\r\a"},
            {"Selection.SelectCell", "error 4605"},
            {Formato("{}.Select\nSelection.Cells.VerticalAlignment = 1\n"
                     "{}.Cell(2, 2).VerticalAlignment",
                     kTabla, kTabla),
             "1"},
            {Formato("{}.Cell(1, 1).VerticalAlignment = 3\n{}.Rows(1).Cells.VerticalAlignment",
                     kTabla, kTabla),
             "9999999"},

            // The OpenType choices of the Fuente dialog's Avanzado tab.
            {"ActiveDocument.Paragraphs(2).Range.Select\nSelection.Font.Ligatures = "
             "15\nActiveDocument.Paragraphs(2).Range.Font.Ligatures",
             "15"},
            {"ActiveDocument.Words(1).Font.NumberSpacing = 2\nActiveDocument.Content.Font."
             "NumberSpacing",
             "9999999"},
            {"ActiveDocument.Content.Font.NumberForm", "0"},
            {"ActiveDocument.Styles(\"Normal\").Font.StylisticSet = 4\n"
             "ActiveDocument.Paragraphs(3).Range.Font.StylisticSet",
             "4"},
            {"ActiveDocument.Paragraphs(2).Range.Font.ContextualAlternates = True\n"
             "ActiveDocument.Paragraphs(2).Range.Font.ContextualAlternates",
             "-1"},

            // Buscar y reemplazar, with the options of right-to-left scripts.
            {"Selection.Find.Execute(FindText:=\"Tres\", MatchKashida:=False, "
             "MatchDiacritics:=False, MatchAlefHamza:=False, MatchControl:=False)\n"
             "Selection.Find.MatchDiacritics",
             "Falso"},

            // Ctrl+5, Ctrl+2 and Ctrl+1.
            {"Selection.ParagraphFormat.Space15\nActiveDocument.Paragraphs(2).LineSpacing", "18"},
            {"Selection.ParagraphFormat.Space2\nActiveDocument.Paragraphs(2).LineSpacingRule", "2"},
            {"Selection.ParagraphFormat.Space2\nSelection.ParagraphFormat.Space1\n"
             "ActiveDocument.Paragraphs(2).LineSpacing",
             "12"},

            // The Tabulaciones dialog names a tab stop by its position.
            {"Selection.ParagraphFormat.TabStops.Add(Position:=CentimetersToPoints(5), "
             "Alignment:=2, Leader:=1)\n"
             "Selection.ParagraphFormat.TabStops(CentimetersToPoints(5)).Leader",
             "1"},
            {"Selection.ParagraphFormat.TabStops.Add(CentimetersToPoints(5))\n"
             "Selection.ParagraphFormat.TabStops(1).CustomTab",
             "Verdadero"},
            {"Selection.ParagraphFormat.TabStops.Add(CentimetersToPoints(5))\n"
             "Selection.ParagraphFormat.TabStops.Add(CentimetersToPoints(7))\n"
             "Selection.ParagraphFormat.TabStops(CentimetersToPoints(5)).Clear\n"
             "Selection.ParagraphFormat.TabStops(1).Position",
             "198.45"},
            {"Selection.ParagraphFormat.TabStops.Add(CentimetersToPoints(5))\n"
             "Selection.ParagraphFormat.TabStops(CentimetersToPoints(4)).Clear",
             "error 5941"},
            {"Selection.ParagraphFormat.TabStops.Add(CentimetersToPoints(5))\n"
             "Selection.ParagraphFormat.TabStops.ClearAll\n"
             "Selection.ParagraphFormat.TabStops.Count",
             "0"},
            {"ActiveDocument.DefaultTabStop = CentimetersToPoints(1.25)\n"
             "ActiveDocument.DefaultTabStop",
             "35.45"},
        });
}

// Inserting an entry has to leave more than text: the PAGE field, the member of PageNumbers and
// the alignment of its paragraph go together. Deleting the page number brings the count to 0, and
// changing its alignment shows in the paragraph. NumberStyle belongs to the section, so the header
// reads what the footer set.
TEST_CASE("the page-number gallery puts a PAGE field in the header or the footer, aligned") {
    // A template is found by its full path, by its file name whatever the case, or by index; a
    // path in another folder gives error 5941 even though the file name is known.
    constexpr char kIntegrados[] =
        R"(Application.Templates("C:\Users\Ana\AppData\Roaming\Microsoft\Document Building Blocks\3082\14\Built-In Building Blocks.dotx"))";
    // The order matters: SeekView 10 puts the selection in the footer, the entries are loaded, and
    // Insert then writes at Selection.Range. Without the first step the field would land in the
    // body and the footer's PageNumbers would stay empty. SeekView 0 takes the selection back to
    // the text before the case's own lines run.
    const std::string alPie = Formato(
        "ActiveWindow.ActivePane.View.SeekView = 10\nTemplates.LoadBuildingBlocks\n"
        "{}.BuildingBlockTypes(12).Categories(\"Número sin formato\")"
        ".BuildingBlocks(\"Número sin formato 2\").Insert(Where:=Selection.Range, RichText:=True)\n"
        "ActiveWindow.ActivePane.View.SeekView = 0\n",
        kIntegrados);
    // Follows alPie, whose final line break lets it start a statement. The header of the same
    // section still counts 0 page numbers after the insertion, so the two collections are apart.
    constexpr char kPie[] = "ActiveDocument.Sections(1).Footers(1)";
    // The alignment comes with the entry: number 2 gives 1, and number 3, put in the header
    // through SeekView 9, gives 2. One insertion makes one page number, so PageNumbers(2) is error
    // 5941, and an Alignment of 3 is refused with 4605. An entry of type 6 put in the body leaves
    // the count at one paragraph, so it must not add a paragraph mark of its own. Type 36 is out
    // of range.
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno.")",
        {
            {Formato("{}.Name", kIntegrados), "Built-In Building Blocks.dotx"},
            {"Templates(1).FullName",
             R"(C:\Users\Ana\AppData\Roaming\Microsoft\Plantillas\Normal.dotm)"},
            {"Templates(\"building blocks.dotx\").Path",
             R"(C:\Users\Ana\AppData\Roaming\Microsoft\Document Building Blocks\3082\14)"},
            {R"(Templates("C:\Otra\Building Blocks.dotx").Name)", "error 5941"},
            {"Templates(4).Name", "error 5941"},
            {Formato("{}{}.PageNumbers.Count", alPie, kPie), "1"},
            {Formato("{}{}.PageNumbers(1).Alignment", alPie, kPie), "1"},
            {Formato("{}{}.Range.Fields(1).Code", alPie, kPie), " PAGE "},
            {Formato("{}ActiveDocument.Sections(1).Headers(1).PageNumbers.Count", alPie), "0"},
            {Formato("{}{}.PageNumbers(1).Delete\n{}.PageNumbers.Count", alPie, kPie, kPie), "0"},
            {Formato("{}{}.PageNumbers(1).Alignment = 2\n{}.Range.Paragraphs(1).Alignment", alPie,
                     kPie, kPie),
             "2"},
            {Formato("{}{}.PageNumbers(1).Alignment = 3", alPie, kPie), "error 4605"},
            {Formato("{}{}.PageNumbers(2).Alignment", alPie, kPie), "error 5941"},
            {Formato("ActiveWindow.ActivePane.View.SeekView = 9\n"
                     "{}.BuildingBlockEntries(\"Número sin formato 3\").Insert(Selection.Range)\n"
                     "ActiveDocument.Sections(1).Headers(1).PageNumbers(1).Alignment",
                     kIntegrados),
             "2"},
            {Formato("{}.BuildingBlockTypes(6).Categories(\"Número sin formato\")"
                     ".BuildingBlocks(\"Número sin formato\").Insert(Selection.Range)\n"
                     "ActiveDocument.Paragraphs.Count",
                     kIntegrados),
             "1"},
            {Formato("{}.BuildingBlockTypes(12).Categories.Count", kIntegrados), "1"},
            {Formato("{}.BuildingBlockTypes(36)", kIntegrados), "error 5941"},
            {"Templates(\"Normal.dotm\").BuildingBlockEntries(\"Atentamente,\")"
             ".Insert(Selection.Range)",
             "error 4605"},
            {Formato("{}{}.PageNumbers.NumberStyle = 1\n"
                     "ActiveDocument.Sections(1).Headers(1).PageNumbers.NumberStyle",
                     alPie, kPie),
             "1"},
        });
}

}  // namespace
}  // namespace velmora
