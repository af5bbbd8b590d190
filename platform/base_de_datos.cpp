#include "platform/base_de_datos.h"

#include <algorithm>

#include "platform/texto.h"

namespace velmora {
namespace {

const Campo* Busca(const std::vector<Campo>& campos, const std::string& nombre) {
    const auto campo = std::ranges::find_if(
        campos, [&](const Campo& c) { return IgualesSinCaja(c.nombre, nombre); });
    return campo == campos.end() ? nullptr : &*campo;
}

}  // namespace

bool Fila::Tiene(const std::string& nombre) const { return Busca(campos, nombre) != nullptr; }

const Valor& Fila::operator[](const std::string& nombre) const {
    if (const Campo* campo = Busca(campos, nombre)) return campo->valor;
    throw Error(kCampoInexistente, "No se encontró el campo " + nombre);
}

std::string Fila::TextoOVacio(const std::string& nombre) const {
    const Valor& valor = (*this)[nombre];
    return valor.Es<Nulo>() ? "" : valor.Texto();
}

}  // namespace velmora
