#include "word/grading/reglas.h"

namespace velmora::word {

Reglas TodasLasReglas() { return Reune({}); }

}  // namespace velmora::word
