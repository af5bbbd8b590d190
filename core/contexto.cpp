#include "core/contexto.h"

namespace velmora {

Contexto::Contexto(Equipo unEquipo, ParametrosProducto unProducto)
    : equipo(unEquipo), producto(std::move(unProducto)), ajustes(LeeAjustes(equipo.registro)) {
    estacion.RutaPrograma = equipo.sistema.CarpetaDelPrograma();
    estacion.RutaTrabajo = estacion.EnPrograma(R"(Personales\Mis Documentos)");
}

}  // namespace velmora
