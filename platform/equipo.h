// The workstation as the programs see it: one narrow seam per outside thing. platform/windows/
// holds the real side and tests/fakes/ the imitation. Unless a seam says otherwise, a failure is
// an Error and a thing that is merely absent is an empty result.
#pragma once

#include "platform/archivos.h"
#include "platform/base_de_datos.h"
#include "platform/interfaz.h"
#include "platform/registro.h"
#include "platform/sistema.h"

namespace velmora {

struct Equipo {
    Archivos& archivos;
    Automatizacion& automatizacion;
    BasesDeDatos& basesDeDatos;
    Escritorio& escritorio;
    Interfaz& interfaz;
    Procesos& procesos;
    Red& red;
    Registro& registro;
    Reloj& reloj;
    Sistema& sistema;
};

}  // namespace velmora
