// Word's style dialogs, track-change options, Reset and list definitions, as the macro recorder
// writes them, and what each leaves.
#include <doctest/doctest.h>

#include "platform/texto.h"
#include "tests/unit/casos_de_word.h"

namespace velmora {
namespace {

// What Nuevo estilo records for a style based on Normal, before the Formato button: every font
// and paragraph value of the dialog, most of them Normal's own.
std::string NuevoEstilo(const std::string& fuente, const std::string& parrafo = "") {
    // Only builds the script; the style exists once a case runs it. `fuente` and `parrafo` land at
    // the end of their With blocks, after the dialog's values, so a line given there wins: `.Size
    // = 12.5` follows `.Size = 11` and the style ends at 12.5. They must be whole statements that
    // begin with a dot, parted by line breaks; left empty, they add only a blank line. The style
    // is added first because everything after it finds it by name, and the text ends in a line
    // break so that callers can append their own statements directly.
    return R"(ActiveDocument.Styles.Add(Name:="Ulvendo", Type:=6)
        ActiveDocument.Styles("Ulvendo").AutomaticallyUpdate = False
        With ActiveDocument.Styles("Ulvendo").Font
            .Name = "Calibri"
            .Size = 11
            .Bold = False
            .Italic = False
            .Underline = 0
            .UnderlineColor = -16777216
            .StrikeThrough = False
            .DoubleStrikeThrough = False
            .Outline = False
            .Emboss = False
            .Shadow = False
            .Hidden = False
            .SmallCaps = False
            .AllCaps = False
            .Color = -16777216
            .Engrave = False
            .Superscript = False
            .Subscript = False
            .Scaling = 100
            .Kerning = 0
            .Animation = 0
            .Ligatures = 0
            .NumberSpacing = 0
            .NumberForm = 0
            .StylisticSet = 0
            .ContextualAlternates = 0
)" + fuente +
           R"(
        End With
        With ActiveDocument.Styles("Ulvendo").ParagraphFormat
            .LeftIndent = CentimetersToPoints(0)
            .RightIndent = CentimetersToPoints(0)
            .SpaceBefore = 0
            .SpaceBeforeAuto = False
            .SpaceAfter = 10
            .SpaceAfterAuto = False
            .LineSpacingRule = 0
            .Alignment = 0
            .WidowControl = True
            .KeepWithNext = False
            .KeepTogether = False
            .PageBreakBefore = False
            .NoLineNumber = False
            .Hyphenation = True
            .FirstLineIndent = CentimetersToPoints(0)
            .OutlineLevel = 10
            .CharacterUnitLeftIndent = 0
            .CharacterUnitRightIndent = 0
            .CharacterUnitFirstLineIndent = 0
            .LineUnitBefore = 0
            .LineUnitAfter = 0
            .MirrorIndents = False
            .TextboxTightWrap = 0
)" + parrafo +
           R"(
        End With
        ActiveDocument.Styles("Ulvendo").NoSpaceBetweenParagraphsOfSameStyle = False
        ActiveDocument.Styles("Ulvendo").BaseStyle = "Normal"
        ActiveDocument.Styles("Ulvendo").NextParagraphStyle = "Ulvendo"
        ActiveDocument.Styles("Ulvendo").QuickStyle = True
)";
}

// "@" stands for the new style.
std::string DelEstilo(const std::string& sentencias) {
    // Every "@" is replaced, so one string can write to the style and then read it:
    // "@.Font.TextColor.RGB = 255\n@.Description" names it twice. The text can't use "@" for
    // anything else. The name has to match the one that `NuevoEstilo` adds, and the result has to
    // come after that block in the script, since the style is looked up by name when the statement
    // runs.
    return Reemplaza(sentencias, "@", "ActiveDocument.Styles(\"Ulvendo\")");
}

// Each case pairs a script with the text of its last expression. The first writes only values that
// Normal already has, so no font or paragraph part appears. In the second, the lines added at the
// end override the block: colour 0 is named as Negro, whereas the block's -16777216 is not named
// at all. Line spacing rule 1 is described as 18 pto. "1FalsoNormal" is three values joined: the
// type reads back as 1 although 5 was given, `Linked` is false and the base is Normal. Writing
// line spacing and space after on Título 2 adds nothing to its description.
TEST_CASE("a style's description names only what differs from the style that it is based on") {
    Comprueba(
        "",
        {
            {NuevoEstilo("") + DelEstilo("@.Description"),
             "Estilo: Vinculado, Estilo rápido, Basado en: Normal"},
            {NuevoEstilo(".Name = \"Arial\"\n.Size = 12.5\n.Color = 0\n.Shadow = True\n"
                         ".SmallCaps = True") +
                 DelEstilo("@.Description"),
             "Fuente: (Predeterminado) Arial, 12.5 pto, Color de fuente: Negro, Sombra, Versales, "
             "Estilo: Vinculado, Estilo rápido, Basado en: Normal"},
            {NuevoEstilo("", ".LineSpacingRule = 1") + DelEstilo("@.Description"),
             "Interlineado:  18 pto, Estilo: Vinculado, Estilo rápido, Basado en: Normal"},
            // "Párrafo" in the dialog's list of types is a paragraph style that cannot be linked.
            {"ActiveDocument.Styles.Add(\"Solo\", 5)\nActiveDocument.Styles(\"Solo\").Type & "
             "ActiveDocument.Styles(\"Solo\").Linked & ActiveDocument.Styles(\"Solo\").BaseStyle",
             "1FalsoNormal"},
            // Modificar estilo records the style's own values again.
            {"With ActiveDocument.Styles(\"Título 2\").ParagraphFormat\n.LineSpacingRule = 0\n"
             ".SpaceAfter = 0\nEnd With\nActiveDocument.Styles(\"Título 2\").Description",
             "Fuente: (Predeterminado) Cambria, 13 pto, Negrita, Color de fuente: "
             "Color personalizado(RGB(79,129,189)), Estilo: Estilo rápido, Basado en: Normal"},
        });
}

// Values are written through the style and read back from it or from a paragraph that uses it.
// Borders and shading set through `ParagraphFormat` are read through the style itself, so both
// routes must reach the same ones. A tab stop added to the style stays at 0 on a paragraph that
// does not use it. Linking takes level 2 but refuses 10 with error 4608, and linking without a
// template undoes it: the level and the paragraph's list type go back to 0. "372-18" is list type
// 3, left indent 72 and first line indent -18.
TEST_CASE(
    "the Formato button of the style dialogs gives the style its own tabs, borders and more") {
    // A script and not a live style, so each case creates the style again when it runs and takes
    // nothing from the case before. Some cases read what the block never writes: the left border
    // distance comes out as 4 and the language as 3082, so adding either to `NuevoEstilo` would
    // change what those cases prove. The frame cases first delete a frame and then read it, and a
    // width rule set to 2 must be back at 0.
    const std::string estilo = NuevoEstilo("");
    Comprueba(
        "",
        {
            // Tabulaciones.
            {estilo + DelEstilo("@.ParagraphFormat.TabStops.ClearAll\n"
                                "@.ParagraphFormat.TabStops.Add(Position:=CentimetersToPoints(5), "
                                "Alignment:=2, Leader:=1)\n"
                                "@.ParagraphFormat.TabStops(1).Alignment"),
             "2"},
            {estilo + DelEstilo("@.ParagraphFormat.TabStops.Add(Position:=72)\n"
                                "ActiveDocument.Paragraphs(1).Format.TabStops.Count"),
             "0"},
            // Borde and its shading.
            {estilo + DelEstilo("With @.ParagraphFormat\nWith .Shading\n.Texture = 0\n"
                                ".BackgroundPatternColor = 65535\nEnd With\n"
                                ".Borders(-2).LineStyle = 1\n"
                                "With .Borders\n.DistanceFromTop = 1\n.Shadow = False\nEnd With\n"
                                "End With\n@.Shading.BackgroundPatternColor"),
             "65535"},
            {estilo + DelEstilo("@.ParagraphFormat.Borders(-2).LineStyle = 1\n"
                                "@.Borders(-2).LineStyle"),
             "1"},
            {estilo + DelEstilo("@.ParagraphFormat.Borders.DistanceFromLeft"), "4"},
            // Idioma, Marco and Numeración.
            {estilo + DelEstilo("With @\n.LanguageID = 1034\n.NoProofing = True\nEnd With\n"
                                "@.NoProofing"),
             "-1"},
            {estilo + DelEstilo("@.LanguageID"), "3082"},
            {estilo + DelEstilo("@.Frame.Delete\n@.Frame.TextWrap"), "Verdadero"},
            // Efectos de texto, which the style's paragraphs show, and its colour.
            {estilo + DelEstilo("@.Font.Glow.Radius = 5\nActiveDocument.Paragraphs(1).Style = "
                                "\"Ulvendo\"\nActiveDocument.Paragraphs(1).Range.Font.Glow.Radius"),
             "5"},
            {estilo + DelEstilo("@.Font.TextColor.RGB = 255\n@.Description"),
             "Color de fuente: Rojo, Estilo: Vinculado, Estilo rápido, Basado en: Normal"},
            {estilo + DelEstilo("With @.Frame\n.WidthRule = 2\n.Width = 144\nEnd With\n"
                                "@.Frame.Delete\n@.Frame.WidthRule"),
             "0"},
            {estilo + DelEstilo("@.LinkToListTemplate(ListTemplate:=ListGalleries(2)."
                                "ListTemplates(1), ListLevelNumber:=2)\n@.ListLevelNumber"),
             "2"},
            {estilo + DelEstilo("@.LinkToListTemplate(ListTemplate:=ListGalleries(2)."
                                "ListTemplates(1), ListLevelNumber:=10)"),
             "error 4608"},
            {estilo + DelEstilo("@.LinkToListTemplate(ListGalleries(2).ListTemplates(3))\n"
                                "@.ListTemplate.ListLevels(1).NumberFormat"),
             "%1."},
            {estilo + DelEstilo("@.LinkToListTemplate(ListGalleries(2).ListTemplates(3))\n"
                                "@.LinkToListTemplate\n@.ListLevelNumber"),
             "0"},
            // The style's paragraphs take its list, and sit where the level says.
            {estilo + DelEstilo("ActiveDocument.Paragraphs(1).Style = \"Ulvendo\"\n"
                                "@.LinkToListTemplate(ListGalleries(2).ListTemplates(3), 2)\n"
                                "ActiveDocument.Paragraphs(1).Range.ListFormat.ListType & "
                                "ActiveDocument.Paragraphs(1).LeftIndent & "
                                "ActiveDocument.Paragraphs(1).FirstLineIndent"),
             "372-18"},
            {estilo + DelEstilo("ActiveDocument.Paragraphs(1).Style = \"Ulvendo\"\n"
                                "@.LinkToListTemplate(ListGalleries(1).ListTemplates(3))\n"
                                "@.LinkToListTemplate\n"
                                "ActiveDocument.Paragraphs(1).Range.ListFormat.ListType"),
             "0"},
        });
}

// The base is reported without being set, and the description lists only what the character style
// adds to it. A style can be found by name, by a negative built-in number or by a positive
// position: -2 gives Título 1 and 1 gives Normal, while -7 finds nothing and raises 5941. In the
// case that ends in "2", the default font's own base is empty text, so nothing follows its type.
// The last case sets the base by number and reads underline 1, which Marca never set itself and so
// takes from Hipervínculo.
TEST_CASE("a character style is based on Fuente de párrafo predeter., as Styles finds it") {
    Comprueba(
        "",
        {
            {"ActiveDocument.Styles.Add(\"Marca\", 2)\nActiveDocument.Styles(\"Marca\").BaseStyle",
             "Fuente de párrafo predeter."},
            {"ActiveDocument.Styles.Add(\"Marca\", 2)\n"
             "ActiveDocument.Styles(\"Marca\").Font.Bold = True\n"
             "ActiveDocument.Styles(\"Marca\").Description",
             "Fuente: Negrita, Basado en: Fuente de párrafo predeter."},
            {"ActiveDocument.Styles.Add(\"Marca\", 2)\n"
             "ActiveDocument.Styles(\"Marca\").Font.Bold = True\n"
             "ActiveDocument.Range.Style = \"Marca\"\nActiveDocument.Range.Font.Bold",
             "-1"},
            {"ActiveDocument.Styles(\"Hipervínculo\").Description",
             "Subrayado, Color de fuente: Color personalizado(RGB(0,0,255)), "
             "Basado en: Fuente de párrafo predeter."},
            // By a WdBuiltinStyle, or a position.
            {"ActiveDocument.Styles(-66).NameLocal & ActiveDocument.Styles(-66).Type & "
             "ActiveDocument.Styles(\"Fuente de párrafo predeter.\").BaseStyle",
             "Fuente de párrafo predeter.2"},
            {"ActiveDocument.Styles(-86).BaseStyle & ActiveDocument.Styles(-2) & "
             "ActiveDocument.Styles(1)",
             "Fuente de párrafo predeter.Título 1Normal"},
            {"ActiveDocument.Styles(-7)", "error 5941"},
            // Wherever a style is given.
            {"ActiveDocument.Paragraphs(1).Style = -2\nActiveDocument.Paragraphs(1).Style",
             "Título 1"},
            {"ActiveDocument.Styles.Add(\"Marca\", 2)\n"
             "ActiveDocument.Styles(\"Marca\").BaseStyle = -86\n"
             "ActiveDocument.Styles(\"Marca\").BaseStyle & "
             "ActiveDocument.Styles(\"Marca\").Font.Underline",
             "Hipervínculo1"},
        });
}

// Expected texts are values run together: "3-11" is 3, -1 and 1, "42172" is 4, 2, 1, 7 and 2, and
// "025" is a width type of 0 with a width of 25. The defaults of the options are read before any
// case writes them, an order to keep when adding cases. `MarkupMode` and `RevisionsMode` are one
// setting under two names, so a write to either shows in the other, also through the active pane.
// `ShowRevisionsAndComments` and `RevisionsView` are separate and keep their values side by side.
// Hiding format changes leaves insertions and comments showing.
TEST_CASE("Opciones de control de cambios keeps its marks, colours and balloons") {
    Comprueba(
        "",
        {
            // As Word comes.
            {"Options.InsertedTextMark & Options.InsertedTextColor & Options.DeletedTextMark",
             "3-11"},
            {"Options.MoveToTextMark & Options.MergedCellColor & Options.SplitCellColor", "435"},
            {"ActiveWindow.View.MarkupMode", "2"},
            {"ActiveWindow.View.RevisionsBalloonWidth", "266.45"},
            {"With Options\n.InsertedTextMark = 4\n.InsertedTextColor = 6\n"
             ".DeletedTextMark = 2\n.DeletedTextColor = 2\n.RevisedPropertiesMark = 1\n"
             ".RevisedPropertiesColor = 12\n.RevisedLinesMark = 1\n.RevisedLinesColor = 1\n"
             ".CommentsColor = 7\n.RevisionsBalloonPrintOrientation = 2\nEnd With\n"
             "Options.InsertedTextMark & Options.DeletedTextColor & Options.RevisedLinesMark & "
             "Options.CommentsColor & Options.RevisionsBalloonPrintOrientation",
             "42172"},
            {"With Options\n.MoveFromTextMark = 2\n.MoveFromTextColor = 6\n"
             ".MoveToTextMark = 3\n.MoveToTextColor = 6\n.InsertedCellColor = 6\n"
             ".MergedCellColor = 4\n.DeletedCellColor = 7\n.SplitCellColor = 0\nEnd With\n"
             "Options.MoveFromTextMark & Options.MoveToTextColor & Options.InsertedCellColor & "
             "Options.DeletedCellColor & Options.SplitCellColor",
             "26670"},
            {"With ActiveDocument\n.TrackMoves = False\n.TrackFormatting = False\nEnd With\n"
             "ActiveDocument.TrackMoves & ActiveDocument.TrackFormatting",
             "FalsoFalso"},
            {"ActiveDocument.TrackMoves", "Verdadero"},
            {"ActiveWindow.ActivePane.View.MarkupMode = 1\nActiveWindow.View.RevisionsMode", "1"},
            {"ActiveWindow.View.RevisionsMode = 0\nActiveWindow.View.MarkupMode", "0"},
            {"ActiveWindow.View.RevisionsBalloonWidthType = 0\n"
             "ActiveWindow.View.RevisionsBalloonWidth = 25\n"
             "ActiveWindow.View.RevisionsBalloonWidthType & "
             "ActiveWindow.View.RevisionsBalloonWidth",
             "025"},
            {"ActiveWindow.View.RevisionsBalloonSide = 0\n"
             "ActiveWindow.View.RevisionsBalloonShowConnectingLines = False\n"
             "ActiveWindow.View.RevisionsBalloonSide",
             "0"},
            {"Options.InsertedTextMark = 4\nOptions.InsertedTextMark = 3\nOptions.InsertedTextMark",
             "3"},
            // Final, Original and the markup that shows.
            {"ActiveWindow.View.ShowRevisionsAndComments = False\n"
             "ActiveWindow.View.RevisionsView = 1\n"
             "ActiveWindow.View.ShowRevisionsAndComments & ActiveWindow.View.RevisionsView",
             "Falso1"},
            {"ActiveWindow.View.ShowFormatChanges = False\n"
             "ActiveWindow.View.ShowInsertionsAndDeletions & ActiveWindow.View.ShowFormatChanges & "
             "ActiveWindow.View.ShowComments",
             "VerdaderoFalsoVerdadero"},
        });
}

// The preparation gives the first paragraph a style and then direct formatting over it, and
// selects its first word last, so that the cases act on that word. Resetting the paragraph format
// reaches the whole paragraph: "0024" is alignment 0, indent 0 and space before 24, which is the
// style's own and not the 6 set directly. It leaves the font at 20 and the second paragraph alone,
// unless the whole story is selected. Resetting the font reaches only the selected word: "14020"
// is size 14, italic 0, and 20 still on the next word.
TEST_CASE("Ctrl+Q and Ctrl+Espacio take the selection back to its paragraph's style") {
    Comprueba(
        R"(ActiveDocument.Content.Text = "Uno dos" & Chr(13) & "Tres"
           ActiveDocument.Paragraphs(1).Style = "Título 1"
           With ActiveDocument.Paragraphs(1).Range
               .ParagraphFormat.Alignment = 1
               .ParagraphFormat.LeftIndent = 36
               .ParagraphFormat.SpaceBefore = 6
               .Font.Size = 20
               .Font.Italic = True
           End With
           ActiveDocument.Paragraphs(2).Range.ParagraphFormat.Alignment = 2
           ActiveDocument.Paragraphs(1).Range.Words(1).Select)",
        {
            {"Selection.ParagraphFormat.Reset\nActiveDocument.Paragraphs(1).Alignment & "
             "ActiveDocument.Paragraphs(1).LeftIndent & ActiveDocument.Paragraphs(1).SpaceBefore",
             "0024"},
            {"Selection.ParagraphFormat.Reset\nActiveDocument.Paragraphs(1).Range.Font.Size", "20"},
            {"Selection.ParagraphFormat.Reset\nActiveDocument.Paragraphs(2).Alignment", "2"},
            {"Selection.WholeStory\nSelection.ParagraphFormat.Reset\n"
             "ActiveDocument.Paragraphs(2).Alignment & ActiveDocument.Paragraphs(1).Style",
             "0Título 1"},
            {"Selection.Font.Reset\nSelection.Font.Size & Selection.Font.Italic & "
             "ActiveDocument.Paragraphs(1).Range.Words(2).Font.Size",
             "14020"},
            {"Selection.Font.Reset\nActiveDocument.Paragraphs(1).Alignment", "1"},
        });
}

// The block that Definir nuevo formato de número records, then its click on Aceptar.
std::string DefineNumeracion(const std::string& formato, const std::string& numero,
                             const std::string& texto) {
    // The three arguments fill the placeholders in order. `formato` goes between quotes, so it is
    // plain text such as "%1)"; `numero` and `texto` go in bare, so they may be expressions such
    // as CentimetersToPoints(1). The level is written in the gallery before the template is
    // applied, because the paragraph has to take the new values. Only the first paragraph is
    // selected, so the second is not given the list. The text ends in a line break, ready for the
    // statement that reads the result.
    return Formato(R"(With ListGalleries(2).ListTemplates(1).ListLevels(1)
            .NumberFormat = "{}"
            .TrailingCharacter = 0
            .NumberStyle = 4
            .NumberPosition = {}
            .Alignment = 0
            .TextPosition = {}
            .TabPosition = 9999999
            .ResetOnHigher = 0
            .StartAt = 1
            With .Font
                .Bold = True
                .Name = "Arial"
            End With
            .LinkedStyle = ""
        End With
        ListGalleries(2).ListTemplates(1).Name = ""
        ActiveDocument.Paragraphs(1).Range.Select
        Selection.Range.ListFormat.ApplyListTemplateWithLevel(ListTemplate:=ListGalleries(2).ListTemplates(1), ContinuePreviousList:=False, ApplyTo:=0, DefaultListBehavior:=2)
)",
                   formato, numero, texto);
}

// With the number at 0 and the text at one centimetre, the paragraph's left indent is the text
// position, 28.35 points, and its first line indent is the number position less the text position,
// -28.35. "%1)4-1" is the format, style 4 and bold, which was written as True and reads as -1. The
// case that reads "%1)" without defining anything depends on the earlier ones having run, so it
// must stay after them. "%3.1089" is format "%3.", text position 108 and 9 levels, which is why
// level 10 raises 5941.
TEST_CASE("a list level defined in its dialog keeps what it was given and sets the paragraphs") {
    Comprueba(R"(ActiveDocument.Content.Text = "Uno" & Chr(13) & "Dos")",
              {
                  {DefineNumeracion("%1)", "0", "CentimetersToPoints(1)") +
                       "ActiveDocument.Paragraphs(1).Range.ListFormat.ListType",
                   "3"},
                  {DefineNumeracion("%1)", "0", "CentimetersToPoints(1)") +
                       "ActiveDocument.Paragraphs(1).LeftIndent & "
                       "ActiveDocument.Paragraphs(1).FirstLineIndent",
                   "28.35-28.35"},
                  {DefineNumeracion("%1)", "18", "36") +
                       "ListGalleries(2).ListTemplates(1).ListLevels(1).NumberFormat & "
                       "ListGalleries(2).ListTemplates(1).ListLevels(1).NumberStyle & "
                       "ListGalleries(2).ListTemplates(1).ListLevels(1).Font.Bold",
                   "%1)4-1"},
                  // The definition lasts beyond the document, as Word's galleries do.
                  {"ListGalleries(2).ListTemplates(1).ListLevels(1).NumberFormat", "%1)"},
                  {"ListGalleries(2).ListTemplates(2).ListLevels(3).NumberFormat & "
                   "ListGalleries(2).ListTemplates(2).ListLevels(3).TextPosition & "
                   "ListGalleries(2).ListTemplates(2).ListLevels.Count",
                   "%3.1089"},
                  {"ListGalleries(1).ListTemplates(1).ListLevels(1).NumberStyle & "
                   "ListGalleries(1).ListTemplates(1).ListLevels(1).Font.Name",
                   "23Symbol"},
                  {"ListGalleries(3).ListTemplates(1).OutlineNumbered", "Verdadero"},
                  {"ListGalleries(2).ListTemplates(8)", "error 5941"},
                  {"ListGalleries(2).ListTemplates(1).ListLevels(10)", "error 5941"},
                  {"ListGalleries(4)", "error 5941"},
              });
}

}  // namespace
}  // namespace velmora
