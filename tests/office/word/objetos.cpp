// Charts and other programs' objects, in line with the text.
#include "tests/office/word/areas.h"
#include "tests/office/word/formas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

Nodo& Inserta(Nodo& formas, const Llamada& llamada, int tipo) {
    return InsertaEnLinea(RangoDe(llamada.O("Range", formas.App().Ref()("Selection"))), tipo);
}

Valor AgregaObjeto(Nodo& formas, const Llamada& llamada) {
    Nodo& forma = Inserta(formas, llamada, wdInlineShapeEmbeddedOLEObject);
    forma.Hijo("OLEFormat")["ClassType"] = llamada["ClassType"];
    return forma.Ref();
}

Valor AgregaGrafico(Nodo& formas, const Llamada& llamada) {
    return Inserta(formas, llamada, wdInlineShapeChart).Ref();
}

}  // namespace

void DefineObjetos(Modelo& modelo) {
    modelo["InlineShapes"]
        .Metodo("AddOLEObject", {"ClassType", "Range"}, AgregaObjeto)
        .Metodo("AddChart", {"Type", "Range"}, AgregaGrafico);
    modelo["InlineShape"].Hijo("OLEFormat", "OLEFormat");
    modelo["OLEFormat"].Constantes({{"ClassType", ""}});
}

}  // namespace velmora::office::word
