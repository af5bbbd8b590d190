#include "presentation/grading/reglas.h"

namespace velmora::powerpoint {

Reglas TodasLasReglas() { return Reune({}); }

}  // namespace velmora::powerpoint
