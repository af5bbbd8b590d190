// The other end of automation: any Objeto served to COM clients, from a DLL or from a program.
#pragma once

#include <functional>
#include <string>

#include "platform/registro.h"
#include "platform/windows/com.h"

namespace velmora {

Puntero<IClassFactory> CreaFabrica(std::function<Objeto()> crea);

struct ClaseCom {
    std::string progId;
    CLSID id;
};

// Gives the class to one client, and handles this thread's messages until it is told to quit.
void SirveUnaVez(const ClaseCom& clase, std::function<Objeto()> crea);

enum class Servidor { Biblioteca, Programa };

// For the machine, or for the current user when that is refused. Returns a Windows error code.
int RegistraClase(Registro& registro, const ClaseCom& clase, Servidor tipo,
                  const std::string& ruta);
void RetiraClase(Registro& registro, const ClaseCom& clase);

}  // namespace velmora
