// A page of the exam platform: a recordset as ADO persists it.
#pragma once

#include "platform/base_de_datos.h"
#include "platform/sistema.h"

namespace velmora {

// The first row's fields make the schema.
RespuestaHttp Pagina(const Filas& filas);

// With a single row: PaginaCon({{"usu_ide", 7}, {"usu_ape", Nulo{}}}).
RespuestaHttp PaginaCon(const std::vector<Campo>& campos);

}  // namespace velmora
