// Watches the calls that a program makes to the stand-in: to trace, count or break them.
#pragma once

#include <functional>
#include <string>

#include "platform/valor.h"

namespace velmora::office {

// Runs before each call, and may throw in its place. `llamada` is the full path from the
// application object, a write with " = value".
using Vigia = std::function<void(const std::string& llamada)>;

// The same application object, with it and every object reached from it watched.
Objeto Vigila(const Objeto& app, Vigia vigia);

// Appends a line to the file that VELMORA_TRAZA names, if it names one.
void Traza(const std::string& linea);

}  // namespace velmora::office
