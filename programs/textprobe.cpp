#include "programs/productos.h"
#include "word/grading/reglas.h"
#include "word/variante.h"

namespace velmora {

Producto Textprobe() {
    return {.nombre = "textprobe",
            .parametros = {.NombreAplicacion = "Word",
                           .ProgIdAplicacion = "Word.Application",
                           .CodigoAplicacion = "001",
                           .FechaCompilacion = "(19-09-2013)",
                           .reactivoNoSorteable = 67},
            .creaVariante = CreaVariante<word::VarianteWord>,
            .documentoDe = word::DocumentoDe,
            .reglas = word::TodasLasReglas()};
}

}  // namespace velmora
