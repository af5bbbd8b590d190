// Bookmarks and hyperlinks.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Item 10's task text gives the first address, and item 15's scenario carries the second.
constexpr char kSitioDelObservatorio[] = "http://www.observatorio.example/";
constexpr char kSitioDeSalud[] = "http://www.vidasana.example/";

Veredicto VinculoEnElTitulo(Revision& r) {
    const Objeto seleccion = IrAMarcador(r.App, "mhp");
    const Objeto vinculos = seleccion("Hyperlinks");
    if (vinculos("Count") == 0) {
        const Objeto otros = r.App("ActiveDocument")("Hyperlinks");
        // No link in the title has two meanings: none anywhere is an untouched task, while one
        // elsewhere is a misplaced answer, whose text is quoted.
        if (otros("Count") == 0) return NoResuelto();
        return Falla(
            "Agregó un hipervínculo al texto ({}) en lugar de hacerlo sobre el texto TERRORISMO "
            "INTERNACIONAL del título. ",
            otros("Item", 1)("Range")("Text"));
    }
    // Set up after the empty case has returned, so there is a link in the title to delete. The
    // checks below still need that link.
    const Limpieza limpieza(r, [&] { seleccion("Range")("Hyperlinks", 1)("Delete"); });
    const std::string direccion = vinculos("Item", 1)("Address");
    // Compared exactly, including case and the final slash, unlike the screen tip, which is
    // compared in capitals.
    if (direccion != kSitioDelObservatorio) {
        return Falla("La dirección del hipervínculo ({}) no es la solicitada. ", direccion);
    }
    const std::string informacion = vinculos("Item", direccion)("ScreenTip");
    if (Mayusculas(informacion) == "PELIGROS DEL SIGLO XXI") return Resuelto();
    return Falla("La información de pantalla ({}) para el hipervínculo no es la solicitada. ",
                 informacion);
}

Veredicto VinculoAlMarcador(Revision& r) {
    const Objeto vinculos = r.App("ActiveDocument")("Hyperlinks");
    // The document should hold four links. Three give -1, reported as one removed; six give 2,
    // reported as two added. Past this point the first link is known to exist.
    const int deMas = vinculos("Count").Entero() - 4;
    if (deMas < 0) return Falla("Eliminó ({}) vínculos del documentos. ", -deMas);
    if (deMas > 0) return Falla("Agregó ({}) vínculos al documentos. ", deMas);

    const Objeto primero = vinculos("Item", 1);
    const std::string direccion = primero("Address");
    // The first link still has its starting address, so the task was not attempted.
    if (direccion == kSitioDeSalud) return NoResuelto();
    const std::string lugar = primero("SubAddress");
    // A link to a place in the same document has no address, just the bookmark's name as its
    // subaddress. Requiring the empty address rejects a link to another file that happens to name
    // the same bookmark.
    if (direccion.empty() && lugar == "Alcohol") return Resuelto();
    return Falla("La dirección del hipervínculo ({}) no es la solicitada. ", lugar);
}

Veredicto MarcadorAnteElTitulo(Revision& r) {
    const std::string titulo = "SU GRUPO";
    const Objeto marcadores = r.App("ActiveDocument")("Bookmarks");
    if (marcadores("Count") == 0) return NoResuelto();
    // Going to the bookmark needs it to exist, so a missing or misnamed one is reported before the
    // jump.
    if (!marcadores("Exists", "Marca1").Logico()) {
        return Falla("No existe un marcador con el nombre Marca1. ");
    }
    const Objeto seleccion = IrAMarcador(r.App, "Marca1");
    const std::string marcado = Mayusculas(seleccion("Text"));
    // An insertion point reads as one character.
    if (Largo(marcado) == 1) {
        // Growing the selection by the title's eight characters shows what follows the insertion
        // point. It matches only if the bookmark stands right before the title.
        Extiende(seleccion, wdCharacter, Largo(titulo));
        if (Mayusculas(seleccion("Text")) == titulo) return Resuelto();
        return Falla("No insertó el marcador a la izquierda del título Su grupo");
    }
    // The whole title, with its paragraph mark.
    if (Largo(marcado) == Largo(titulo) + 1) {
        // Nine characters are the eight of the title and one more, so comparing the start leaves
        // the paragraph mark out.
        if (marcado.starts_with(titulo)) return Resuelto();
        return Falla("No insertó el marcador en la posición correcta. ");
    }
    return Falla("No insertó el marcador al inicio del título Su grupo ");
}

Veredicto TresMarcadores(Revision& r) {
    const Objeto marcadores = r.App("ActiveDocument")("Bookmarks");
    const int total = marcadores("Count");
    if (total == 0) return NoResuelto();
    if (total > 3) return Falla("Agregó más de tres marcadores. ");

    std::vector<std::string> nombres;
    for (const Valor& marcador : marcadores.Elementos()) {
        const std::string nombre = marcador("Name");
        // With three bookmarks the names may be typed in any case. With fewer, at least one of the
        // three is missing whatever the case.
        nombres.push_back(total == 3 ? Mayusculas(nombre) : nombre);
    }
    std::string faltan;
    for (const char* nombre : {"UNO", "DOS", "TRES"}) {
        // Missing names are gathered before failing: a document with just UNO reports both DOS and
        // TRES.
        if (!EsUnoDe(nombre, nombres)) faltan += Formato("Faltó el marcador {}. ", nombre);
    }
    if (!faltan.empty()) return Falla(faltan);

    // Starts are character offsets from the beginning of the document, so text added or removed
    // before a bookmark shifts it and fails the check. The names were confirmed above, so each
    // lookup has a bookmark to find.
    for (const auto& [nombre, inicio] : {std::pair{"UNO", 11}, {"DOS", 8805}}) {
        if (marcadores("Item", nombre)("Start") != inicio) {
            return Falla(
                "No estableció el marcador {} en la posición correcta. La revisión se suspendió.",
                nombre);
        }
    }
    // TRES is looked at last, once the other two are in place, since its message does not say that
    // the check was cut short.
    if (marcadores("Item", "TRES")("Start") == 14792) return Resuelto();
    return Falla("No estableció el marcador TRES en la posición correcta. ");
}

Veredicto CursorEnPredicciones(Revision& r) {
    // The cursor's position is the answer here, so nothing may move the selection before this
    // check reads it.
    const Objeto seleccion = r.App("Selection");
    Extiende(seleccion, wdWord, 2);
    const std::string palabras = Mayusculas(seleccion("Text"));
    if (Contiene(palabras, "PREDICCIONES LATINOAMERICANAS")) return Resuelto();
    // Word counts the space after a word as part of it, hence the one at the end. These are the
    // words at the cursor's starting place.
    if (palabras == "EL PRODUCTO ") return NoResuelto();
    return Falla("No movió el cursor al marcador Predicciones. ");
}

}  // namespace

Reglas ReglasDeMarcadores() {
    return {
        {10, VinculoEnElTitulo}, {15, VinculoAlMarcador},     {40, MarcadorAnteElTitulo},
        {46, TresMarcadores},    {109, CursorEnPredicciones},
    };
}

}  // namespace velmora::word
