// One small interface over the item database, the offline server database and, for its rows, the
// exam platform's pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/valor.h"

namespace velmora {

struct Campo {
    std::string nombre;
    Valor valor;
};

struct Fila {
    std::vector<Campo> campos;

    // Names match in any letter case.
    bool Tiene(const std::string& nombre) const;
    const Valor& operator[](const std::string& nombre) const;  // A missing field is error 3265.
    std::string TextoOVacio(const std::string& nombre) const;  // A null is the empty text.
};

using Filas = std::vector<Fila>;

class BaseDeDatos {
public:
    virtual ~BaseDeDatos() = default;

    // Runs one statement, each "?" bound to the next parameter, and returns its rows, if any.
    virtual Filas Ejecuta(const std::string& sql, const std::vector<Valor>& parametros = {}) = 0;
};

class BasesDeDatos {
public:
    virtual ~BasesDeDatos() = default;

    // An existing encrypted SQLite file. A damaged file or a wrong key fails here, not later.
    virtual std::unique_ptr<BaseDeDatos> AbreSqlite(const std::string& ruta,
                                                    const std::string& clave) = 0;
};

}  // namespace velmora
