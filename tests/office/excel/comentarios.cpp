// Comments. Each is stored in its cell, so it goes wherever the cell does.
#include <algorithm>

#include "platform/texto.h"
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

// Without a start the text is replaced; from a start it is inserted, or typed over.
Valor Texto(Nodo& comentario, const Llamada& llamada) {
    Valor& texto = comentario.Padre()["_comentario"];
    if (!llamada.Tiene("Text")) return texto;
    if (!llamada.Tiene("Start")) return texto = llamada["Text"].Texto();
    std::u32string caracteres = ACaracteres(texto);
    const std::u32string nuevo = ACaracteres(llamada["Text"]);
    const int inicio = llamada["Start"];
    if (inicio < 1) throw Error(kErrorDeAplicacion);
    const size_t desde = std::min<size_t>(inicio - 1, caracteres.size());
    const size_t tapados = llamada.O("Overwrite", false).Logico() ? nuevo.size() : 0;
    caracteres.replace(desde, tapados, nuevo);
    return texto = DeCaracteres(caracteres);
}

// A comment may sit on a cell beyond the used range, so every cell that has one is looked at.
void BorraComentarios(Nodo& rango, const Llamada&) {
    CeldasEditables(rango);
    const Areas areas = AreasDe(rango);
    for (const auto& celda : HojaDe(rango).Hijo("_celdas").elementos) {
        const auto contiene = [&](const Area& area) { return area.Contiene(LugarDe(*celda)); };
        if (std::ranges::any_of(areas, contiene)) celda->Olvida("_comentario");
    }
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
        .Orden("ClearComments", {}, BorraComentarios)
        .Describe("comentario",
                  [](Nodo& rango, const Dato& dato) { AgregaComentario(rango, dato.valor); });

    modelo["Comments"].ColeccionDe("Comment", Error(kIndiceFueraDeIntervalo), ComentariosDe);
    modelo["Comment"]
        .Metodo("Text", {"Text", "Start", "Overwrite"}, Texto)
        .Orden("Delete", {},
               [](Nodo& comentario, const Llamada&) { comentario.Padre().Olvida("_comentario"); });
}

}  // namespace velmora::office::excel
