// The way through an exam, kept in table Preg: first the drawn items in order, then the deferred.
#pragma once

#include <optional>
#include <vector>

#include "engine/variante.h"

namespace velmora {

constexpr int kMaximoDeCategorias = 5;

enum class EstadoReactivo { Pendiente, Calificado, Omitido };

struct Conteo {
    int resueltos = 0;
    int restantes = 0;  // The deferred ones included.
    int omitidos = 0;
};

class Recorrido {
public:
    explicit Recorrido(Contexto& ctx) : ctx_(ctx) {}

    // Draws each category's share at random and numbers the items from 1.
    void Sortea();

    std::optional<Reactivo> Siguiente();  // None once every item is graded.
    std::vector<Reactivo> SinCalificar();
    Conteo Cuenta();

    void MarcaCalificado(const Reactivo& reactivo);

    // The last item of the first pass cannot be deferred: it stays current, and from then on
    // nothing can be.
    void Omite(const Reactivo& reactivo);
    bool EnRevision() const { return enRevision_; }

private:
    Contexto& ctx_;
    int numUltimoReactivo_ = 0;
    bool enRevision_ = false;
};

}  // namespace velmora
