// The real workstation: the Win32 side of every seam, using nothing that Windows XP lacks.
#pragma once

#include <memory>

#include "platform/equipo.h"
#include "platform/sqlite.h"
#include "platform/windows/automatizacion.h"
#include "platform/windows/interfaz.h"
#include "platform/windows/servicios.h"

namespace velmora {

// It must outlive every window, timer and automation object made through it.
struct EquipoWindows {
    operator Equipo() {
        return {*archivos, *automatizacion, basesDeDatos, *escritorio, interfaz, *procesos,
                *red,      *registro,       *reloj,       *sistema};
    }

    const std::unique_ptr<Sistema> sistema = CreaSistema();
    const std::unique_ptr<Reloj> reloj = CreaReloj();
    const std::unique_ptr<Archivos> archivos = CreaArchivos();
    const std::unique_ptr<Registro> registro = CreaRegistro();
    const std::unique_ptr<Procesos> procesos = CreaProcesos();
    const std::unique_ptr<Escritorio> escritorio = CreaEscritorio();
    const std::unique_ptr<Red> red = CreaRed();
    const std::unique_ptr<Automatizacion> automatizacion = CreaAutomatizacion();
    BasesSqlite basesDeDatos;
    InterfazWindows interfaz;
};

}  // namespace velmora
