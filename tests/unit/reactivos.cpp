// Every item untouched and solved, and then the cases of tests/cases/. Each theme is a subcase:
//     pruebas -tc='calcprobe items' -sc=funciones
#include <doctest/doctest.h>

#include <set>

#include "tests/mesa.h"
#include "tools/dato.h"

namespace velmora {
namespace {

constexpr int kMaximoDeLlamadas = 3500;

struct Caso {
    int id;
    bool conSolucion = false;
    std::string acciones;
};

struct Desenlace {
    Mensajes mensajes;
    std::string errores;
};

// Starts one item on a new Mesa, applies the solution and then the actions, and evaluates. Errors
// logged at start-up end the attempt early with no messages, so a caller that expects some fails
// too.
Desenlace Presenta(const std::string& programa, const Caso& caso) {
    Mesa mesa(programa, {caso.id});
    mesa.Inicia();
    Desenlace desenlace{.errores = mesa.ErroresEnBitacora()};
    CHECK(desenlace.errores == "");
    if (!desenlace.errores.empty()) return desenlace;

    // The solution goes in before the actions, so a case can spoil a solved item. A throw is
    // recorded as a failure and the evaluation still runs.
    if (caso.conSolucion) CHECK_NOTHROW(mesa.Resuelve());
    CHECK_NOTHROW(mesa.Actua(caso.acciones));
    // Braces evaluate left to right, so the log is read after Evalua and includes what the
    // evaluation logged.
    desenlace = {mesa.Evalua(), mesa.ErroresEnBitacora()};
    CHECK(mesa.equipo.interfaz.mensajes.empty());
    CHECK(mesa.llamadasDeLaRegla <= kMaximoDeLlamadas);
    return desenlace;
}

void PruebaReactivo(const std::string& programa, const Reactivo& reactivo) {
    for (const bool resuelto : {false, true}) {
        INFO(Formato("item {}, {}", reactivo.ID, resuelto ? "solved" : "untouched"));
        const auto [mensajes, errores] = Presenta(programa, {reactivo.ID, resuelto});
        CHECK(errores == "");
        CHECK(std::ssize(mensajes) == reactivo.Incisos);
        for (const std::string& mensaje : mensajes) {
            // Untouched, each message must have text; solved, each must be empty.
            CHECK_MESSAGE(mensaje.empty() == resuelto, mensaje);
        }
    }
}

void PruebaCasos(const std::string& programa, const std::filesystem::path& archivo) {
    const Dato casos = LeeArchivoToml(archivo);
    for (const Dato& dato : casos.HijosDe("caso")) {
        const Caso caso{dato["id"].valor, dato.O("solucion", false), dato.O("acciones", "")};
        INFO(Formato("item {}: {}", caso.id, dato["nombre"].valor));
        Mensajes esperados;
        for (const Dato& mensaje : dato["mensajes"].hijos)
            esperados.push_back(mensaje.valor.Texto());
        // Joined into one string, position counts: an empty message followed by "x" compares as "
        // | x".
        CHECK(Une(Presenta(programa, caso).mensajes, " | ") == Une(esperados, " | "));
    }
}

void PruebaBanco(const std::string& programa) {
    const Banco& banco = BancoDe(programa);
    // Doctest reruns the test case from the top for each subcase, so this set must come out the
    // same on every run.
    std::set<std::filesystem::path> temas;
    for (const Ficha& ficha : banco.fichas) temas.insert(ficha.origen);
    for (const auto& tema : temas) {
        SUBCASE(tema.stem().c_str()) {
            for (const Ficha& ficha : banco.fichas) {
                if (ficha.origen == tema) PruebaReactivo(programa, ficha.reactivo);
            }
            // The cases share the theme's file name: a funciones.toml of calcprobe is paired with
            // tests/cases/calcprobe/funciones.toml.
            PruebaCasos(programa, RaizDelProyecto() / "tests/cases" / programa / tema.filename());
        }
    }
}

TEST_CASE("calcprobe items") { PruebaBanco("calcprobe"); }
TEST_CASE("textprobe items") { PruebaBanco("textprobe"); }
TEST_CASE("slideprobe items") { PruebaBanco("slideprobe"); }

}  // namespace
}  // namespace velmora
