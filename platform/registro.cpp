#include "platform/registro.h"

namespace velmora {

int Registro::BorraArbol(const Clave& clave) {
    for (const std::string& hija : Subclaves(clave)) {
        BorraArbol({clave.raiz, clave.ruta + "\\" + hija});
    }
    return BorraClave(clave);
}

}  // namespace velmora
