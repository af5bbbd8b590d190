// Reads a recordset that ADO has persisted as XML, which is how the exam platform answers.
#pragma once

#include <string>

#include "platform/base_de_datos.h"

namespace velmora {

// Every value is a text or Nulo. Anything but a whole recordset is an Error, which quotes nothing
// of the page: it may hold a password.
Filas LeeRegistrosXml(const std::string& bytes);

}  // namespace velmora
