#include "engine/spreadsheet/variante.h"
#include "grading/spreadsheet/reglas.h"
#include "programs/productos.h"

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
