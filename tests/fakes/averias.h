// Every call to a fake passes through here first, so a test can make any one of them fail.
#pragma once

#include <functional>
#include <string>

namespace velmora {

struct Averias {
    // Gets "archivos.Escribe C:\..." or the like, and throws an Error to make that call fail.
    std::function<void(const std::string& llamada)> alLlamar;

    void Pasa(const std::string& llamada) const {
        if (alLlamar) alLlamar(llamada);
    }
};

}  // namespace velmora
