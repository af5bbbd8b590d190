/*
 * Builds the class model of the imitated Excel and starts applications from it. CreaModelo lets
 * each area add its members to one shared Modelo, and CreaExcel hands the finished model and the
 * host to a new root node.
 */
#include "tests/office/aplicaciones.h"
#include "tests/office/comun.h"
#include "tests/office/excel/areas.h"

namespace velmora::office {
namespace excel {
namespace {

void DefineAplicacion(Modelo& modelo) {
    modelo["Application"]
        .Constantes({{"Name", "Microsoft Excel"}})
        .Propiedades({{"DisplayAlerts", true},
                      {"DisplayFormulaBar", true},
                      {"DisplayRecentFiles", true},
                      {"ShowDevTools", false},
                      {"WindowState", xlNormal}})
        .Calculada("Hwnd", [](Nodo& app) { return app.anfitrion().ventana; });
}

// The calls run in the order that areas.h gives, because a later area refines classes that an
// earlier one has defined.
Modelo CreaModelo() {
    Modelo modelo;
    DefineComunes(modelo);
    DefineAplicacion(modelo);
    DefineOpciones(modelo);
    DefineLibros(modelo);
    DefineHojas(modelo);
    DefineRangos(modelo);
    DefineContenido(modelo);
    DefineFormatos(modelo);
    DefineBordes(modelo);
    DefinePortapapeles(modelo);
    DefineCopiaDeHojas(modelo);
    DefineListas(modelo);
    DefineFiltros(modelo);
    DefineValidacion(modelo);
    DefineEdicion(modelo);
    DefineFormas(modelo);
    DefineGraficos(modelo);
    DefineHipervinculos(modelo);
    DefineNombres(modelo);
    DefineTablas(modelo);
    DefineVistas(modelo);
    DefineComentarios(modelo);
    DefineDistribucion(modelo);
    DefineTemas(modelo);
    DefineEscenario(modelo);
    return modelo;
}

}  // namespace
}  // namespace excel

Objeto CreaExcel(Anfitrion anfitrion) {
    // Built once, at the first call, and used again for every application started afterwards.
    static const Modelo kModelo = excel::CreaModelo();
    return Nodo::Arranca(kModelo, std::move(anfitrion))->Ref();
}

}  // namespace velmora::office
