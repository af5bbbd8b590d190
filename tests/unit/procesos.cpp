/*
 * Runs MostrarWindows over fake processes and windows and checks which process it ends.
 * AbreVentana starts a process and gives it one window, and the id it returns is what the tests
 * look up after the sweep. The last test puts its own process list between the sweep and the fake
 * machine.
 */
#include "core/procesos.h"

#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

IdProceso AbreVentana(EquipoFalso& equipo, const std::string& ejecutable, const std::string& titulo,
                      bool habilitada = true) {
    const IdProceso id = equipo.procesos.Arranca(ejecutable);
    equipo.escritorio.Abre({.proceso = id, .titulo = titulo, .habilitada = habilitada});
    return id;
}

TEST_CASE_FIXTURE(ConContexto,
                  "the sweep ends the application's first process with a titled window") {
    const IdProceso word = AbreVentana(equipo, "WINWORD.EXE", "Carta");
    const IdProceso sinTitulo = AbreVentana(equipo, "EXCEL.EXE", "");
    // The lower-case name still counts as Excel, so this process must go. The untitled window
    // before it is skipped, and the second titled one outlives the single sweep.
    const IdProceso primero = AbreVentana(equipo, "excel.exe", "Libro1");
    const IdProceso segundo = AbreVentana(equipo, "EXCEL.EXE", "Libro2");
    MostrarWindows(ctx);
    CHECK_FALSE(equipo.procesos.Vive(primero));
    for (const IdProceso id : {word, sinTitulo, segundo}) CHECK(equipo.procesos.Vive(id));
}

TEST_CASE("a disabled window spares Excel from the sweep, and only Excel") {
    ConContexto excel("Excel");
    ConContexto word("Word");
    for (ConContexto* c : {&excel, &word}) {
        const IdProceso id = AbreVentana(c->equipo, c->ctx.producto.EjecutableOffice(), "x", false);
        MostrarWindows(c->ctx);
        CHECK(c->equipo.procesos.Vive(id) == (c == &excel));
    }
}

TEST_CASE("the sweep passes over the window of a process newer than its snapshot") {
    struct SinElRecienLlegado : ProcesosFalsos {
        using ProcesosFalsos::ProcesosFalsos;
        // Lists only id 3, which has to be the id that the second process started below receives.
        // Notepad therefore has a window but no entry here.
        std::vector<Proceso> Lista() override { return {{3, "EXCEL.EXE"}}; }
        void Termina(IdProceso id) override { terminado = id; }
        IdProceso terminado = 0;
    };
    EquipoFalso e;
    AbreVentana(e, "notepad.exe", "Nuevo");
    const IdProceso excel = AbreVentana(e, "EXCEL.EXE", "Libro1");
    SinElRecienLlegado procesos(e.averias);
    Contexto ctx({e.archivos, e.automatizacion, e.basesDeDatos, e.escritorio, e.interfaz, procesos,
                  e.red, e.registro, e.reloj, e.sistema},
                 {.NombreAplicacion = "Excel"});
    MostrarWindows(ctx);
    CHECK(procesos.terminado == excel);
    CHECK(e.interfaz.mensajes.empty());
}

}  // namespace
}  // namespace velmora
