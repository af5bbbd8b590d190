// A TOML file as a plain tree that keeps its keys in the order they were written. Only dato.cpp
// pays for compiling the parser.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/valor.h"

namespace velmora {

struct Dato {
    enum class Tipo { Simple, Lista, Tabla };

    Tipo tipo = Tipo::Simple;
    std::string clave;  // Its key, inside a table.
    Valor valor;        // Of a simple datum; for a list, the Matriz of its values.
    std::vector<Dato> hijos;

    const Dato* Busca(const std::string& nombre) const;
    const Dato& operator[](const std::string& nombre) const;  // Throws if it is missing.
    Valor O(const std::string& nombre, const Valor& siFalta) const;
    const std::vector<Dato>& HijosDe(const std::string& nombre) const;  // None if it is missing.
};

Dato LeeToml(const std::string& texto, const std::string& origen = "");
Dato LeeArchivoToml(const std::filesystem::path& ruta);
std::string LeeArchivo(const std::filesystem::path& ruta);

}  // namespace velmora
