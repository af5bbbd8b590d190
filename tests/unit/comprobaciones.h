// What must hold after any exam, whatever happened during it.
#pragma once

#include <string>
#include <vector>

#include "core/producto.h"
#include "tests/fakes/equipo_falso.h"

namespace velmora {

constexpr const char* kProgramas[] = {"calcprobe", "textprobe", "slideprobe"};

std::vector<int> PrimerosReactivos(const std::string& programa, int cuantos);  // By ID.

// What is still locked down, in words; nothing once the workstation is restored.
std::string Secuelas(EquipoFalso& equipo, const ParametrosProducto& producto);

// Exactly one row per drawn sub-item, and each item's Aciertos equal to its Correcto rows.
void CompruebaRenglones(BaseDeDatos& base);

}  // namespace velmora
