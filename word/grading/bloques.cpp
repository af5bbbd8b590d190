// Building blocks: one of the candidate's own, a cover page and a text box.
#include "engine/constantes_office.h"
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/variante.h"

namespace velmora::word {
namespace {

// Word writes its building blocks only as it quits.
void GuardaYSal(Revision& r) {
    r.App("Quit", wdSaveChanges);
    // The application has quit, so the handle is dropped rather than kept pointing at an instance
    // that is gone.
    r.App = {};
}

// The order matters. The document is saved and its path read while it is still open, then the
// first Word quits so that it writes its building blocks, and only then does another start and
// open the same path. Objects taken from the first instance must not be used after this call.
Objeto ReabreEnOtroWord(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    documento("Save");
    const std::string ruta = documento("FullName");
    documento("Close", Omitido{}, false);
    GuardaYSal(r);
    IniciaOtroWord(r.ctx);
    r.App("Documents")("Open", ruta);
    return r.App("ActiveDocument");
}

// Empty while the document's only shape is still its picture.
std::string ImagenPerdida(const Objeto& formas) {
    const int total = formas("Count");
    if (total == 0) {
        return "Al no existir ninguna imagen en el documento actual, este inciso no se evalúa.";
    }
    if (total > 1) {
        return "Al existir más de una imagen en el documento actual, este inciso no se evalúa.";
    }
    // Word names a shape in the language of its interface, hence one Spanish and one English name
    // for the same picture.
    if (EsUnoDe(formas("Item", 1)("Name"), {"Imagen 6", "Picture 6"})) return "";
    return "La imagen en el documento actual no corresponde con la original, por lo tanto este "
           "inciso no se evalúa.";
}

Veredicto Sombra2(Revision& r, const Objeto& imagen) {
    imagen("Select");
    const int sombra = r.App("Selection")("ShapeRange")("Shadow")("Type");
    if (sombra == msoShadow2) return Resuelto();
    // A mixed shadow type is read as a picture nobody changed. Another type that is not 'Sombra 2'
    // counts as a wrong choice.
    return sombra == msoShadowMixed ? NoResuelto() : Falla("No aplicó el estilo de 'Sombra 2'");
}

// Name, category and description are checked in that order and the first mismatch decides the
// message. The description has to be empty, so filling it in fails even when the other two are
// right.
Veredicto EsElBloqueDisco(const Objeto& bloque) {
    if (const std::string nombre = bloque("Name"); !IgualesSinCaja(nombre, "Disco")) {
        return Falla("Agregó un Elemento rápido llamado '{}' en lugar de llamarlo Disco", nombre);
    }
    if (const std::string categoria = bloque("Category")("Name");
        !IgualesSinCaja(categoria, "Tecnología")) {
        return Falla(
            "Agregó un Elemento rápido llamado Disco en la categoría '{}' en lugar de la categoría "
            "'Tecnología'",
            categoria);
    }
    const std::string descripcion = bloque("Description");
    if (descripcion.empty()) return Resuelto();
    return Falla(
        "Agregó la descripción '{}' al Elemento rápido llamado Disco en lugar de dejarla vacia.",
        descripcion);
}

// The fallback when the building blocks file is missing or has gained nothing. Three entries are
// taken as the template's own, so a fourth shows that the candidate saved the block here, and
// three or fewer that no block was made.
Veredicto BloqueEnOtraPlantilla(const Objeto& documento) {
    constexpr int kBloquesDeFabrica = 3;
    const Objeto plantilla = documento("AttachedTemplate");
    if (plantilla("BuildingBlockEntries")("Count") <= kBloquesDeFabrica) return NoResuelto();
    return Falla("Agregó un Elemento rápido a la plantilla '{}' en lugar de 'Building Blocks.dotx'",
                 plantilla);
}

Veredicto BloqueDisco(Revision& r, const Objeto& documento) {
    const Escenario& escenario = Word(r).escenario;
    // Declared before the other cleanup on purpose. Locals are destroyed in reverse order, so the
    // candidate's entry is deleted first and Word quits afterwards, saving that deletion as it
    // goes.
    const Limpieza salida(r, [&] { GuardaYSal(r); });
    if (!r.ctx.equipo.archivos.ExisteArchivo(escenario.RutaBloques)) {
        return BloqueEnOtraPlantilla(documento);
    }
    r.App("Documents")("Open", escenario.RutaBloques);
    const Objeto archivo = r.App("ActiveDocument");
    const Objeto bloques = archivo("AttachedTemplate")("BuildingBlockEntries");
    const int total = bloques("Count");
    // NumBloques is how many entries the scenario expects beforehand. If that were 10, a total of
    // 10 would mean nothing new, while with 11 the entry at position 11 is graded as the
    // candidate's.
    if (total <= escenario.NumBloques) {
        archivo("Close", false);
        return BloqueEnOtraPlantilla(documento);
    }
    // The file is the user's own, so the candidate's entry does not stay in it.
    const Objeto nuevo = bloques("Item", total);
    const Limpieza borrado(r, [&] { nuevo("Delete"); });
    return EsElBloqueDisco(nuevo);
}

// Gives two verdicts: the shadow's through r.Anota and the building block's as the return value.
// The document is reopened first because the block can be read from disk only after the Word that
// made it has quit.
Veredicto SombraYElementoRapido(Revision& r) {
    const Objeto documento = ReabreEnOtroWord(r);
    const Objeto formas = documento("Shapes");
    if (const std::string falla = ImagenPerdida(formas); !falla.empty()) {
        // Without the original picture neither half is graded, so the same message is recorded for
        // both and the building block is not looked at.
        r.Anota(Falla(falla));
        return Falla(falla);
    }
    r.Anota(Sombra2(r, formas("Item", 1)));
    return BloqueDisco(r, documento);
}

Veredicto PortadaContraste(Revision& r) {
    const std::string portada = DescribePortada(r.App);
    // The description serves as both test and message: one exact sentence passes, and anything
    // else DescribePortada returns is shown to the candidate as the failure. A change to that
    // sentence there must be repeated here.
    return portada == "Insertó una portada de tipo Contraste" ? Resuelto() : Falla(portada);
}

Veredicto CitaAlFinal(Revision& r) {
    const Objeto formas = r.App("ActiveDocument")("Shapes");
    const int total = formas("Count");
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Agregó más de un cuadro de texto al documento actual.");

    const Objeto cuadro = formas("Item", 1);
    // The 'Cita Austera' text box is recognised by its double bracket shape, not by its name or
    // its text.
    if (cuadro("AutoShapeType") != msoShapeDoubleBracket) {
        return Falla("El objeto que insertó no corresponde a un cuadro de texto 'Cita Austera'.");
    }
    // The adjusted number follows the document's own page numbering, so a section that restarts
    // its numbering would change the result.
    const int pagina =
        cuadro("TextFrame")("ContainingRange")("Information", wdActiveEndAdjustedPageNumber);
    // The end of the document is taken to be page 4 and is not worked out, so a document that grew
    // to five pages would fail with the box on its last page.
    if (pagina == 4) return Resuelto();
    return Falla(
        "Insertó el cuadro de texto en la página {}, en lugar de insertaló al final del documento.",
        pagina);
}

}  // namespace

Reglas ReglasDeBloques() {
    return {
        {71, SombraYElementoRapido, 2},
        {108, PortadaContraste},
        {125, CitaAlFinal},
    };
}

}  // namespace velmora::word
