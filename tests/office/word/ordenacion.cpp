// Sorting the rows of a table, or paragraphs, by up to three keys. The texts move; the formats
// stay.
#include <algorithm>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/tablas.h"

namespace velmora::office::word {
namespace {

// Each record is a row's cells or one paragraph, without their marks.
std::vector<std::vector<Rango>> RegistrosEn(const Rango& rango) {
    std::vector<std::vector<Rango>> registros;
    for (const auto& fila : AnclasEn(rango, "Row")) {
        registros.emplace_back();
        for (const auto& celda : CeldasDe(*fila)) {
            registros.back().push_back(LugarDe(*celda).SinMarca());
        }
    }
    // One row in the range is enough to sort by rows: paragraphs are only looked for where there
    // is no row at all.
    if (!registros.empty()) return registros;
    for (const auto& parrafo : AnclasEn(rango, "Paragraph")) {
        registros.push_back({LugarDe(*parrafo).SinMarca()});
    }
    return registros;
}

Error CampoNoValido() { return Error(5137, "No se puede ordenar por ese campo."); }

// "Párrafos": the whole of each paragraph.
constexpr size_t kTodo = static_cast<size_t>(-1);

// What the dialog's "Ordenar por" lists: "Columna N" in a table; "Párrafos" or "Campo N" of
// text, whose fields the separator divides; a number; or the text of a header left in place.
size_t CampoDe(const Valor& campo, bool deTabla, const Nombres& encabezado) {
    // A value that is not text counts from 1 and becomes an index from 0, so 3 gives 2 and 0 is
    // refused.
    if (!campo.Es<std::string>()) {
        if (campo.Entero() < 1) throw CampoNoValido();
        return static_cast<size_t>(campo.Entero() - 1);
    }
    if (!deTabla && campo.Texto() == "Párrafos") return kTodo;
    const std::string prefijo = deTabla ? "Columna " : "Campo ";
    // "Columna 3" gives 2. A label whose number is missing or below 1, such as "Columna 0", is not
    // refused yet: it falls through and may still match a header with that very text.
    if (campo.Texto().starts_with(prefijo)) {
        if (const auto numero = LeeNumero(campo.Texto().substr(prefijo.size()))) {
            if (*numero >= 1) return static_cast<size_t>(*numero - 1);
        }
    }
    // The first of two equal headers wins, and case does not count. With no header left in place
    // the list is empty, so any text that gets here is refused.
    const auto titulo = std::ranges::find_if(
        encabezado, [&](const std::string& texto) { return IgualesSinCaja(texto, campo); });
    if (titulo == encabezado.end()) throw CampoNoValido();
    return static_cast<size_t>(titulo - encabezado.begin());
}

// Text is used as it stands, however long; any constant but the one for commas means a tab.
std::string SeparadorDe(const Llamada& llamada) {
    const Valor separador = llamada.O("Separator", wdSortSeparateByTabs);
    if (separador.Es<std::string>()) return separador.Texto();
    if (separador == wdSortSeparateByCommas) return ",";
    return "\t";
}

// What cannot be read as a number sorts as 0, and what cannot be read as a date sorts as a default
// Fecha, so neither stops the sort.
Valor ClaveDe(const std::string& texto, int tipo) {
    if (tipo == wdSortFieldNumeric) return NumeroDeCelda(texto).value_or(0);
    if (tipo == wdSortFieldDate) return Fecha::DeTexto(texto).value_or(Fecha{}).Serie();
    // Accented vowels sort as plain ones. Ñ becomes "N~" because "~" has a higher code than the
    // letters: "AÑO" turns into "AN~O", which falls after "ANZ" and before "AO".
    std::string clave = Mayusculas(texto);
    for (const auto& [acentuada, simple] :
         {std::pair{"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"Ñ", "N~"}}) {
        clave = Reemplaza(clave, acentuada, simple);
    }
    return clave;
}

// The field is an index from 0 or kTodo, and the type is the one ClaveDe takes.
struct Criterio {
    size_t campo;
    int tipo;
    bool descendente;
};

// Up to three keys; a second or third one left empty in the dialog is "".
std::vector<Criterio> CriteriosDe(const Llamada& llamada, bool deTabla, const Nombres& encabezado) {
    std::vector<Criterio> criterios;
    // The suffix completes the argument names: "FieldNumber", "FieldNumber2", "FieldNumber3". Only
    // the first key has a default field, the first one; the others default to "" and are skipped.
    for (const std::string sufijo : {"", "2", "3"}) {
        const Valor campo = llamada.O("FieldNumber" + sufijo, sufijo.empty() ? Valor(1) : "");
        const Valor subcampo = llamada.O("SubFieldNumber" + sufijo, "Párrafos");
        // Only whole fields can be sorted by. This is checked before an empty key is skipped, so a
        // subfield is refused even for a key that is not used.
        if (subcampo.Texto() != "Párrafos") throw CampoNoValido();
        if (campo.Es<std::string>() && campo.Texto().empty()) continue;
        criterios.push_back(
            {CampoDe(campo, deTabla, encabezado),
             llamada.O("SortFieldType" + sufijo, wdSortFieldAlphanumeric),
             llamada.O("SortOrder" + sufijo, wdSortOrderAscending) == wdSortOrderDescending});
    }
    return criterios;
}

void Ordena(Nodo& objeto, const Llamada& llamada) {
    const bool deTabla = !AnclasEn(RangoDe(objeto), "Row").empty();
    auto registros = RegistrosEn(RangoDe(objeto));
    Filas textos;
    // The texts run parallel to the records: textos[i][j] is what registros[i][j] holds until the
    // sort.
    for (const auto& registro : registros) {
        textos.emplace_back();
        for (const Rango& parte : registro) textos.back().push_back(TextoDe(parte));
    }
    const std::string separador = SeparadorDe(llamada);
    const auto camposDe = [&](const Nombres& registro) {
        return deTabla ? registro : Divide(registro[0], separador);
    };
    Nombres encabezado;
    // The header's fields are read before it goes, as CriteriosDe may need them to find a key by
    // its title. It is taken out of both lists, or the texts would be written one record off.
    if (llamada.O("ExcludeHeader", false).Logico()) {
        encabezado = camposDe(textos.front());
        registros.erase(registros.begin());
        textos.erase(textos.begin());
    }
    const std::vector<Criterio> criterios = CriteriosDe(llamada, deTabla, encabezado);
    const auto campo = [&](const Nombres& registro, size_t numero) -> std::string {
        // kTodo is the largest size_t, so it has to be dealt with before the bounds check, which
        // would take it for a missing field.
        if (numero == kTodo) return registro[0];
        const Nombres campos = camposDe(registro);
        // A paragraph may have fewer fields than the key asks for and then sorts as "": "a,b"
        // split at commas has no third field. A table's row must have the cell.
        if (numero < campos.size()) return campos[numero];
        if (deTabla) throw CampoNoValido();
        return "";
    };
    // Everything is tried before the first text is written, so an invalid field leaves the
    // document as it was. Rows must have equal numbers of cells because a row's texts may land in
    // any other row.
    for (const Nombres& registro : textos) {
        if (registro.size() != textos[0].size()) throw CampoNoValido();
        for (const Criterio& criterio : criterios) campo(registro, criterio.campo);
    }
    // Records that tie on every key keep their order, in descending sorts too, since both
    // directions compare strictly. A later key is only read when the earlier ones tie.
    std::ranges::stable_sort(textos, [&](const Nombres& a, const Nombres& b) {
        for (const Criterio& criterio : criterios) {
            const auto orden = ClaveDe(campo(a, criterio.campo), criterio.tipo) <=>
                               ClaveDe(campo(b, criterio.campo), criterio.tipo);
            if (orden != 0) return criterio.descendente ? orden > 0 : orden < 0;
        }
        return false;
    });
    // Written from the last part to the first, because a text of another length shifts all that
    // follows it. If "ab" at 0 became "abcd" first, a part noted at 3 would already stand at 5.
    for (size_t i = registros.size(); i-- > 0;) {
        for (size_t j = registros[i].size(); j-- > 0;) Sustituye(registros[i][j], textos[i][j]);
    }
}

}  // namespace

void DefineOrdenacion(Modelo& modelo) {
    const Nombres claves{"ExcludeHeader",  "FieldNumber",    "SortFieldType", "SortOrder",
                         "FieldNumber2",   "SortFieldType2", "SortOrder2",    "FieldNumber3",
                         "SortFieldType3", "SortOrder3"};
    const Nombres idioma{"CaseSensitive",    "BidiSort", "IgnoreThe", "IgnoreKashida",
                         "IgnoreDiacritics", "IgnoreHe", "LanguageID"};
    // A table takes no Separator, as its cells are the fields. Ordena asks for it all the same and
    // gives tabs as the default.
    Nombres deTabla = claves;
    deTabla.insert(deTabla.end(), idioma.begin(), idioma.end());
    modelo["Table"].Orden("Sort", deTabla, Ordena);

    Nombres deTexto = claves;
    deTexto.insert(deTexto.end(), {"SortColumn", "Separator"});
    deTexto.insert(deTexto.end(), idioma.begin(), idioma.end());
    modelo["Range"].Orden("Sort", deTexto, Ordena);
    // Only the dialog's "Usando" gives the Selection's a field within the field.
    deTexto.insert(deTexto.end(), {"SubFieldNumber", "SubFieldNumber2", "SubFieldNumber3"});
    modelo["Selection"].Orden("Sort", deTexto, Ordena);
}

}  // namespace velmora::office::word
