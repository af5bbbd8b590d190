// Sorting the rows of a table, or paragraphs, by one key. The texts move; the formats stay.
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
    if (!registros.empty()) return registros;
    for (const auto& parrafo : AnclasEn(rango, "Paragraph")) {
        registros.push_back({LugarDe(*parrafo).SinMarca()});
    }
    return registros;
}

Error CampoNoValido() { return Error(5137, "No se puede ordenar por ese campo."); }

// A number, "Columna 3", or the text of a header that is left in its place.
size_t CampoDe(const Llamada& llamada, const Nombres& encabezado) {
    const Valor campo = llamada.O("FieldNumber", 1);
    if (!campo.Es<std::string>()) return static_cast<size_t>(campo.Entero() - 1);
    if (const auto numero = LeeNumero(Quita(campo, "Columna "))) {
        return static_cast<size_t>(*numero - 1);
    }
    const auto titulo = std::ranges::find_if(
        encabezado, [&](const std::string& texto) { return IgualesSinCaja(texto, campo); });
    if (titulo == encabezado.end()) throw CampoNoValido();
    return static_cast<size_t>(titulo - encabezado.begin());
}

Valor ClaveDe(const std::string& texto, int tipo) {
    if (tipo == wdSortFieldNumeric) return NumeroDeCelda(texto).value_or(0);
    if (tipo == wdSortFieldDate) return Fecha::DeTexto(texto).value_or(Fecha{}).Serie();
    std::string clave = Mayusculas(texto);
    for (const auto& [acentuada, simple] :
         {std::pair{"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"Ñ", "N~"}}) {
        clave = Reemplaza(clave, acentuada, simple);
    }
    return clave;
}

void Ordena(Nodo& objeto, const Llamada& llamada) {
    auto registros = RegistrosEn(RangoDe(objeto));
    Filas textos;
    for (const auto& registro : registros) {
        textos.emplace_back();
        for (const Rango& parte : registro) textos.back().push_back(TextoDe(parte));
    }
    Nombres encabezado;
    if (llamada.O("ExcludeHeader", false).Logico()) {
        encabezado = textos.front();
        registros.erase(registros.begin());
        textos.erase(textos.begin());
    }
    const size_t campo = CampoDe(llamada, encabezado);
    for (const Nombres& registro : textos) {
        if (campo >= registro.size() || registro.size() != textos[0].size()) throw CampoNoValido();
    }
    const int tipo = llamada.O("SortFieldType", wdSortFieldAlphanumeric);
    const bool descendente = llamada.O("SortOrder", wdSortOrderAscending) == wdSortOrderDescending;
    std::ranges::stable_sort(textos, [&](const Nombres& a, const Nombres& b) {
        const auto orden = ClaveDe(a[campo], tipo) <=> ClaveDe(b[campo], tipo);
        return descendente ? orden > 0 : orden < 0;
    });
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
    Nombres deTabla = claves;
    deTabla.insert(deTabla.end(), idioma.begin(), idioma.end());
    modelo["Table"].Orden("Sort", deTabla, Ordena);

    Nombres deTexto = claves;
    deTexto.insert(deTexto.end(), {"SortColumn", "Separator"});
    deTexto.insert(deTexto.end(), idioma.begin(), idioma.end());
    deTexto.insert(deTexto.end(), {"SubFieldNumber", "SubFieldNumber2", "SubFieldNumber3"});
    for (const char* clase : kClasesDeRango) modelo[clase].Orden("Sort", deTexto, Ordena);
}

}  // namespace velmora::office::word
