#include "platform/llamada.h"

#include <algorithm>

namespace velmora {

bool SinCaja::operator()(const std::string& a, const std::string& b) const {
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::lexicographical_compare(a, b, {}, minuscula, minuscula);
}

Llamada::Llamada(const Nombres& parametros, const Argumentos& argumentos) {
    size_t posicion = 0;
    for (const Argumento& argumento : argumentos) {
        std::string nombre = argumento.nombre;
        if (nombre.empty()) {
            if (posicion == parametros.size()) throw Error(kArgumentosIncorrectos);
            nombre = parametros[posicion++];
        } else if (std::ranges::all_of(parametros, [&](const std::string& parametro) {
                       return SinCaja()(nombre, parametro) || SinCaja()(parametro, nombre);
                   })) {
            throw Error(kArgumentoDesconocido);
        }
        if (!argumento.valor.Es<Omitido>()) valores_[nombre] = argumento.valor;
    }
}

bool Llamada::Tiene(const std::string& parametro) const { return valores_.contains(parametro); }

const Valor& Llamada::operator[](const std::string& parametro) const {
    if (!Tiene(parametro)) throw Error(kArgumentoObligatorio);
    return valores_.at(parametro);
}

Valor Llamada::O(const std::string& parametro, const Valor& siFalta) const {
    return Tiene(parametro) ? valores_.at(parametro) : siFalta;
}

}  // namespace velmora
