#include "presentation/grading/reglas.h"
#include "presentation/variante.h"
#include "programs/productos.h"

namespace velmora {

Producto Slideprobe() {
    return {.nombre = "slideprobe",
            .parametros = {.NombreAplicacion = "PowerPoint",
                           .ProgIdAplicacion = "Powerpoint.Application",
                           .CodigoAplicacion = "003",
                           .FechaCompilacion = "(20-09-2013)"},
            .creaVariante = CreaVariante<powerpoint::VariantePowerPoint>,
            .documentoDe = powerpoint::DocumentoDe,
            .reglas = powerpoint::TodasLasReglas()};
}

}  // namespace velmora
