// The form fields of Word 97-2003. Each is a field, and brings a bookmark named after its kind.
#include "platform/formato.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/campos.h"
#include "tests/office/word/marcadores.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// The code and the look go into the inserted field, and the name is the stem of its bookmark.
struct Control {
    const char* codigo;
    const char* nombre;
    const char* aspecto;
};

const std::map<int, Control> kControles{
    {wdFieldFormTextInput, {"FORMTEXT", "Texto", "     "}},
    {wdFieldFormCheckBox, {"FORMCHECKBOX", "Casilla", "☐"}},
};

// An unknown type fails before the document is touched. The bookmark and the FormField anchor then
// go over the same place, which is how MarcadorDe later pairs them.
Valor Agrega(Nodo& campos, const Llamada& llamada) {
    const int tipo = llamada["Type"];
    if (!kControles.contains(tipo)) throw ParametroIncorrecto();
    const Control& control = kControles.at(tipo);
    const Rango donde = RangoDe(llamada["Range"]);
    const Rango lugar = LugarDe(InsertaCampo(donde, tipo, control.codigo, control.aspecto));

    // The lowest free number wins, so gaps are filled: with Texto1 and Texto3 taken, the new field
    // is Texto2.
    int numero = 1;
    while (BuscaMarcador(campos, Formato("{}{}", control.nombre, numero))) ++numero;
    AgregaMarcador(lugar, Formato("{}{}", control.nombre, numero));
    Nodo& campo = Ancla(lugar, "FormField");
    campo["Type"] = tipo;
    SaltaElCampo(donde, campo);
    return campo.Ref();
}

// The bookmark that names the field is the one over its place.
Nodo* MarcadorDe(Nodo& campo) {
    const Rango lugar = LugarDe(campo);
    for (const auto& marcador : AnclasEn(lugar, "Bookmark")) {
        const Rango suyo = LugarDe(*marcador);
        // Both ends must match, since a bookmark that the user laid over a longer stretch, or
        // inside the field, is not its name.
        if (suyo.inicio == lugar.inicio && suyo.fin == lugar.fin) return marcador.get();
    }
    return nullptr;
}

// The name is not stored in the field but read from the bookmark, so a field whose bookmark is
// gone has an empty one.
Valor NombreDe(Nodo& campo) {
    Nodo* marcador = MarcadorDe(campo);
    return marcador ? (*marcador)["Name"] : Valor("");
}

// An empty name leaves the field without a bookmark.
void Renombra(Nodo& campo, const Valor& nombre) {
    // The old bookmark goes first, so that the field does not end up with two over the same place.
    if (Nodo* marcador = MarcadorDe(campo)) marcador->Retira();
    if (nombre.Texto() != "") AgregaMarcador(LugarDe(campo), nombre.Texto());
}

}  // namespace

void DefineFormularios(Modelo& modelo) {
    DefineAncla(modelo, "FormField", Agarre::Objeto)
        .Constantes({{"Type", wdFieldFormTextInput}})
        .Propiedades({{"Enabled", true},
                      {"CalculateOnExit", false},
                      {"EntryMacro", ""},
                      {"ExitMacro", ""},
                      {"OwnHelp", false},
                      {"HelpText", ""},
                      {"OwnStatus", false},
                      {"StatusText", ""}})
        .Calculada("Name", NombreDe, Renombra)
        .Hijo("CheckBox", "CheckBox");
    modelo["CheckBox"]
        .Propiedades({{"AutoSize", true}, {"Default", false}, {"Value", false}})
        .Calculada("Valid", [](Nodo& casilla) {
            // The parent is the FormField. A text field has a CheckBox child as well, and this is
            // what tells the two apart.
            return Valor(casilla.Padre()["Type"] == wdFieldFormCheckBox);
        });
    DefineColeccion(modelo, "FormFields", "FormField", Alcance::RangeYSelect)
        .Metodo("Add", {"Range", "Type"}, Agrega);
}

}  // namespace velmora::office::word
