#include "word/variante.h"

namespace velmora::word {

int DocumentoDe(const Reactivo& reactivo) { return reactivo.ID; }

VarianteWord::VarianteWord(Contexto& ctx) : Variante(ctx, {}) {}

void VarianteWord::AbreEscenario(Reactivo&) {}

void VarianteWord::CierraEscenario() {}

}  // namespace velmora::word
