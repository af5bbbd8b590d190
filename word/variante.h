// Word's side of the item engine.
#pragma once

#include "engine/revision.h"

namespace velmora::word {

int DocumentoDe(const Reactivo& reactivo);

class VarianteWord : public Variante {
public:
    explicit VarianteWord(Contexto& ctx);

    void AbreEscenario(Reactivo& reactivo) override;
    void CierraEscenario() override;
};

// What the item's preparation left for its rule.
inline VarianteWord& Word(Revision& r) { return dynamic_cast<VarianteWord&>(r.variante); }

}  // namespace velmora::word
