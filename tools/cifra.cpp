// Runs an SQL script on an encrypted database, creating it if need be: how a centre makes its
// offline server database and adds candidates to it.
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/ajustes_compilados.h"
#include "platform/sqlite.h"

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: cifra SCRIPT.sql OUT [PASSWORD]\n";
        return 2;
    }
    std::ifstream archivo(argv[1], std::ios::binary);
    std::ostringstream guion;
    if (!(guion << archivo.rdbuf())) {
        std::cerr << "cifra: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string clave = argc == 4 ? argv[3] : AjustesCompilados().claveDeBaseDeDatos;
    // One transaction, so that a script with a mistake changes nothing.
    const auto error =
        Intenta([&] { CreaSqlite(argv[2], clave, "BEGIN;" + guion.str() + "\n;COMMIT;"); });
    if (error) std::cerr << "cifra: " << argv[2] << ": " << error->what() << "\n";
    return error ? 1 : 0;
}
