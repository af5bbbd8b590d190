// The form fields of Word 97-2003. Each is a field, and brings a bookmark named after its kind.
#include "platform/formato.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/campos.h"
#include "tests/office/word/marcadores.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

struct Control {
    const char* codigo;
    const char* nombre;
    const char* aspecto;
};

const std::map<int, Control> kControles{
    {wdFieldFormTextInput, {"FORMTEXT", "Texto", "     "}},
    {wdFieldFormCheckBox, {"FORMCHECKBOX", "Casilla", "☐"}},
};

Valor Agrega(Nodo& campos, const Llamada& llamada) {
    const int tipo = llamada["Type"];
    if (!kControles.contains(tipo)) throw ParametroIncorrecto();
    const Control& control = kControles.at(tipo);
    const Rango lugar =
        LugarDe(InsertaCampo(RangoDe(llamada["Range"]), tipo, control.codigo, control.aspecto));

    int numero = 1;
    while (BuscaMarcador(campos, Formato("{}{}", control.nombre, numero))) ++numero;
    AgregaMarcador(lugar, Formato("{}{}", control.nombre, numero));
    Nodo& campo = Ancla(lugar, "FormField");
    campo["Type"] = tipo;
    return campo.Ref();
}

}  // namespace

void DefineFormularios(Modelo& modelo) {
    DefineAncla(modelo, "FormField", Agarre::Objeto).Constantes({{"Type", wdFieldFormTextInput}});
    DefineColeccion(modelo, "FormFields", "FormField", Alcance::RangeYSelect)
        .Metodo("Add", {"Range", "Type"}, Agrega);
}

}  // namespace velmora::office::word
