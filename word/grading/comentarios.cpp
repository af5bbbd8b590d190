// A reviewer's comments: changing one and adding one.
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

constexpr char kMarcaDeComentario[] = "\x05";

Veredicto ComentarioModificado(Revision& r) {
    const Objeto comentarios = IrAMarcador(r.App, "titulo")("Comments");
    if (comentarios("Count") == 0) {
        return Falla("No existe un comentario en el párrafo del título para evaluar este inciso. ");
    }
    const Objeto comentario = comentarios("Item", 1);
    const std::string texto = comentario("Range")("Text");
    if (Mayusculas(texto) == "COMUNICADO OFICIAL") return NoResuelto();
    if (Normaliza(comentario("Scope")("Text")) != "MICROSOFT VISUAL STUDIO 6") {
        return Falla("El comentario no esta asociado al texto MICROSOFT VISUAL STUDIO 6");
    }
    if (Normaliza(Quita(texto, kMarcaDeComentario)) == "REVISAR COMUNICADO") return Resuelto();
    return Falla("El comentario establecido ({}) no es correcto. ", texto);
}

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
    if (texto.empty()) {
        return Falla(
            "Activó un comentario para el subtítulo ACTOS REGISTRADOS pero no escribió ningún "
            "texto. ");
    }
    if (Mayusculas(texto) == "AGREGUE FOTOGRAFÍA AQUÍ") return Resuelto();
    if (Mayusculas(texto) == "AGREGUE FOTOGRAFIA AQUI") {
        return Falla("Faltan acentos ({}). ", texto);
    }
    return Falla("El comentario agregado ({}) no es el solicitado. ", texto);
}

}  // namespace

Reglas ReglasDeComentarios() {
    return {
        {32, ComentarioModificado},
        {34, ComentarioEnElSubtitulo},
    };
}

}  // namespace velmora::word
