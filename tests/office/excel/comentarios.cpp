// Comments. Each is stored in its cell, so it goes wherever the cell does.
#include <algorithm>

#include "platform/texto.h"
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// An empty string counts as a comment: AddComment without Text stores one. Only the absence of a
// string means that there is none.
bool TieneComentario(Nodo& celda) { return celda["_comentario"].Es<std::string>(); }

// Looks at the first cell of the range alone. The view it returns has that cell as its parent,
// which is where the members of Comment find the text, the author and the visibility.
Valor Comentario(Nodo& rango) {
    Nodo& celda = PrimeraCelda(rango);
    return TieneComentario(celda) ? celda.Vista("Comment")->Ref() : Objeto();
}

bool SeMuestranTodos(Nodo& nodo) {
    return nodo.App()["DisplayCommentIndicator"] == xlCommentAndIndicator;
}

Valor AgregaComentario(Nodo& rango, const Valor& texto) {
    Nodo& celda = PrimeraCelda(rango);
    // A second comment on a cell is an error; it does not replace the first.
    if (TieneComentario(celda)) throw Error(kErrorDeAplicacion);
    celda["_comentario"] = texto.Texto();
    celda["_autor"] = rango.App().Ref()("UserName");
    // A new comment follows the indicator mode in force, as PonIndicador does for those that
    // already exist.
    celda["_visible"] = SeMuestranTodos(celda);
    return Comentario(rango);
}

// From Start on, the text is put in, or written over what follows there. Without Start, it
// replaces the whole comment.
Valor Texto(Nodo& comentario, const Llamada& llamada) {
    // A reference to the text stored in the cell, so the assignments below change the comment
    // itself.
    Valor& texto = comentario.Padre()["_comentario"];
    if (!llamada.Tiene("Text")) return texto;
    const std::string nuevo = llamada["Text"];
    if (!llamada.Tiene("Start")) {
        texto = nuevo;
        return texto;
    }
    const std::string anterior = texto;
    const int inicio = llamada["Start"];
    if (inicio < 1) throw ErrorEnMetodo("Text", "Comment");
    const std::string antes = Izquierda(anterior, inicio - 1);
    // With "abcdef", Start 3 and Text "XY", what goes before is "ab". Overwriting resumes at 3 + 2
    // = 5 and gives "abXYef"; inserting resumes at 3 and gives "abXYcdef".
    const std::string despues = llamada.O("Overwrite", false).Logico()
                                    ? Extrae(anterior, inicio + Largo(nuevo))
                                    : Extrae(anterior, inicio);
    texto = antes + nuevo + despues;
    return texto;
}

// Showing every comment, or only their marks, shows or hides each one.
void PonIndicador(Nodo& app, const Valor& modo) {
    // Stored before the loop, because SeMuestranTodos reads the mode back from the application.
    app.Guarda("DisplayCommentIndicator", modo);
    for (const auto& libro : app.Hijo("Workbooks").elementos) {
        for (const auto& hoja : libro->Hijo("Sheets").elementos) {
            if (!EsHojaDeCalculo(*hoja)) continue;
            for (const auto& celda : hoja->Hijo("_celdas").elementos) {
                if (TieneComentario(*celda)) (*celda)["_visible"] = SeMuestranTodos(app);
            }
        }
    }
}

// A comment may sit on a cell beyond the used range, so every cell that has one is looked at.
void BorraComentarios(Nodo& rango, const Llamada&) {
    // Called only for its error: on a protected sheet it throws before any comment has gone.
    CeldasEditables(rango);
    const Areas areas = AreasDe(rango);
    for (const auto& celda : HojaDe(rango).Hijo("_celdas").elementos) {
        const auto contiene = [&](const Area& area) { return area.Contiene(LugarDe(*celda)); };
        // Forgetting the text is enough, since TieneComentario looks at nothing else. The author
        // and the visibility may stay behind, and the next AddComment writes over both.
        if (std::ranges::any_of(areas, contiene)) celda->Olvida("_comentario");
    }
}

// Built again at each call from the cells stored in the sheet, so there is no list to keep in step
// when a comment is added or deleted, or moves with its cell.
Nodos ComentariosDe(Nodo& nodo) {
    Nodos comentarios;
    for (const auto& celda : HojaDe(nodo).Hijo("_celdas").elementos) {
        if (TieneComentario(*celda)) comentarios.push_back(celda->Vista("Comment"));
    }
    return comentarios;
}

}  // namespace

// The "comentario" entry of a described range goes through AgregaComentario too, so it fails like
// AddComment on a cell that already has a comment.
void DefineComentarios(Modelo& modelo) {
    modelo["Application"]
        .Propiedades({{"DisplayCommentIndicator", xlCommentIndicatorOnly}})
        .AlEscribir("DisplayCommentIndicator", PonIndicador);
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
        .Calculada("Author", [](Nodo& comentario) { return comentario.Padre()["_autor"]; })
        .Calculada(
            "Visible", [](Nodo& comentario) { return comentario.Padre()["_visible"].Logico(); },
            [](Nodo& comentario, const Valor& visible) {
                comentario.Padre()["_visible"] = visible.Logico();
            })
        .Orden("Delete", {},
               [](Nodo& comentario, const Llamada&) { comentario.Padre().Olvida("_comentario"); });
}

}  // namespace velmora::office::excel
