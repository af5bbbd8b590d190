/*
 * Opens an SQLite database and runs SQL on it, handing rows back as Valor fields and turning
 * engine failures into Error. Both factory functions build a Sqlite, whose constructor opens the
 * file, sets the lock wait and applies the key, in that order, before any statement runs. Ejecuta
 * then prepares, binds, steps and reads rows, while EjecutaGuion hands a whole script to the
 * engine.
 */
#include "platform/sqlite.h"

#include <sqlite3.h>

#include <string_view>

namespace velmora {
namespace {

constexpr int kEsperaSiOcupadaMs = 5000;  // Several workstations may share the offline database.
constexpr std::string_view kSinTabla = "no such table: ";

// The engine speaks English. What a centre can meet and mend is told in Spanish, and the engine's
// own words go to the log.
Error ErrorDeSqlite(int resultado, const std::string& texto) {
    const auto error = [&](const std::string& descripcion) {
        return Error(kErrorDelProveedor, descripcion, texto);
    };
    // SQLITE_BUSY_RECOVERY, for instance, is 261, or 0x105, and masks down to 5, SQLITE_BUSY.
    switch (resultado & 0xFF) {  // The primary code, without its extended part.
        case SQLITE_NOTADB:
            return error("El archivo no es una base de datos, o está cifrado con otra contraseña");
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return error("Otro programa tiene bloqueada la base de datos");
        case SQLITE_READONLY:
            return error("No se puede escribir en la base de datos: el archivo es de solo lectura");
        default: break;
    }
    if (texto.starts_with(kSinTabla)) {
        return error("La base de datos no tiene la tabla " + texto.substr(kSinTabla.size()));
    }
    return Error(kErrorDelProveedor, texto);
}

Valor LeeColumna(sqlite3_stmt* sentencia, int columna) {
    switch (sqlite3_column_type(sentencia, columna)) {
        case SQLITE_NULL: return Nulo{};
        case SQLITE_FLOAT: return sqlite3_column_double(sentencia, columna);
        case SQLITE_INTEGER: {
            const sqlite3_int64 entero = sqlite3_column_int64(sentencia, columna);
            // SQLite integers have 64 bits. One that an int cannot hold, such as 3000000000,
            // becomes a double, exact only up to 2^53.
            if (entero == static_cast<int>(entero)) return static_cast<int>(entero);
            return static_cast<double>(entero);
        }
        default: break;
    }
    // Text and blobs both end up here. The text call goes first because it may convert the value,
    // and the byte count must be that of the converted form.
    const unsigned char* const bytes = sqlite3_column_text(sentencia, columna);
    const std::string texto(bytes, bytes + sqlite3_column_bytes(sentencia, columna));
    // SQLite has no date type: a column declared as one holds ISO text.
    if (sqlite3_stricmp(sqlite3_column_decltype(sentencia, columna), "DATETIME") == 0) {
        if (const auto fecha = Fecha::DeTexto(texto)) return *fecha;
    }
    return texto;
}

Fila LeeFila(sqlite3_stmt* sentencia) {
    Fila fila;
    for (int i = 0; i < sqlite3_column_count(sentencia); ++i) {
        fila.campos.push_back({sqlite3_column_name(sentencia, i), LeeColumna(sentencia, i)});
    }
    return fila;
}

int Enlaza(sqlite3_stmt* sentencia, int indice, const Valor& valor) {
    if (valor.Es<Nulo>()) return sqlite3_bind_null(sentencia, indice);
    if (valor.Es<int>()) return sqlite3_bind_int(sentencia, indice, valor.Entero());
    // Dates go in as ISO text, the form LeeColumna looks for; Texto would put the day first.
    const std::string texto = valor.Es<Fecha>() ? valor.ComoFecha().Iso() : valor.Texto();
    // SQLITE_TRANSIENT makes the engine copy the bytes, since texto is gone before the statement
    // is stepped.
    return sqlite3_bind_text(sentencia, indice, texto.data(), static_cast<int>(texto.size()),
                             SQLITE_TRANSIENT);
}

class Sqlite : public BaseDeDatos {
public:
    Sqlite(const std::string& ruta, const std::string& clave, int modo) {
        sqlite3* base = nullptr;
        const int resultado = sqlite3_open_v2(ruta.c_str(), &base, modo, nullptr);
        // Owned before the check: a failed open usually still yields a handle, which holds the
        // error message and has to be closed.
        base_.reset(base);
        Exige(resultado);
        Exige(sqlite3_busy_timeout(base, kEsperaSiOcupadaMs));
        // Must precede the first read of the file. A wrong key is not reported here but by a later
        // statement, as SQLITE_NOTADB.
        if (!clave.empty()) Exige(sqlite3_key(base, clave.data(), static_cast<int>(clave.size())));
    }

    void EjecutaGuion(const std::string& guion) {
        Exige(sqlite3_exec(base_.get(), guion.c_str(), nullptr, nullptr, nullptr));
    }

    Filas Ejecuta(const std::string& sql, const std::vector<Valor>& parametros) override {
        sqlite3_stmt* sentencia = nullptr;
        Exige(sqlite3_prepare_v2(base_.get(), sql.c_str(), -1, &sentencia, nullptr));
        // Finalizes on every exit, exceptions included; sqlite3_close refuses to close a
        // connection that still has live statements.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> propietario(
            sentencia, sqlite3_finalize);

        int indice = 0;
        for (const Valor& parametro : parametros) Exige(Enlaza(sentencia, ++indice, parametro));

        Filas filas;
        int paso = 0;
        while ((paso = sqlite3_step(sentencia)) == SQLITE_ROW) filas.push_back(LeeFila(sentencia));
        // SQLITE_DONE is the normal end but differs from SQLITE_OK, so Exige would throw on it.
        if (paso != SQLITE_DONE) Exige(paso);
        return filas;
    }

private:
    // Call it right after the engine call it checks: sqlite3_errmsg describes the connection's
    // latest failure.
    void Exige(int resultado) const {
        if (resultado != SQLITE_OK) throw ErrorDeSqlite(resultado, sqlite3_errmsg(base_.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> base_{nullptr, sqlite3_close};
};

}  // namespace

std::unique_ptr<BaseDeDatos> BasesSqlite::AbreSqlite(const std::string& ruta,
                                                     const std::string& clave) {
    auto base = std::make_unique<Sqlite>(ruta, clave, SQLITE_OPEN_READWRITE);
    // The key is only tried on the first read, and an empty file would pass for a database.
    if (base->Ejecuta("SELECT name FROM sqlite_master LIMIT 1", {}).empty()) {
        throw Error(kErrorDelProveedor, "La base de datos no tiene tablas");
    }
    return base;
}

std::unique_ptr<BaseDeDatos> CreaSqlite(const std::string& ruta, const std::string& clave,
                                        const std::string& guion) {
    constexpr int kModo = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    auto base = ruta.empty() ? std::make_unique<Sqlite>(":memory:", "", kModo)
                             : std::make_unique<Sqlite>(ruta, clave, kModo);
    // An existing file keeps its contents, so the script runs on top of whatever tables it already
    // has.
    base->EjecutaGuion(guion);
    return base;
}

}  // namespace velmora
