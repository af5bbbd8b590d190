// A document made ready to hand over: published as a web page, marked as final, or locked.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"

namespace velmora::word {
namespace {

// The pedido must come in capitals, as only the name is converted. The type goes first: against
// PLANTILLA1.MHT, "Plantilla1.htm" is told that its type is wrong and "Carta.mht" that its name
// is.
Veredicto EsLaPaginaWeb(const std::string& nombre, const std::string& pedido) {
    if (const std::string tipo = Derecha(nombre, 3); Mayusculas(tipo) != Derecha(pedido, 3)) {
        return Falla("Guardó el archivo como tipo ({}) el cual es distinto al solicitado. ", tipo);
    }
    if (Mayusculas(nombre) == pedido) return Resuelto();
    return Falla("El nombre del archivo ({}) es incorrecto. ", nombre);
}

Veredicto PaginaWebDeUnSoloArchivo(Revision& r) {
    const std::string nombre = r.App("ActiveDocument")("Name");
    const std::string base = Mayusculas(r.reactivo.Archivo);
    // A document still under the scenario's name, with or without extension, was not saved as
    // anything else.
    if (EsUnoDe(Mayusculas(nombre), {base, base + ".DOC"})) return NoResuelto();

    // Set up after the return above, so that the cleanup is for the file that the answer saved and
    // not for the scenario's own document.
    const Limpieza limpieza(r, [&] { CierraYBorra(r); });
    return EsLaPaginaWeb(nombre, "PLANTILLA1.MHT");
}

Veredicto PaginaWebEnSuCarpeta(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    const std::string nombre = documento("Name");
    const std::string base = Mayusculas(r.reactivo.Archivo);
    if (EsUnoDe(Mayusculas(nombre), {base, base + ".DOC", base + ".DOCX"})) return NoResuelto();

    const Limpieza limpieza(r, [&] { CierraYBorra(r); });
    // A wrong type or name ends the rule here; the folder is looked at only for the right file.
    if (const Veredicto v = EsLaPaginaWeb(nombre, "RUMPELSTILTSKIN.HTM"); !v.correcto) return v;
    // Path is the folder without the file, so its last part is the name of the folder itself.
    const std::string carpeta = NombreDe(documento("Path"));
    if (Mayusculas(carpeta) == "CUENTOS TRADICIONALES") return Resuelto();
    return Falla(
        "Guardó el archivo ({}) en la carpeta '{}', en lugar de la carpeta 'Cuentos "
        "tradicionales'. ",
        nombre, carpeta);
}

Veredicto MarcadoComoFinal(Revision& r, const std::string& nombreOriginal) {
    const Objeto documento = r.App("ActiveDocument");
    if (documento("Final")) return Resuelto();
    // Without the mark, a name that still holds the original one means untouched. Under another
    // name the document was saved but not marked, which counts as a wrong answer.
    if (Contiene(Mayusculas(documento("Name")), Mayusculas(nombreOriginal))) return NoResuelto();
    return Falla("No marcó el documento como 'Final'");
}

Veredicto OtraRestriccion(const std::string& permitido) {
    return Falla("Restringío el documento excepo para '{}', en lugar de dejarlo de 'Sólo lectura'",
                 permitido);
}

Veredicto SoloLectura(Revision& r, const std::string& contrasena) {
    const Objeto documento = r.App("ActiveDocument");
    // Only the read-only restriction goes on to the password. The other three return a message
    // that names what they allow, and a document with no protection falls to the default as
    // unsolved.
    switch (documento("ProtectionType").Entero()) {
        case wdAllowOnlyReading: break;
        case wdAllowOnlyComments: return OtraRestriccion("Comentarios");
        case wdAllowOnlyFormFields: return OtraRestriccion("Rellenado de formularios");
        case wdAllowOnlyRevisions: return OtraRestriccion("Marcas de revisión");
        default: return NoResuelto();
    }
    // Word shows a password to nobody: it can only be tried.
    if (!Intenta([&] { documento("Unprotect", contrasena); })) return Resuelto();
    return Falla("No protegió el documento con la contraseña '{}'.", contrasena);
}

}  // namespace

Reglas ReglasDeEntrega() {
    return {
        {22, PaginaWebDeUnSoloArchivo},     {28, Con(MarcadoComoFinal, "WC03Q28.DOC")},
        {119, PaginaWebEnSuCarpeta},        {131, Con(MarcadoComoFinal, "Generos literarios.docx")},
        {141, Con(SoloLectura, "candelo")},
    };
}

}  // namespace velmora::word
