// Late-bound calls to COM servers, made the way Visual Basic makes them, because that is the only
// caller Office is sure to understand.
#pragma once

#include <memory>

#include "platform/sistema.h"

namespace velmora {

// Starts COM on this thread. Must outlive the objects that it creates.
std::unique_ptr<Automatizacion> CreaAutomatizacion();

}  // namespace velmora
