// Saving under a name, in a folder or as a template. After "Guardar como" the active document is
// the saved copy, so its name and folder tell what the candidate did.
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

bool SigueSiendoElEscenario(Revision& r, const Objeto& documento) {
    const Escenario& escenario = Word(r).escenario;
    const std::string& base = r.reactivo.Archivo;
    const std::string nombre = documento("Name");
    return (IgualesSinCaja(nombre, base + ".doc") || IgualesSinCaja(nombre, base)) &&
           IgualesSinCaja(documento("Path"), escenario.RutaDocumento);
}

bool EsDocumentoNuevo(const std::string& nombre) {
    return Mayusculas(nombre).starts_with("DOCUMENTO");
}

Veredicto ConNombre(const Objeto& documento, const std::string& pedido) {
    const std::string nombre = documento("Name");
    if (Mayusculas(nombre) == pedido) return Resuelto();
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
    if (Mayusculas(carpeta).ends_with(pedida)) return Resuelto();
    return Falla("La ubicación en la cual guardó el archivo ({}) no es correcta. ", carpeta);
}

struct Destino {
    std::string nombre;
    std::string carpeta;
    bool conContrasena = false;
    bool comoPlantilla = false;
};

Veredicto GuardadoEn(Revision& r, const Destino& destino) {
    const Objeto documento = r.App("ActiveDocument");
    if (SigueSiendoElEscenario(r, documento)) return NoResuelto();

    const Limpieza limpieza(r, [&] { CierraYBorra(r); });
    const std::string nombre = Mayusculas(documento("Name"));
    if (destino.comoPlantilla && !EsDocumentoNuevo(nombre) && !nombre.ends_with("DOTX")) {
        return Falla("No guardó el archivo como PLANTILLA DE DOCUMENTO. ");
    }
    if (const Veredicto v = ConNombre(documento, destino.nombre); !v.correcto) return v;
    if (const Veredicto v = EnCarpeta(documento, destino.carpeta); !v.correcto) return v;
    if (!destino.conContrasena || documento("HasPassword").Logico()) return Resuelto();
    return Falla("No guardó el documento con una contraseña de apertura. ");
}

Veredicto CarpetaYNombre(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    if (SigueSiendoElEscenario(r, documento)) {
        r.Anota(NoResuelto());
        return NoResuelto();
    }
    const Veredicto carpeta = EnCarpeta(documento, "MIS FOTOS");
    r.Anota(carpeta);
    if (carpeta.correcto) return ConNombre(documento, "TABLA DE PRECIOS.DOCX");
    return Falla("Debido a un error en el inciso anterior, este inciso no se evalúa. ");
}

// Word names a new template "Plantilla1", and lists the newest document first.
Veredicto PlantillaDesdeOtra(Revision& r) {
    const Objeto documentos = r.App("Documents");
    if (documentos("Count") == 0) return NoResuelto();
    documentos("Item", 1)("Activate");
    const Objeto documento = r.App("ActiveDocument");
    const std::string nombre = documento("Name");
    if (EsDocumentoNuevo(nombre)) {
        return Falla("Generó un documento nuevo de tipo .DOCX y no de tipo Plantilla (.DOTX) ");
    }
    if (!Mayusculas(nombre).starts_with("PLANTILLA")) {
        return Falla("El documento que abrió no es una Plantilla de documento. ");
    }
    if (Contiene(documento("Content"), "BITS, BYTES AND CHIPS")) return Resuelto();
    return Falla("No creó un nuevo documento de plantilla basado en la Plantilla Triptico.dotx ");
}

}  // namespace

Reglas ReglasDeGuardado() {
    return {
        {20, Con(GuardadoEn, {.nombre = "ARCHIVO CON CAMBIOS.DOCX",
                              .carpeta = "RESPALDOS",
                              .conContrasena = true})},
        {27, Con(GuardadoEn, {.nombre = "CUIDADOS ANTES DE NACER.DOCX", .carpeta = "MI EMBARAZO"})},
        {29, CarpetaYNombre, 2},
        {44, PlantillaDesdeOtra},
        {45, Con(GuardadoEn,
                 {.nombre = "CONTRATO.DOTX", .carpeta = "MIS DOCUMENTOS", .comoPlantilla = true})},
    };
}

}  // namespace velmora::word
