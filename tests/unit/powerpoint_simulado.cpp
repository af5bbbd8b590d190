// What a candidate's ordinary statements leave in the PowerPoint stand-in, where no item's rule
// would show a slip.
#include <doctest/doctest.h>

#include "platform/formato.h"
#include "tests/mesa.h"

namespace velmora {
namespace {

// A theme file whose design goes by the name "Vértice" once applied.
constexpr char kApex[] = R"(C:\Program Files\Microsoft Office\Document Themes 14\Apex.thmx)";

// Values are compared as text: a true property reads "-1", a false one "0", and one that differs
// within the range "-2".
struct Caso {
    int item;  // Whose scenario the statements start from.
    std::string sentencias;
    std::string esperado;  // The last line's value, or "error" and its number.
};

// Starts a new exam for each call, so no case sees what another one did. An error in any of the
// lines ends the run, so an expected error tells its number but not the line it came from.
std::string Resultado(int item, const std::string& sentencias) {
    Mesa mesa("slideprobe", {item});
    mesa.Inicia();
    Valor valor;
    // The value is assigned only when every statement has run; otherwise the number of the error
    // is the result.
    if (const auto error = Intenta([&] { valor = mesa.Actua(sentencias); })) {
        return "error " + std::to_string(error->Numero());
    }
    return valor.Texto();
}

void Comprueba(const std::vector<Caso>& casos) {
    for (const Caso& caso : casos) {
        // Prints the statements beside a failed check, which goes on to the next case.
        INFO(caso.sentencias);
        CHECK(Resultado(caso.item, caso.sentencias) == caso.esperado);
    }
}

// A presentation of the Office theme: a slide of title and text, with two lines, and a title slide.
const std::string kNueva = R"(
    Presentations.Add
    ActivePresentation.Slides.Add(1, 2).Shapes(2).TextFrame.TextRange.Text = "uno" & Chr(13) & "dos"
    ActivePresentation.Slides.Add(2, 1)
    )";

// Several objects give access to the same text, so most cases write through one and read through
// another. A difference between the two would show here even where a single object agrees with
// itself.
TEST_CASE("powerpoint stand-in: text, paragraphs and bullets") {
    // Leaves its With open: a case adds lines that start with a dot, and has to write End With
    // before its full reading path.
    const std::string cuerpo = kNueva + "With ActivePresentation.Slides(1).Shapes(2)\n";
    // Opens a second With inside the first, on the bullet.
    const std::string vineta = cuerpo + "With .TextFrame.TextRange.ParagraphFormat.Bullet\n";
    // Closes both blocks of vineta and stops before the member's name, which the case adds.
    const std::string deLaVineta =
        "End With\nEnd With\n"
        "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange."
        "ParagraphFormat.Bullet.";
    const std::string delTexto = "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.";
    // Links the second paragraph, "dos", and ends at the link object so that a case can read or
    // change it.
    const std::string vinculo = kNueva + delTexto +
                                "Paragraphs(2).ActionSettings(1).Hyperlink.Address = "
                                "\"http://x.example/\"\n" +
                                delTexto + "Paragraphs(2).ActionSettings(1).Hyperlink";
    // The slide already has its title and text, so the inserted WordArt is its third shape.
    const std::string wordArt =
        kNueva + R"(Candidato.InsertaWordArt(ActivePresentation.Slides(1), "¡Hola!")
        With ActivePresentation.Slides(1).Shapes(3)
        )";
    // Aligning one of two paragraphs makes the whole range mixed, "-2". WordArt counts alignments
    // its own way, so its 5 is a paragraph's 4. Hiding a bullet sets its type to 0, and showing it
    // again brings back 1. The bullet's font is separate from that of the letters. A link's new
    // text replaces the old and stays linked: in "uno", a paragraph mark and "tres y más",
    // character 10 is the "y", beyond the three letters first linked.
    Comprueba({
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes(1).TextFrame.TextRange.ParagraphFormat"
                  ".Alignment",
         "2"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.ParagraphFormat"
                  ".Alignment",
         "1"},
        {9,
         cuerpo + ".TextFrame.TextRange.Paragraphs(2).ParagraphFormat.Alignment = 3\nEnd With\n"
                  "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.ParagraphFormat"
                  ".Alignment",
         "-2"},
        {9, cuerpo + ".TextFrame.TextRange.ParagraphFormat.Alignment = 8", "error -2147188160"},
        {9, wordArt + "End With\nActivePresentation.Slides(1).Shapes(3).TextEffect.Alignment", "2"},
        {9,
         wordArt + ".TextFrame.TextRange.ParagraphFormat.Alignment = 1\nEnd With\n"
                   "ActivePresentation.Slides(1).Shapes(3).TextEffect.Alignment",
         "1"},
        {9,
         wordArt + ".TextEffect.Alignment = 5\nEnd With\n"
                   "ActivePresentation.Slides(1).Shapes(3).TextFrame.TextRange.ParagraphFormat"
                   ".Alignment",
         "4"},
        {9, wordArt + ".TextEffect.Alignment = 6", "error -2147024809"},
        {9,
         cuerpo + ".TextFrame2.TextRange.Font.Equalize = True\nEnd With\n"
                  "ActivePresentation.Slides(1).Shapes(2).TextEffect.NormalizedHeight",
         "-1"},
        {9,
         cuerpo + ".TextFrame2.TextRange.Font.Size = 30\nEnd With\n"
                  "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.Font.Size",
         "30"},
        {9,
         cuerpo + ".TextFrame.TextRange.Font.Bold = True\nEnd With\n"
                  "ActivePresentation.Slides(1).Shapes(2).TextFrame2.TextRange.Font.Bold",
         "-1"},
        {9, vineta + ".Visible = False\n" + deLaVineta + "Type", "0"},
        {9, vineta + ".Type = 0\n" + deLaVineta + "Visible", "0"},
        {9, vineta + ".Visible = False\n.Visible = True\n" + deLaVineta + "Type", "1"},
        {9, vineta + ".StartValue = 4\n" + deLaVineta + "StartValue", "4"},
        {9, vineta + ".StartValue = 0", "error -2147188160"},
        {9, vineta + deLaVineta + "Font.Name", "Arial"},
        {9, vineta + ".Font.Name = \"Wingdings\"\n" + deLaVineta + "Font.Name", "Wingdings"},
        {9,
         vineta + ".Font.Name = \"Wingdings\"\nEnd With\nEnd With\n"
                  "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.Font.Name",
         "Calibri"},
        {9, vinculo + ".TextToDisplay", "dos"},
        {9, vinculo + ".TextToDisplay = \"tres\"\n" + delTexto + "Text", "uno\rtres"},
        {9,
         vinculo + ".TextToDisplay = \"tres y más\"\n" + delTexto +
             "Characters(10, 1).ActionSettings(1).Hyperlink.Address",
         "http://x.example/"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes(2).ActionSettings(1).Hyperlink"
                  ".TextToDisplay",
         "error -2147188160"},
    });
}

// The fake clock stands at 10:15:05 on Thursday 19 September 2013, which makes the expected texts
// constant. Formats 1 to 14 are accepted and 15 is refused.
TEST_CASE("powerpoint stand-in: dates in each format of the dialog") {
    const std::pair<int, const char*> formatos[] = {
        {1, "19/09/2013"},
        {2, "jueves, 19 de septiembre de 2013"},
        {3, "19 de septiembre de 2013"},
        {4, "septiembre 19, 2013"},
        {5, "19-sep-13"},
        {6, "septiembre de 13"},
        {7, "sep-13"},
        {8, "19/09/2013 10:15"},
        {9, "19/09/2013 10:15 a.m."},
        {10, "10:15"},
        {11, "10:15:05"},
        {12, "10:15 a.m."},
        {13, "10:15:05 a.m."},
        {14, "19/09/2013"},
        {15, "error -2147188160"},
    };
    // The title of the second slide has no text yet, so what is read back is the date alone.
    const std::string titulo = "ActivePresentation.Slides(2).Shapes(1).TextFrame.TextRange";
    std::vector<Caso> casos;
    for (const auto& [formato, texto] : formatos) {
        // kNueva ends in a line break, so the insertion starts a line of its own. The title's path
        // goes in twice, first to insert and then to read.
        casos.push_back(
            {9, Formato("{}{}.InsertDateTime({})\n{}.Text", kNueva, titulo, formato, titulo),
             texto});
    }
    Comprueba(casos);
}

// Follows how a setting travels between masters and slides, and how designs appear and vanish as
// themes are applied. Slide 1 has title and text and slide 2 is a title slide, a difference on
// which the slide number cases rest.
TEST_CASE("powerpoint stand-in: slides, layouts, masters and themes") {
    const std::string diapositiva = kNueva + "With ActivePresentation.Slides(1)\n";
    // Opens a With on the master's headers and footers, to be closed by the case.
    const std::string patron = kNueva + "With ActivePresentation.SlideMaster.HeadersFooters\n";
    // Has no object in front: the case puts the master, a slide or a range of slides before it,
    // and that choice decides how far the theme reaches.
    const std::string aplica = "ApplyTheme(\"" + std::string(kApex) + "\")\n";
    const std::string numero = ".SlideNumber.Visible = True\n";
    // Slide numbers shown on the master appear on slide 1, but not on the title slide once
    // DisplayOnTitleSlide is off. A slide's footer does not climb to the master, and the handout's
    // does not reach the notes. A theme on one slide adds a second design, while on the whole
    // range it leaves one, because the old design has no slides left; Preserved keeps it, giving
    // 2. Handing slide 1's design to slide 2 empties the old one as well. An object of the wrong
    // kind gives error 13.
    Comprueba({
        {9, kNueva + "ActivePresentation.Slides(1).CustomLayout.Name", "Título y texto"},
        {9,
         diapositiva + ".CustomLayout = ActivePresentation.SlideMaster.CustomLayouts(3)\n"
                       "End With\nActivePresentation.Slides(1).Layout",
         "29"},
        {9,
         diapositiva + ".CustomLayout = ActivePresentation.SlideMaster.CustomLayouts(3)\n"
                       "End With\nActivePresentation.Slides(1).Shapes.Count",
         "3"},
        {9, diapositiva + ".CustomLayout = ActivePresentation.Slides(2)", "error 13"},
        {9,
         patron + numero +
             "End With\n"
             "ActivePresentation.Slides(1).HeadersFooters.SlideNumber.Visible",
         "-1"},
        {9,
         patron + numero +
             ".DisplayOnTitleSlide = False\nEnd With\n"
             "ActivePresentation.Slides(2).HeadersFooters.SlideNumber.Visible",
         "0"},
        {9,
         diapositiva + ".HeadersFooters.Footer.Text = \"Pie\"\nEnd With\n"
                       "ActivePresentation.Slides(1).HeadersFooters.Footer.Text",
         "Pie"},
        {9,
         diapositiva + ".HeadersFooters.Footer.Text = \"Pie\"\nEnd With\n"
                       "ActivePresentation.SlideMaster.HeadersFooters.Footer.Text",
         ""},
        {9, diapositiva + ".HeadersFooters.DisplayOnTitleSlide", "error -2147188160"},
        {9,
         kNueva + "ActivePresentation.HandoutMaster.HeadersFooters.Footer.Text = \"Pie\"\n"
                  "ActivePresentation.HandoutMaster.HeadersFooters.Footer.Text",
         "Pie"},
        {9,
         kNueva + "ActivePresentation.HandoutMaster.HeadersFooters.Footer.Text = \"Pie\"\n"
                  "ActivePresentation.NotesMaster.HeadersFooters.Footer.Text",
         ""},
        {9,
         kNueva + "ActivePresentation.SlideMaster." + aplica +
             "ActivePresentation.Slides(2).Design.Name",
         "Vértice"},
        {9, kNueva + "ActivePresentation.Slides(1)." + aplica + "ActivePresentation.Designs.Count",
         "2"},
        {9,
         kNueva + "ActivePresentation.Slides.Range." + aplica + "ActivePresentation.Designs.Count",
         "1"},
        {9,
         kNueva + "ActivePresentation.Slides.Range." + aplica +
             "ActivePresentation.Slides(1).Design.Name",
         "Vértice"},
        {9,
         kNueva + "ActivePresentation.Slides(1)." + aplica +
             "ActivePresentation.Slides(2).Design = ActivePresentation.Slides(1).Design\n"
             "ActivePresentation.Designs.Count",
         "1"},
        {9, kNueva + "ActivePresentation.Slides(2).Design = ActivePresentation.Slides(1)",
         "error 13"},
        {9,
         kNueva + "ActivePresentation.Slides(1)." + aplica +
             "ActivePresentation.Slides(1).CustomLayout.Design.Name",
         "Vértice"},
        {9,
         kNueva +
             "ActivePresentation.Designs(1).Preserved = True\n"
             "ActivePresentation.Slides.Range." +
             aplica + "ActivePresentation.Designs.Count",
         "2"},
        {9,
         "ActivePresentation.Slides(1).Select\nCandidato.NuevoComentario(\"¡Bien!\")\n"
         "ActivePresentation.Slides(1).Comments(ActivePresentation.Slides(1).Comments.Count)"
         ".Author",
         "Certificaciones"},
    });
}

// Size, orientation, width and height depend on one another, so each case changes one and reads
// another. These run on the presentation of item 9 itself, without kNueva.
TEST_CASE("powerpoint stand-in: page set-up") {
    const std::string pagina = "With ActivePresentation.PageSetup\n";
    // Closes the With that pagina opens and reads the property from the full path.
    const auto lee = [](const char* medida) {
        return std::string("End With\nActivePresentation.PageSetup.") + medida;
    };
    // Turning the page upright swaps its sides, so the width becomes 540 while the size stays 1. A
    // size chosen afterwards keeps the page upright: size 3 then gives a height of 780. A width of
    // 500 is less than the height of 540, so the orientation reads 2, and the size becomes 7
    // because the measures no longer fit a named one. A size of 12 and a width of 50 are refused.
    Comprueba({
        {9, pagina + ".SlideSize = 16\n" + lee("SlideHeight"), "450"},
        {9, pagina + ".SlideOrientation = 2\n" + lee("SlideWidth"), "540"},
        {9, pagina + ".SlideOrientation = 2\n" + lee("SlideSize"), "1"},
        {9, pagina + ".SlideOrientation = 2\n.SlideSize = 3\n" + lee("SlideHeight"), "780"},
        {9, pagina + ".SlideWidth = 500\n" + lee("SlideOrientation"), "2"},
        {9, pagina + ".SlideWidth = 500\n" + lee("SlideSize"), "7"},
        {9, pagina + ".SlideSize = 12", "error -2147024809"},
        {9, pagina + ".SlideWidth = 50", "error -2147024809"},
    });
}

// Items 11, 44 and 15 are used for the outline, the table and the sounds because the statements
// need what their scenarios hold.
TEST_CASE("powerpoint stand-in: outlines, tables, graphics and sounds") {
    // The bracket is left open, so that a case can close it or first add the range of slides to
    // take. The 0 inserts before the first slide.
    const std::string esquema =
        "ActivePresentation.Slides.InsertFromFile(\"Ventas por zonas.doc\", 0";
    const std::string sonido = "ActivePresentation.Slides(1).SlideShowTransition.SoundEffect";
    // Names the layout by its identifier, as an alternative to its position in the list.
    const std::string lista =
        "SmartArtLayouts(\"urn:microsoft.com/office/officeart/2005/8/layout/vList2\")";
    const std::string tabla = "ActivePresentation.Slides(4).Shapes(3).Table.";
    // Slide 4 is brought into view first, because a selection works only on the slide that the
    // window shows.
    const std::string enLaCelda = "ActiveWindow.View.GotoSlide(4)\n" + tabla +
                                  "Cell(2, 2).Shape.TextFrame.TextRange.Select\n";
    // The whole outline gives 5 slides. Taking 2 to 3 leaves 2 in the presentation, which was
    // therefore empty, and the outline's second slide comes first. The table has 5 rows and 3
    // columns, so Cell(6, 1) and Cell(1, 4) fail. A cell's shape can be neither deleted nor
    // duplicated, and selecting its text selects the table as the shape. Two paragraphs turn into
    // two graphic items. A sound is set by its Spanish name and read back as its file name, and an
    // unknown name is refused.
    Comprueba({
        {11, esquema + ")\nActivePresentation.Slides(2).Shapes(2).TextFrame.TextRange.Text",
         "4 820 unidades"},
        {11, esquema + ")", "5"},
        {11, esquema + ", 2, 3)\nActivePresentation.Slides.Count", "2"},
        {11, esquema + ", 2, 3)\nActivePresentation.Slides(1).Shapes(1).TextFrame.TextRange.Text",
         "ZONA NORTE"},
        {44,
         "ActivePresentation.Slides(4).Shapes(3).Table.ApplyStyle("
         "\"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}\", True)\n"
         "ActivePresentation.Slides(4).Shapes(3).Table.Style.Name",
         "Estilo medio 2 - Énfasis 1"},
        {44, tabla + "Cell(2, 2).Shape.TextFrame.TextRange.Text", "Bahía Honda"},
        {44, tabla + "Cell(5, 3).Shape.TextFrame.TextRange.Text", "5.2"},
        {44, tabla + "Cell(6, 1)", "error -2147188160"},
        {44, tabla + "Cell(1, 4)", "error -2147188160"},
        {44, tabla + "Cell(1, 1).Shape.Delete", "error -2147188160"},
        {44, tabla + "Cell(1, 1).Shape.Duplicate", "error -2147188160"},
        {44, tabla + "FirstRow", "-1"},
        {44, tabla + "HorizBanding = False\n" + tabla + "HorizBanding", "0"},
        {44, enLaCelda + "ActiveWindow.Selection.Type", "3"},
        {44, enLaCelda + "ActiveWindow.Selection.ShapeRange.HasTable", "-1"},
        {44, enLaCelda + "ActiveWindow.Selection.TextRange.Text", "Bahía Honda"},
        {44,
         enLaCelda + "ActivePresentation.Slides(4).Shapes(3).Duplicate\n"
                     "ActiveWindow.Selection.ShapeRange.Count",
         "1"},
        {9, "SmartArtLayouts(1).Name", "Lista de bloques básica"},
        {9, "SmartArtLayouts(2).Name", "error -2147024809"},
        {9, lista + ".Category", "Lista"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes(2).ConvertTextToSmartArt(" + lista +
             ")\nActivePresentation.Slides(1).Shapes(2).GroupItems.Count",
         "2"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes(2).ConvertTextToSmartArt(" + lista +
             ")\nActivePresentation.Slides(1).Shapes(2).SmartArt.Layout.Name",
         "Lista de viñetas vertical"},
        {9,
         "ActivePresentation.Slides(1).Shapes.AddSmartArt(SmartArtLayouts("
         "\"urn:microsoft.com/office/officeart/2005/8/layout/venn1\")).Diagram.Type",
         "5"},
        {15, sonido + ".Name = \"Explosión\"\n" + sonido + ".Name", "explode.wav"},
        {15, sonido + ".Name = \"Explosión\"\n" + sonido + ".Type", "2"},
        {15, sonido + ".Name = \"[Sin sonido]\"\n" + sonido + ".Type", "0"},
        {15, sonido + ".Name = \"Trueno\"", "error -2147024809"},
    });
}

// The newer objects must hold no state of their own: what is written through one side has to be
// read through the other, even where the two number a value differently or keep it in another
// member.
TEST_CASE(
    "powerpoint stand-in: text frames 2 and paragraph formats 2 are views of the older ones") {
    const std::string cuerpo = kNueva + "With ActivePresentation.Slides(1).Shapes(2)\n";
    // Closes the block of cuerpo and goes back to the shape, so that the case adds only the path
    // below it.
    const std::string lee = "End With\nActivePresentation.Slides(1).Shapes(2).";
    // The two paths to the same bullet, the newer one here and the older one below.
    const std::string vineta2 = "TextFrame2.TextRange.ParagraphFormat.Bullet";
    const std::string vineta = "TextFrame.TextRange.ParagraphFormat.Bullet";
    // Shrinking the text is 2 in the newer frame and reads "-2" in the older, which refuses a 2.
    // The indent level belongs to the text range on the old side and to the paragraph format on
    // the new one; asking the other object gives 438, an unknown member. An underline style other
    // than none reads as underlined. Changing the level of paragraph 2 must leave paragraph 1 at
    // level 1. Values out of range, such as a bullet style of 41 or a level of 10, are errors.
    Comprueba({
        {9, cuerpo + ".TextFrame2.VerticalAnchor = 3\n" + lee + "TextFrame.VerticalAnchor", "3"},
        {9, cuerpo + ".TextFrame.Orientation = 3\n" + lee + "TextFrame2.Orientation", "3"},
        {9, cuerpo + ".TextFrame2.MarginLeft = 10\n" + lee + "TextFrame.MarginLeft", "10"},
        {9, cuerpo + ".TextFrame2.WordWrap = False\n" + lee + "TextFrame.WordWrap", "0"},
        {9, cuerpo + ".TextFrame2.AutoSize = 2\n" + lee + "TextFrame.AutoSize", "-2"},
        {9, cuerpo + ".TextFrame.AutoSize = 1\n" + lee + "TextFrame2.AutoSize", "1"},
        {9, cuerpo + ".TextFrame.AutoSize = 2", "error -2147024809"},
        {9, cuerpo + ".TextFrame2.VerticalAnchor = 6", "error -2147024809"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes.AddTextbox(1, 10, 10, 100, 20)."
                  "TextFrame2.AutoSize",
         "1"},
        {9, cuerpo + ".TextFrame2.DeleteText\n" + lee + "TextFrame.HasText", "0"},
        {9,
         cuerpo + "." + vineta2 + ".Type = 2\n." + vineta2 + ".Style = 2\n" + lee + vineta +
             ".Style",
         "2"},
        {9, cuerpo + "." + vineta + ".Type = 2\n" + lee + vineta2 + ".Type", "2"},
        {9, cuerpo + "." + vineta2 + ".Visible = False\n" + lee + vineta + ".Type", "0"},
        {9, cuerpo + lee + vineta2 + ".Font.Name", "Arial"},
        {9, cuerpo + "." + vineta2 + ".Style = 41", "error -2147188160"},
        {9, cuerpo + "." + vineta + ".Type = 4", "error -2147188160"},
        {9,
         cuerpo + ".TextFrame2.TextRange.ParagraphFormat.Alignment = 3\n" + lee +
             "TextFrame.TextRange.ParagraphFormat.Alignment",
         "3"},
        {9,
         cuerpo + ".TextFrame2.TextRange.ParagraphFormat.SpaceBefore = 6\n" + lee +
             "TextFrame.TextRange.ParagraphFormat.SpaceBefore",
         "6"},
        {9,
         cuerpo + ".TextFrame2.TextRange.ParagraphFormat.IndentLevel = 2\n" + lee +
             "TextFrame.TextRange.IndentLevel",
         "2"},
        {9, cuerpo + lee + "TextFrame.TextRange.ParagraphFormat.IndentLevel", "error 438"},
        {9, cuerpo + ".TextFrame.TextRange.IndentLevel = 10", "error -2147188160"},
        {9,
         cuerpo + ".TextFrame2.TextRange.Font.UnderlineStyle = 2\n" + lee +
             "TextFrame.TextRange.Font.Underline",
         "-1"},
        {9, cuerpo + lee + "TextFrame2.TextRange.IndentLevel", "error 438"},
        {9, cuerpo + lee + "TextFrame2.TextRange.Paragraphs(2).Text", "dos"},
        {9, cuerpo + lee + "TextFrame2.TextRange.Characters(2, 2).Text", "no"},
        {9,
         cuerpo + ".TextFrame2.TextRange.Paragraphs(2).ParagraphFormat.IndentLevel = 2\n" + lee +
             "TextFrame.TextRange.Paragraphs(2).IndentLevel",
         "2"},
        {9,
         cuerpo + ".TextFrame2.TextRange.Paragraphs(2).ParagraphFormat.IndentLevel = 2\n" + lee +
             "TextFrame.TextRange.Paragraphs(1).IndentLevel",
         "1"},
    });
}

// The selection's type reads 0 for nothing, 1 for slides, 2 for shapes and 3 for text. The cases
// check how it widens, how it follows deletions, and which slide or layout must be in view for it
// to be made.
TEST_CASE("powerpoint stand-in: the selection") {
    // Selecting the slide brings it into view, which its shapes need before they can be selected.
    const std::string diapositiva = kNueva + "ActivePresentation.Slides(1).Select\n";
    const std::string cuerpo = diapositiva + "ActivePresentation.Slides(1).Shapes(2).Select\n";
    const std::string seleccion = "ActiveWindow.Selection.";
    // The two squares become shapes 3 and 4 after the slide's own two, and grouping them leaves a
    // single shape 3. Its second item is then selected, so the group is the selected shape and the
    // item its child, with a Left of 9.
    const std::string grupo = diapositiva +
                              "ActivePresentation.Slides(1).Shapes.AddShape(1, 0, 0, 9, 9)\n"
                              "ActivePresentation.Slides(1).Shapes.AddShape(1, 9, 9, 9, 9)\n"
                              "ActivePresentation.Slides(1).Shapes.Range(Array(3, 4)).Group\n"
                              "ActivePresentation.Slides(1).Shapes(3).GroupItems(2).Select\n";
    // Switches to the master view, without which a layout cannot be selected.
    const std::string patron = kNueva + "ActiveWindow.ViewType = 2\n";
    // Select(False) adds to the selection, giving 2 shapes. Deleting with a child selected removes
    // that child alone, so the group keeps 1 item. In the master view a layout has to be selected
    // before its shapes. With a shape of layout 5 selected, the first deletion of layout 4 moves
    // layout 5 into its place and the second removes it, after which nothing is selected. Text in
    // a selected shape can be reached, and selected text still gives its shape.
    Comprueba({
        {9, kNueva + seleccion + "Type", "0"},
        {9, kNueva + seleccion + "ShapeRange", "error -2147188160"},
        {9, kNueva + "ActivePresentation.Slides.Range(Array(1, 2)).Select\n" + seleccion + "Type",
         "1"},
        {9,
         kNueva + "ActivePresentation.Slides.Range(Array(1, 2)).Select\n" + seleccion +
             "SlideRange.Count",
         "2"},
        {9, cuerpo + seleccion + "Type", "2"},
        {9, cuerpo + seleccion + "ShapeRange.Name", "Placeholder 2"},
        {9, cuerpo + seleccion + "TextRange.Paragraphs(2).Text", "dos"},
        {9,
         cuerpo + seleccion + "ShapeRange.TextFrame2.VerticalAnchor = 3\n" +
             "ActivePresentation.Slides(1).Shapes(2).TextFrame.VerticalAnchor",
         "3"},
        {9, cuerpo + seleccion + "SlideRange.Layout", "2"},
        {9,
         cuerpo + "ActivePresentation.Slides(1).Shapes(1).Select(False)\n" + seleccion +
             "ShapeRange.Count",
         "2"},
        {9, cuerpo + seleccion + "Unselect\n" + seleccion + "Type", "0"},
        {9, cuerpo + "ActivePresentation.Slides(1).Shapes(2).Delete\n" + seleccion + "Type", "0"},
        {9, kNueva + "ActivePresentation.Slides(2).Shapes(1).Select", "error -2147188160"},
        {9,
         diapositiva +
             "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.Paragraphs(2)"
             ".Select\n" +
             seleccion + "Type",
         "3"},
        {9,
         diapositiva +
             "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.Paragraphs(2)"
             ".Select\n" +
             seleccion + "TextRange2.Text",
         "dos"},
        {9,
         diapositiva +
             "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.Paragraphs(2)"
             ".Select\n" +
             seleccion + "ShapeRange.Name",
         "Placeholder 2"},
        {9, grupo + seleccion + "HasChildShapeRange", "-1"},
        {9, grupo + seleccion + "ChildShapeRange.Left", "9"},
        {9, grupo + seleccion + "ShapeRange.Type", "6"},
        {9, cuerpo + seleccion + "ChildShapeRange", "error -2147188160"},
        {9, grupo + seleccion + "Delete\nActivePresentation.Slides(1).Shapes(3).GroupItems.Count",
         "1"},
        {9,
         patron +
             "ActivePresentation.SlideMaster.CustomLayouts(3).Select\n"
             "ActivePresentation.SlideMaster.CustomLayouts(3).Shapes(1).Select\n" +
             seleccion + "Type",
         "2"},
        {9, patron + "ActivePresentation.SlideMaster.CustomLayouts(3).Shapes(1).Select",
         "error -2147188160"},
        {9, kNueva + "ActivePresentation.SlideMaster.CustomLayouts(3).Select", "error -2147188160"},
        {9, patron + seleccion + "SlideRange", "error -2147188160"},
        {9,
         patron +
             "ActivePresentation.SlideMaster.CustomLayouts(5).Select\n"
             "ActivePresentation.SlideMaster.CustomLayouts(5).Shapes(1).Select\n"
             "ActivePresentation.SlideMaster.CustomLayouts(4).Delete\n"
             "ActivePresentation.SlideMaster.CustomLayouts(4).Delete\n" +
             seleccion + "Type",
         "0"},
        {9, kNueva + "ActiveWindow.View.GotoSlide(2)\nActiveWindow.View.Slide.SlideIndex", "2"},
    });
}

// What a paste gives depends on what the clipboard holds and where it goes. Slides, shapes and
// text are tried against each kind of target, and those that do not fit must be refused.
TEST_CASE("powerpoint stand-in: copy, cut and paste") {
    const std::string formas = "ActivePresentation.Slides(1).Shapes";
    // Begins inside the second shape, whose text is "uno" and "dos" with a paragraph mark between
    // them.
    const std::string texto = formas + "(2).TextFrame.TextRange";
    // Puts slide 1 in the window, on which the view's paste and the text selections depend.
    const std::string vista = "ActivePresentation.Slides(1).Select\n";
    // Cutting a filled placeholder leaves an empty one in its place, and cutting the last
    // paragraph leaves the mark before it. Text pasted on a slide becomes a text box, type 17.
    // Without a position a slide goes to the end; with two slides, position 4 is refused. A slide
    // pasted third takes the design of the second, not the one it came with. Replacing characters
    // 5 to 7, "dos", with the copied "uno" gives "uno" twice. In item 6, deleting group item 9
    // leaves 7, so more than one item goes.
    Comprueba({
        {9, kNueva + formas + "(2).Copy\nActivePresentation.Slides(2).Shapes.Paste(1).Name",
         "Placeholder 2"},
        {9,
         kNueva + formas +
             ".Range(Array(1, 2)).Copy\n"
             "ActivePresentation.Slides(2).Shapes.Paste.Count",
         "2"},
        {9, kNueva + formas + "(2).Cut\n" + formas + "(2).TextFrame.TextRange.Text", ""},
        {9, kNueva + formas + "(2).Cut\nActivePresentation.Slides(2).Shapes.Paste(1).Name",
         "Placeholder 2"},
        {9, kNueva + formas + "(2).Duplicate(1).Left", "12"},
        {9, kNueva + formas + ".Range(Array(1, 2)).Duplicate.Count", "2"},
        {9,
         kNueva + texto + ".Paragraphs(2).Cut\n" + formas + "(1).TextFrame.TextRange.Paste.Text\n" +
             formas + "(1).TextFrame.TextRange.Text",
         "dos"},
        {9, kNueva + texto + ".Paragraphs(2).Cut\n" + texto + ".Text", "uno\r"},
        {9, kNueva + texto + ".Copy\nActivePresentation.Slides(2).Shapes.Paste(1).Type", "17"},
        {9, kNueva + formas + "(1).Copy\n" + texto + ".Paste", "error -2147188160"},
        {9, kNueva + formas + "(1).Copy\nActivePresentation.Slides.Paste", "error -2147188160"},
        {9, kNueva + "ActivePresentation.Slides(2).Copy\nActivePresentation.Slides.Paste(1).Layout",
         "1"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Copy\nActivePresentation.Slides.Paste\n"
                  "ActivePresentation.Slides(3).SlideID",
         "258"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Cut\nActivePresentation.Slides.Paste\n"
                  "ActivePresentation.Slides(2).Layout",
         "2"},
        {9, kNueva + "ActivePresentation.Slides(1).Copy\nActivePresentation.Slides.Paste(4)",
         "error -2147188160"},
        {9,
         kNueva + "ActivePresentation.Slides(2)." + "ApplyTheme(\"" + kApex +
             "\")\nActivePresentation.Slides(1).Copy\nActivePresentation.Slides.Paste(3)\n"
             "ActivePresentation.Slides(3).Design.Name",
         "Vértice"},
        {9, kNueva + "ActivePresentation.Slides(1).Duplicate.SlideIndex", "2"},
        {9,
         kNueva + vista +
             "ActivePresentation.Slides(2).Copy\nActiveWindow.View.Paste\n"
             "ActivePresentation.Slides(2).Layout",
         "1"},
        {9,
         kNueva + formas +
             "(1).Copy\nActivePresentation.Slides(2).Select\n"
             "ActiveWindow.View.Paste\nActiveWindow.Selection.ShapeRange.Name",
         "Placeholder 1"},
        {9,
         kNueva + vista + texto + ".Characters(1, 3).Select\nActiveWindow.Selection.Copy\n" +
             texto + ".Characters(5, 3).Select\nActiveWindow.View.Paste\n" + texto + ".Text",
         "uno\runo"},
        {9, kNueva + "ActiveWindow.Selection.Copy", "error -2147188160"},
        {9, kNueva + formas + "(1).Copy\nActiveWindow.ViewType = 7\nActiveWindow.View.Paste",
         "error -2147188160"},
        {6,
         "ActivePresentation.Slides(1).Shapes(2).GroupItems(9).Delete\n"
         "ActivePresentation.Slides(1).Shapes(2).GroupItems.Count",
         "7"},
    });
}

// A range must act on all of its slides, and optional arguments must be accepted in the positions
// where the dialogs give them.
TEST_CASE("powerpoint stand-in: slide ranges and what the dialogs set") {
    // Built with an array, so a property set on it has to reach both slides.
    const std::string rango = "ActivePresentation.Slides.Range(Array(1, 2))";
    // Numbering from 0 makes slide 2 number 1. Action settings are reached by call or through
    // Item, with 1 and 2 valid and 3 refused. A link on the whole text is also found on a single
    // character. Opening with the second argument true gives a presentation that cannot be saved,
    // and with the third true one without a path. A header exists on the notes master but not on
    // the slide master. The skipped commas keep the last True in the place of the link argument,
    // so the object's type is 10.
    Comprueba({
        {9, kNueva + rango + ".Count", "2"},
        {9, kNueva + rango + "(2).SlideIndex", "2"},
        {9, kNueva + "ActivePresentation.Slides.Range(2).Layout", "1"},
        {9, kNueva + rango + ".Delete\nActivePresentation.Slides.Count", "0"},
        {9,
         kNueva + rango +
             ".FollowMasterBackground = False\n"
             "ActivePresentation.Slides(2).FollowMasterBackground",
         "0"},
        {9,
         kNueva + "ActivePresentation.Slides.AddSlide(2, "
                  "ActivePresentation.SlideMaster.CustomLayouts(4)).Layout",
         "11"},
        {9,
         kNueva + "ActivePresentation.PageSetup.FirstSlideNumber = 0\n"
                  "ActivePresentation.Slides(2).SlideNumber",
         "1"},
        {9, kNueva + "ActivePresentation.Slides(1).SlideShowTransition.AdvanceOnClick", "-1"},
        {9, kNueva + "ActivePresentation.Slides(1).Shapes(1).ActionSettings(2).AnimateAction", "0"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes(1).ActionSettings.Item(2).Action = 3\n"
                  "ActivePresentation.Slides(1).Shapes(1).ActionSettings(2).Action",
         "3"},
        {9, kNueva + "ActivePresentation.Slides(1).Shapes(1).ActionSettings(3)",
         "error -2147188160"},
        {9,
         kNueva + "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.ActionSettings(1)"
                  ".Hyperlink.Address = \"http://a/\"\n"
                  "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange.Characters(2, 1)"
                  ".ActionSettings.Item(1).Hyperlink.Address",
         "http://a/"},
        {32, "Presentations.Open(ActivePresentation.FullName, True).Save", "error -2147188160"},
        {32, "Presentations.Open(ActivePresentation.FullName, , True).Path", ""},
        {9, kNueva + "ActivePresentation.NotesMaster.HeadersFooters.Header.Visible", "0"},
        {9, kNueva + "ActivePresentation.SlideMaster.HeadersFooters.Header", "error -2147188160"},
        {9,
         kNueva + "ActivePresentation.SlideMaster.HeadersFooters.DateAndTime.Visible = True\n"
                  "ActivePresentation.Slides(1).HeadersFooters.DateAndTime.Visible",
         "-1"},
        {9, kNueva + "ActivePresentation.Slides(1).Shapes.AddPlaceholder(2, 10, 20, 30, 40).Top",
         "20"},
        {10,
         "ActivePresentation.Slides(2).Shapes.AddOLEObject(0, 0, -1, -1, , \"Datos sísmicos.xls\""
         ", , , , , True).Type",
         "10"},
        {10,
         "ActivePresentation.Slides(2).Shapes.AddOLEObject(ClassName:=\"Excel.Sheet.8\")"
         ".OLEFormat.ProgID",
         "Excel.Sheet.8"},
    });
}

// Members that PowerPoint 2010 lacks are refused, and those it has take all of its arguments.
TEST_CASE("the PowerPoint stand-in has PowerPoint's members, with all of their arguments") {
    const std::string texto = "ActivePresentation.Slides(1).Shapes(2).TextFrame.TextRange";
    // Asking the whole text gives "-2" when only paragraph 2 has been indented, and setting the
    // whole text reaches that paragraph.
    Comprueba({
        {9, kNueva + texto + ".ParagraphFormat.IndentLevel", "error 438"},
        {9, kNueva + texto + ".Paragraphs(2).IndentLevel = 2\n" + texto + ".IndentLevel", "-2"},
        {9, kNueva + texto + ".IndentLevel = 3\n" + texto + ".Paragraphs(2).IndentLevel", "3"},
    });
}

TEST_CASE("the PowerPoint stand-in takes every argument that PowerPoint's dialogs give") {
    const std::string formas = "ActivePresentation.Slides(1).Shapes";
    // Saves a copy first, so that the cases have a file of known name to open again.
    const std::string copia = "ActivePresentation.SaveAs(\"copia.pptx\", 24)\n";
    // Turns the two paragraphs into a graphic, with "uno" in the first box and "dos" in the
    // second.
    const std::string arte = kNueva + formas + "(2).ConvertTextToSmartArt(SmartArtLayouts(1))\n";
    // The node of "uno", from which a new node's position is counted.
    const std::string nodo = formas + "(2).SmartArt.AllNodes(1)";
    // The graphic's boxes in order, used to see where the new node went.
    const std::string caja = formas + "(2).GroupItems";
    // AddNode with position 3 puts the new node before "uno", so the first box is empty. Position
    // 2 puts it after, so "dos" moves from the second box to the third. Position 4 is refused.
    // Opening the copy read-only must show in ReadOnly, and leaving the argument out must give
    // "0". A deleted title can be added again, and takes the position given, a Top of 30.
    Comprueba({
        {10, copia + "Presentations.Open(\"copia.pptx\", ReadOnly:=-1).ReadOnly", "-1"},
        {10, copia + "Presentations.Open(\"copia.pptx\").ReadOnly", "0"},
        {10, copia + "Presentations.Open(\"copia.pptx\", Untitled:=-1, WithWindow:=0).Path", ""},
        {10, copia + "Presentations.Open2007(\"copia.pptx\", OpenAndRepair:=-1).Name",
         "copia.pptx"},
        {10,
         "ActivePresentation.Slides(2).Shapes.AddOLEObject(10, 10, FileName:=\"Datos "
         "sísmicos.xls\", "
         "DisplayAsIcon:=-1, IconLabel:=\"Datos\", Link:=-1).Type",
         "10"},
        {9, kNueva + formas + "(1).Delete\n" + formas + ".AddPlaceholder(1, 20, 30, 400, 50).Top",
         "30"},
        {9, arte + nodo + ".AddNode(Position:=3)\n" + caja + "(1).TextFrame.TextRange.Text", ""},
        {9, arte + nodo + ".AddNode(2, 1)\n" + caja + "(3).TextFrame.TextRange.Text", "dos"},
        {9, arte + nodo + ".AddNode(Position:=4)", "error -2147188160"},
    });
}

}  // namespace
}  // namespace velmora
