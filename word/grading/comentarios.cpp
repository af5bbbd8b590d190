// A reviewer's comments: changing one and adding one.
#include <cstdlib>

#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Grades exercises in which a Word comment is edited or added. A check reaches its comment through
// a bookmark or through its position among the document's comments, and sets an untouched comment
// apart from a wrong one. Three of the checks then hand the comment to ComentarioSobre, which
// tests the commented text itself and takes the test for the wording as a function. The one for
// the subtitle compares the wording on its own, because it has separate messages for an empty
// comment and for missing accents.
constexpr char kMarcaDeComentario[] = "\x05";

using EsElPedido = std::function<bool(const std::string& texto)>;

bool EsRevisarComunicado(const std::string& texto) {
    // The whole text has to match here, so the mark is removed first. With it, "\x05Revisar
    // comunicado" would not equal the phrase.
    return Normaliza(Quita(texto, kMarcaDeComentario)) == "REVISAR COMUNICADO";
}

EsElPedido TerminaEn(const std::string& final) {
    // The phrase is captured by copy because the returned function is used after the parameter has
    // gone.
    return [final](const std::string& texto) { return Normaliza(texto).ends_with(final); };
}

Veredicto ComentarioSobre(const Objeto& comentario, const std::string& comentado,
                          const EsElPedido& esElPedido) {
    // The commented text is tested first, so the right words on the wrong text still fail. The
    // value in comentado has to be normalised beforehand, as only the document's text is
    // normalised here.
    if (Normaliza(comentario("Scope")("Text")) != comentado) {
        return Falla("El comentario no esta asociado al texto {}", comentado);
    }
    const std::string texto = comentario("Range")("Text");
    if (esElPedido(texto)) return Resuelto();
    return Falla("El comentario establecido ({}) no es correcto. ", texto);
}

Veredicto ComentarioDelTituloEditado(Revision& r) {
    const Objeto comentarios = IrAMarcador(r.App, "titulo")("Comments");
    // The exercise edits a comment that is already there, so finding none is a failure and not an
    // unattempted item.
    if (comentarios("Count") == 0) {
        return Falla("No existe un comentario en el párrafo del título para evaluar este inciso. ");
    }
    const Objeto comentario = comentarios("Item", 1);
    // The starting text is recognised before grading, or an unedited comment would be reported as
    // a wrong one.
    if (IgualesSinCaja(comentario("Range")("Text"), "Comunicado oficial")) return NoResuelto();
    return ComentarioSobre(comentario, "MICROSOFT VISUAL STUDIO 6", EsRevisarComunicado);
}

// Called when the subtitle has no comment. If the document has none either, nothing was attempted.
// Otherwise the first one found is quoted with its text, to show the candidate where it went.
Veredicto ComentarioEnOtroTexto(const Objeto& comentarios) {
    if (comentarios("Count") == 0) return NoResuelto();
    const Objeto primero = comentarios("Item", 1);
    return Falla(
        "Agregó un comentario ({}) pero al texto ({}) y no al subtítulo ACTOS REGISTRADOS. ",
        primero("Range")("Text"), primero("Scope")("Text"));
}

Veredicto ComentarioEnElSubtitulo(Revision& r) {
    const Objeto comentarios = IrAMarcador(r.App, "msg")("Comments");
    if (comentarios("Count") == 0) {
        return ComentarioEnOtroTexto(r.App("ActiveDocument")("Comments"));
    }
    const std::string texto = comentarios("Item", 1)("Range")("Text");
    // An empty comment was placed correctly but never written, so it gets its own message ahead of
    // the comparisons, which would quote nothing.
    if (texto.empty()) {
        return Falla(
            "Activó un comentario para el subtítulo ACTOS REGISTRADOS pero no escribió ningún "
            "texto. ");
    }
    if (Mayusculas(texto) == "AGREGUE FOTOGRAFÍA AQUÍ") return Resuelto();
    // Only a text with both accents left out gets this message. With just one of them missing it
    // matches neither form and falls to the general failure.
    if (Mayusculas(texto) == "AGREGUE FOTOGRAFIA AQUI") {
        return Falla("Faltan acentos ({}). ", texto);
    }
    return Falla("El comentario agregado ({}) no es el solicitado. ", texto);
}

// A cursor left inside a comment would keep it open for editing.
Objeto Comentarios(const Objeto& app) {
    IrAlInicio(app);
    return app("ActiveDocument")("Comments");
}

// Takes the actual total less the expected one. Three comments where one belongs give 2 and the
// message "Agregó 2"; a negative value turns the verb to "Eliminó".
Veredicto OtroTotalDeComentarios(int diferencia) {
    return Falla(
        "{} {} comentario(s) en el documento actual por lo que NO se puede evaluar este inciso. ",
        diferencia > 0 ? "Agregó" : "Eliminó", std::abs(diferencia));
}

Veredicto CuartoComentarioEditado(Revision& r) {
    const Objeto comentarios = Comentarios(r.App);
    const int total = comentarios("Count");
    if (total == 0) {
        return Falla(
            "Eliminó los comentarios en el documento actual por lo que NO se puede evaluar este "
            "inciso. ");
    }
    // Adding or deleting a comment can shift the others, so the fourth is trusted to be the right
    // one only while there are exactly six.
    if (total != 6) return OtroTotalDeComentarios(total - 6);

    const Objeto cuarto = comentarios("Item", 4);
    if (IgualesSinCaja(cuarto("Range")("Text"), "¿decidió?")) return NoResuelto();
    // The ending is enough here, so the candidate may add the phrase after the original question
    // or replace the question with it.
    return ComentarioSobre(cuarto, "DECIDIÓ", TerminaEn("VERIFICAR PALABRA"));
}

Veredicto ComentarioEnUnaPalabra(Revision& r) {
    const Objeto comentarios = Comentarios(r.App);
    const int total = comentarios("Count");
    if (total == 0) return NoResuelto();
    // Past this line there is exactly one comment, so position 1 can only be the candidate's.
    if (total > 1) return OtroTotalDeComentarios(total - 1);
    return ComentarioSobre(comentarios("Item", 1), "PREGONEROS", TerminaEn("INVESTIGAR PALABRA"));
}

}  // namespace

Reglas ReglasDeComentarios() {
    return {
        {32, ComentarioDelTituloEditado},
        {34, ComentarioEnElSubtitulo},
        {101, CuartoComentarioEditado},
        {116, ComentarioEnUnaPalabra},
    };
}

}  // namespace velmora::word
