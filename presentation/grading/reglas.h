// The PowerPoint rules by theme. A theme has one name in three places: its rules here, its items in
// resources/slideprobe/reactivos/ and its cases in tests/cases/slideprobe/.
#pragma once

#include "engine/revision.h"

namespace velmora::powerpoint {

Reglas TodasLasReglas();

}  // namespace velmora::powerpoint
