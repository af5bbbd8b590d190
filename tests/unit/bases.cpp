/*
 * Tests the two ways into a database. The Access route runs against one scripted ADO object that
 * plays connection, command, recordset and field alike; it logs calls as text, and taking the log
 * empties it, so a check sees only what happened since the last one. The SQLite route uses real
 * encrypted files in the temporary folder, one per test and removed afterwards, and covers value
 * types, bad files and the wording of errors.
 */
#include "core/bases.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "platform/ado.h"
#include "platform/formato.h"
#include "platform/sqlite.h"
#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

// Every ADO object in one: it notes each call, and answers a query with a column of two rows.
class AdoDeGuion : public Despachador, public std::enable_shared_from_this<AdoDeGuion> {
public:
    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        // State tells the caller whether there are rows to fetch. After anything but a SELECT it
        // is 0, and asking for EOF then raises an error, so State has to be checked first.
        if (miembro == "State") return consulta_ ? 1 : 0;
        if (EsUnoDe(miembro, {"EOF", "MoveNext"}) && !consulta_) throw Error(kObjetoCerrado);
        // Two MoveNext calls reach the end, so the rows are V0 and V1. fila_ is never reset, so
        // one object can serve the rows of one query only.
        if (miembro == "EOF") return fila_ == 2;
        if (miembro == "MoveNext") return ++fila_;
        if (miembro == "Name") return "VID";
        if (miembro == "Value") return Formato("V{}", fila_);
        if (!EsUnoDe(miembro, {"Fields", "Parameters"})) Anota(miembro, argumentos);
        // Needs a shared_ptr as owner, hence make_shared in the tests.
        return Objeto(shared_from_this());
    }

    void Escribe(const std::string& miembro, const Argumentos&, const Valor& valor) override {
        if (miembro == "CommandText") consulta_ = valor.Texto().starts_with("SELECT");
        Anota(miembro, {valor});
    }

    Matriz Elementos() override { return {Objeto(shared_from_this())}; }

    std::string TomaLlamadas() { return std::exchange(llamadas_, ""); }

private:
    void Anota(const std::string& miembro, const Argumentos& argumentos) {
        std::vector<std::string> textos;
        for (const Argumento& a : argumentos)
            textos.push_back(a.valor.Es<Objeto>() ? "*" : a.valor.Texto());
        llamadas_ += Formato("{}({}) ", miembro, Une(textos, ","));
    }

    std::string llamadas_;
    bool consulta_ = false;
    int fila_ = 0;
};

TEST_CASE_FIXTURE(ConContexto,
                  "an Access offline database goes through ADO, with bound parameters") {
    // The explicit length of 20 is needed because the text starts with a zero byte and would
    // otherwise come out empty.
    Crea("vonk2k7.trdb", std::string("\0\1\0\0Standard ACE DB\0", 20));
    // No ADO server is registered yet, so opening must fail with a message, and the password must
    // not reach the log.
    CHECK_FALSE(AbreBasedeDatosServidor(ctx));
    CHECK(mensajes.at(0).texto.starts_with("429 "));
    CHECK_FALSE(Anotado(ctx.ajustes.claveDeBaseDeDatos));

    const auto ado = std::make_shared<AdoDeGuion>();
    for (const char* clase : {"ADODB.Connection", "ADODB.Command"}) {
        equipo.automatizacion.servidores[clase] = [ado] { return Objeto(ado); };
    }
    REQUIRE(AbreBasedeDatosServidor(ctx));
    CHECK(ado->TomaLlamadas() ==
          Formato("ConnectionString(Provider=Microsoft.ACE.OLEDB.12.0;Data Source={};"
                  "Jet OLEDB:Database Password={};) Open() ",
                  Ruta("vonk2k7.trdb"), ctx.ajustes.claveDeBaseDeDatos));

    // Even the empty text is sent with size 1, since ADO refuses a variable-length parameter of
    // size zero. No Close follows, as an UPDATE opens no rows.
    CHECK(BaseDelServidor(ctx).Ejecuta("UPDATE ?", {"", 2, Fecha{2013, 9, 19}}).empty());
    CHECK(ado->TomaLlamadas() ==
          "ActiveConnection(*) CommandType(1) CommandText(UPDATE ?) "
          "CreateParameter(,202,1,1,) Append(*) CreateParameter(,3,1,0,2) Append(*) "
          "CreateParameter(,7,1,0,19/09/2013) Append(*) Execute() ");

    const Filas filas = BaseDelServidor(ctx).Ejecuta("SELECT VID");
    REQUIRE(filas.size() == 2);
    CHECK(filas[1]["vid"].Texto() == "V1");
    CHECK(ado->TomaLlamadas().ends_with("Execute() Close() "));
}

TEST_CASE_FIXTURE(ConContexto, "a connection string quotes a value that would cut it short") {
    const auto ado = std::make_shared<AdoDeGuion>();
    equipo.automatizacion.servidores["ADODB.Connection"] = [ado] { return Objeto(ado); };
    // Plain values pass as they are. A semicolon, a quote or an outer space calls for quoting:
    // single quotes around a value with double ones, and double quotes with the inner ones doubled
    // when it has both kinds.
    const struct {
        std::string valor;
        std::string enLaCadena;
    } casos[] = {
        {R"(C:\Exámenes\vonk2k7.trdb)", R"(C:\Exámenes\vonk2k7.trdb)"},
        {R"(C:\Centro; sede 2\vonk2k7.trdb)", R"("C:\Centro; sede 2\vonk2k7.trdb")"},
        {R"(C:\Sede O'Higgins\vonk2k7.trdb)", R"("C:\Sede O'Higgins\vonk2k7.trdb")"},
        {" clave ", R"(" clave ")"},
        {R"(di "sí")", R"('di "sí"')"},
        {R"(l'"a;)", R"("l'""a;")"},
    };
    for (const auto& caso : casos) {
        CAPTURE(caso.valor);
        // Nobody keeps the returned database, so it closes at once and Close lands in the same
        // log.
        AbreAccess(equipo.automatizacion, caso.valor, caso.valor);
        CHECK(ado->TomaLlamadas() == Formato("ConnectionString(Provider=Microsoft.ACE.OLEDB.12.0;"
                                             "Data Source={};Jet OLEDB:Database Password={};) "
                                             "Open() Close() ",
                                             caso.enLaCadena, caso.enLaCadena));
    }
}

struct ArchivoCifrado {
    ArchivoCifrado() { CreaSqlite(ruta, "clave", "CREATE TABLE Secreta (t, n, f DATETIME, v);"); }
    // remove accepts a file that is already gone, as happens in the "missing" case.
    ~ArchivoCifrado() { std::filesystem::remove(ruta); }

    std::unique_ptr<BaseDeDatos> Abre(const std::string& clave = "clave") {
        return BasesSqlite().AbreSqlite(ruta, clave);
    }

    // The process number keeps test processes that run side by side off each other's files.
    const std::string ruta =
        std::filesystem::temp_directory_path() / Formato("velmora año {}.db", getpid());
};

TEST_CASE_FIXTURE(ArchivoCifrado, "encrypted SQLite keeps each type, and shows nothing on disk") {
    const Fecha fecha{2013, 9, 19, 10, 15, 2};
    // This connection is gone before the row is read, so the values must come back from the file.
    // The text would break the statement if it were pasted in instead of bound.
    Abre()->Ejecuta("INSERT INTO Secreta VALUES (?, ?, ?, ?)", {"ñ'); --", -7, fecha, Nulo{}});
    const Fila fila = Abre()->Ejecuta("SELECT * FROM Secreta").at(0);
    CHECK(fila["T"].Como<std::string>() == "ñ'); --");
    CHECK(fila["n"].Como<int>() == -7);
    CHECK(fila["f"].Como<Fecha>() == fecha);
    CHECK(fila["v"].Es<Nulo>());
    CHECK(ErrorDe([&] { fila["otro"]; }) == kCampoInexistente);

    std::ifstream archivo(ruta, std::ios::binary);
    // Without encryption the table name would be readable in the file's schema.
    CHECK_FALSE(Contiene({std::istreambuf_iterator(archivo), {}}, "Secreta"));
}

TEST_CASE_FIXTURE(ArchivoCifrado, "a bad SQLite file fails when it is opened") {
    std::string clave = "clave";
    SUBCASE("wrong key") { clave = "otra"; }
    SUBCASE("cut short") { std::filesystem::resize_file(ruta, 1000); }
    // SQLite itself takes an empty file for a new database, so the refusal has to come from the
    // code that opens it.
    SUBCASE("empty") { std::filesystem::resize_file(ruta, 0); }
    SUBCASE("missing") { std::filesystem::remove(ruta); }
    CHECK(ErrorDe([&] { Abre(clave); }) == kErrorDelProveedor);
}

TEST_CASE_FIXTURE(ArchivoCifrado, "the engine's common failures are told in Spanish") {
    const auto otra = Abre();
    const auto base = Abre();
    const struct {
        std::function<void()> paso;
        const char* texto;
        const char* delMotor;
    } casos[] = {
        {[&] { Abre("otra"); },
         "El archivo no es una base de datos, o está cifrado con otra contraseña",
         "file is not a database"},
        {[&] { base->Ejecuta("SELECT * FROM TBL_USUARIOS"); },
         "La base de datos no tiene la tabla TBL_USUARIOS", "no such table: TBL_USUARIOS"},
        {[&] {
             otra->Ejecuta("BEGIN IMMEDIATE");  // It may write, and nobody else.
             base->Ejecuta("BEGIN");
             base->Ejecuta("SELECT * FROM Secreta");
             base->Ejecuta("DELETE FROM Secreta");
         },
         "Otro programa tiene bloqueada la base de datos", "database is locked"},
        {[&] {
             // otra still holds its lock from the case before, yet the read-only refusal is what
             // must be reported.
             base->Ejecuta("PRAGMA query_only = 1");
             base->Ejecuta("DELETE FROM Secreta");
         },
         "No se puede escribir en la base de datos: el archivo es de solo lectura",
         "attempt to write a readonly database"},
        {[&] { base->Ejecuta("SELEC 1"); }, "near \"SELEC\": syntax error", ""},
    };
    for (const auto& caso : casos) {
        const auto error = Intenta(caso.paso);
        REQUIRE(error);
        CHECK(error->Numero() == kErrorDelProveedor);
        CHECK(std::string(error->what()) == caso.texto);
        // A failure with no translation keeps the engine's words as its text and has an empty
        // detail, as in the last case.
        CHECK(error->Detalle() == caso.delMotor);
    }
}

}  // namespace
}  // namespace velmora
