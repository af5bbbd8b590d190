// Data in a document: a chart, an XML tag and a mail merge.
#include "word/constantes.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

Veredicto GraficoBajoElTitulo(Revision& r) {
    const std::string titulo = "Los motores de búsqueda";
    const Objeto objetos = r.App("ActiveDocument")("InlineShapes");
    const int cuantos = objetos("Count");
    if (cuantos == 0) return NoResuelto();
    if (cuantos > 1) return Falla("Insertó ({}) objetos. ", cuantos);

    const Objeto objeto = objetos("Item", 1);
    const int tipo = objeto("Type");
    // A native chart would fail the next test as well; it is caught here to get a message of its
    // own.
    if (tipo == wdInlineShapeChart) {
        return Falla(
            "El gráfico que inserto en la línea siguiente al título '{}' no corresponde con un "
            "'Gráfico de Microsoft Graph'. ",
            titulo);
    }
    // ClassType is read only for an embedded object, since the || stops at the first true side;
    // other inline shapes have no OLE format to ask.
    if (tipo != wdInlineShapeEmbeddedOLEObject ||
        !Contiene(objeto("OLEFormat")("ClassType"), "MSGraph.Chart.8")) {
        return Falla("El objeto que insertó no corresponde a un 'Gráfico de Microsoft Graph' ");
    }
    objeto("Select");
    const Objeto seleccion = r.App("Selection");
    // With the object selected, the line above should be the title. Going up one line and
    // extending over the title's 23 characters gives a text to compare with it; this relies on the
    // object starting its line.
    seleccion("MoveUp", Arg("Unit", wdLine), Arg("Count", 1));
    Extiende(seleccion, wdCharacter, Largo(titulo));
    if (seleccion("Text") == titulo) return Resuelto();
    return Falla(
        "No insertó un 'Gráfico de Microsoft Graph' en la línea siguiente al título '{}'. ",
        titulo);
}

// The address comes after every element that the scenario has tagged.
Veredicto EtiquetaDeCorreo(Revision& r, const std::string& correo) {
    constexpr int kEtiquetasDelEscenario = 13;
    r.App("ActiveWindow")("View").Pon("ShowXMLMarkup", false);
    r.App("CommandBars", "Task Pane").Pon("Visible", false);
    const Objeto nodos = r.App("ActiveDocument")("XMLNodes");
    // With 13 tags from the scenario, a count of 13 or less means that none was added. At 14 the
    // new one is Item 14, as the collection counts from 1.
    if (nodos("Count") <= kEtiquetasDelEscenario) return NoResuelto();

    const Objeto nodo = nodos("Item", kEtiquetasDelEscenario + 1);
    // Only the element's text is turned to small letters, so correo must come in small letters
    // already.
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
    // Taking out the keywords and signs leaves Hoja1 with spaces around it, which Recorta removes;
    // the space inside a name such as Directorio Telefónico stays.
    for (const char* sobra : {"SELECT", "FROM", "$", "*", "'", "`"}) {
        consulta = Quita(consulta, sobra);
    }
    return Recorta(consulta);
}

// The order matters: without a data source there is no merge to judge, and the sheet means little
// until the file is known to be the right one.
Veredicto CartasConSaludo(Revision& r) {
    const Objeto documento = r.App("ActiveDocument");
    const Objeto combinacion = documento("MailMerge");
    const Objeto origen = combinacion("DataSource");
    if (origen("Type") == wdNoMergeInfo) return NoResuelto();
    if (combinacion("MainDocumentType") != wdFormLetters) {
        return Falla("No seleccionó CARTAS como opción para la combinación de correspondencia. ");
    }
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
    // The greeting's opening word is part of the field's code, so it can be read there without
    // running the merge.
    if (Contiene(saludo("Code"), "Estimado")) return Resuelto();
    return Falla("El formato de la línea de saludo no inicia con la palabra solicitada. ");
}

}  // namespace

Reglas ReglasDeDatos() {
    return {
        {36, GraficoBajoElTitulo},
        {49, Con(EtiquetaDeCorreo, "rquintero@maderasolmo.example")},
        {50, CartasConSaludo},
    };
}

}  // namespace velmora::word
