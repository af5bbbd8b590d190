// compila_banco RESOURCES PROGRAM OUT
//
// Checks a program's bank and writes, in OUT, its encrypted item database, the list of the
// descriptions that documentos.py must turn into documents, and the resource script for both.
#include <fstream>
#include <iostream>
#include <set>

#include "core/ajustes_compilados.h"
#include "core/carpetas.h"
#include "platform/sqlite.h"
#include "tools/banco.h"
#include "tools/dato.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Gives one line of the resource script. UbicaDocumento supplies the resource's id and type, which
// need not equal the id passed in.
std::string Recurso(int id, const fs::path& archivo) {
    const DocumentoGuardado guardado = UbicaDocumento(id);
    return Formato("{} {} \"{}\"\n", guardado.id, guardado.tipo, archivo.string());
}

void Escribe(const fs::path& archivo, const std::string& texto) {
    // Without the flush, a write that fails in the buffer would surface only in the destructor,
    // after the test.
    if (!(std::ofstream(archivo) << texto << std::flush)) {
        throw Error(kErrorDeAcceso, "cannot write " + archivo.string());
    }
}

void Compila(const Banco& banco, const fs::path& salida) {
    fs::create_directories(salida);
    const fs::path base = salida / "banco.db";
    // The script creates its tables anew, so a database left by an earlier run must go first.
    // Removing an absent file is no error.
    fs::remove(base);
    CreaSqlite(base.string(), AjustesCompilados().claveDeBaseDeDatos, banco.Guion());

    std::string guion = Recurso(kBaseDeReactivos, base);
    std::set<std::string> descripciones;
    for (const auto& [id, nombre] : banco.Documentos()) {
        const fs::path descripcion = banco.Descripcion(nombre);
        // The description's format becomes the document's extension: 'carta' with format 'docx'
        // gives documentos/carta.docx.
        const std::string formato = LeeArchivoToml(descripcion)["formato"].valor;
        guion += Recurso(id, salida / "documentos" / Formato("{}.{}", nombre, formato));
        // Several ids may share a description: each gets its own resource line, but the set lists
        // the description once.
        descripciones.insert(descripcion.string());
    }
    Escribe(salida / "descripciones.txt", Une({descripciones.begin(), descripciones.end()}, "\n"));
    Escribe(salida / "documentos.rc", guion);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    if (argc != 4) throw std::invalid_argument("usage: compila_banco RESOURCES PROGRAM OUT");
    const velmora::Banco banco = velmora::LeeBanco(argv[1], argv[2]);
    const std::vector<std::string> defectos = banco.Defectos();
    for (const std::string& defecto : defectos) std::cerr << defecto << '\n';
    // All defects are printed before stopping, and OUT is still untouched at this point.
    if (!defectos.empty()) return 1;
    velmora::Compila(banco, argv[3]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
