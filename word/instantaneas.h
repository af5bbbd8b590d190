// Copies of parts of a document, read once before the candidate works and again for the grading.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/valor.h"

namespace velmora::word {

using Tabla = std::vector<std::vector<std::string>>;  // By rows, with the end-of-cell marks.
using Lecturas = std::map<std::string, Valor>;        // By property name, as Word reports them.
using Propiedades = std::map<int, std::string>;       // By WdBuiltInProperty.

struct FormatoDeEstilo {
    Lecturas fuente;
    Lecturas parrafo;
    Lecturas estilo;

    bool operator==(const FormatoDeEstilo&) const = default;
};

Tabla LeeTabla(const Objeto& tabla);
FormatoDeEstilo LeeEstilo(const Objeto& estilo);

// The eight that tell whether the candidate has touched the document's information.
Propiedades LeePropiedades(const Objeto& documento);

}  // namespace velmora::word
