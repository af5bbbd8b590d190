// Messages with values spliced in: each "{}" takes the next argument in its Valor text form, so
// every number is written one way and a miscounted argument does not compile.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/valor.h"

namespace velmora {

template <size_t kHuecos>
struct Plantilla {
    consteval Plantilla(const char* literal) : texto(literal) {
        size_t huecos = 0;
        for (size_t i = texto.find("{}"); i != texto.npos; i = texto.find("{}", i + 1)) ++huecos;
        if (huecos != kHuecos) throw "the text and its arguments do not match";
    }

    std::string_view texto;
};

std::string Rellena(std::string_view plantilla, std::initializer_list<Valor> valores);

template <class... A>
std::string Formato(Plantilla<sizeof...(A)> plantilla, const A&... valores) {
    return Rellena(plantilla.texto, {Valor(valores)...});
}

}  // namespace velmora
