// Word's side of the item engine.
#pragma once

#include "engine/revision.h"
#include "word/preparacion.h"

namespace velmora::word {

// Items from 100 on share their stored documents.
int DocumentoDe(const Reactivo& reactivo);

class VarianteWord : public Variante {
public:
    explicit VarianteWord(Contexto& ctx);

    void AbreEscenario(Reactivo& reactivo) override;
    void DejaReactivo() override;
    void CierraEscenario() override;

    // Replaces a Word that an error has left unusable. The new one has no document.
    void ReiniciaWord();

    Escenario escenario;

private:
    void PreparaEntorno(int id);
    void MuestraWord(bool conDocumento);
    void RestWord(bool conDocumento);
    void AjustaOpciones();

    Accion pendiente_;  // What a Word that was already gone could not be told.
};

// What the item's preparation left for its rule.
inline VarianteWord& Word(Revision& r) { return dynamic_cast<VarianteWord&>(r.variante); }

}  // namespace velmora::word
