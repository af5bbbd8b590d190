// Charts and other programs' objects, in line with the text. Of Microsoft Graph, its data sheet.
#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// Incrusta compares the class with this to fill in sample data, and OLEFormat to decide whether
// Object can be reached.
constexpr char kGraph[] = "MSGraph.Chart.8";
// Written in the form that Rellena reads. The blank before the first "|" leaves cell 1,1 as empty
// text, and 20.4 lands in row 2, column 2.
constexpr char kDatosDeMuestra[] =
    " | 1er trim. | 2do trim.\nEste | 20.4 | 27.4\nOeste | 30.6 | 38.6";

// Finds the cell by a key such as "2,3" and creates it if it is not there, so even reading a cell
// adds it to the sheet. The comma keeps 1,12 apart from 11,2. The search is linear, in the order
// in which cells were first used.
Nodo& Celda(Nodo& hoja, int fila, int columna) {
    const std::string nombre = Formato("{},{}", fila, columna);
    Nodo& celdas = hoja.Hijo("_celdas");
    for (const auto& celda : celdas.elementos) {
        if ((*celda)["_nombre"] == nombre) return *celda;
    }
    Nodo& celda = celdas.Agrega();
    celda["_nombre"] = nombre;
    return celda;
}

// A line per row and "|" between cells, as in a workbook's description.
void Rellena(Nodo& graph, const std::string& datos) {
    // The old sheet goes first; otherwise cells of a larger earlier table would remain around the
    // new one.
    graph.Olvida("DataSheet");
    int fila = 0;
    for (const std::string& linea : Divide(datos, "\n")) {
        ++fila;
        int columna = 0;
        for (const std::string& parte : Divide(linea, "|")) {
            const std::string texto = Recorta(parte);
            const auto numero = LeeNumero(texto);
            // Rows and columns count from 1, as in Cells. What reads as a number is stored as one
            // and the rest as trimmed text, so "20.4" is a number and "Este" a text.
            Celda(graph.Hijo("DataSheet"), fila, ++columna)["Value"] =
                numero ? Valor(*numero) : Valor(texto);
        }
    }
}

void Importa(Nodo& graph, const Llamada& llamada) {
    const Dato libro = DescripcionDe(graph, llamada["FileName"]);
    // Only the first sheet of the described workbook is taken, and of it only the block written at
    // A1.
    Rellena(graph, libro["Sheets"].hijos.at(0)["datos"]["A1"].valor);
}

// The class comes from the format in the file's description, not from the extension of its path.
// Any format not listed here is a "Package".
std::string ClaseDeArchivo(Nodo& nodo, const std::string& ruta) {
    const Valor formato = DescripcionDe(nodo, ruta)["formato"].valor;
    if (formato == "xls") return "Excel.Sheet.8";
    return formato == "ppt" || formato == "pps" ? "PowerPoint.Show.8" : "Package";
}

// A linked object keeps the path of its file.
void EnlazaArchivo(Nodo& forma, const std::string& ruta) {
    Nodo& vinculo = forma.Hijo("LinkFormat");
    vinculo["SourceFullName"] = ruta;
    vinculo["SourceName"] = NombreDe(ruta);
    vinculo["SourcePath"] = CarpetaDe(ruta);
}

Valor Incrusta(Nodo& formas, const Llamada& llamada) {
    const std::string archivo = llamada.O("FileName", "");
    const bool vinculado = llamada.O("LinkToFile", false).Logico();
    // A link needs a file to point to. This is checked before anything is inserted, so the text is
    // still untouched when it throws.
    if (vinculado && archivo.empty()) throw ParametroIncorrecto();
    // FileName wins over ClassType, which is read only when no file is given. ClaseDeArchivo never
    // answers kGraph, so the sample data below is just for a chart asked for by its class.
    const std::string clase =
        archivo.empty() ? llamada["ClassType"].Texto() : ClaseDeArchivo(formas, archivo);
    Nodo& forma =
        InsertaEnLinea(RangoPedido(formas, llamada),
                       vinculado ? wdInlineShapeLinkedOLEObject : wdInlineShapeEmbeddedOLEObject);
    // The file may be given by a relative path, but the link keeps the full one, from which
    // EnlazaArchivo takes the name and the folder.
    if (vinculado) EnlazaArchivo(forma, RutaCompleta(formas, archivo));
    Nodo& ole = forma.Hijo("OLEFormat");
    ole["ProgID"] = clase;
    ole.Guarda("DisplayAsIcon", llamada.O("DisplayAsIcon", false));
    // Without a label of its own, the object takes the name of its file.
    ole.Guarda("IconLabel", llamada.O("IconLabel", NombreDe(archivo)));
    if (clase == kGraph) Rellena(ole.Hijo("Object").Hijo("Application"), kDatosDeMuestra);
    return forma.Ref();
}

Valor AgregaGrafico(Nodo& formas, const Llamada& llamada) {
    return InsertaEnLinea(RangoPedido(formas, llamada), wdInlineShapeChart).Ref();
}

// A picture has none.
Valor FormatoOle(Nodo& forma) {
    const bool ole = forma["Type"] == wdInlineShapeEmbeddedOLEObject ||
                     forma["Type"] == wdInlineShapeLinkedOLEObject;
    return ole ? forma.Hijo("OLEFormat").Ref() : Objeto();
}

Valor FormatoDeVinculo(Nodo& forma) {
    // An embedded object has no link, so here it gives an empty object like a picture, although
    // FormatoOle does answer for it.
    return forma["Type"] == wdInlineShapeLinkedOLEObject ? forma.Hijo("LinkFormat").Ref()
                                                         : Objeto();
}

void DefineGraph(Modelo& modelo) {
    // The chain is OLEFormat.Object, then Application, DataSheet and Cells. Incrusta and Importa
    // both fill it through Rellena, at the Application node.
    modelo["Graph.Chart"].Hijo("Application", "Graph.Application");
    modelo["Graph.Application"]
        .Hijo("DataSheet", "Graph.DataSheet")
        .Orden("FileImport", {"FileName"}, Importa);
    modelo["Graph.DataSheet"]
        .Hijo("_celdas", "Graph.Cells")
        .Metodo("Cells", {"RowIndex", "ColumnIndex"}, [](Nodo& hoja, const Llamada& llamada) {
            return Celda(hoja, llamada["RowIndex"], llamada["ColumnIndex"]).Ref();
        });
    modelo["Graph.Cells"].ColeccionDe("Graph.Range");
    // Value is the default member, so a cell can be used directly as its content.
    modelo["Graph.Range"].Propiedades({{"Value", Valor()}}).Predeterminado("Value");
}

}  // namespace

void DefineObjetos(Modelo& modelo) {
    modelo["InlineShapes"]
        .Metodo("AddOLEObject",
                {"ClassType", "FileName", "LinkToFile", "DisplayAsIcon", "IconFileName",
                 "IconIndex", "IconLabel", "Range"},
                Incrusta)
        .Metodo("AddChart", {"Type", "Range"}, AgregaGrafico);
    // Each of the two names is declared twice: as a child, which Incrusta fills through
    // forma.Hijo, and as a calculated property, which answers by the shape's Type.
    modelo["InlineShape"]
        .Hijo("OLEFormat", "OLEFormat")
        .Calculada("OLEFormat", FormatoOle)
        .Hijo("LinkFormat", "LinkFormat")
        .Calculada("LinkFormat", FormatoDeVinculo);
    modelo["LinkFormat"]
        .Constantes({{"SourceFullName", ""},
                     {"SourceName", ""},
                     {"SourcePath", ""},
                     {"Type", wdLinkTypeOLE}})
        .Propiedades({{"AutoUpdate", true}, {"Locked", false}});
    // DoVerb is accepted and does nothing. Object is given for a Graph chart only; for any other
    // ProgID it raises kNoSePuedeCrear.
    modelo["OLEFormat"]
        .Propiedades({{"DisplayAsIcon", false}, {"IconLabel", ""}})
        .Calculada("ClassType", [](Nodo& ole) { return ole["ProgID"]; })
        .Orden("DoVerb", {"VerbIndex"}, [](Nodo&, const Llamada&) {})
        .Hijo("Object", "Graph.Chart")
        .Condiciona(
            "Object", [](Nodo& ole) { return ole["ProgID"] == kGraph; }, Error(kNoSePuedeCrear));
    DefineGraph(modelo);
}

}  // namespace velmora::office::word
