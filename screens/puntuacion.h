// The score: the share of the exam's sub-items that were solved, out of 1000.
#pragma once

#include "platform/base_de_datos.h"

namespace velmora {

constexpr int kPuntuacionMaxima = 1000;
constexpr int kPuntuacionAprobatoria = 700;

struct Calificacion {
    int Puntuacion = 0;
    int RenglonesRes = 0;

    bool Aprobado() const { return Puntuacion >= kPuntuacionAprobatoria; }
};

Calificacion CalculaPuntuacion(BaseDeDatos& base);  // Rounded down; 0 without result rows.

}  // namespace velmora
