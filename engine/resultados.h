// The result rows: the score, the backup and the certificate are all made from these alone.
#pragma once

#include <string>

#include "engine/revision.h"

namespace velmora {

struct Detalles {
    std::string categoria;
    std::string tema;
};

// Where the certificate files a sub-item. A failed lookup is logged and gives empty texts.
Detalles ObtenerDetalles(Contexto& ctx, int id, int inciso);

// Appends the sub-item's row unless it has one. A failure is only logged.
void GuardarResultados(Contexto& ctx, int id, int inciso, const Veredicto& veredicto);

}  // namespace velmora
