// The Word stand-in's table-driven tests: each case is a route's statements, as the recorder
// writes them, and what their last line reads then.
#pragma once

#include <string>

#include <doctest/doctest.h>

#include "platform/texto.h"
#include "tests/mesa.h"

namespace velmora {

struct Caso {
    std::string sentencias;  // The last line is read; values joined with & come as one text.
    std::string esperado;    // Or "error N".
};

// The statements read only a path, so joined values pass through the document's title.
inline std::string LeeUltima(const std::string& sentencias) {
    const size_t corte = sentencias.rfind('\n') + 1;
    const std::string ultima = sentencias.substr(corte);
    if (!Contiene(ultima, " & ")) return sentencias;
    constexpr char kTitulo[] = "ActiveDocument.BuiltInDocumentProperties(1).Value";
    return Formato("{}{} = {}\n{}", sentencias.substr(0, corte), kTitulo, ultima, kTitulo);
}

inline std::string Resultado(Mesa& mesa, const std::string& sentencias) {
    std::string texto;
    if (const auto error = Intenta([&] { texto = mesa.Actua(LeeUltima(sentencias)).Texto(); })) {
        return Formato("error {}", error->Numero());
    }
    return texto;
}

// Each case starts from the same new document, beside the files of the item's scenario.
inline void Comprueba(const std::string& documento, std::initializer_list<Caso> casos,
                      int item = 13) {
    Mesa mesa("textprobe", {item});
    mesa.Inicia();
    for (const auto& [sentencias, esperado] : casos) {
        INFO(sentencias);
        mesa.Actua("Documents.Add\n" + documento);
        CHECK(Resultado(mesa, sentencias) == esperado);
    }
}

}  // namespace velmora
