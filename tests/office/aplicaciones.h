// The three stand-ins. Each call starts a new instance and returns its application object.
#pragma once

#include "tests/office/nodo.h"

namespace velmora::office {

Objeto CreaExcel(Anfitrion anfitrion);
Objeto CreaWord(Anfitrion anfitrion);
Objeto CreaPowerPoint(Anfitrion anfitrion);

}  // namespace velmora::office
