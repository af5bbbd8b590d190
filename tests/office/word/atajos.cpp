// Shortcut keys, kept in the template or the document that is the customization context.
#include "platform/formato.h"
#include "tests/office/nodo.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/errores.h"

namespace velmora::office::word {
namespace {

using namespace ::velmora::word;

// Goes through the Templates property and not the child node, because reading the property is what
// fills the collection the first time.
Nodo& Normal(Nodo& app) { return NodoDe(app.Ref()("Templates", "Normal.dotm")); }

// The context is kept by name. A document that is no longer open leaves Normal in its place.
Nodo& Contexto(Nodo& app) {
    const std::string nombre = app["_contexto"].Texto();
    if (app["_contextoEsDocumento"] == true) {
        for (const auto& documento : app.Hijo("Documents").elementos) {
            if ((*documento)["Name"] == nombre) return *documento;
        }
        return Normal(app);
    }
    // An empty name means Normal. Any other is looked up in Templates, which throws if it has no
    // such template.
    return nombre.empty() ? Normal(app) : NodoDe(app.Ref()("Templates", nombre));
}

// The class is checked before anything is written, so a refused value leaves the previous context
// in force. The flag is stored with the name because Contexto searches documents and templates in
// different places.
void CambiaContexto(Nodo& app, const Valor& valor) {
    Nodo& contexto = NodoDe(valor);
    const std::string& clase = contexto.clase().nombre;
    if (clase != "Document" && clase != "Template") throw Error(kTiposNoCoinciden);
    app["_contextoEsDocumento"] = clase == "Document";
    app["_contexto"] = contexto["Name"];
}

// Letters and digits have their ASCII code as key code, so 66 is "B". Function keys count from
// wdKeyF1, which is 112: 113 gives "F2". Any other key is shown as its number.
std::string NombreDeTecla(int tecla) {
    if ((tecla >= 'A' && tecla <= 'Z') || (tecla >= '0' && tecla <= '9')) {
        return std::string(1, static_cast<char>(tecla));
    }
    if (tecla >= wdKeyF1 && tecla <= wdKeyF16) return Formato("F{}", tecla - wdKeyF1 + 1);
    return Formato("{}", tecla);
}

// The low byte is the key and the bits above it are the modifiers, named in a fixed order. With
// Control 512 and Shift 256, 834 = 512 + 256 + 66 gives "Ctrl+Mayús+B".
std::string Combinacion(int codigo) {
    std::string texto;
    if (codigo & wdKeyControl) texto += "Ctrl+";
    if (codigo & wdKeyAlt) texto += "Alt+";
    if (codigo & wdKeyShift) texto += "Mayús+";
    return texto + NombreDeTecla(codigo & 0xFF);
}

// A second key, as in a two-stroke shortcut, follows a comma.
std::string TextoDeTeclas(int codigo, int codigo2) {
    const std::string primera = Combinacion(codigo);
    // No space follows the comma: 587 (Control and K) and then 49 give "Ctrl+K,1".
    return codigo2 == wdNoKey ? primera : primera + "," + Combinacion(codigo2);
}

// Application's KeyString works from the codes alone, whether or not the keys are bound to
// anything.
Valor TextoPedido(Nodo&, const Llamada& llamada) {
    return TextoDeTeclas(llamada["KeyCode"], llamada.O("KeyCode2", wdNoKey));
}

// Both codes must match, so Ctrl+K and Ctrl+K,1 are different shortcuts. The result is null if
// there is none. Otherwise it points to a node that the collection owns, so it must not be kept
// past a Clear or ClearAll.
Nodo* Buscado(Nodo& atajos, int codigo, int codigo2) {
    for (const auto& atajo : atajos.elementos) {
        if ((*atajo)["KeyCode"] == codigo && (*atajo)["KeyCode2"] == codigo2) return atajo.get();
    }
    return nullptr;
}

// Shared by Rebind and Add. It leaves the key codes alone, and an omitted CommandParameter erases
// the earlier one.
void Asigna(Nodo& atajo, const Llamada& llamada) {
    atajo["KeyCategory"] = llamada["KeyCategory"];
    atajo["Command"] = llamada["Command"].Texto();
    atajo["CommandParameter"] = llamada.O("CommandParameter", "").Texto();
}

// A key has one meaning in a context: a new one replaces the old.
Valor Agrega(Nodo& atajos, const Llamada& llamada) {
    const int codigo = llamada["KeyCode"];
    const int codigo2 = llamada.O("KeyCode2", wdNoKey);
    Nodo* atajo = Buscado(atajos, codigo, codigo2);
    // Key codes are written just for a new node. An existing one keeps its place in the collection
    // and gets its new command from Asigna.
    if (!atajo) {
        atajo = &atajos.Agrega();
        (*atajo)["KeyCode"] = codigo;
        (*atajo)["KeyCode2"] = codigo2;
    }
    Asigna(*atajo, llamada);
    return atajo->Ref();
}

// Searches this collection alone and answers with an empty object if the key is absent, whereas
// FindKey also tries Normal and then answers with an unassigned binding.
Valor Tecla(Nodo& atajos, const Llamada& llamada) {
    Nodo* atajo = Buscado(atajos, llamada["KeyCode"], llamada.O("KeyCode2", wdNoKey));
    return atajo ? Valor(atajo->Ref()) : Valor(Objeto());
}

// A key that nothing in the context nor in Normal claims answers as unassigned.
Valor Encuentra(Nodo& app, const Llamada& llamada) {
    const int codigo = llamada["KeyCode"];
    const int codigo2 = llamada.O("KeyCode2", wdNoKey);
    // The context comes first, so its binding hides Normal's for the same keys. If the context is
    // Normal itself, the second pass merely repeats the first.
    for (Nodo* contexto : {&Contexto(app), &Normal(app)}) {
        if (Nodo* atajo = Buscado(contexto->Hijo("_atajos"), codigo, codigo2)) return atajo->Ref();
    }
    // This node is not put in any _atajos, so asking about a free key adds no binding. Its
    // category and command keep the class defaults, wdKeyCategoryNil and "".
    const auto libre = app.Vista("KeyBinding");
    (*libre)["KeyCode"] = codigo;
    (*libre)["KeyCode2"] = codigo2;
    return libre->Ref();
}

}  // namespace

void DefineAtajos(Modelo& modelo) {
    modelo["KeyBinding"]
        .Constantes({{"KeyCategory", wdKeyCategoryNil},
                     {"Command", ""},
                     {"CommandParameter", ""},
                     {"KeyCode", wdNoKey},
                     {"KeyCode2", wdNoKey}})
        .Calculada("KeyString",
                   [](Nodo& atajo) { return TextoDeTeclas(atajo["KeyCode"], atajo["KeyCode2"]); })
        .Orden("Rebind", {"KeyCategory", "Command", "CommandParameter"}, Asigna)
        .Orden("Disable", {},
               [](Nodo& atajo, const Llamada&) {
                   // A disabled key stays in the collection, so FindKey stops at it and does not
                   // go on to Normal. Clear removes the node instead, which lets Normal's binding
                   // for those keys show again.
                   atajo["KeyCategory"] = wdKeyCategoryDisable;
                   atajo["Command"] = "";
                   atajo["CommandParameter"] = "";
               })
        .Orden("Clear", {}, [](Nodo& atajo, const Llamada&) { atajo.Retira(); });
    modelo["KeyBindings"]
        .ColeccionDe("KeyBinding")
        .Calculada("Context", [](Nodo& atajos) { return atajos.Padre().Ref(); })
        .Metodo("Add", {"KeyCategory", "Command", "KeyCode", "KeyCode2", "CommandParameter"},
                Agrega)
        .Metodo("Key", {"KeyCode", "KeyCode2"}, Tecla)
        .Orden("ClearAll", {}, [](Nodo& atajos, const Llamada&) { atajos.elementos.clear(); });
    // Each document and template holds its own bindings. Application's KeyBindings returns those
    // of the current context, and the parent of the collection is what Context reports.
    modelo["Document"].Hijo("_atajos", "KeyBindings");
    modelo["Template"].Hijo("_atajos", "KeyBindings");
    modelo["Application"]
        .Calculada("NormalTemplate", [](Nodo& app) { return Normal(app).Ref(); })
        .Calculada(
            "CustomizationContext", [](Nodo& app) { return Contexto(app).Ref(); }, CambiaContexto)
        .Calculada("KeyBindings", [](Nodo& app) { return Contexto(app).Hijo("_atajos").Ref(); })
        .Metodo("FindKey", {"KeyCode", "KeyCode2"}, Encuentra)
        .Metodo("KeyString", {"KeyCode", "KeyCode2"}, TextoPedido)
        .Metodo("BuildKeyCode", {"Arg1", "Arg2", "Arg3", "Arg4"},
                [](Nodo&, const Llamada& llamada) {
                    // The parts are added, not combined bit by bit, so a modifier may be given
                    // once: 512 + 66 = 578 is Ctrl+B, but 512 twice makes 1024, which is Alt.
                    return Valor(llamada["Arg1"].Entero() + llamada.O("Arg2", 0).Entero() +
                                 llamada.O("Arg3", 0).Entero() + llamada.O("Arg4", 0).Entero());
                });
}

}  // namespace velmora::office::word
