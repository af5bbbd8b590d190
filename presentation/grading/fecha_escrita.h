// A date field reaches a rule only as the text it shows, in any of PowerPoint's Spanish formats.
#pragma once

#include <string>

#include "platform/sistema.h"

namespace velmora::powerpoint {

// Whether the workstation's regional settings put the day before the month.
bool EscribeElDiaPrimero(Sistema& sistema);

// "sábado, 5 de marzo de 2016", "05/03/2016", "5-mar-16". A time after the date is ignored.
bool NombraLaFecha(const std::string& texto, const Fecha& fecha, bool diaPrimero);

}  // namespace velmora::powerpoint
