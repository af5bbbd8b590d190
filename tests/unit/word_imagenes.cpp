// Pictures passed between the line of text and the drawing layer, in the documents of two items:
// one with a picture in line, one with a floating picture.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_word.h"

namespace velmora {
namespace {

constexpr int kConImagenEnLinea = 23;
constexpr int kConImagenFlotante = 57;

// Each case starts from the item's own document.
void CompruebaEnEscenario(int item, std::initializer_list<Caso> casos) {
    for (const auto& [sentencias, esperado] : casos) {
        INFO(sentencias);
        Mesa mesa("textprobe", {item});
        mesa.Inicia();
        CHECK(Resultado(mesa, sentencias) == esperado);
    }
}

TEST_CASE("a picture in line becomes a floating shape anchored to its paragraph") {
    CompruebaEnEscenario(
        kConImagenEnLinea,
        {
            {"ActiveDocument.InlineShapes(1).ConvertToShape.Name", "Imagen 1"},
            {"ActiveDocument.InlineShapes(1).ConvertToShape\n"
             "ActiveDocument.InlineShapes.Count & ActiveDocument.Shapes.Count",
             "01"},
            {"ActiveDocument.InlineShapes(1).ConvertToShape\nActiveDocument.Shapes(1).Width & "
             "\"/\" & ActiveDocument.Shapes(1).Height & \"/\" & ActiveDocument.Shapes(1).Type",
             "320/240/13"},
            {"ActiveDocument.InlineShapes(1).ConvertToShape.WrapFormat.Type", "3"},
            {"ActiveDocument.InlineShapes(1).ConvertToShape.LockAspectRatio", "-1"},
            {"ActiveDocument.InlineShapes(1).ConvertToShape.Anchor.Start & \"/\" & "
             "ActiveDocument.Paragraphs(4).Range.Start",
             "250/250"},
            {"ActiveDocument.InlineShapes(1).ConvertToShape.Select\n"
             "Selection.ShapeRange.WrapFormat.Type = 0\nActiveDocument.Shapes(1).WrapFormat.Type",
             "0"},
            {"ActiveDocument.InlineShapes(1).Select\nActiveDocument.InlineShapes(1)."
             "ConvertToShape\n"
             "Selection.ShapeRange.Name",
             "Imagen 1"},
            // And back, to where it was.
            {"ActiveDocument.InlineShapes(1).ConvertToShape.ConvertToInlineShape.Width & \"/\" & "
             "ActiveDocument.Paragraphs(4).Range.InlineShapes.Count & \"/\" & "
             "ActiveDocument.Shapes.Count",
             "320/1/0"},
            {"ActiveDocument.InlineShapes.AddChart(51)\nActiveDocument.InlineShapes(1)."
             "ConvertToShape",
             "error 4605"},
        });
}

TEST_CASE("only a floating picture goes into the line of text") {
    CompruebaEnEscenario(
        kConImagenFlotante,
        {
            {"ActiveDocument.Shapes(1).ConvertToInlineShape.Height & \"/\" & "
             "ActiveDocument.Shapes.Count & ActiveDocument.InlineShapes.Count",
             "150/01"},
            {"ActiveDocument.Shapes(1).ConvertToInlineShape\n"
             "ActiveDocument.Paragraphs(2).Range.InlineShapes.Count",
             "1"},
            {"ActiveDocument.Shapes(1).Select\nSelection.ShapeRange.ConvertToInlineShape.Type & "
             "Selection.InlineShapes.Count",
             "31"},
            {"ActiveDocument.Shapes(1).Anchor.Start & \"/\" & "
             "ActiveDocument.Paragraphs(2).Range.Start",
             "23/23"},
            {"ActiveDocument.Shapes.AddShape(1, 10, 10, 100, 50).ConvertToInlineShape",
             "error 4605"},
            {"ActiveDocument.Shapes.AddShape(1, 10, 10, 100, 50).Anchor", "error 4605"},
            {"ActiveDocument.Shapes.AddShape(1, 10, 10, 100, 50, ActiveDocument.Paragraphs(3)."
             "Range.Characters(5)).Anchor.Start & \"/\" & ActiveDocument.Paragraphs(3).Range.Start",
             "207/207"},
        });
}

}  // namespace
}  // namespace velmora
