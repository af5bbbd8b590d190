// What the panes and galleries of a selected shape, slide or table leave, as a candidate's route
// records them: gradient fills, Formato 3D, animations, themes, table styles and SmartArt.
#include <doctest/doctest.h>

#include "platform/formato.h"
#include "tests/mesa.h"

namespace velmora {
namespace {

struct Caso {
    std::string sentencias;  // The last line is read.
    std::string esperado;    // Or "error" and its number.
};

// Each case starts from the item's scenario, opened anew.
void Comprueba(const char* programa, int item, const std::string& preparacion,
               const std::vector<Caso>& casos) {
    for (const auto& [sentencias, esperado] : casos) {
        INFO(sentencias);
        Mesa mesa(programa, {item});
        mesa.Inicia();
        std::string leido;
        if (const auto error =
                Intenta([&] { leido = mesa.Actua(preparacion + "\n" + sentencias).Texto(); })) {
            leido = Formato("error {}", error->Numero());
        }
        CHECK(leido == esperado);
    }
}

// The rectangle «Innovación» of a blank slide, selected.
const std::string kRectangulo = R"(
    ActivePresentation.Slides(1).Shapes(1).Select
    With ActiveWindow.Selection.ShapeRange.Fill
    )";
const std::string kRelleno = "ActivePresentation.Slides(1).Shapes(1).Fill";

TEST_CASE("a shape's gradient fills, as the fill pane and its gallery leave them") {
    const std::string dosColores = R"(
        .ForeColor.RGB = RGB(255, 0, 0)
        .BackColor.RGB = RGB(0, 0, 255)
        .TwoColorGradient(1, 1)
        End With
        )";
    const std::string paradas = kRelleno + ".GradientStops";
    Comprueba(
        "slideprobe", 40, kRectangulo,
        {
            {dosColores + kRelleno + ".Type", "3"},
            {dosColores + kRelleno + ".GradientColorType", "2"},
            {dosColores + kRelleno + ".GradientStyle", "1"},
            {dosColores + paradas + ".Count", "2"},
            {dosColores + paradas + "(2).Color.RGB", "16711680"},
            {dosColores + paradas + "(2).Position", "1"},
            {".BackColor.RGB = RGB(0, 0, 255)\n.TwoColorGradient(2, 2)\nEnd With\n" + paradas +
                 "(1).Color.RGB",
             "16711680"},  // The back colour comes first.
            {".TwoColorGradient(1, 3)\nEnd With\n" + paradas + "(2).Position", "0.5"},
            {".TwoColorGradient(7, 3)", "error -2147024809"},
            {".TwoColorGradient(8, 1)", "error -2147024809"},
            {dosColores + paradas + ".Insert(RGB(0, 255, 0), 0.25)\n" + paradas + "(2).Color.RGB",
             "65280"},
            {dosColores + paradas + ".Insert(RGB(0, 255, 0), 0.25)\n" + kRelleno +
                 ".GradientColorType",
             "4"},
            {dosColores + paradas + ".Insert2(RGB(0, 255, 0), 0.25, 0.5, 1)\n" + paradas +
                 "(1).Transparency",
             "0.5"},
            {dosColores + paradas + ".Insert(RGB(0, 255, 0), 0.5)\n" + paradas + ".Delete(1)\n" +
                 paradas + "(1).Color.RGB",
             "65280"},
            {dosColores + paradas + ".Delete(1)", "error -2147024809"},
            {dosColores + paradas + ".Insert(RGB(0, 255, 0), 1.5)", "error -2147024809"},
            {dosColores + paradas + "(1).Position = 0.3\n" + paradas + "(1).Position", "0.3"},
            {dosColores + kRelleno + ".GradientAngle", "90"},
            {dosColores + kRelleno + ".GradientAngle = 405\n" + kRelleno + ".GradientAngle", "45"},
            {".OneColorGradient(7, 1, 0.5)\nEnd With\n" + kRelleno + ".GradientAngle",
             "error -2147024809"},
            {".OneColorGradient(1, 1, 0.5)\nEnd With\n" + kRelleno + ".GradientDegree", "0.5"},
            {".OneColorGradient(1, 1, 1)\nEnd With\n" + paradas + "(2).Color.RGB", "16777215"},
            {".OneColorGradient(1, 1, 2)", "error -2147024809"},
            {".PresetGradient(1, 1, 18)\nEnd With\n" + kRelleno + ".PresetGradientType", "18"},
            {".PresetGradient(1, 1, 18)\nEnd With\n" + kRelleno + ".GradientColorType", "3"},
            {".PresetGradient(1, 1, 25)", "error -2147024809"},
            {".PresetGradient(1, 1, 18)\nEnd With\n" + paradas + ".Count", "error -2147024809"},
            // A fill that is not a gradient has none of a gradient's members.
            {"End With\n" + kRelleno + ".GradientStyle", "error -2147024809"},
            {dosColores + kRelleno + ".Solid\n" + paradas + ".Count", "error -2147024809"},
            {dosColores + kRelleno + ".GradientDegree", "error -2147024809"},
            {dosColores + kRelleno + ".GradientStyle = 2", "error 450"},
        });
}

TEST_CASE("Formato 3D on a PowerPoint shape and on an Excel picture") {
    const std::string relieve = "ActivePresentation.Slides(1).Shapes(1).ThreeD";
    const std::string pane = R"(
        ActivePresentation.Slides(1).Shapes(1).Select
        With ActiveWindow.Selection.ShapeRange.ThreeD
        )";
    Comprueba(
        "slideprobe", 40, "",
        {
            {relieve + ".BevelTopInset", "0"},
            {pane + ".BevelTopType = 3\nEnd With\n" + relieve + ".BevelTopDepth", "6"},
            {pane + ".BevelTopType = 3\nEnd With\n" + relieve + ".Visible", "-1"},
            {pane + ".BevelTopType = 3\n.BevelTopInset = 9\n.BevelTopType = 1\nEnd With\n" +
                 relieve + ".BevelTopInset",
             "0"},
            {pane + ".BevelBottomType = 14", "error -2147024809"},
            {pane + ".ExtrusionColor.RGB = RGB(255, 0, 0)\n.Depth = 10\nEnd With\n" + relieve +
                 ".ExtrusionColorType",
             "2"},
            {relieve + ".ExtrusionColorType", "1"},
            {pane + ".ContourColor.ObjectThemeColor = 5\n.ContourWidth = 2\nEnd With\n" + relieve +
                 ".ContourColor.RGB",
             std::to_string(0xBD814F)},
            {pane + ".Depth = -1", "error -2147024809"},
            {relieve + ".PresetMaterial", "8"},
            {relieve + ".PresetLighting", "13"},
            {pane + ".PresetMaterial = 3\n.PresetLighting = 14\n.LightAngle = 380\nEnd With\n" +
                 relieve + ".LightAngle",
             "20"},
            {pane + ".PresetMaterial = 16", "error -2147024809"},
            {pane + ".SetPresetCamera(48)\n.FieldOfView = 45\n.Z = 10\nEnd With\n" + relieve +
                 ".PresetCamera",
             "48"},
            {pane + ".PresetCamera = 48", "error 450"},
            {pane + ".RotationX = -20\n.IncrementRotationY(30)\nEnd With\n" + relieve +
                 ".RotationX",
             "340"},
            {pane + ".IncrementRotationY(30)\n.ResetRotation\nEnd With\n" + relieve + ".RotationY",
             "0"},
            {pane + ".FieldOfView = 121", "error -2147024809"},
        });
    const std::string imagen = R"(ActiveSheet.Shapes.Range(Array("Picture 2")).Select)";
    const std::string suRelieve = "ActiveSheet.Shapes(\"Picture 2\").ThreeD";
    Comprueba(
        "calcprobe", 75, imagen,
        {
            {"With Selection.ShapeRange.ThreeD\n.BevelTopType = 5\n.BevelTopInset = 8\n"
             ".BevelTopDepth = 4\nEnd With\n" +
                 suRelieve + ".BevelTopInset",
             "8"},
            {"Selection.ShapeRange.ThreeD.BevelBottomType = 2\n" + suRelieve + ".BevelBottomDepth",
             "6"},
            {"Selection.ShapeRange.ThreeD.PresetLighting = 28", "error -2147024809"},
        });
}

}  // namespace
}  // namespace velmora
