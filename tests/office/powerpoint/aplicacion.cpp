#include "tests/office/aplicaciones.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office {
namespace {

Modelo CreaModelo() {
    Modelo modelo;
    DefineComunes(modelo);
    DefineDibujo(modelo);
    modelo["Application"].Constantes({{"Name", "Microsoft PowerPoint"}});
    powerpoint::DefinePresentaciones(modelo);
    powerpoint::DefineVentana(modelo);
    powerpoint::DefineTemas(modelo);
    powerpoint::DefineDiapositivas(modelo);
    powerpoint::DefineProyeccion(modelo);
    powerpoint::DefineFormas(modelo);
    powerpoint::DefineSmartArt(modelo);
    powerpoint::DefineTexto(modelo);
    powerpoint::DefinePortapapeles(modelo);
    return modelo;
}

}  // namespace

Objeto CreaPowerPoint(Anfitrion anfitrion) {
    static const Modelo kModelo = CreaModelo();
    return Nodo::Arranca(kModelo, std::move(anfitrion))->Ref();
}

}  // namespace velmora::office
