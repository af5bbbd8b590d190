// The fixture of the shared services' tests: a program's state on the fake workstation.
#pragma once

#include <doctest/doctest.h>

#include "core/contexto.h"
#include "platform/texto.h"
#include "tests/fakes/equipo_falso.h"

namespace velmora {

// The number of the error that a step throws, or 0.
inline int ErrorDe(const Accion& paso) {
    const auto error = Intenta(paso);
    return error ? error->Numero() : 0;
}

struct ConContexto {
    explicit ConContexto(const std::string& aplicacion = "Excel")
        : ctx(equipo, {.NombreAplicacion = aplicacion, .CodigoAplicacion = "002"}) {}

    std::string Ruta(const std::string& nombre) const { return ctx.estacion.EnPrograma(nombre); }
    bool Existe(const std::string& nombre) { return archivos.Consulta(Ruta(nombre)).has_value(); }
    bool Anotado(const std::string& texto) { return Contiene(equipo.Bitacora(), texto); }

    void Crea(const std::string& nombre, const std::string& bytes = "") {
        archivos.AseguraCarpeta(CarpetaDe(Ruta(nombre)));
        archivos.Escribe(Ruta(nombre), bytes);
    }

    // From now on, every outside call whose description holds this text fails.
    void Averia(const std::string& parte) {
        equipo.averias.FallaSiContiene(parte, kErrorDeDispositivo);
    }

    EquipoFalso equipo;
    Contexto ctx;
    ArchivosFalsos& archivos = equipo.archivos;
    std::vector<MensajeMostrado>& mensajes = equipo.interfaz.mensajes;
};

}  // namespace velmora
