/*
 * Parses TOML text with toml++ and copies the result into a tree of Dato that no longer depends on
 * the parser. LeeArchivoToml reads the file, LeeToml escapes and parses its text, and Convierte
 * descends through tables and lists to the simple values. The lookups of Dato then search the
 * direct children of one node, differing in what they do when a key is missing.
 */
#include "tools/dato.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {
namespace {

Valor ValorSimple(const toml::node& nodo) {
    if (const auto* texto = nodo.as_string()) return texto->get();
    if (const auto* entero = nodo.as_integer()) return entero->get();
    if (const auto* numero = nodo.as_floating_point()) return numero->get();
    if (const auto* logico = nodo.as_boolean()) return logico->get();
    if (const auto* fecha = nodo.as_date()) {
        return Fecha{fecha->get().year, fecha->get().month, fecha->get().day};
    }
    // Times and date-times end here, since only plain dates have a conversion.
    throw Error(kTiposNoCoinciden);
}

Dato Convierte(const toml::node& nodo);

Dato ConvierteTabla(const toml::table& tabla) {
    std::vector<const toml::key*> claves;
    for (const auto& [clave, hijo] : tabla) claves.push_back(&clave);
    // toml++ iterates a table by sorted key, so the position in the source is what restores the
    // written order.
    std::ranges::sort(claves, [](const toml::key* a, const toml::key* b) {
        return a->source().begin < b->source().begin;
    });

    Dato dato{.tipo = Dato::Tipo::Tabla};
    for (const toml::key* clave : claves) {
        dato.hijos.push_back(Convierte(*tabla.get(*clave)));
        // The key is set afterwards because Convierte sees only the node, which doesn't know its
        // key.
        dato.hijos.back().clave = clave->str();
    }
    return dato;
}

Dato ConvierteLista(const toml::array& lista) {
    Dato dato{.tipo = Dato::Tipo::Lista};
    Matriz valores;
    for (const toml::node& hijo : lista) {
        dato.hijos.push_back(Convierte(hijo));
        // The values are repeated in a Matriz so that the list can also be used as a single Valor.
        valores.push_back(dato.hijos.back().valor);
    }
    dato.valor = std::move(valores);
    return dato;
}

Dato Convierte(const toml::node& nodo) {
    if (const auto* tabla = nodo.as_table()) return ConvierteTabla(*tabla);
    if (const auto* lista = nodo.as_array()) return ConvierteLista(*lista);
    return {.valor = ValorSimple(nodo)};
}

// toml++ 3.3 has undefined behaviour when a line that a backslash continues starts with a Latin-1
// character such as "¡", so that character is handed to it as an escape.
std::string EscapaIniciosDeLinea(const std::string& texto) {
    std::u32string caracteres = ACaracteres(texto);
    for (size_t i = 0; (i = caracteres.find(U"\\\n", i)) != caracteres.npos;) {
        // Skips the line break, blank lines and indentation to reach the first character of the
        // continued text. If there is none, i is npos and the next search ends the loop.
        i = caracteres.find_first_not_of(U" \n", i + 1);
        if (i == caracteres.npos || caracteres[i] < 0x80) continue;
        char escape[11];
        // "¡" is U+00A1 and becomes \U000000A1: ten characters, plus the NUL that makes the buffer
        // 11.
        std::snprintf(escape, sizeof escape, "\\U%08X", unsigned{caracteres[i]});
        caracteres.replace(i, 1, ACaracteres(escape));
    }
    return DeCaracteres(caracteres);
}

}  // namespace

const Dato* Dato::Busca(const std::string& nombre) const {
    const auto hijo = std::ranges::find(hijos, nombre, &Dato::clave);
    return hijo == hijos.end() ? nullptr : &*hijo;
}

const Dato& Dato::operator[](const std::string& nombre) const {
    if (const Dato* hijo = Busca(nombre)) return *hijo;
    throw Error(kCampoInexistente, Formato("the key '{}' is missing", nombre));
}

Valor Dato::O(const std::string& nombre, const Valor& siFalta) const {
    const Dato* hijo = Busca(nombre);
    return hijo ? hijo->valor : siFalta;
}

const std::vector<Dato>& Dato::HijosDe(const std::string& nombre) const {
    // Static, so that the reference returned for a missing key outlives the call.
    static const std::vector<Dato> kNinguno;
    const Dato* hijo = Busca(nombre);
    return hijo ? hijo->hijos : kNinguno;
}

Dato LeeToml(const std::string& texto, const std::string& origen) {
    try {
        // Escaping adds and removes no line breaks, so the line in a parse error is still the line
        // in the file.
        return Convierte(toml::parse(EscapaIniciosDeLinea(texto)));
    } catch (const toml::parse_error& error) {
        throw Error(kErrorDeAplicacion,
                    Formato("{}:{}: {}", origen, error.source().begin.line, error.what()));
    }
}

Dato LeeArchivoToml(const std::filesystem::path& ruta) {
    return LeeToml(LeeArchivo(ruta), ruta.string());
}

std::string LeeArchivo(const std::filesystem::path& ruta) {
    const std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) throw Error(kArchivoNoEncontrado, "cannot read " + ruta.string());
    std::ostringstream contenido;
    contenido << archivo.rdbuf();
    return contenido.str();
}

}  // namespace velmora
