// Mail merge, as far as choosing the kind of document and a sheet of a workbook as its data.
#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/historia.h"

namespace velmora::office::word {
namespace {

void AbreOrigen(Nodo& combinacion, const Llamada& llamada) {
    // Every check comes before the first write: if the open is refused, the data source and the
    // kind of document stay as they were.
    const std::string ruta = RutaCompleta(combinacion, llamada["Name"]);
    // A statement too long for one argument goes on in the second.
    const std::string consulta =
        llamada["SQLStatement"].Texto() + llamada.O("SQLStatement1", "").Texto();
    const Dato libro = DescripcionDe(combinacion, ruta);
    // A sheet counts as named when its name followed by a dollar sign occurs in the statement: for
    // a sheet Hoja1, the statement must hold Hoja1$.
    const auto consultada = [&](const Dato& hoja) {
        return Contiene(consulta, Formato("{}$", hoja["Name"].valor));
    };
    // An empty list satisfies none_of too, so a workbook without sheets is refused with the same
    // error.
    if (std::ranges::none_of(libro.HijosDe("Sheets"), consultada)) {
        throw Error(5922, "Word no pudo abrir el origen de datos.");
    }
    Nodo& origen = combinacion.Hijo("DataSource");
    origen["Type"] = wdMergeInfoFromODSO;
    origen["Name"] = ruta;
    origen["QueryString"] = consulta;
    // A kind chosen before the data source was opened is kept; only a document that is not yet a
    // merge document becomes a form letter.
    if (combinacion["MainDocumentType"] == wdNotAMergeDocument) {
        combinacion["MainDocumentType"] = wdFormLetters;
    }
}

}  // namespace

void DefineCombinacion(Modelo& modelo) {
    modelo["Document"].Hijo("MailMerge", "MailMerge");
    modelo["MailMerge"]
        .Propiedades({{"MainDocumentType", wdNotAMergeDocument}})
        .Hijo("DataSource", "MailMergeDataSource")
        .Orden("OpenDataSource",
               {"Name", "Format", "ConfirmConversions", "ReadOnly", "LinkToSource",
                "AddToRecentFiles", "PasswordDocument", "PasswordTemplate", "Revert",
                "WritePasswordDocument", "WritePasswordTemplate", "Connection", "SQLStatement",
                "SQLStatement1", "OpenExclusive", "SubType"},
               AbreOrigen);
    modelo["MailMergeDataSource"].Constantes(
        {{"Type", wdNoMergeInfo}, {"Name", ""}, {"QueryString", ""}});
}

}  // namespace velmora::office::word
