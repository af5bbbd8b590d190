// PowerPoint's side of the item engine.
#pragma once

#include <string>

#include "engine/revision.h"

namespace velmora::powerpoint {

// The stored scenario that an item's `Archivo` names; 0 for an unknown name.
int DocumentoDe(const Reactivo& reactivo);

class VariantePowerPoint : public Variante {
public:
    explicit VariantePowerPoint(Contexto& ctx);

    void AbreEscenario(Reactivo& reactivo) override;
    void CierraEscenario() override;
    void TerminaExamen() override;

    std::string TextoOriginal;  // The list of slide 2 as the scenario opened.

private:
    void ColocaPowerPoint();
    void InstalaPlantilla();
    std::string RutaDePlantilla() const;
};

// What the item's preparation left for its rule.
inline VariantePowerPoint& PowerPoint(Revision& r) {
    return dynamic_cast<VariantePowerPoint&>(r.variante);
}

}  // namespace velmora::powerpoint
