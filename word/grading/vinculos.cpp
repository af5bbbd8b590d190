// Hyperlinks and fields.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Item 10's task text gives the first address, and item 15's scenario carries the second.
constexpr char kSitioDelObservatorio[] = "http://www.observatorio.example/";
// Finding it still in the first link is how VinculoAlMarcador knows that nothing was done.
constexpr char kSitioDeSalud[] = "http://www.vidasana.example/";

// The link must be on the title itself. Without one there, a link elsewhere in the document is a
// misplaced answer and none at all means not attempted.
Veredicto VinculoEnElTitulo(Revision& r) {
    const Objeto seleccion = IrAMarcador(r.App, "mhp");
    const Objeto vinculos = seleccion("Hyperlinks");
    if (vinculos("Count") == 0) {
        const Objeto otros = r.App("ActiveDocument")("Hyperlinks");
        if (otros("Count") == 0) return NoResuelto();
        return Falla(
            "Agregó un hipervínculo al texto ({}) en lugar de hacerlo sobre el texto TERRORISMO "
            "INTERNACIONAL del título. ",
            otros("Item", 1)("Range")("Text"));
    }
    // Set up only after a link was found at the bookmark, so there is one to delete. It covers the
    // wrong answers below as well as the right one.
    const Limpieza limpieza(r, [&] { seleccion("Range")("Hyperlinks", 1)("Delete"); });
    const std::string direccion = vinculos("Item", 1)("Address");
    // The address has to be equal in full, its last slash and its case included.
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
    // The scenario has 4 links, and editing one keeps that number. With 3 links deMas is -1, and
    // the sign is turned so that the message says 1.
    const int deMas = vinculos("Count").Entero() - 4;
    if (deMas < 0) return Falla("Eliminó ({}) vínculos del documentos. ", -deMas);
    if (deMas > 0) return Falla("Agregó ({}) vínculos al documentos. ", deMas);

    const Objeto primero = vinculos("Item", 1);
    const std::string direccion = primero("Address");
    if (direccion == kSitioDeSalud) return NoResuelto();
    const std::string lugar = primero("SubAddress");
    // A link to a place in the same document has no address, and the name of the bookmark is in
    // SubAddress.
    if (direccion.empty() && lugar == "Alcohol") return Resuelto();
    return Falla("La dirección del hipervínculo ({}) no es la solicitada. ", lugar);
}

// The letters of the picture that follows "\@" in a field's code, less its literals and AM/PM.
std::string LetrasDelFormato(const std::string& codigo) {
    // For the code DATE \@ "d' de 'MMMM' de 'yyyy" the result is d'MMMM'yyyy: the words between
    // apostrophes go, and the apostrophe that closes each one stays, which does no harm to a
    // search for letters.
    const size_t modificador = codigo.find("\\@");
    // No picture gives no letters, so the caller finds neither day, month nor year.
    if (modificador == codigo.npos) return "";
    const std::string resto = Recorta(codigo.substr(modificador + 2));
    const bool entreComillas = resto.starts_with('"');
    std::string letras;
    bool literal = false;
    // The flag serves as the first index: 1 skips the opening quote, 0 starts at once. A quoted
    // picture ends at the next quote and an unquoted one at the first space.
    for (size_t i = entreComillas; i < resto.size(); ++i) {
        if (resto[i] == (entreComillas ? '"' : ' ')) break;
        // Literals have to be skipped, or the "d" in "de" would pass for a day.
        if (resto[i] == '\'') literal = !literal;
        if (!literal) letras += resto[i];
    }
    // Otherwise the "M" of the marker would pass for a month.
    return Quita(letras, "AM/PM");
}

Veredicto FechaQueSeActualiza(Revision& r) {
    const Objeto seleccion = IrALinea(r.App, 2);
    const Objeto campos = r.App("ActiveWindow")("ActivePane")("Document")("Fields");
    if (campos("Count") == 0) {
        seleccion("EndKey", Arg("Unit", wdLine), Arg("Extend", wdExtend));
        // A single character is the paragraph mark alone, so the line is still empty and nothing
        // was tried.
        if (seleccion("Characters")("Count") == 1) return NoResuelto();
        // The paragraph mark is left out of the quoted text.
        return Falla(
            "La información agregada ({}) no corresponde a una fecha con la opción de "
            "actualización automática. ",
            SinUltimo(seleccion("Text")));
    }
    const std::string codigo = campos("Item", 1)("Code");
    const std::string letras = LetrasDelFormato(codigo);
    // True if at least one of the given characters appears, so "dD" accepts either case.
    const auto tiene = [&](const char* una) { return letras.find_first_of(una) != letras.npos; };
    // A small "m" is minutes.
    if (Contiene(Mayusculas(codigo), "TIME") && tiene("dD") && tiene("M") && tiene("yY")) {
        return Resuelto();
    }
    return Falla("No utilizó un formato de fecha que incluya día, mes y año. ");
}

Veredicto TotalConFormula(Revision& r) {
    // The check depends on this one bookmark to find the formula, so its loss or the presence of
    // others is reported before anything is judged.
    const int marcadores = r.App("ActiveDocument")("Bookmarks")("Count");
    if (marcadores == 0) return Falla("Eliminó el marcador que permite evaluar este ejercicio. ");
    if (marcadores > 1) return Falla("Existen ({}) marcadores en el documento. ", marcadores);

    const Objeto seleccion = IrAMarcador(r.App, "formula");
    seleccion("Find")("ClearFormatting");
    // The bookmark only gives the place; the selection has to reach over the field for it to
    // appear in Fields.
    Extiende(seleccion, wdCharacter, 1);
    const Objeto campos = seleccion("Fields");
    if (campos("Count") != 1) return NoResuelto();
    return ResultadoDeFormula(campos("Item", 1), "1607.5");
}

}  // namespace

Reglas ReglasDeVinculos() {
    return {
        {10, VinculoEnElTitulo},
        {12, FechaQueSeActualiza},
        {15, VinculoAlMarcador},
        {16, TotalConFormula},
    };
}

}  // namespace velmora::word
