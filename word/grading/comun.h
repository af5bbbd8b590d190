// Steps that the rules of several themes share.
#pragma once

#include "engine/revision.h"

namespace velmora::word {

// Word keeps its measures in single precision, so 21.6 never reads back as 21.6.
bool CasiIgual(double puntos, double esperados);

// For a task that ends in a saved file: closes the active document without saving and deletes
// its file, if that lies in the work folder.
void CierraYBorra(Revision& r);

}  // namespace velmora::word
