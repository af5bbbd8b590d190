// The Excel stand-in's table-driven tests: each case is a route's statements, as the recorder
// writes them, and what their last line reads then.
#pragma once

#include <string>
#include <vector>

#include <doctest/doctest.h>

#include "tests/mesa.h"

namespace velmora {

struct Caso {
    std::string sentencias;  // The last line is read.
    std::string esperado;    // Or "Error N".
};

// Each case starts from a new workbook, with the item's own still open.
inline void Comprueba(const std::vector<Caso>& casos, const std::string& preparacion = "") {
    Mesa mesa("calcprobe", {14});
    mesa.Inicia();
    for (const auto& [sentencias, esperado] : casos) {
        INFO(sentencias);
        mesa.Actua("Workbooks.Add");
        mesa.Actua(preparacion);
        std::string leido;
        if (const auto error = Intenta([&] { leido = mesa.Actua(sentencias).Texto(); })) {
            leido = Formato("Error {}", error->Numero());
        }
        CHECK(leido == esperado);
    }
}

}  // namespace velmora
