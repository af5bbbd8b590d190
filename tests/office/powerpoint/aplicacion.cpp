#include "tests/office/aplicaciones.h"
#include "tests/office/comun.h"

namespace velmora::office {
namespace {

Modelo CreaModelo() {
    Modelo modelo;
    DefineComunes(modelo);
    return modelo;
}

}  // namespace

Objeto CreaPowerPoint(Anfitrion anfitrion) {
    static const Modelo kModelo = CreaModelo();
    return Nodo::Arranca(kModelo, std::move(anfitrion))->Ref();
}

}  // namespace velmora::office
