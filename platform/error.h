// The one exception of the programs. Its numbers are Visual Basic's, which is what Office's
// documentation, the event logs of installed centres and the grading rules all speak.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {

enum NumeroDeError : int {
    kArgumentoNoValido = 5,
    kDesbordamiento = 6,
    kIndiceFueraDeIntervalo = 9,
    kTiposNoCoinciden = 13,
    kErrorInterno = 51,
    kArchivoNoEncontrado = 53,
    kErrorDeDispositivo = 57,
    kPermisoDenegado = 70,
    kErrorDeAcceso = 75,
    kRutaNoEncontrada = 76,
    kObjetoNulo = 91,
    kUsoNoValidoDeNulo = 94,
    kRecursoNoEncontrado = 326,
    kSeRequiereObjeto = 424,
    kNoSePuedeCrear = 429,
    kMiembroInexistente = 438,
    kArgumentoDesconocido = 448,
    kArgumentoObligatorio = 449,
    kArgumentosIncorrectos = 450,
    kServidorCaido = 462,
    kErrorDeAplicacion = 1004,
    kSinRegistroActual = 3021,
    kCampoInexistente = 3265,
    kObjetoCerrado = 3704,
    kConexionInutilizable = 3709,
    kErrorDelProveedor = static_cast<int>(0x80004005),  // As ADO reports one.
};

class Error : public std::runtime_error {
public:
    explicit Error(int numero);  // With the number's standard Spanish description.
    Error(int numero, const std::string& descripcion);
    // A description of ours, over the words of the engine that failed, which only the log keeps.
    Error(int numero, const std::string& descripcion, std::string detalle);

    int Numero() const { return numero_; }
    const std::string& Detalle() const { return detalle_; }

private:
    int numero_;
    std::string detalle_;
};

// Runs a step that is allowed to fail, and returns its error if it did.
template <class Paso>
std::optional<Error> Intenta(Paso&& paso) {
    try {
        paso();
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& fallo) {
        return Error(kErrorInterno, fallo.what());
    }
}

}  // namespace velmora
