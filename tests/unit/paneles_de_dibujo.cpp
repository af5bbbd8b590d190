// What the panes and galleries of a selected shape, slide or table leave, as a candidate's route
// records them: gradient fills, Formato 3D, animations, themes, table styles and SmartArt.
#include <doctest/doctest.h>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/mesa.h"

namespace velmora {
namespace {

// One script and the text it must produce. Comprueba puts a shared preparation before sentencias,
// runs the whole on a newly built Mesa and compares what comes back as text. Values and failures
// share the single field esperado, so "3" and "error 53" go through the same comparison. Several
// statements in one case are separated by \n, and those before the last are there for their
// effect.
struct Caso {
    std::string sentencias;  // The last line is read.
    std::string esperado;    // Or "error" and its number.
};

// A picture that the fill pane's file dialog finds, on every desk.
const std::string kImagen = R"(C:\Users\Ana\Pictures\fondo.jpg)";

// Each case starts from the item's scenario, opened anew.
void Comprueba(const char* programa, int item, const std::string& preparacion,
               const std::vector<Caso>& casos) {
    // The desk is built inside the loop, so nothing a case changes reaches the next one. Cases can
    // therefore be added, removed or reordered freely, but each must carry its own setup in
    // sentencias or rely on preparacion.
    for (const auto& [sentencias, esperado] : casos) {
        // doctest keeps this message for the current iteration and prints it when a check fails,
        // which tells the failing case apart from the others in its table.
        INFO(sentencias);
        Mesa mesa(programa, {item});
        mesa.Inicia();
        // The folder is made before the file that goes into it. Both are written after Inicia and
        // before the script runs, so that a case can name kImagen straight away.
        mesa.equipo.archivos.AseguraCarpeta(CarpetaDe(kImagen));
        mesa.equipo.archivos.Escribe(kImagen, "JFIF");
        std::string leido;
        // A failure in the script becomes ordinary text: an error numbered 53 leaves "error 53" in
        // leido. The assignment in the lambda is not reached when Actua throws, so the text comes
        // either from the last line's value or from the error, never from both.
        if (const auto error =
                Intenta([&] { leido = mesa.Actua(preparacion + "\n" + sentencias).Texto(); })) {
            leido = Formato("error {}", error->Numero());
        }
        // CHECK records a mismatch and goes on, so one wrong case does not hide the results of
        // those after it.
        CHECK(leido == esperado);
    }
}

// The rectangle «Innovación» of a blank slide, selected.
const std::string kRectangulo = R"(
    ActivePresentation.Slides(1).Shapes(1).Select
    With ActiveWindow.Selection.ShapeRange.Fill
    )";
// The same rectangle reached by its full path instead of through the selection. Cases write
// through the With block that kRectangulo opens and read through this path, which shows that a
// change made on the selection lands on the shape itself. Inside that block a line starting with a
// dot belongs to the selection's fill; this path works before and after End With.
const std::string kRelleno = "ActivePresentation.Slides(1).Shapes(1).Fill";

// kRectangulo leaves its With block open, so a case that goes on to read something closes it with
// End With first. Cases that expect a refusal inside the block stop at the refused line, because
// its error is the result. Stops count from 1 and colours read back as one number with red in the
// lowest byte: RGB(0, 0, 255) is 255 * 65536 = 16711680, and RGB(0, 255, 0) is 255 * 256 = 65280.
TEST_CASE("a shape's gradient fills, as the fill pane and its gallery leave them") {
    // Red to blue, the starting point of most cases here. It begins inside the block opened by
    // kRectangulo and closes it, so it works only after that preparation, and whatever follows
    // must use a full path. It ends in a line break, which lets the next statement be appended
    // directly.
    const std::string dosColores = R"(
        .ForeColor.RGB = RGB(255, 0, 0)
        .BackColor.RGB = RGB(0, 0, 255)
        .TwoColorGradient(1, 1)
        End With
        )";
    // Ends without an index, so a case appends "(2).Position", ".Count" or ".Insert(...)" as it
    // needs.
    const std::string paradas = kRelleno + ".GradientStops";
    // Inserting green at 0.25 puts it between the stops at 0 and 1, so it reads back as stop 2 and
    // the colour type goes from 2 to 4. Insert2 with index 1 makes the new stop the first. Two
    // stops are the minimum: Delete(1) is refused on a plain two-colour fill but works once a
    // third stop exists. Angles wrap, 405 - 360 = 45, while a stop position of 1.5 or a degree of
    // 2 is refused rather than clamped. A preset gradient reports its type but refuses to count
    // its stops.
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
            // The style gallery's gradients are the theme's, not the pane's last one.
            {dosColores + "ActivePresentation.Slides(1).Shapes(1).ShapeStyle = 32\n" + paradas +
                 ".Count",
             "error -2147024809"},
            {dosColores + kRelleno + ".GradientStyle = 2", "error 450"},
        });
}

// The three programs run the same kind of call but report a missing picture differently: 53 in
// slideprobe, 1004 in calcprobe and 5174 in textprobe. A change to the shared fill code has to
// keep that translation for each program.
TEST_CASE("texture and picture fills, as the fill pane leaves them in the three programs") {
    const std::string imagen = "\"" + kImagen + "\"";
    // This and the two strings below apply a fill and then end with the bare path of the fill, the
    // start of an unfinished second statement. A case completes it by appending a member, such as
    // ".Type" to read or ".TextureAlignment = 4" to write.
    const std::string textura = kRelleno + ".PresetTextured(3)\n" + kRelleno;
    const std::string deArchivo = kRelleno + ".UserTextured(" + imagen + ")\n" + kRelleno;
    // The same file gives a different fill through UserPicture than through UserTextured: type 6
    // and not tiled, against a tiled texture. TextureType is refused for the picture, though the
    // offsets can be set on it.
    const std::string foto = kRelleno + ".UserPicture(" + imagen + ")\n" + kRelleno;
    // The preparation is empty, so no With block is open and each statement names the shape in
    // full. Members answer according to where the fill came from: a preset texture has a
    // PresetTexture but no TextureName, and a texture from a file the reverse. Tiling set to False
    // does not survive a new texture, which reads -1 again. An offset set earlier is likewise
    // refused once a gradient has replaced the texture.
    Comprueba("slideprobe", 40, "",
              {
                  {textura + ".Type", "4"},
                  {textura + ".TextureType", "1"},
                  {textura + ".PresetTexture", "3"},
                  {textura + ".TextureTile", "-1"},
                  {textura + ".TextureHorizontalScale", "1"},
                  {textura + ".TextureName", "error -2147024809"},
                  {deArchivo + ".TextureType", "2"},
                  {deArchivo + ".TextureName", kImagen},
                  {deArchivo + ".PresetTexture", "error -2147024809"},
                  {foto + ".Type", "6"},
                  {foto + ".TextureTile", "0"},
                  {foto + ".TextureType", "error -2147024809"},
                  {foto + ".TextureOffsetX = 4.5\n" + kRelleno + ".TextureOffsetX", "4.5"},
                  {foto + ".PictureEffects.Count", "error -2147024809"},
                  {textura + ".TextureAlignment = 4\n" + kRelleno + ".TextureAlignment", "4"},
                  {textura + ".TextureAlignment = 9", "error -2147024809"},
                  {textura + ".TextureVerticalScale = 0", "error -2147024809"},
                  {textura + ".RotateWithObject = False\n" + kRelleno + ".RotateWithObject", "0"},
                  // Another fill takes the texture away, and a new texture starts afresh.
                  {textura + ".Solid\n" + kRelleno + ".TextureTile", "error -2147024809"},
                  {textura + ".TextureTile = False\n" + deArchivo + ".TextureTile", "-1"},
                  {textura + ".TextureOffsetY = 3\n" + kRelleno + ".TwoColorGradient(1, 1)\n" +
                       kRelleno + ".TextureOffsetY",
                   "error -2147024809"},
                  {kRelleno + ".PresetTextured(25)", "error -2147024809"},
                  {kRelleno + ".TextureTile", "error -2147024809"},
                  {kRelleno + ".UserPicture(\"C:\\nada.jpg\")", "error 53"},
                  {kRelleno + ".UserTextured(\"C:\\nada.jpg\")", "error 53"},
              });
    // The picture on the sheet is named rather than selected, since these cases need no selection.
    const std::string suRelleno = "ActiveSheet.Shapes(\"Picture 2\").Fill";
    Comprueba("calcprobe", 75, "",
              {
                  {suRelleno + ".UserPicture(" + imagen + ")\n" + suRelleno + ".Type", "6"},
                  {suRelleno + ".UserPicture(\"C:\\nada.jpg\")", "error 1004"},
              });
    const std::string fondo = "ActiveDocument.Background.Fill";
    // Evaluating this expression adds a shape, so it may appear once in a case. The case that
    // reads the fill back goes through Shapes(1) instead, because using this string a second time
    // would add another shape and read that one's fill.
    const std::string forma = "ActiveDocument.Shapes.AddShape(1, 10, 10, 20, 20).Fill";
    // One case fills the page background and the others a shape just added, so both owners of a
    // fill in a document are covered.
    Comprueba(
        "textprobe", 23, "",
        {
            {fondo + ".PresetTextured(7)\n" + fondo + ".PresetTexture", "7"},
            {forma + ".UserTextured(" + imagen + ")\nActiveDocument.Shapes(1).Fill.Type", "4"},
            {forma + ".UserPicture(\"C:\\nada.jpg\")", "error 5174"},
        });
}

// Writes go through the selection's With block and reads through the shape's own path, as in the
// gradient cases. Cases without the pane string read the values of an untouched shape, for example
// inset 0 and material 8, which the changed values can be held against.
TEST_CASE("Formato 3D on a PowerPoint shape and on an Excel picture") {
    const std::string relieve = "ActivePresentation.Slides(1).Shapes(1).ThreeD";
    // Opens a With block and leaves it open, ending in a line break and spaces so that a member
    // starting with a dot can follow at once. It is put in front case by case, not passed as the
    // preparation, because some cases read the shape with nothing selected.
    const std::string pane = R"(
        ActivePresentation.Slides(1).Shapes(1).Select
        With ActiveWindow.Selection.ShapeRange.ThreeD
        )";
    // Choosing a bevel type brings its own measures: type 3 gives a depth of 6 and makes the
    // effect visible, and a later change to type 1 puts an inset of 9 back to 0. An inset must
    // therefore be set after the type. Angles wrap into one turn, 380 to 20 and -20 to 340, but a
    // negative depth or a field of view of 121 is refused. The camera is changed through
    // SetPresetCamera; assigning PresetCamera gives error 450.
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
    // A complete statement that serves as the preparation, so every case below starts with the
    // picture selected and can use Selection.ShapeRange.
    const std::string imagen = R"(ActiveSheet.Shapes.Range(Array("Picture 2")).Select)";
    const std::string suRelieve = "ActiveSheet.Shapes(\"Picture 2\").ThreeD";
    // The inset is set after the bevel type, so the 8 is kept. The bottom bevel takes its depth of
    // 6 from the type alone, the same figure that the top bevel gets in the slide cases.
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

TEST_CASE("a shape's line, shadow and effects, as Formato de forma records them") {
    // A whole With block, opened and closed, with a line break at the end. Unlike the pane string
    // of the 3D cases it can be followed directly by a full path.
    const std::string linea = R"(
        With Selection.ShapeRange.Line
            .Visible = True
            .ForeColor.RGB = RGB(255, 0, 0)
            .Transparency = 0.25
            .BeginArrowheadLength = 3
        End With
        )";
    // Type comes first and the single measures after it. The cases read back the blur of 4 and the
    // blue, so the values given later must be the ones that stand.
    const std::string sombra = R"(
        With Selection.ShapeRange.Shadow
            .Type = 21
            .Visible = True
            .Style = 2
            .Blur = 4
            .OffsetX = 2.1
            .OffsetY = 2.1
            .RotateWithShape = True
            .ForeColor.RGB = RGB(0, 0, 255)
            .Transparency = 0.6
            .Size = 100
        End With
        )";
    // Here the name holds the path of the picture, not a selecting statement as in the 3D cases;
    // the selection is made by appending ".Select" for the preparation.
    const std::string imagen = "ActiveSheet.Shapes(\"Picture 2\")";
    // Reads without a prior write pin the starting values: an arrowhead width of 2 and a shadow
    // colour of 0. Moving the shadow by 3 gives an offset of 3, so it starts from 0. Theme colour
    // 5 reads back through RGB as 0xBD814F, which is red 79, green 129 and blue 189. A
    // transparency of 2 and a soft edge of type 7 are refused.
    Comprueba(
        "calcprobe", 75, imagen + ".Select",
        {
            {linea + imagen + ".Line.Transparency", "0.25"},
            {linea + imagen + ".Line.BeginArrowheadLength", "3"},
            {imagen + ".Line.EndArrowheadWidth", "2"},
            {"Selection.ShapeRange.Line.Transparency = 2", "error -2147024809"},
            {sombra + imagen + ".Shadow.Blur", "4"},
            {sombra + imagen + ".Shadow.ForeColor.RGB", "16711680"},
            {imagen + ".Shadow.ForeColor.RGB", "0"},
            {"Selection.ShapeRange.Shadow.IncrementOffsetX(3)\n" + imagen + ".Shadow.OffsetX", "3"},
            {"Selection.ShapeRange.Glow.Radius = 8\n" + imagen + ".Glow.Radius", "8"},
            {"Selection.ShapeRange.Glow.Color.ObjectThemeColor = 5\n" + imagen + ".Glow.Color.RGB",
             std::to_string(0xBD814F)},
            {"Selection.ShapeRange.SoftEdge.Type = 3\n" + imagen + ".SoftEdge.Type", "3"},
            {"Selection.ShapeRange.SoftEdge.Type = 7", "error -2147024809"},
            {"Selection.ShapeRange.Reflection.Type = 5\n" + imagen + ".Reflection.Type", "5"},
        });
}

// Slide 5 of the marketing scenario: its title splits and its text flies in from the right.
const std::string kResumen = "ActivePresentation.Slides(5)";
// Built from kResumen, so it must stay below it: objects at namespace scope in one source file are
// initialised in the order of their definitions. Being text and not an object, the path is
// resolved anew each time a script uses it, so it still works after the presentation has been
// closed and opened again.
const std::string kPanel = kResumen + ".TimeLine.MainSequence";
// Saves, closes and reopens under the same bare name, then ends in a line break. What a case reads
// afterwards comes from the file and not from the presentation it changed. Closing in between is
// what makes this a test of saving.
const std::string kGuardada =
    "ActivePresentation.SaveAs(\"copia.pptx\", 24)\nActivePresentation.Close\n"
    "Presentations.Open(\"copia.pptx\")\n";

// The sequence starts with two effects, the title's at 1 and the text's at 2, and most expected
// numbers follow from that. Positions beyond the sequence are refused, so MoveTo(3) fails.
// Deleting an effect clears the shape's older Animate setting, clearing that setting removes the
// effect, and deleting the shape takes its effect along. Paragraph texts keep their closing \r,
// except in a shape's last paragraph.
TEST_CASE("the animation pane shows and changes the effects that the older members name") {
    const std::string titulo = kResumen + ".Shapes(1)";
    const std::string texto = kResumen + ".Shapes(2)";
    // Finds the title's effect by its shape, so it does not depend on the effect's position. Once
    // that effect is deleted the search finds nothing, and reading a member of the result gives
    // error 91, as the text's case shows.
    const std::string delTitulo = kPanel + ".FindFirstAnimationFor(" + titulo + ")";
    // A case that reads a member of the added effect spells the call out again, because arguments
    // such as Index:=1 go inside its parentheses.
    const std::string nuevo = kPanel + ".AddEffect(" + titulo + ", 10)";
    // Assigning the title's older EntryEffect is checked at position 2, not at 1, where the
    // title's effect stood before. An effect may be added just for shapes of the sequence's own
    // slide: the shape from slide 1 is refused. With a level of 2 in the third argument the text
    // is built by paragraphs, and the call returns the effect of paragraph 1.
    Comprueba(
        "slideprobe", 8, "",
        {
            {kPanel + ".Count", "2"},
            {kPanel + "(2).Shape.TextFrame.TextRange.Paragraphs(1).Text",
             "Un producto de origen certificado\r"},
            {delTitulo + ".Index", "1"},
            {delTitulo + ".Delete\n" + titulo + ".AnimationSettings.Animate", "0"},
            {delTitulo + ".Delete\n" + texto + ".AnimationSettings.EntryEffect", "3331"},
            {kPanel + "(2).Delete\n" + kPanel + ".FindFirstAnimationFor(" + texto + ").Index",
             "error 91"},
            {titulo + ".AnimationSettings.Animate = False\n" + kPanel + ".Count", "1"},
            {titulo + ".AnimationSettings.EntryEffect = 3844\n" + kPanel + "(2).EffectType", "1"},
            {delTitulo + ".Delete\n" + nuevo + "\n" + titulo + ".AnimationSettings.EntryEffect",
             "1793"},
            // A fly-in's direction is not modelled, so the older name is not known.
            {delTitulo + ".EffectType = 2\n" + titulo + ".AnimationSettings.EntryEffect",
             "error -2147188160"},
            {kPanel + ".AddEffect(" + titulo + ", 10, Index:=1).Index", "1"},
            {kPanel + ".AddEffect(" + titulo + ", 10, 0, 3).Timing.TriggerType", "3"},
            {kPanel + ".AddEffect(" + titulo + ", 150)", "error -2147188160"},
            {kPanel + ".AddEffect(" + titulo + ", 10, 2).Paragraph", "1"},
            {kPanel + ".AddEffect(ActivePresentation.Slides(1).Shapes(1), 10)",
             "error -2147188160"},
            {kPanel + "(1).MoveTo(2)\n" + kPanel +
                 "(1).Shape.TextFrame.TextRange.Paragraphs(1).Text",
             "Un producto de origen certificado\r"},
            {kPanel + "(2).MoveBefore(" + kPanel + "(1))\n" + kPanel + "(2).Index", "2"},
            {kPanel + "(1).MoveAfter(" + kPanel + "(2))\n" + kPanel +
                 "(2).Shape.TextFrame.TextRange.Text",
             "Resumen"},
            {kPanel + "(1).MoveTo(3)", "error -2147188160"},
            {titulo + ".Delete\n" + kPanel + ".Count", "1"},
            {kPanel + ".FindFirstAnimationForClick(2).Shape.TextFrame.TextRange.Paragraphs(1).Text",
             "Un producto de origen certificado\r"},
        });
}

// The text has three paragraphs, so building it by paragraphs turns its one effect into three: 1
// for the title plus 3 makes a count of 4, and effect 4 belongs to paragraph 3. Level 0 joins them
// again and the count returns to 2.
TEST_CASE("the animation pane's text, after-effect and direction settings") {
    const std::string titulo = kResumen + ".Shapes(1)";
    const std::string texto = kResumen + ".Shapes(2)";
    // This is a position, not a fixed effect. After a build by paragraphs it names the effect of
    // paragraph 1, and after a reversal that of paragraph 3. A case that adds or moves effects
    // must allow for that.
    const std::string delTexto = kPanel + "(2)";
    const std::string porParrafos = kPanel + ".ConvertToBuildLevel(" + delTexto + ", 2)\n";
    // Makes paragraph 2 a second-level one. It has to run before the conversion, since the build
    // level decides at that moment which paragraphs wait for a click: at level 2 this paragraph
    // comes with the one before (trigger 2), at level 3 it gets its own click (trigger 1).
    const std::string sangrado = texto + ".TextFrame.TextRange.Paragraphs(2).IndentLevel = 2\n";
    // Has a dot at both ends, so it fits between an effect and the name of a setting.
    const std::string informacion = ".EffectInformation.";
    // The older members and the pane number the same setting differently: text unit 1 in
    // AnimationSettings is 2 in EffectInformation, and after-effect 2 in the pane reads as 1 in
    // the older member. Reversing and animating the background need a build by paragraphs first.
    // Dimming needs its colour: RGB(128, 128, 128) reads back as 8421504, and the call without it
    // is refused. A copy may go at 1 or, with no index, at the end, but not at 4 when there are
    // two effects.
    Comprueba(
        "slideprobe", 8, "",
        {
            // By paragraphs, each paragraph has an effect of its own.
            {porParrafos + kPanel + ".Count", "4"},
            {porParrafos + kPanel + "(4).Paragraph", "3"},
            {porParrafos + kPanel + "(4)" + informacion + "BuildByLevelEffect", "2"},
            {porParrafos + kPanel + "(4).Timing.TriggerType", "1"},
            {kPanel + "(2).Delete\n" + kPanel + ".AddEffect(" + texto + ", 10, 2)\n" + kPanel +
                 ".Count",
             "4"},
            {sangrado + porParrafos + kPanel + "(3).Timing.TriggerType", "2"},
            {sangrado + kPanel + ".ConvertToBuildLevel(" + delTexto + ", 3)\n" + kPanel +
                 "(3).Timing.TriggerType",
             "1"},
            {kPanel + ".ConvertToBuildLevel(" + delTexto + ", 1)\n" + kPanel +
                 "(4).Timing.TriggerType",
             "2"},
            {porParrafos + kPanel + ".ConvertToBuildLevel(" + kPanel + "(3), 0)\n" + kPanel +
                 ".Count",
             "2"},
            {porParrafos + kPanel + "(2).Delete\n" + kPanel + ".Count", "3"},
            {kPanel + ".ConvertToBuildLevel(" + delTexto + ", 7)", "error -2147188160"},
            {kPanel + ".ConvertToBuildLevel(ActivePresentation.Slides(1).TimeLine.MainSequence(1), "
                      "2)",
             "error -2147188160"},
            {delTexto + ".Paragraph = 2\n" + delTexto + ".Paragraph", "2"},
            {delTexto + ".Paragraph = 4", "error -2147188160"},
            // In reverse, the last paragraph comes first; only text built by paragraphs turns.
            {porParrafos + kPanel + ".ConvertToAnimateInReverse(" + delTexto + ", True).Paragraph",
             "3"},
            {porParrafos + kPanel + ".ConvertToAnimateInReverse(" + delTexto + ", True)\n" +
                 kPanel + "(4)" + informacion + "AnimateTextInReverse",
             "-1"},
            {kPanel + ".ConvertToAnimateInReverse(" + delTexto + ", True)", "error -2147188160"},
            {porParrafos + kPanel + ".ConvertToAnimateBackground(" + delTexto + ", True)" +
                 informacion + "AnimateBackground",
             "-1"},
            {kPanel + ".ConvertToAnimateBackground(" + delTexto + ", True)", "error -2147188160"},
            {kPanel + ".ConvertToTextUnitEffect(" + delTexto + ", 2)" + informacion +
                 "TextUnitEffect",
             "2"},
            {delTexto + informacion + "TextUnitEffect", "0"},
            {kPanel + ".ConvertToTextUnitEffect(" + delTexto + ", 3)", "error -2147188160"},
            // After the animation: dim to a colour, or hide.
            {kPanel + ".ConvertToAfterEffect(" + delTexto + ", 1, RGB(128, 128, 128))" +
                 informacion + "Dim.RGB",
             "8421504"},
            {kPanel + ".ConvertToAfterEffect(" + delTexto + ", 2)" + informacion + "AfterEffect",
             "2"},
            {delTexto + informacion + "AfterEffect", "0"},
            {kPanel + ".ConvertToAfterEffect(" + delTexto + ", 1)", "error -2147188160"},
            {kPanel + ".ConvertToAfterEffect(" + delTexto + ", 4)", "error -2147188160"},
            {delTexto + informacion + "PlaySettings", "error -2147188160"},
            // The older members read and change the same settings of the shape's first effect.
            {porParrafos + texto + ".AnimationSettings.TextLevelEffect", "1"},
            {texto + ".AnimationSettings.TextLevelEffect = 16\n" + kPanel + ".Count", "4"},
            {texto + ".AnimationSettings.TextUnitEffect = 1\n" + delTexto + informacion +
                 "TextUnitEffect",
             "2"},
            {kPanel + ".ConvertToAfterEffect(" + delTexto + ", 2)\n" + texto +
                 ".AnimationSettings.AfterEffect",
             "1"},
            {texto + ".AnimationSettings.AfterEffect = 2", "error -2147188160"},
            {texto + ".AnimationSettings.AnimateTextInReverse = True", "error -2147188160"},
            {porParrafos + texto + ".AnimationSettings.AnimateTextInReverse = True\n" + delTexto +
                 ".Paragraph",
             "3"},
            {delTexto + ".Delete\n" + texto + ".AnimationSettings.TextLevelEffect", "0"},
            {delTexto + ".Delete\n" + texto + ".AnimationSettings.TextLevelEffect = 1",
             "error -2147188160"},
            // A copy is an effect of its own, wherever it is put.
            {kPanel + ".Clone(" + delTexto + ", 1)\n" + kPanel +
                 "(1).Shape.TextFrame.TextRange.Paragraphs(3).Text",
             "Meta: 120 puntos de venta"},
            {kPanel + ".Clone(" + delTexto + ")\n" + kPanel + ".Count", "3"},
            {kPanel + ".Clone(" + delTexto + ", 4)", "error -2147188160"},
            // The older members and the pane share the direction.
            {delTexto + ".EffectParameters.Direction", "2"},
            {delTexto + ".EffectParameters.Direction = 4\n" + texto +
                 ".AnimationSettings.EntryEffect",
             "3329"},
            {kPanel + ".AddEffect(" + titulo + ", 10).EffectParameters.Direction", "0"},
            {kPanel + ".AddEffect(" + titulo + ", 2).EffectParameters.Direction",
             "error -2147188160"},
            {delTexto + ".EffectParameters.Direction = 45", "error -2147188160"},
            {delTexto + ".EffectParameters.Amount", "error -2147188160"},
            {delTexto + ".EffectParameters.Amount = 90\n" + delTexto + ".EffectParameters.Amount",
             "90"},
            {delTexto + ".EffectParameters.Color2.RGB = 255\n" + delTexto +
                 ".EffectParameters.Color2.RGB",
             "255"},
        });
}

TEST_CASE("interactive sequences start on a click on their trigger shape") {
    const std::string titulo = kResumen + ".Shapes(1)";
    const std::string texto = kResumen + ".Shapes(2)";
    const std::string secuencias = kResumen + ".TimeLine.InteractiveSequences";
    const std::string primera = secuencias + ".Item(1)";
    // Creates the sequence and its effect in one statement, with the trigger shape as an argument.
    // Add makes a new sequence whenever it is evaluated, so later lines reach the result through
    // primera.
    const std::string conDisparador =
        secuencias + ".Add.AddTriggerEffect(" + texto + ", 10, 4, " + titulo + ")\n";
    // The same result in steps: add a plain effect, set its trigger type to 4, then name the shape
    // that is clicked. The cases check that both ways give the same trigger shape, the title.
    const std::string conClic = secuencias + ".Add(1).AddEffect(" + texto + ", 10)\n" + primera +
                                ".Item(1).Timing.TriggerType = 4\n" + primera +
                                ".Item(1).Timing.TriggerShape = " + titulo + "\n";
    // An effect in an interactive sequence leaves the main count at 2 and the text's older
    // EntryEffect at 3331. The separation holds the other way too: the main sequence refuses a
    // trigger shape and AddTriggerEffect. Asking for the trigger shape of an effect that has none
    // is an error, and so is a trigger shape from another slide. With no sequences yet, Add(1) is
    // accepted and Add(2) refused.
    Comprueba(
        "slideprobe", 8, "",
        {
            {secuencias + ".Count", "0"},
            {conDisparador + secuencias + ".Count", "1"},
            {conDisparador + primera + ".Item(1).Timing.TriggerShape.TextFrame.TextRange.Text",
             "Resumen"},
            {conDisparador + primera + ".Item(1).Timing.TriggerType", "4"},
            {conClic + primera + ".Item(1).Timing.TriggerShape.TextFrame.TextRange.Text",
             "Resumen"},
            {conClic + primera + ".Count", "1"},
            // The main sequence and the older members do not see them.
            {conClic + kPanel + ".Count", "2"},
            {conClic + texto + ".AnimationSettings.EntryEffect", "3331"},
            {secuencias + ".Add.AddEffect(" + texto + ", 10)\n" + primera +
                 ".Item(1).Timing.TriggerShape",
             "error -2147188160"},
            {kPanel + "(1).Timing.TriggerShape = " + titulo, "error -2147188160"},
            {kPanel + ".AddTriggerEffect(" + texto + ", 10, 4, " + titulo + ")",
             "error -2147188160"},
            {secuencias + ".Add.AddTriggerEffect(" + texto + ", 10, 5, " + titulo + ", \"marca\")",
             "error -2147188160"},
            {secuencias + ".Add(2)", "error -2147188160"},
            {conClic + primera +
                 ".Item(1).Timing.TriggerShape = ActivePresentation.Slides(1).Shapes(1)",
             "error -2147188160"},
        });
}

TEST_CASE("an effect's timing, as the pane's Intervalos tab sets it") {
    // The timing of the title's effect, named by position and as text, so the same string reads
    // the value before a change and after the presentation has been reopened.
    const std::string tiempo = kPanel + "(1).Timing";
    // With trigger type 2 the first effect no longer waits for a click, so the first click now
    // leads to effect 2. In the saved gradient, variant 3 gives stops at 0, 0.5 and 1, hence
    // position 1 for the third. Zero duration, a negative delay and trigger type 4 in the main
    // sequence are refused.
    Comprueba(
        "slideprobe", 8, "",
        {
            {tiempo + ".Duration", "0.5"},
            {"With " + tiempo +
                 "\n.TriggerType = 3\n.TriggerDelayTime = 1.5\n.Duration = 2\n.Speed = 0.5\n"
                 ".RepeatCount = 2\n.RewindAtEnd = True\nEnd With\n" +
                 tiempo + ".TriggerDelayTime",
             "1.5"},
            {tiempo + ".TriggerType = 2\n" + kPanel + ".FindFirstAnimationForClick(1).Index", "2"},
            // A saved presentation keeps its effects' timing and its shapes' gradients.
            {tiempo + ".Duration = 2\n" + kGuardada + tiempo + ".Duration", "2"},
            {kResumen + ".Shapes(1).Fill.TwoColorGradient(1, 3)\n" + kGuardada + kResumen +
                 ".Shapes(1).Fill.GradientStops(3).Position",
             "1"},
            {tiempo + ".TriggerType = 4", "error -2147188160"},
            {tiempo + ".Duration = 0", "error -2147188160"},
            {tiempo + ".TriggerDelayTime = -1", "error -2147188160"},
        });
}

TEST_CASE("themes, masters, table styles and SmartArt as their galleries give them") {
    // The quotes belong to the value, so the path can go straight into a call. The expected design
    // name is "Vértice" and not the file's name, Apex.
    const std::string vertice =
        R"("C:\Program Files\Microsoft Office\Document Themes 14\Apex.thmx")";
    const std::string patron = "ActivePresentation.SlideMaster.Shapes";
    // A theme can be applied to the whole presentation or to one slide, and each case reads the
    // design from the side it was applied to. The master's placeholders count from 1 to 5, and a
    // font size set on one reads back from it.
    Comprueba("slideprobe", 48, "",
              {
                  {"ActivePresentation.ApplyTemplate(" + vertice +
                       ")\nActivePresentation.SlideMaster.Design.Name",
                   "Vértice"},
                  {"ActivePresentation.Slides(1).ApplyTemplate(FileName:=" + vertice +
                       ")\nActivePresentation.Slides(1).Design.Name",
                   "Vértice"},
                  {"ActivePresentation.ApplyTemplate(\"Nada.thmx\")", "error 53"},
                  {patron + ".Count", "5"},
                  {patron + "(1).PlaceholderFormat.Type", "1"},
                  {patron + ".Placeholders(5).PlaceholderFormat.Type", "13"},
                  {patron + "(1).TextFrame.TextRange.Font.Size = 24\n" + patron +
                       "(1).TextFrame.TextRange.Font.Size",
                   "24"},
                  {"ActivePresentation.NotesMaster.Shapes.Count", "error -2147188160"},
              });
    // Item 31 leaves a design template in Mis plantillas, and no presentation open.
    const std::string vl =
        R"("C:\Users\Ana\AppData\Roaming\Microsoft\Plantillas\PlantillaVL.potx")";
    // Gives the case a presentation with one slide, since this scenario starts with none open and
    // ApplyTemplate needs one to act on.
    const std::string nueva = "Presentations.Add\nActivePresentation.Slides.Add(1, 1)\n";
    // Saves a template whose master title is 54 points and closes it. Closing matters: the
    // presentation that nueva adds afterwards is the active one, so the 54 read from its master
    // can have come only through ApplyTemplate.
    const std::string mia =
        "Presentations.Add\n" + patron +
        "(1).TextFrame.TextRange.Font.Size = 54\n"
        "ActivePresentation.SaveAs(\"Mia.potx\", 26)\nActivePresentation.Close\n";
    // A template applied to the presentation replaces its design, so the count stays at 1. Applied
    // to both slides in turn it also ends at 1: the second call reuses the design that the first
    // brought in, and the one no slide uses any more is gone. Here the design takes the name of
    // the file, without its extension.
    Comprueba("slideprobe", 31, "",
              {
                  {nueva + "ActivePresentation.ApplyTemplate(" + vl +
                       ")\nActivePresentation.TemplateName",
                   "PlantillaVL"},
                  {nueva + "ActivePresentation.ApplyTemplate(" + vl +
                       ")\nActivePresentation.Designs.Count",
                   "1"},
                  {nueva + "ActivePresentation.Slides(1).ApplyTemplate(" + vl +
                       ")\nActivePresentation.Slides(1).Design.Name",
                   "PlantillaVL"},
                  {nueva + "ActivePresentation.Slides.Add(2, 1)\n" +
                       "ActivePresentation.Slides(1).ApplyTemplate(" + vl + ")\n" +
                       "ActivePresentation.Slides(2).ApplyTemplate(" + vl + ")\n" +
                       "ActivePresentation.Designs.Count",
                   "1"},
                  // The template's masters come with its theme.
                  {mia + nueva + "ActivePresentation.ApplyTemplate(\"Mia.potx\")\n" + patron +
                       "(1).TextFrame.TextRange.Font.Size",
                   "54"},
                  {nueva + "ActivePresentation.ApplyTemplate(\"Nada.potx\")", "error 53"},
              });
    const std::string tabla = "ActivePresentation.Slides(4).Shapes(3).Table";
    // The second argument may be left out. Styles are found by their id, which Style.Id gives back
    // in the same form with braces, and an id that no style has is refused.
    Comprueba("slideprobe", 44, "",
              {
                  {tabla + ".ApplyStyle(\"{F5AB1C69-6EDB-4FF4-983F-18BD219EF322}\")\n" + tabla +
                       ".Style.Name",
                   "Estilo medio 2 - Énfasis 3"},
                  {tabla + ".ApplyStyle(\"{2D5ABB26-0587-4C30-8999-92F81FD0307C}\", False)\n" +
                       tabla + ".Style.Name",
                   "Sin estilo, sin cuadrícula"},
                  {tabla + ".ApplyStyle(\"{D7AC3CCA-C797-4891-BE02-D94E43425B78}\")\n" + tabla +
                       ".Style.Id",
                   "{D7AC3CCA-C797-4891-BE02-D94E43425B78}"},
                  {tabla + ".ApplyStyle(\"{00000000-0000-0000-0000-000000000000}\")",
                   "error -2147024809"},
              });
    // The rest of the gallery: the themed, light and dark styles with each accent.
    std::vector<Caso> galeria;
    // The list is a temporary, but the range-for keeps it alive until the loop ends, so the
    // references to id and nombre hold throughout. To cover another style, add its id and name
    // here.
    for (const auto& [id, nombre] : std::vector<std::pair<std::string, std::string>>{
             {"{08FB837D-C827-4EFA-A057-4D05807E0F7C}", "Estilo temático 1 - Énfasis 6"},
             {"{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}", "Estilo temático 2 - Énfasis 1"},
             {"{68D230F3-CF80-4859-8CE7-A43EE81993B5}", "Estilo claro 1 - Énfasis 6"},
             {"{7E9639D4-E3E2-4D34-9284-5A2195B3D0D7}", "Estilo claro 2"},
             {"{912C8C85-51F0-491E-9774-3900AFEF0FD7}", "Estilo claro 2 - Énfasis 6"},
             {"{616DA210-FB5B-4158-B5E0-FEB733F419BA}", "Estilo claro 3"},
             {"{BC89EF96-8CEA-46FF-86C4-4CE0E7609802}", "Estilo claro 3 - Énfasis 1"},
             {"{125E5076-3810-47DD-B79F-674D7AD40C01}", "Estilo oscuro 1 - Énfasis 1"},
             {"{5202B0CA-FC54-4496-8BCA-5EF66A818D29}", "Estilo oscuro 2"},
             {"{46F890A9-2807-4EBB-B81D-B2AA78EC7F39}", "Estilo oscuro 2 - Énfasis 5/Énfasis 6"},
         }) {
        // The strings are built and stored by value, so the cases do not depend on the list once
        // the loop is over. Each one applies the style and reads its name back.
        galeria.push_back(
            {tabla + ".ApplyStyle(\"" + id + "\", True)\n" + tabla + ".Style.Name", nombre});
    }
    Comprueba("slideprobe", 44, "", galeria);
    // The same path serves before and after the conversion, because the SmartArt is found at the
    // position the text shape had.
    const std::string lista = "ActivePresentation.Slides(2).Shapes(2)";
    const std::string proceso = "\"urn:microsoft.com/office/officeart/2005/8/layout/process1\"";
    // The nodes come from the paragraphs of the converted text in order, so node 2 reads "Control
    // de inventarios". Writing a node's text shows in the group's items as well: both views must
    // share one text, or the "Uno" case fails. The layouts are reached with and without
    // Application in front.
    Comprueba("slideprobe", 50, "",
              {
                  {lista + ".ConvertTextToSmartArt(Layout:=Application.SmartArtLayouts(" + proceso +
                       "))\n" + lista + ".SmartArt.Layout.Name",
                   "Proceso básico"},
                  {"SmartArtLayouts(" + proceso + ").Category", "Proceso"},
                  {"SmartArtLayouts(" + proceso + ").Description", "error -2147024809"},
                  {lista + ".ConvertTextToSmartArt(SmartArtLayouts(" + proceso + "))\n" + lista +
                       ".SmartArt.AllNodes(2).TextFrame2.TextRange.Text",
                   "Control de inventarios"},
                  {lista + ".ConvertTextToSmartArt(SmartArtLayouts(" + proceso + "))\n" + lista +
                       ".SmartArt.AllNodes(1).TextFrame2.TextRange.Text = \"Uno\"\n" + lista +
                       ".GroupItems(1).TextFrame.TextRange.Text",
                   "Uno"},
                  {lista + ".ConvertTextToSmartArt(SmartArtLayouts(" + proceso + "))\n" + lista +
                       ".SmartArt.AllNodes(3).Shapes(1).AutoShapeType",
                   "5"},
              });
    // Every layout known here is reached by its id; an id of no layout is refused.
    std::vector<Caso> disposiciones;
    // The first field is the last part of the layout's id, and the second the expected text, which
    // for "radial6" is an error and not a name.
    for (const auto& [disposicion, nombre] : std::vector<std::pair<std::string, std::string>>{
             {"default", "Lista de bloques básica"},
             {"vList2", "Lista de viñetas vertical"},
             {"process1", "Proceso básico"},
             {"cycle2", "Ciclo básico"},
             {"pyramid1", "Pirámide básica"},
             {"radial3", "Venn radial"},
             {"venn1", "Venn básico"},
             {"radial6", "error -2147024809"},
         }) {
        // Puts the common beginning before each short id. An expected error needs no branch of its
        // own, since Comprueba turns failures into text.
        disposiciones.push_back(
            {"SmartArtLayouts(\"urn:microsoft.com/office/officeart/2005/8/layout/" + disposicion +
                 "\").Name",
             nombre});
    }
    Comprueba("slideprobe", 50, "", disposiciones);
}

}  // namespace
}  // namespace velmora
