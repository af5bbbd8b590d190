/*
 * Builds the description of Word's object model and starts an application on it. CreaModelo hands
 * one Modelo to the area functions in turn, and several of them may add members to the same class,
 * which they find by name. CreaWord then starts a node on the finished model and returns the
 * reference through which clients work.
 */
#include "tests/office/aplicaciones.h"
#include "tests/office/comun.h"
#include "tests/office/dibujo.h"
#include "tests/office/word/areas.h"

namespace velmora::office {
namespace {

Modelo CreaModelo() {
    using namespace word;
    Modelo modelo;
    DefineComunes(modelo);
    DefineDibujo(modelo);
    DefineHistorias(modelo);
    DefineRangos(modelo);
    DefineMovimientos(modelo);
    DefineBusqueda(modelo);
    DefineFormato(modelo);
    DefineEfectosDeTexto(modelo);
    DefineEstilos(modelo);
    DefineListas(modelo);
    DefineTabuladores(modelo);
    DefineSecciones(modelo);
    DefineTablas(modelo);
    DefineOrdenacion(modelo);
    DefineBordes(modelo);
    DefineMarcadores(modelo);
    DefineCampos(modelo);
    DefineFormularios(modelo);
    DefineCombinacion(modelo);
    DefineEtiquetas(modelo);
    DefineComentarios(modelo);
    DefineRevisiones(modelo);
    DefineComparacion(modelo);
    DefineFormas(modelo);
    DefineSmartArt(modelo);
    DefineObjetos(modelo);
    DefineDocumentos(modelo);
    // DefineBloques takes the existing Quit of Application and wraps it, so Quit must have been
    // defined by an earlier call.
    DefineBloques(modelo);
    DefineAtajos(modelo);
    DefineVentanas(modelo);
    DefineReferencias(modelo);
    DefineMacros(modelo);
    DefineSubdocumentos(modelo);
    DefineOpciones(modelo);
    DefineBloquesDeCeldas(modelo);
    DefineEscenario(modelo);
    return modelo;
}

}  // namespace

Objeto CreaWord(Anfitrion anfitrion) {
    // Built on the first call and kept for the life of the process, so a later call reuses it.
    static const Modelo kModelo = CreaModelo();
    return Nodo::Arranca(kModelo, std::move(anfitrion))->Ref();
}

}  // namespace velmora::office
