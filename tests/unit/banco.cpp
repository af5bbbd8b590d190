/*
 * Feeds item banks to Defectos, which describes each defect in text. The real banks must give no
 * text at all, while a two-item bank is spoiled in one way per case and must then give the message
 * expected for it.
 */
#include <doctest/doctest.h>

#include "tests/instalacion.h"
#include "tests/unit/comprobaciones.h"

namespace velmora {
namespace {

TEST_CASE("bank: the three real banks are sound and draw thirty items") {
    for (const char* programa : kProgramas) {
        const Banco& banco = BancoDe(programa);
        CHECK(Une(banco.Defectos(), "\n") == "");
        int sorteados = 0;
        for (const Categoria& categoria : banco.categorias) sorteados += categoria.apariciones;
        CHECK(sorteados == 30);
    }
}

TEST_CASE("bank: a defect is refused with its file and item") {
    // The bank holds items 4 and 10, so fichas[0] is item 4. The first case renumbers it, hence
    // its message names 99.
    const std::pair<void (*)(Banco&), const char*> casos[] = {
        {[](Banco& b) { b.fichas[0].reactivo.ID = 99; }, "funciones.toml: item 99: it has no rule"},
        {[](Banco& b) { b.fichas[0].escenario = "otro"; }, "item 4: it has no scenario"},
        {[](Banco& b) { b.fichas[0].reactivo.Incisos = 2; }, "item 4: it has 2 sub-items"},
        {[](Banco& b) { b.fichas[0].temas.clear(); }, "item 4: each sub-item needs"},
        {[](Banco& b) { b.fichas[0].categoria = "Otra"; }, "item 4: the category 'Otra'"},
        {[](Banco& b) { b.fichas[1] = b.fichas[0]; }, "item 4: its ID is taken"},
        {[](Banco& b) {
             b.categorias.push_back({"Sexta", 0});
         },
         "banco.toml: an exam draws from 5"},
        {[](Banco& b) { b.categorias[0].apariciones = 3; }, "must supply 3 items"},
    };
    for (const auto& [estropea, defecto] : casos) {
        Banco banco = BancoCon("calcprobe", {4, 10});
        // The message must be absent beforehand, or finding it later wouldn't prove that the
        // change caused it.
        CHECK_FALSE(Contiene(Une(banco.Defectos(), "\n"), defecto));
        estropea(banco);
        const std::string esperado = defecto;
        CHECK_MESSAGE(Contiene(Une(banco.Defectos(), "\n"), esperado), esperado);
    }
}

}  // namespace
}  // namespace velmora
