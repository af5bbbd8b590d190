// Fields and tagged data: a date, a formula, a check box, an XML element and a mail merge.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// The letters of the picture that follows "\@" in a field's code, less its literals and AM/PM.
std::string LetrasDelFormato(const std::string& codigo) {
    const size_t modificador = codigo.find("\\@");
    // With no date picture the result is empty, so the caller finds no day, month or year in it
    // and fails the field.
    if (modificador == codigo.npos) return "";
    const std::string resto = Recorta(codigo.substr(modificador + 2));
    const bool entreComillas = resto.starts_with('"');
    std::string letras;
    bool literal = false;
    // Starts at 1 when the picture is quoted, to step over the opening quote. A quoted picture
    // then runs to the closing quote and an unquoted one to the first space.
    for (size_t i = entreComillas; i < resto.size(); ++i) {
        if (resto[i] == (entreComillas ? '"' : ' ')) break;
        // An apostrophe opens or closes a literal, whose letters are skipped. From "d 'de' MMMM
        // yyyy" this leaves "d ' MMMM yyyy". Otherwise the "d" in "de" would pass for a day.
        if (resto[i] == '\'') literal = !literal;
        if (!literal) letras += resto[i];
    }
    // Left in place, the capital M of AM/PM would be mistaken for a month.
    return Quita(letras, "AM/PM");
}

Veredicto FechaQueSeActualiza(Revision& r) {
    const Objeto seleccion = IrALinea(r.App, 2);
    const Objeto campos = r.App("ActiveWindow")("ActivePane")("Document")("Fields");
    // With no field in the document, the second line tells whether the candidate typed a date by
    // hand or left it blank.
    if (campos("Count") == 0) {
        seleccion("EndKey", Arg("Unit", wdLine), Arg("Extend", wdExtend));
        if (seleccion("Characters")("Count") == 1) return NoResuelto();
        return Falla(
            "La información agregada ({}) no corresponde a una fecha con la opción de "
            "actualización automática. ",
            SinUltimo(seleccion("Text")));
    }
    const std::string codigo = campos("Item", 1)("Code");
    const std::string letras = LetrasDelFormato(codigo);
    // True if at least one of the given letters appears, so "dD" accepts the day in either case.
    // The month is asked for with "M" alone.
    const auto tiene = [&](const char* una) { return letras.find_first_of(una) != letras.npos; };
    // A small "m" is minutes.
    if (Contiene(Mayusculas(codigo), "TIME") && tiene("dD") && tiene("M") && tiene("yY")) {
        return Resuelto();
    }
    return Falla("No utilizó un formato de fecha que incluya día, mes y año. ");
}

Veredicto TotalConFormula(Revision& r) {
    if (const Veredicto v = ConUnSoloMarcador(r.App); !v.correcto) return v;
    const Objeto seleccion = IrAMarcador(r.App, "formula");
    // One character is enough to reach a field that stands at the bookmark. With none there the
    // count is not 1 and the item is taken as not attempted.
    Extiende(seleccion, wdCharacter, 1);
    const Objeto campos = seleccion("Fields");
    if (campos("Count") != 1) return NoResuelto();
    return ResultadoDeFormula(campos("Item", 1), "1607.5");
}

// Word names the bookmark of a form field after its kind: "Casilla1", "Texto1".
Veredicto SegunElCampoDeFormulario(const Objeto& app) {
    const Objeto marcadores = app("ActiveDocument")("Bookmarks");
    const int total = marcadores("Count");
    // The scenario has no bookmarks of its own, so none means that no form field was inserted, and
    // more than one means extra bookmarks were added.
    if (total == 0) return NoResuelto();
    if (total > 1) return Falla("Agregó marcadores al documento. ");
    const std::string nombre = marcadores("Item", 1)("Name");
    if (!Contiene(nombre, "Casilla")) {
        return Falla(
            "El tipo de campo de formulario insetado no corresponde a una Casilla de "
            "verificación. ");
    }
    // The bookmark's name is only a hint, since it can be typed by hand. The field found at that
    // place has to be a check box as well.
    const Objeto campos = IrAMarcador(app, nombre)("FormFields");
    if (campos("Count") == 0) return NoResuelto();
    if (campos("Item", 1)("Type") == wdFieldFormCheckBox) return Resuelto();
    return Falla("El campo que insertó no corresponde a una casilla de verificación. ");
}

// Any other error goes to the frame, which says so in the row.
Veredicto CasillaDeVerificacion(Revision& r) {
    Veredicto veredicto = NoResuelto();
    // Intenta gives back the error rather than the verdict, so the lambda leaves its verdict in
    // the variable outside. That value is used only when no error came back.
    const auto error = Intenta([&] { veredicto = SegunElCampoDeFormulario(r.App); });
    if (!error) return veredicto;
    if (error->Numero() == kMarcadorInexistente) return Falla("Error 5101");
    throw *error;
}

// The address comes after every element that the scenario has tagged.
Veredicto EtiquetaDeCorreo(Revision& r, const std::string& correo) {
    constexpr int kEtiquetasDelEscenario = 13;
    r.App("ActiveWindow")("View").Pon("ShowXMLMarkup", false);
    r.App("CommandBars", "Task Pane").Pon("Visible", false);
    const Objeto nodos = r.App("ActiveDocument")("XMLNodes");
    // The first 13 elements belong to the scenario and the index starts at 1, so the candidate's
    // tag is looked for at position 14. A total of 13 or fewer counts as not attempted.
    if (nodos("Count") <= kEtiquetasDelEscenario) return NoResuelto();

    const Objeto nodo = nodos("Item", kEtiquetasDelEscenario + 1);
    // Only the document's text is put in lower case, so the address handed in must be in lower
    // case already.
    if (const std::string texto = nodo("Text"); Minusculas(texto) != correo) {
        return Falla("El elemento ({}) al que agregó la etiqueta no corresponde a '{}' ", texto,
                     correo);
    }
    const std::string etiqueta = nodo("BaseName");
    if (Mayusculas(etiqueta) == "EMAIL") return Resuelto();
    return Falla(
        "La etiqueta que agregó al elemento '{}' ({}) no corresponde con una etiqueta de EMail. ",
        correo, etiqueta);
}

// From "SELECT * FROM `Hoja1$`".
std::string HojaConsultada(std::string consulta) {
    // From "SELECT * FROM `Directorio Telefónico$`" this strips the keywords and the signs, and
    // the final trim takes the blanks they leave at the ends. The space inside the sheet's name
    // survives, and the caller's comparison needs it.
    for (const char* sobra : {"SELECT", "FROM", "$", "*", "'", "`"}) {
        consulta = Quita(consulta, sobra);
    }
    return Recorta(consulta);
}

// Follows the order of the merge itself: data source, kind of letter, file, sheet and greeting.
// The first step that is wrong gives the message, so later ones are not reported. Without a data
// source the merge counts as not begun.
Veredicto CartasConSaludo(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    const Objeto combinacion = documento("MailMerge");
    const Objeto origen = combinacion("DataSource");
    if (origen("Type") == wdNoMergeInfo) return NoResuelto();
    if (combinacion("MainDocumentType") != wdFormLetters) {
        return Falla("No seleccionó CARTAS como opción para la combinación de correspondencia. ");
    }
    // Matched exactly, case included, so the same file under the name "clientes.xls" would not
    // pass.
    if (const std::string archivo = NombreDe(origen("Name")); archivo != "Clientes.xls") {
        return Falla(
            "El origen de datos seleccionado ({}) no corresponde con el archivo Clientes.xls ",
            archivo);
    }
    const std::string hoja = HojaConsultada(origen("QueryString"));
    if (hoja != "Directorio Telefónico") {
        return Falla("La datos selecionados ({}) no corresponden a la hoja 'Directorio Telefónico'",
                     hoja);
    }
    const Objeto saludo = documento("Fields", 2);  // The first is the letter's date.
    if (saludo("Type") != wdFieldGreetingLine) {
        return Falla(
            "No reemplazó el texto 'Estimado Sr. o Sra.'  Con el campo 'Saludo' de la combinación "
            "de correspondencia");
    }
    // Looks in the field's code, where the greeting's format is kept, rather than in its result,
    // which depends on the record being shown.
    if (Contiene(saludo("Code"), "Estimado")) return Resuelto();
    return Falla("El formato de la línea de saludo no inicia con la palabra solicitada. ");
}

}  // namespace

Reglas ReglasDeCampos() {
    return {
        {12, FechaQueSeActualiza},   {16, TotalConFormula},
        {39, CasillaDeVerificacion}, {49, Con(EtiquetaDeCorreo, "rquintero@maderasolmo.example")},
        {50, CartasConSaludo},
    };
}

}  // namespace velmora::word
