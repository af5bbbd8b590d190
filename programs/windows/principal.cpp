// The entry point of all three programs; the build defines PRODUCTO as the one to run.
#include "platform/windows/comun.h"
#include "platform/windows/equipo_windows.h"
#include "programs/programa.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    velmora::EquipoWindows equipo;
    velmora::Programa programa(equipo, velmora::PRODUCTO());
    programa.Arranca();
    equipo.interfaz.AtiendeHastaElFin();
    return 0;
}
