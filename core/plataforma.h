// The exam platform's client. The offline edition gets the same facts from its server database.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/contexto.h"

namespace velmora {

enum class EstatusVoucher { ExamenIniciado = 1, ExamenTerminado = 2 };

using Consulta = std::vector<std::pair<std::string, std::string>>;

// The rows of a page under UrlPlataforma. Anything but a whole recordset is an Error.
Filas LeePagina(Contexto& ctx, const std::string& pagina, const Consulta& consulta = {});

// Runs a request of the login and shows its error, with `consejo` if there was no connection.
void ProtegeConsulta(Contexto& ctx, const std::string& consejo, const Accion& consulta);

void ObtenFechaServidor(Contexto& ctx);
bool GetVouXUser(Contexto& ctx);
void ActualizaResultadoDelVoucher(Contexto& ctx, EstatusVoucher estatus, int puntaje, int minutos,
                                  int segundos);

}  // namespace velmora
