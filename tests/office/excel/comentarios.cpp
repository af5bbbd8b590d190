// Comments. Each is stored in its cell, so it goes wherever the cell does.
#include "tests/office/excel/celdas.h"

namespace velmora::office::excel {
namespace {

bool TieneComentario(Nodo& celda) { return celda["_comentario"].Es<std::string>(); }

Valor Comentario(Nodo& rango) {
    Nodo& celda = PrimeraCelda(rango);
    return TieneComentario(celda) ? celda.Vista("Comment")->Ref() : Objeto();
}

Valor AgregaComentario(Nodo& rango, const Valor& texto) {
    Nodo& celda = PrimeraCelda(rango);
    if (TieneComentario(celda)) throw Error(kErrorDeAplicacion);
    celda["_comentario"] = texto.Texto();
    return Comentario(rango);
}

Valor Texto(Nodo& comentario, const Llamada& llamada) {
    Valor& texto = comentario.Padre()["_comentario"];
    if (llamada.Tiene("Text")) texto = llamada["Text"].Texto();
    return texto;
}

Nodos ComentariosDe(Nodo& nodo) {
    Nodos comentarios;
    for (const auto& celda : HojaDe(nodo).Hijo("_celdas").elementos) {
        if (TieneComentario(*celda)) comentarios.push_back(celda->Vista("Comment"));
    }
    return comentarios;
}

}  // namespace

void DefineComentarios(Modelo& modelo) {
    modelo["Application"].Propiedades({{"DisplayCommentIndicator", xlCommentIndicatorOnly}});
    modelo["Worksheet"].Hijo("Comments", "Comments");
    modelo["Range"]
        .Calculada("Comment", Comentario)
        .Metodo("AddComment", {"Text"},
                [](Nodo& rango, const Llamada& llamada) {
                    return AgregaComentario(rango, llamada.O("Text", ""));
                })
        .Describe("comentario",
                  [](Nodo& rango, const Dato& dato) { AgregaComentario(rango, dato.valor); });

    modelo["Comments"].ColeccionDe("Comment", Error(kIndiceFueraDeIntervalo), ComentariosDe);
    modelo["Comment"]
        .Metodo("Text", {"Text"}, Texto)
        .Orden("Delete", {},
               [](Nodo& comentario, const Llamada&) { comentario.Padre().Olvida("_comentario"); });
}

}  // namespace velmora::office::excel
