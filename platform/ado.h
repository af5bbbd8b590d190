// The Access side of the database interface: ADO over automation, with the ACE provider.
#pragma once

#include <memory>
#include <string>

#include "platform/base_de_datos.h"
#include "platform/sistema.h"

namespace velmora {

// By the file's header, which a password leaves readable.
bool EsBaseDeAccess(const std::string& bytes);

std::unique_ptr<BaseDeDatos> AbreAccess(Automatizacion& automatizacion, const std::string& ruta,
                                        const std::string& clave);

}  // namespace velmora
