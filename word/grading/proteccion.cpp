// A document made ready to hand over: marked as final, locked, or rid of personal information.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/seleccion.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// The flag is read first and settles the item whatever the document is called. Only without it
// does the name matter, to tell an untouched document from another one that was left unmarked.
Veredicto MarcadoComoFinal(Revision& r, const std::string& nombreOriginal) {
    const Objeto documento = r.App("ActiveDocument");
    if (documento("Final")) return Resuelto();
    // The name only has to contain the original one, in either case: "WC03Q28.DOC" is also found
    // in "wc03q28.docx".
    if (Contiene(Mayusculas(documento("Name")), Mayusculas(nombreOriginal))) return NoResuelto();
    return Falla("No marcó el documento como 'Final'");
}

// The kind of protection is settled before the password, so a wrong kind is reported without
// trying to unprotect.
Veredicto SoloCambiosMarcados(Revision& r, const std::string& contrasena) {
    const Objeto documento = r.App("ActiveDocument");
    const int proteccion = documento("ProtectionType");
    if (proteccion == wdNoProtection) return NoResuelto();
    if (proteccion != wdAllowOnlyRevisions) {
        return Falla("La restricción de edición al protejer el documento no es correcta. ");
    }
    // A protection without a password is as wrong as one with another password.
    const auto error = ProtegidoSinContrasena(documento, contrasena)
                           ? Error(kContrasenaIncorrecta)
                           : Intenta([&] { documento("Unprotect", contrasena); });
    // No error means that Unprotect took the password, which also leaves the document unprotected.
    if (!error) return Resuelto();
    if (error->Numero() == kContrasenaIncorrecta) {
        return Falla("La contraseña de protección no es correcta. ");
    }
    // An error other than a wrong password says nothing about the answer, so it is recorded and
    // the item counts as not solved instead of failed.
    r.Registra(*error);
    return NoResuelto();
}

Veredicto SinInformacionPersonal(Revision& r) {
    if (EsElDocumentoOriginal(r.App, Word(r).escenario)) return NoResuelto();
    const Objeto documento = r.App("ActiveDocument");
    for (const auto& [propiedad, valor] : LeePropiedades(documento)) {
        // The creation time does not count against the candidate, and a value of nothing but
        // blanks counts as removed.
        if (propiedad == wdPropertyTimeCreated || Recorta(valor).empty()) continue;
        return Falla("No eliminó todas las propiedades e información personal del documento");
    }

    // Word leaves hidden text out of a range unless it is on show.
    Vista(r.App).Pon("ShowAll", true);
    // Read after ShowAll is set, or the hidden phrases looked for below would seem to have been
    // deleted.
    const std::string texto = documento("Content")("Text");
    // Both phrases have to be there still; losing one is enough to fail.
    if (Contiene(texto, "Leer con atención") && Contiene(texto, "Fecha trágica")) return Resuelto();
    return Falla(
        "Eliminó el texto oculto del documento, en lugar de sólo las propiedades e información "
        "personal del documento");
}

Veredicto OtraRestriccion(const std::string& permitido) {
    return Falla("Restringío el documento excepo para '{}', en lugar de dejarlo de 'Sólo lectura'",
                 permitido);
}

Veredicto SoloLectura(Revision& r, const std::string& contrasena) {
    const Objeto documento = r.App("ActiveDocument");
    // Only the read-only kind goes on to the password. The other three restrictions are named in
    // the message, and the default takes in a document with no protection.
    switch (documento("ProtectionType").Entero()) {
        case wdAllowOnlyReading: break;
        case wdAllowOnlyComments: return OtraRestriccion("Comentarios");
        case wdAllowOnlyFormFields: return OtraRestriccion("Rellenado de formularios");
        case wdAllowOnlyRevisions: return OtraRestriccion("Marcas de revisión");
        default: return NoResuelto();
    }
    // Word shows a password to nobody: it can only be tried.
    if (!ProtegidoSinContrasena(documento, contrasena) &&
        !Intenta([&] { documento("Unprotect", contrasena); })) {
        // Reached only if there was a password and Unprotect accepted it.
        return Resuelto();
    }
    // A missing password and a failed Unprotect end here alike; the error number is not looked at,
    // unlike in SoloCambiosMarcados.
    return Falla("No protegió el documento con la contraseña '{}'.", contrasena);
}

}  // namespace

Reglas ReglasDeProteccion() {
    return {
        {28, Con(MarcadoComoFinal, "WC03Q28.DOC")},
        {61, Con(SoloCambiosMarcados, "794")},
        {102, SinInformacionPersonal},
        {131, Con(MarcadoComoFinal, "Generos literarios.docx")},
        {141, Con(SoloLectura, "candelo")},
    };
}

}  // namespace velmora::word
