// Every call to a fake passes through here first, so a test can make any one of them fail.
#pragma once

#include <functional>
#include <string>

#include "platform/error.h"

namespace velmora {

struct Averias {
    // Gets "archivos.Escribe C:\..." or the like, and throws an Error to make that call fail.
    std::function<void(const std::string& llamada)> alLlamar;

    void Pasa(const std::string& llamada) const {
        if (alLlamar) alLlamar(llamada);
    }

    // From now on, every call whose description holds `parte` fails with error `numero`.
    void FallaSiContiene(const std::string& parte, int numero) {
        alLlamar = [parte, numero](const std::string& llamada) {
            if (llamada.find(parte) != std::string::npos) throw Error(numero);
        };
    }
};

}  // namespace velmora
