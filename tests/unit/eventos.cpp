/*
 * Checks how errors become a message and a log line, and what still has to happen when reporting
 * itself fails. Protege catches what a step throws and returns false, while a critical report
 * always ends in ProgramaTerminado.
 */
#include "core/eventos.h"

#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

TEST_CASE_FIXTURE(ConContexto, "an error is reported under the last procedure entered, uncovered") {
    // Runs before the message is shown and changes the current procedure, yet the report must
    // still say Interno, the name held when the error arose.
    ctx.retiraCubierta = [&] {
        CHECK(mensajes.empty());
        ctx.ProcedimientoActual = "Form_Unload";
    };
    CHECK_FALSE(Protege(ctx, {.modulo = "FrmReloj", .procedimiento = "Externo"}, [&] {
        CHECK(Protege(ctx, {.procedimiento = "Interno"}, [] {}));
        throw Error(-5, "Falló");
    }));
    CHECK(ctx.ProcedimientoActual == "Form_Unload");
    CHECK(mensajes.at(0).texto == "-5 Falló\r\n\r\nFrmReloj: Interno");
    // The log is written in ANSI, so ó is the single byte F3.
    CHECK(archivos.Lee(Ruta("Bitacora de calcprobe.TXT")) ==
          "2013-09-19 10:15:02; -5; Fall\xF3; FrmReloj; Interno; 64; 0\r\n");
}

TEST_CASE_FIXTURE(ConContexto, "a library's exception is reported as an internal error") {
    CHECK_FALSE(Protege(ctx, {}, [] { throw std::out_of_range("at"); }));
    CHECK(Anotado("; 51; at; "));
}

TEST_CASE_FIXTURE(ConContexto,
                  "a fatal report frees the workstation and ends, whatever else fails") {
    bool liberado = false;
    // Uncovering, freeing, showing and logging all fail here, and none may prevent the end.
    ctx.retiraCubierta = [] { throw Error(kObjetoNulo); };
    ctx.liberaEquipo = [&] {
        liberado = true;
        throw Error(kPermisoDenegado);
    };
    equipo.interfaz.responde = [](const auto&) -> bool { throw std::bad_alloc(); };
    Averia("archivos.");
    CHECK_THROWS_AS(RegistraEvento(ctx, 1, "", {.estilo = Estilo::Critico}), ProgramaTerminado);
    CHECK(mensajes.size() == 1);
    CHECK(liberado);
}

TEST_CASE_FIXTURE(ConContexto, "a closing window shows the taskbar, but not during an exam") {
    equipo.escritorio.DeClase("Shell_TrayWnd").visible = false;
    // The exam in progress goes first: the other way round the bar would already be visible.
    for (const bool enCurso : {true, false}) {
        ctx.examen.enCurso = enCurso;
        RegistraSalida(ctx, "FrmImportante", MotivoDeCierre::Codigo);
        CHECK(equipo.escritorio.BarraVisible() == !enCurso);
    }
}

}  // namespace
}  // namespace velmora
