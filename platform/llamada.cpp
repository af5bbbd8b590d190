#include "platform/llamada.h"

#include <algorithm>

#include "platform/texto.h"

namespace velmora {

bool SinCaja::operator()(const std::string& a, const std::string& b) const {
    if (a.size() != b.size()) return a.size() < b.size();
    const char* x = a.c_str();
    const char* y = b.c_str();
    constexpr char kBitDeCaja = 0x20;
    while (*x != '\0' && (*x | kBitDeCaja) == (*y | kBitDeCaja)) ++x, ++y;
    return (*x | kBitDeCaja) < (*y | kBitDeCaja);
}

Llamada::Llamada(const Nombres& parametros, const Argumentos& argumentos) {
    if (argumentos.size() > parametros.size()) throw Error(kArgumentosIncorrectos);
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const auto& [valor, nombre] = argumentos[i];
        const auto esEste = [&](const std::string& p) { return IgualesSinCaja(p, nombre); };
        if (!nombre.empty() && std::ranges::none_of(parametros, esEste)) {
            throw Error(kArgumentoDesconocido, "No se encontró el argumento con nombre " + nombre);
        }
        if (!valor.Es<Omitido>()) valores_[nombre.empty() ? parametros[i] : nombre] = valor;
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
