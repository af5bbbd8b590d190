#include "platform/error.h"

#include <utility>

namespace velmora {
namespace {

const char* Descripcion(int numero) {
    switch (numero) {
        case kArgumentoNoValido: return "Argumento o llamada a procedimiento no válida";
        case kDesbordamiento: return "Desbordamiento";
        case kIndiceFueraDeIntervalo: return "El subíndice está fuera del intervalo";
        case kTiposNoCoinciden: return "No coinciden los tipos";
        case kErrorInterno: return "Error interno";
        case kArchivoNoEncontrado: return "No se ha encontrado el archivo";
        case kErrorDeDispositivo: return "Error de E/S de dispositivo";
        case kPermisoDenegado: return "Permiso denegado";
        case kErrorDeAcceso: return "Error de acceso a la ruta o el archivo";
        case kRutaNoEncontrada: return "No se ha encontrado la ruta de acceso";
        case kObjetoNulo: return "Variable de objeto no establecida";
        case kUsoNoValidoDeNulo: return "Uso no válido de Null";
        case kRecursoNoEncontrado: return "No se encontró el recurso";
        case kSeRequiereObjeto: return "Se requiere un objeto";
        case kNoSePuedeCrear: return "El componente ActiveX no puede crear el objeto";
        case kMiembroInexistente: return "El objeto no admite esta propiedad o método";
        case kArgumentoDesconocido: return "No se encontró el argumento con nombre";
        case kArgumentoObligatorio: return "El argumento no es opcional";
        case kArgumentosIncorrectos:
            return "Número de argumentos erróneo o asignación de propiedad no válida";
        case kServidorCaido: return "El equipo servidor remoto no existe o no está disponible";
        case kSinRegistroActual: return "La operación solicitada requiere un registro actual";
        case kCampoInexistente: return "No se encontró el campo solicitado";
        case kObjetoCerrado: return "La operación no está permitida si el objeto está cerrado";
        case kConexionInutilizable:
            return "No se puede utilizar la conexión para realizar esta operación";
        default: return "Error definido por la aplicación o el objeto";
    }
}

}  // namespace

Error::Error(int numero) : Error(numero, Descripcion(numero)) {}

Error::Error(int numero, const std::string& descripcion)
    : std::runtime_error(descripcion), numero_(numero) {}

Error::Error(int numero, const std::string& descripcion, std::string detalle)
    : std::runtime_error(descripcion), numero_(numero), detalle_(std::move(detalle)) {}

}  // namespace velmora
