// Who wrote and who said what: comments, the document's information and Word's user.
#include <cstdlib>

#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/seleccion.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// A cursor left inside a comment would keep it open for editing.
Objeto Comentarios(const Objeto& app) {
    IrAlInicio(app);
    return app("ActiveDocument")("Comments");
}

Veredicto OtroTotalDeComentarios(int diferencia) {
    // The sign picks the verb and the absolute value the number: four comments where six belong
    // give -2, reported as "Eliminó 2". Callers come here only with a nonzero difference.
    return Falla(
        "{} {} comentario(s) en el documento actual por lo que NO se puede evaluar este inciso. ",
        diferencia > 0 ? "Agregó" : "Eliminó", std::abs(diferencia));
}

// Checks the place before the wording, so a comment on the wrong text is reported as such whatever
// it says. Both palabra and final must already be in the form Normaliza gives, because only the
// document's side is normalised.
Veredicto ComentarioSobre(const Objeto& comentario, const std::string& palabra,
                          const std::string& final) {
    if (Normaliza(comentario("Scope")("Text")) != palabra) {
        return Falla("El comentario no esta asociado al texto {}", palabra);
    }
    const std::string texto = comentario("Range")("Text");
    // Only the ending counts, so whatever the comment already said may stay in front of the
    // requested phrase.
    if (Normaliza(texto).ends_with(final)) return Resuelto();
    return Falla("El comentario establecido ({}) no es correcto. ", texto);
}

Veredicto ComentarioEditado(Revision& r) {
    const Objeto comentarios = Comentarios(r.App);
    const int total = comentarios("Count");
    // Handled apart from the other totals because with no comment left there is nothing to
    // compare, and the message says so without a number.
    if (total == 0) {
        return Falla(
            "Eliminó los comentarios en el documento actual por lo que NO se puede evaluar este "
            "inciso. ");
    }
    // The comment to edit is found by its position, so its place is meaningful only while the
    // total is still six.
    if (total != 6) return OtroTotalDeComentarios(total - 6);

    const Objeto cuarto = comentarios("Item", 4);
    // The original wording means the item was not attempted. It has to be tested before
    // ComentarioSobre, which would report that same wording as a wrong answer.
    if (IgualesSinCaja(cuarto("Range")("Text"), "¿decidió?")) return NoResuelto();
    return ComentarioSobre(cuarto, "DECIDIÓ", "VERIFICAR PALABRA");
}

Veredicto ComentarioNuevo(Revision& r) {
    const Objeto comentarios = Comentarios(r.App);
    const int total = comentarios("Count");
    if (total == 0) return NoResuelto();
    // The scenario starts with no comments, so a single one is the expected answer and three would
    // be reported as two too many.
    if (total > 1) return OtroTotalDeComentarios(total - 1);
    return ComentarioSobre(comentarios("Item", 1), "PREGONEROS", "INVESTIGAR PALABRA");
}

Veredicto SinInformacionPersonal(Revision& r) {
    // Comes before the property loop, which would otherwise report an untouched document as a
    // failed attempt.
    if (EsElDocumentoOriginal(r.App, Word(r).escenario)) return NoResuelto();
    const Objeto documento = r.App("ActiveDocument");
    for (const auto& [propiedad, valor] : LeePropiedades(documento)) {
        // The creation time is passed over, so a date there does not count against the candidate.
        // A value made only of blanks counts as removed.
        if (propiedad == wdPropertyTimeCreated || Recorta(valor).empty()) continue;
        return Falla("No eliminó todas las propiedades e información personal del documento");
    }

    // Word leaves hidden text out of a range unless it is on show.
    Vista(r.App).Pon("ShowAll", true);
    const std::string texto = documento("Content")("Text");
    // Both phrases must still be readable. Losing either one means that the clean-up took away
    // hidden text along with the properties.
    if (Contiene(texto, "Leer con atención") && Contiene(texto, "Fecha trágica")) return Resuelto();
    return Falla(
        "Eliminó el texto oculto del documento, en lugar de sólo las propiedades e información "
        "personal del documento");
}

// The workstation's own user comes back when the item is left.
Veredicto UsuarioDeWord(Revision& r) {
    const Escenario& escenario = Word(r).escenario;
    const std::string usuario = r.App("UserName");
    const std::string iniciales = r.App("UserInitials");
    // Untouched only if name and initials both still match the workstation's. Changing just one of
    // them leads on to the checks below.
    if (usuario == escenario.UsuarioOffice && iniciales == escenario.InicialesOffice) {
        return NoResuelto();
    }
    // Initials are judged before the name, so when both are wrong only the initials are reported.
    // Upper-casing first lets "ov" pass as "OV".
    if (Mayusculas(iniciales) != "OV") {
        return Falla("Las iniciales '{}'no corresponden a las solicitadas", iniciales);
    }
    if (Mayusculas(usuario) == "OTILIA VERNASCO") return Resuelto();
    return Falla("El nombre de Usuario '{}'no corresponde al solicitado", usuario);
}

}  // namespace

Reglas ReglasDeAutoria() {
    return {
        {101, ComentarioEditado},
        {102, SinInformacionPersonal},
        {115, UsuarioDeWord},
        {116, ComentarioNuevo},
    };
}

}  // namespace velmora::word
