// Saving under a name, in a folder or as another type. After "Guardar como" the active document is
// the saved copy, so its name and folder tell what the candidate did.
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// The file goes only if it lies in the work folder.
void CierraYBorra(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    // Read before closing, because the path can no longer be asked of a closed document; the file
    // is deleted only once Word has let go of it.
    const std::string ArchivoGuardado = documento("FullName");
    documento("Close", Arg("SaveChanges", false));
    r.BorraDelTrabajo(ArchivoGuardado);
}

bool SigueSiendoElEscenario(Revision& r, const Objeto& documento) {
    const Escenario& escenario = Word(r).escenario;
    const std::string& base = r.reactivo.Archivo;
    const std::string nombre = documento("Name");
    // Name and folder must both be the scenario's: the same name in another folder already counts
    // as saved by the candidate. The name may come with or without ".doc".
    return (IgualesSinCaja(nombre, base + ".doc") || IgualesSinCaja(nombre, base)) &&
           IgualesSinCaja(documento("Path"), escenario.RutaDocumento);
}

// The requested name must be given in capitals, since only the document's own name is converted.
Veredicto ConNombre(const Objeto& documento, const std::string& pedido) {
    const std::string nombre = documento("Name");
    if (Mayusculas(nombre) == pedido) return Resuelto();
    // A wrong name may belong to a blank new document, which gets its own message in place of one
    // quoting that name.
    if (EsDocumentoNuevo(nombre)) {
        return Falla(
            "No existe un documento válido para evaluar este inciso. Cerró o eliminó el documento "
            "original. ");
    }
    return Falla("El nombre con el cual guardó el archivo ({}) no es correcto. ", nombre);
}

// The folder may be anywhere.
Veredicto EnCarpeta(const Objeto& documento, const std::string& pedida) {
    const std::string carpeta = documento("Path");
    // Only the end of the path is compared, so the parent folders do not matter; the requested
    // folder must be in capitals.
    if (Mayusculas(carpeta).ends_with(pedida)) return Resuelto();
    return Falla("La ubicación en la cual guardó el archivo ({}) no es correcta. ", carpeta);
}

// What GuardadoEn demands. Name and folder are written in capitals, and the two flags add checks
// only where they are set. Designated initialisers must follow the order of these fields.
struct Destino {
    std::string nombre;
    std::string carpeta;
    bool conContrasena = false;
    bool comoPlantilla = false;
};

Veredicto GuardadoEn(Revision& r, const Destino& destino) {
    const Objeto documento = r.App("ActiveDocument");
    // This return comes before the clean-up is set, so an untouched scenario document is neither
    // closed nor deleted.
    if (SigueSiendoElEscenario(r, documento)) return NoResuelto();

    // Runs when the function is left, after the checks below have read the document.
    const Limpieza limpieza(r, [&] { CierraYBorra(r); });
    const std::string nombre = Mayusculas(documento("Name"));
    // A new document is let through here so that ConNombre can answer with its more precise
    // message.
    if (destino.comoPlantilla && !EsDocumentoNuevo(nombre) && !nombre.ends_with("DOTX")) {
        return Falla("No guardó el archivo como PLANTILLA DE DOCUMENTO. ");
    }
    if (const Veredicto v = ConNombre(documento, destino.nombre); !v.correcto) return v;
    if (const Veredicto v = EnCarpeta(documento, destino.carpeta); !v.correcto) return v;
    if (!destino.conContrasena || documento("HasPassword").Logico()) return Resuelto();
    return Falla("No guardó el documento con una contraseña de apertura. ");
}

Veredicto EsLaPaginaWeb(const std::string& nombre, const std::string& pedido) {
    // The type is taken from the last three characters: for "PLANTILLA1.MHT" it is "MHT". It is
    // judged before the name, so a wrong extension is reported as a type and not as a name.
    if (const std::string tipo = Derecha(nombre, 3); Mayusculas(tipo) != Derecha(pedido, 3)) {
        return Falla("Guardó el archivo como tipo ({}) el cual es distinto al solicitado. ", tipo);
    }
    if (Mayusculas(nombre) == pedido) return Resuelto();
    return Falla("El nombre del archivo ({}) es incorrecto. ", nombre);
}

Veredicto PaginaWebDeUnSoloArchivo(Revision& r) {
    const std::string nombre = r.App("ActiveDocument")("Name");
    const std::string base = Mayusculas(r.reactivo.Archivo);
    // Only the name decides whether the work was done, and the return again precedes the clean-up.
    if (EsUnoDe(Mayusculas(nombre), {base, base + ".DOC"})) return NoResuelto();

    const Limpieza limpieza(r, [&] { CierraYBorra(r); });
    return EsLaPaginaWeb(nombre, "PLANTILLA1.MHT");
}

Veredicto CarpetaYNombre(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    // Two verdicts are due from this rule, so the unsolved case goes through NingunoResuelto and
    // not NoResuelto.
    if (SigueSiendoElEscenario(r, documento)) return NingunoResuelto(r);
    const Veredicto carpeta = EnCarpeta(documento, "MIS FOTOS");
    // The folder's verdict is noted before the name is judged; a wrong folder leaves the second
    // part with a message that it depends on the first.
    r.Anota(carpeta);
    if (carpeta.correcto) return ConNombre(documento, "TABLA DE PRECIOS.DOCX");
    return Falla("Debido a un error en el inciso anterior, este inciso no se evalúa. ");
}

Veredicto PaginaWebEnSuCarpeta(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    const std::string nombre = documento("Name");
    const std::string base = Mayusculas(r.reactivo.Archivo);
    if (EsUnoDe(Mayusculas(nombre), {base, base + ".DOC", base + ".DOCX"})) return NoResuelto();

    const Limpieza limpieza(r, [&] { CierraYBorra(r); });
    if (const Veredicto v = EsLaPaginaWeb(nombre, "RUMPELSTILTSKIN.HTM"); !v.correcto) return v;
    // The folder is compared whole by its own name, unlike in EnCarpeta, which looks at how the
    // path ends.
    const std::string carpeta = NombreDe(documento("Path"));
    if (Mayusculas(carpeta) == "CUENTOS TRADICIONALES") return Resuelto();
    return Falla(
        "Guardó el archivo ({}) en la carpeta '{}', en lugar de la carpeta 'Cuentos "
        "tradicionales'. ",
        nombre, carpeta);
}

}  // namespace

Reglas ReglasDeGuardado() {
    return {
        {20, Con(GuardadoEn, {.nombre = "ARCHIVO CON CAMBIOS.DOCX",
                              .carpeta = "RESPALDOS",
                              .conContrasena = true})},
        {22, PaginaWebDeUnSoloArchivo},
        {27, Con(GuardadoEn, {.nombre = "CUIDADOS ANTES DE NACER.DOCX", .carpeta = "MI EMBARAZO"})},
        {29, CarpetaYNombre, 2},
        {45, Con(GuardadoEn,
                 {.nombre = "CONTRATO.DOTX", .carpeta = "MIS DOCUMENTOS", .comoPlantilla = true})},
        {119, PaginaWebEnSuCarpeta},
    };
}

}  // namespace velmora::word
