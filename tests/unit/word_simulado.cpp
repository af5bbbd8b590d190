// What the rules take for granted in Word's text and measures, where no item would show a slip.
#include <doctest/doctest.h>

#include "tests/mesa.h"

namespace velmora {

TEST_CASE("the Word stand-in counts, moves and measures as Word does") {
    const std::pair<const char*, const char*> casos[] = {
        {"ActiveDocument.Words.Count", "8"},
        {"Selection.MoveRight(2, 3, 1)\nSelection.Text", "Uno, dos"},
        {"ActiveDocument.Words(1).Font.Bold = True\nActiveDocument.Content.Font.Bold", "9999999"},
        {"ActiveDocument.Words(1).Font.Name = \"Arial\"\nActiveDocument.Content.Font.Name", ""},
        {"Selection.TypeText(\"Cero. \")\nActiveDocument.Bookmarks(\"m\").Start", "16"},
        {"ActiveDocument.Paragraphs(2).Range.Delete\nActiveDocument.Bookmarks.Count", "0"},
        {"ActiveDocument.Paragraphs(2).Range.Cut\nSelection.Paste\n"
         "ActiveDocument.Bookmarks(\"m\").Start",
         "0"},
        {"ActiveDocument.Paragraphs(2).Range.Copy\nSelection.Paste\n"
         "ActiveDocument.Paragraphs(1).Style",
         "Título 1"},
        {"ActiveDocument.Range(10, 10).InsertBreak(2)\nActiveDocument.Sections(1).Range.Text",
         "Uno, dos.\r\f"},
        {"ActiveDocument.Tables.Add(Selection.Range, 2, 2).Rows.Add\n"
         "ActiveDocument.Paragraphs.Count",
         "12"},
        {"CentimetersToPoints(1.5)", "42.51968"},
        {"PointsToCentimeters(CentimetersToPoints(1.5))", "1.5"},
        {"ActiveDocument.PageSetup.LeftMargin = CentimetersToPoints(1.5)\n"
         "ActiveDocument.PageSetup.LeftMargin",
         "42.5"},
    };
    Mesa mesa("textprobe", {13});
    mesa.Inicia();
    for (const auto& [sentencias, esperado] : casos) {
        INFO(std::string(sentencias));
        mesa.Actua(R"(
            Documents.Add.Content.Text = "Uno, dos." & Chr(13) & "Tres" & Chr(13)
            ActiveDocument.Paragraphs(2).Style = "Título 1"
            ActiveDocument.Bookmarks.Add("m", ActiveDocument.Range(10, 14)))");
        CHECK(mesa.Actua(sentencias).Texto() == esperado);
    }
}

}  // namespace velmora
