#include "programs/productos.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora {

Producto Calcprobe() {
    return {.nombre = "calcprobe",
            .parametros = {.NombreAplicacion = "Excel",
                           .ProgIdAplicacion = "Excel.Application",
                           .CodigoAplicacion = "002",
                           .FechaCompilacion = "(19-09-2013)"},
            .creaVariante = CreaVariante<excel::VarianteExcel>,
            .documentoDe = excel::DocumentoDe,
            .reglas = excel::TodasLasReglas()};
}

}  // namespace velmora
