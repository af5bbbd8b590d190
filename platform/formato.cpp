#include "platform/formato.h"

namespace velmora {

std::string Rellena(std::string_view plantilla, std::initializer_list<Valor> valores) {
    std::string texto;
    for (const Valor& valor : valores) {
        const size_t hueco = plantilla.find("{}");
        if (hueco == plantilla.npos) break;
        texto += plantilla.substr(0, hueco);
        // As in Visual Basic's "&", Null adds nothing.
        if (const Valor escalar = valor.Escalar(); !escalar.Es<Nulo>()) texto += escalar.Texto();
        plantilla.remove_prefix(hueco + 2);
    }
    return texto += plantilla;
}

}  // namespace velmora
