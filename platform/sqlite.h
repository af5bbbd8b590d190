// The encrypted SQLite side of the database interface; the same code on every toolchain.
#pragma once

#include <memory>
#include <string>

#include "platform/base_de_datos.h"

namespace velmora {

class BasesSqlite : public BasesDeDatos {
public:
    std::unique_ptr<BaseDeDatos> AbreSqlite(const std::string& ruta,
                                            const std::string& clave) override;
};

// Opens or creates a database and runs an SQL script on it. An empty path keeps it in memory,
// unencrypted.
std::unique_ptr<BaseDeDatos> CreaSqlite(const std::string& ruta, const std::string& clave,
                                        const std::string& guion);

}  // namespace velmora
