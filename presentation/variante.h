// PowerPoint's side of the item engine.
#pragma once

#include "engine/revision.h"

namespace velmora::powerpoint {

int DocumentoDe(const Reactivo& reactivo);

class VariantePowerPoint : public Variante {
public:
    explicit VariantePowerPoint(Contexto& ctx);

    void AbreEscenario(Reactivo& reactivo) override;
    void CierraEscenario() override;
};

// What the item's preparation left for its rule.
inline VariantePowerPoint& PowerPoint(Revision& r) {
    return dynamic_cast<VariantePowerPoint&>(r.variante);
}

}  // namespace velmora::powerpoint
