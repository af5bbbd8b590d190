#include "platform/registros_xml.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

#include "platform/texto.h"

namespace velmora {
namespace {

using Nodo = rapidxml::xml_node<>;

// The parser recurses, so nesting without end would overflow the stack. A page has a few dozen.
constexpr int kMaximoDeEtiquetas = 2000;

struct Columna {
    std::string atributo;
    std::string nombre;  // Differs where the field's name is not a valid one in XML.
};

[[noreturn]] void Rechaza() {
    throw Error(kErrorDelProveedor, "La respuesta del servidor no es un conjunto de registros");
}

// A page that is not UTF-8, whatever it declares, is in the server's Windows code page.
std::string AUtf8(const std::string& bytes) {
    if (bytes.starts_with("\xFF\xFE")) return DeUtf16(bytes.substr(2));
    return DeCaracteres(ACaracteres(bytes)) == bytes ? bytes : DeAnsi(bytes);
}

const Nodo& Hijo(const Nodo& padre, const char* nombre) {
    const Nodo* const hijo = padre.first_node(nombre);
    if (!hijo) Rechaza();
    return *hijo;
}

std::vector<const Nodo*> Hijos(const Nodo& padre, const char* nombre) {
    std::vector<const Nodo*> hijos;
    for (const Nodo* hijo = padre.first_node(nombre); hijo; hijo = hijo->next_sibling(nombre)) {
        hijos.push_back(hijo);
    }
    return hijos;
}

Valor Atributo(const Nodo& nodo, const std::string& nombre) {
    const auto* const atributo = nodo.first_attribute(nombre.c_str());
    return atributo ? Valor(atributo->value()) : Valor(Nulo{});
}

std::vector<Columna> LeeColumnas(const Nodo& esquema) {
    std::vector<Columna> columnas;
    for (const Nodo* tipo : Hijos(Hijo(esquema, "s:ElementType"), "s:AttributeType")) {
        const std::string atributo = Atributo(*tipo, "name").Texto();
        const Valor alias = Atributo(*tipo, "rs:name");
        columnas.push_back({atributo, alias.Es<Nulo>() ? atributo : alias.Texto()});
    }
    return columnas;
}

Filas LeeFilas(const Nodo& raiz) {
    const std::vector<Columna> columnas = LeeColumnas(Hijo(raiz, "s:Schema"));
    Filas filas;
    for (const Nodo* registro : Hijos(Hijo(raiz, "rs:data"), "z:row")) {
        Fila& fila = filas.emplace_back();
        for (const auto& [atributo, nombre] : columnas) {
            fila.campos.push_back({nombre, Atributo(*registro, atributo)});
        }
    }
    return filas;
}

}  // namespace

Filas LeeRegistrosXml(const std::string& bytes) {
    std::string texto = AUtf8(bytes);
    if (Contiene(texto, "<!DOCTYPE") || std::ranges::count(texto, '<') > kMaximoDeEtiquetas) {
        Rechaza();
    }
    const auto documento = std::make_unique<rapidxml::xml_document<>>();
    try {
        documento->parse<rapidxml::parse_validate_closing_tags>(texto.data());
    } catch (const rapidxml::parse_error&) {
        Rechaza();
    }
    return LeeFilas(Hijo(*documento, "xml"));
}

}  // namespace velmora
