// Excel's side of the item engine.
#pragma once

#include "engine/revision.h"

namespace velmora::excel {

int DocumentoDe(const Reactivo& reactivo);

class VarianteExcel : public Variante {
public:
    explicit VarianteExcel(Contexto& ctx);

    void AbreEscenario(Reactivo& reactivo) override;
    void CierraEscenario() override;
};

// What the item's preparation left for its rule.
inline VarianteExcel& Excel(Revision& r) { return dynamic_cast<VarianteExcel&>(r.variante); }

}  // namespace velmora::excel
