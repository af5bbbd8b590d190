// Word's shortcut keys, as the style dialogs' Método abreviado records them.
#include <doctest/doctest.h>

#include "tests/unit/casos_de_word.h"

namespace velmora {
namespace {

// Ctrl+Alt+U given to the style, as the recorder writes it. Cases share the instance, so each
// starts from an empty Normal.
constexpr char kEnNormal[] = R"(CustomizationContext = NormalTemplate
KeyBindings.ClearAll
KeyBindings.Add(KeyCategory:=5, Command:="Ulvendo", KeyCode:=BuildKeyCode(1024, 512, 85))
)";

// BuildKeyCode adds its arguments, so their order does not matter: 1024 + 512 + 85 gives 1621 both
// ways round. The literals further down are such sums: 1621 is Ctrl+Alt+U, 1626 the same with 90
// for Z, and 596 is 512 + 84. The expected texts are values joined by & with nothing between them,
// so "1621321" is 1621 followed by 256 + 65 = 321, and an empty command leaves no trace in the
// text.
TEST_CASE("Word's shortcut keys are kept in the customization context") {
    // The two lookups differ on a key that nobody assigned: FindKey still returns an object, with
    // category -1, no command and a readable KeyString, while KeyBindings.Key returns nothing and
    // reading its Command raises error 91. Disable and Clear differ as well: a disabled key
    // answers with category 0 and an empty command, while a cleared one leaves the count at 0. In
    // the document's context, "10UlvendoTitulo 1" reads as count 1, context type 0, Normal's
    // command and the document's own.
    Comprueba(
        "", {
                {"BuildKeyCode(1024, 512, 85) & BuildKeyCode(256, 65)", "1621321"},
                {"KeyString(BuildKeyCode(512, 1024, 85)) & \" \" & KeyString(BuildKeyCode(256, "
                 "512, 116))"
                 " & \" \" & KeyString(BuildKeyCode(512, 81), 76)",
                 "Ctrl+Alt+U Ctrl+Mayús+F5 Ctrl+Q,L"},
                {std::string(kEnNormal) +
                     "KeyBindings.Count & KeyBindings(1).Command & KeyBindings(1).KeyCategory & "
                     "KeyBindings.Item(1).KeyString & KeyBindings(1).KeyCode2 & "
                     "CustomizationContext.Name",
                 "1Ulvendo5Ctrl+Alt+U255Normal.dotm"},
                // A key has one meaning: a second Add takes it over.
                {std::string(kEnNormal) +
                     "KeyBindings.Add(5, \"Titulo 1\", BuildKeyCode(512, 1024, 85))\n"
                     "KeyBindings.Count & KeyBindings.Key(1621).Command & FindKey(1621).Command",
                 "1Titulo 1Titulo 1"},
                {std::string(kEnNormal) + "FindKey(BuildKeyCode(512, 1024, 90)).KeyCategory & "
                                          "FindKey(1626).Command & FindKey(1626).KeyString",
                 "-1Ctrl+Alt+Z"},
                {std::string(kEnNormal) + "KeyBindings.Key(1626).Command", "error 91"},
                {std::string(kEnNormal) + "KeyBindings(1).Rebind(5, \"Titulo 2\")\n"
                                          "KeyBindings(1).Command & KeyBindings(1).KeyCategory",
                 "Titulo 25"},
                {std::string(kEnNormal) + "KeyBindings(1).Disable\n"
                                          "KeyBindings(1).KeyCategory & KeyBindings(1).Command",
                 "0"},
                {std::string(kEnNormal) +
                     "KeyBindings(1).Clear\nKeyBindings.Count & FindKey(1621).Command",
                 "0"},
                // The attached template is Normal itself.
                {std::string(kEnNormal) + "CustomizationContext = ActiveDocument.AttachedTemplate\n"
                                          "CustomizationContext.Name & KeyBindings(1).Command",
                 "Normal.dotmUlvendo"},
                // The document's keys are its own; FindKey looks in Normal too.
                {std::string(kEnNormal) +
                     "CustomizationContext = ActiveDocument\n"
                     "KeyBindings.Add(KeyCategory:=5, Command:=\"Titulo 1\", "
                     "KeyCode:=BuildKeyCode(512, 84))\n"
                     "KeyBindings.Count & KeyBindings.Context.Type & FindKey(1621).Command & "
                     "FindKey(596).Command",
                 "10UlvendoTitulo 1"},
                {std::string(kEnNormal) + "CustomizationContext = ActiveDocument\n"
                                          "KeyBindings.Add(KeyCategory:=5, Command:=\"Titulo 1\", "
                                          "KeyCode:=BuildKeyCode(512, 84))\n"
                                          "CustomizationContext = NormalTemplate\n"
                                          "KeyBindings.Count & FindKey(596).KeyCategory",
                 "1-1"},
            });
}

// The order of the two cases matters: the second opens the Atajos.docx that the first saved. The
// binding must be added before SaveAs2 to reach the file. Closing the document that is the
// customization context drops the context back to Normal.dotm, so the second case has to set the
// context to the reopened document before it can count the one key there.
TEST_CASE("Word keeps a document's shortcut keys in its file and forgets them once it closes") {
    Comprueba("", {
                      {"CustomizationContext = ActiveDocument\n"
                       "KeyBindings.Add(5, \"Ulvendo\", BuildKeyCode(512, 84))\n"
                       "ActiveDocument.SaveAs2(\"Atajos.docx\")\nActiveDocument.Close\n"
                       "CustomizationContext.Name",
                       "Normal.dotm"},
                      {"Documents.Open(\"Atajos.docx\")\nCustomizationContext = ActiveDocument\n"
                       "KeyBindings.Count & KeyBindings(1).Command",
                       "1Ulvendo"},
                  });
}

}  // namespace
}  // namespace velmora
