// The Efectos de texto of the Fuente dialog on text: kept on the runs like the rest of the font,
// read over several runs as Word reads mixed values, and tied to the text's colour.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_word.h"

namespace velmora {
namespace {

// Two paragraphs in Normal, "Alfa beta" and "Gamma"; "Alfa" glows and "beta" does not.
const std::string kTexto = R"(Selection.TypeText("Alfa beta")
    Selection.TypeParagraph
    Selection.TypeText("Gamma")
    ActiveDocument.Range(0, 4).Font.Glow.Radius = 8)";

TEST_CASE("a text effect stays on its own text, and reads mixed over runs that differ") {
    Comprueba(
        kTexto,
        {
            {"ActiveDocument.Range(0, 4).Font.Glow.Radius & "
             "ActiveDocument.Range(5, 9).Font.Glow.Radius",
             "80"},
            {"ActiveDocument.Range(0, 9).Font.Glow.Radius", "9999999"},
            // Writing over both runs sets each, and keeps what else each run had.
            {"ActiveDocument.Range(0, 9).Font.Glow.Color.RGB = 255\n"
             "ActiveDocument.Range(0, 9).Font.Glow.Color.RGB & "
             "ActiveDocument.Range(0, 4).Font.Glow.Radius & "
             "ActiveDocument.Range(5, 9).Font.Glow.Radius",
             "25580"},
            {"ActiveDocument.Range(2, 7).Select\nSelection.Font.Glow.Radius", "9999999"},
            {"ActiveDocument.Range(2, 7).Select\nSelection.Font.Reflection.Type = 2\n"
             "ActiveDocument.Range(0, 2).Font.Reflection.Type & "
             "ActiveDocument.Range(2, 4).Font.Reflection.Type & "
             "ActiveDocument.Range(5, 7).Font.Reflection.Type & "
             "ActiveDocument.Range(7, 9).Font.Reflection.Type",
             "0220"},
            // Each paragraph's text starts from its own style's effect.
            {"ActiveDocument.Styles(\"Título 1\").Font.Glow.Radius = 5\n"
             "ActiveDocument.Paragraphs(2).Style = \"Título 1\"\n"
             "ActiveDocument.Content.Font.Glow.Color.RGB = 255\n"
             "ActiveDocument.Range(5, 9).Font.Glow.Radius & "
             "ActiveDocument.Range(10, 15).Font.Glow.Radius & "
             "ActiveDocument.Range(10, 15).Font.Glow.Color.RGB",
             "05255"},
            // An insertion point shows the character before it.
            {"ActiveDocument.Range(4, 4).Select\nSelection.Font.Glow.Radius", "8"},
            {"ActiveDocument.Range(0, 4).Font.Glow.Radius = 151", "error -2147024809"},
            // Methods reach the text too, and only the text that they were called on.
            {"ActiveDocument.Range(10, 15).Font.Fill.TwoColorGradient(1, 1)\n"
             "ActiveDocument.Range(10, 15).Font.Fill.Type & "
             "ActiveDocument.Range(0, 9).Font.Fill.Type",
             "31"},
            {"ActiveDocument.Range(10, 15).Font.Fill.TwoColorGradient(1, 1)\n"
             "ActiveDocument.Range(10, 15).Font.Fill.GradientStops(2).Position",
             "1"},
            {"ActiveDocument.Range(10, 15).Font.ThreeD.SetPresetCamera(45)\n"
             "ActiveDocument.Range(10, 15).Font.ThreeD.PresetCamera & "
             "ActiveDocument.Range(0, 4).Font.ThreeD.PresetCamera",
             "4519"},
            // A read is no write: the text keeps following its style.
            {"ActiveDocument.Range(10, 15).Font.Reflection.Type\n"
             "ActiveDocument.Styles(\"Normal\").Font.Reflection.Type = 1\n"
             "ActiveDocument.Range(10, 15).Font.Reflection.Type",
             "1"},
            // Text has no outline until it is given one; a shape has its line.
            {"ActiveDocument.Range(0, 4).Font.Line.Visible & "
             "ActiveDocument.Range(0, 4).Font.TextShadow.Visible",
             "00"},
            {"With ActiveDocument.Range(0, 4).Font.TextShadow\n.Visible = True\n.OffsetX = 2\n"
             ".Blur = 4\nEnd With\nActiveDocument.Range(0, 4).Font.TextShadow.Visible & "
             "ActiveDocument.Range(0, 4).Font.TextShadow.OffsetX & "
             "ActiveDocument.Range(0, 4).Font.TextShadow.Blur",
             "-124"},
        });
}

TEST_CASE("a text effect travels with its text and goes with Ctrl+Espacio") {
    Comprueba(kTexto,
              {
                  // What is typed at its end takes it, as a copy does.
                  {"ActiveDocument.Range(4, 4).InsertAfter(\"zz\")\n"
                   "ActiveDocument.Range(4, 6).Font.Glow.Radius",
                   "8"},
                  {"ActiveDocument.Range(0, 4).Copy\nActiveDocument.Range(10, 10).Paste\n"
                   "ActiveDocument.Range(10, 14).Font.Glow.Radius",
                   "8"},
                  {"ActiveDocument.SaveAs2(\"Brillo.docx\")\nActiveDocument.Close\n"
                   "Documents.Open(\"Brillo.docx\").Range(0, 4).Font.Glow.Radius",
                   "8"},
                  // Direct formatting outlasts a new paragraph style.
                  {"ActiveDocument.Paragraphs(1).Style = \"Título 1\"\n"
                   "ActiveDocument.Range(0, 4).Font.Glow.Radius",
                   "8"},
                  {"ActiveDocument.Range(0, 4).Select\nSelection.Font.Reset\n"
                   "Selection.Font.Glow.Radius",
                   "0"},
                  {"ActiveDocument.Range(0, 4).Font.TextColor.RGB = 255\n"
                   "ActiveDocument.Range(0, 4).Select\nSelection.Font.Reset\nSelection.Font.Color",
                   "-16777216"},
              });
}

TEST_CASE("the text's colour is its Color, its TextColor and its solid fill's fore colour") {
    Comprueba(kTexto,
              {
                  {"ActiveDocument.Range(0, 4).Font.TextColor.RGB = 255\n"
                   "ActiveDocument.Range(0, 4).Font.Color & "
                   "ActiveDocument.Range(0, 4).Font.Fill.ForeColor.RGB",
                   "255255"},
                  {"ActiveDocument.Range(0, 4).Font.Color = 65280\n"
                   "ActiveDocument.Range(0, 4).Font.TextColor.RGB & "
                   "ActiveDocument.Range(0, 4).Font.Fill.ForeColor.RGB",
                   "6528065280"},
                  {"ActiveDocument.Range(0, 4).Font.Fill.ForeColor.RGB = 16711680\n"
                   "ActiveDocument.Range(0, 4).Font.Color & ActiveDocument.Range(5, 9).Font.Color",
                   "16711680-16777216"},
                  // Text without a fill keeps its colour.
                  {"ActiveDocument.Range(0, 4).Font.Fill.Visible = False\n"
                   "ActiveDocument.Range(0, 4).Font.Fill.ForeColor.RGB = 255\n"
                   "ActiveDocument.Range(0, 4).Font.Color",
                   "-16777216"},
                  // A theme colour is the RGB that it shows, until the colour is changed.
                  {"ActiveDocument.Range(0, 4).Font.TextColor.ObjectThemeColor = 4\n"
                   "ActiveDocument.Range(0, 4).Font.Color & "
                   "ActiveDocument.Range(0, 4).Font.TextColor.ObjectThemeColor",
                   "124194074"},
                  {"ActiveDocument.Range(0, 4).Font.TextColor.ObjectThemeColor = 4\n"
                   "ActiveDocument.Range(0, 4).Font.Color = 0\n"
                   "ActiveDocument.Range(0, 4).Font.TextColor.ObjectThemeColor",
                   "-1"},
                  // A style's own colour shows through until the text is given one.
                  {"ActiveDocument.Paragraphs(1).Style = \"Título 1\"\n"
                   "ActiveDocument.Range(0, 4).Font.TextColor.RGB",
                   "9527094"},
              });
}

// A rule walks a gradient's stops as a collection, and each stop still writes to the text.
TEST_CASE("the stops of a gradient on text are a collection of the text's own stops") {
    Mesa mesa("textprobe", {13});
    mesa.Inicia();
    mesa.Actua("Documents.Add\n" + kTexto +
               "\nActiveDocument.Range(0, 4).Font.Fill.TwoColorGradient(1, 1)");
    const Matriz paradas =
        mesa.Actua("ActiveDocument.Range(0, 4).Font.Fill.GradientStops").Elementos();
    REQUIRE(paradas.size() == 2);
    CHECK(paradas[1]("Position") == 1);
    paradas[1].Pon("Position", 0.5);
    CHECK(mesa.Actua("ActiveDocument.Range(0, 4).Font.Fill.GradientStops(2).Position") == 0.5);
}

}  // namespace
}  // namespace velmora
