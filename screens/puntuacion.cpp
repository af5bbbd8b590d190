/*
 * Counts the rows of Res whose Status is CORRECTO, in any letter case, and scales that share to
 * the maximum score.
 */
#include "screens/puntuacion.h"

#include <algorithm>

#include "platform/texto.h"

namespace velmora {

Calificacion CalculaPuntuacion(BaseDeDatos& base) {
    const Filas filas = base.Ejecuta("SELECT * FROM Res;");
    // Keeps the division below from a zero total.
    if (filas.empty()) return {};

    const int total = filas.size();
    const int correctos = std::ranges::count_if(filas, [](const Fila& fila) {
        return Mayusculas(fila.TextoOVacio("Status")) == "CORRECTO";
    });
    // Multiplying first keeps the share: 2 of 3 gives 2000 / 3 = 666, while 2 / 3 alone would be
    // 0.
    return {kPuntuacionMaxima * correctos / total, total};
}

}  // namespace velmora
