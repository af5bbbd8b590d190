/*
 * Builds an HTTP 200 reply whose body is a persisted recordset: a schema taken from the first row,
 * then one z:row element per row with its values as attributes.
 */
#include "tests/fakes/pagina.h"

#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

std::string TextoXml(const Valor& valor) {
    if (valor.Es<bool>()) return valor.Logico() ? "True" : "False";
    if (valor.Es<Fecha>()) return Reemplaza(valor.ComoFecha().Iso(), " ", "T");
    // The ampersand is replaced first; done later, it would escape the ampersands of the other two
    // entities again.
    return Reemplaza(Reemplaza(Reemplaza(valor.Texto(), "&", "&amp;"), "<", "&lt;"), "'", "&#x27;");
}

}  // namespace

RespuestaHttp Pagina(const Filas& filas) {
    std::string xml =
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'"
        " xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\r\n"
        "<s:Schema id='RowsetSchema'><s:ElementType name='row' content='eltOnly'>\r\n";
    // Without rows the schema simply declares no columns.
    for (const Campo& campo : filas.empty() ? std::vector<Campo>() : filas.front().campos) {
        xml += Formato("<s:AttributeType name='{}'/>\r\n", campo.nombre);
    }
    xml += "<s:extends type='rs:rowbase'/></s:ElementType></s:Schema>\r\n<rs:data>\r\n";
    for (const Fila& fila : filas) {
        xml += "<z:row";
        for (const auto& [nombre, valor] : fila.campos) {
            // A null leaves its attribute out, which tells it from an empty text.
            if (!valor.Es<Nulo>()) xml += Formato(" {}='{}'", nombre, TextoXml(valor));
        }
        xml += "/>\r\n";
    }
    return {200, xml + "</rs:data>\r\n</xml>"};
}

RespuestaHttp PaginaCon(const std::vector<Campo>& campos) { return Pagina({Fila{campos}}); }

}  // namespace velmora
