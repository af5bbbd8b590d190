#include "presentation/variante.h"

namespace velmora::powerpoint {

int DocumentoDe(const Reactivo& reactivo) { return reactivo.ID; }

VariantePowerPoint::VariantePowerPoint(Contexto& ctx) : Variante(ctx, {}) {}

void VariantePowerPoint::AbreEscenario(Reactivo&) {}

void VariantePowerPoint::CierraEscenario() {}

}  // namespace velmora::powerpoint
