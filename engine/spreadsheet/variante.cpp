/*
 * Takes an item's own ID as its document number; opening and closing a scenario do nothing.
 */
#include "engine/spreadsheet/variante.h"

namespace velmora::excel {

int DocumentoDe(const Reactivo& reactivo) { return reactivo.ID; }

VarianteExcel::VarianteExcel(Contexto& ctx) : Variante(ctx, {}) {}

void VarianteExcel::AbreEscenario(Reactivo&) {}

void VarianteExcel::CierraEscenario() {}

}  // namespace velmora::excel
