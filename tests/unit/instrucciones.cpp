/*
 * Walks the windows between login and exam, forwards and back, and checks when the exam may start.
 * The constructor logs in, so each test begins at the welcome window; LlegaAlFinal then goes on to
 * the last step, and ALaVista tells which steps are showing. Starting takes two events in order: a
 * yes to the question behind CmdIniciar, then CierraConfirmacion, which stands for the cover's
 * timer. The counters cubiertas and examenes show how often each stage was reached.
 */
#include <doctest/doctest.h>

#include "tests/unit/recepcion.h"

namespace velmora {
namespace {

constexpr char kImportante[] = "FrmImportante";
// The order matters: the loops below take the neighbours of a step from its index.
const std::vector<std::string> kPasos = {"FrmBienvenida", "FrmInstrucciones", "FrmControles",
                                         "FrmSugerencias", kImportante};

struct Pasos : Recepcion {
    Pasos() {
        // The two quotas add up to the 30 questions that the welcome window is expected to show.
        ctx.ConexionBD->Ejecuta("INSERT INTO TDF VALUES ('Datos', 12), ('Formato', 18)");
        pantallas.MuestraInicioDeSesion();
        interfaz.Teclea("FrmIniciodeSesion", "TxtUser", "ADEMO");
        interfaz.Teclea("FrmIniciodeSesion", "TxtPass", " demo ");
        interfaz.Pulsa("FrmIniciodeSesion", "CmdContinuar");
    }

    // Joins the names of all visible steps, so equality with one name also proves that the other
    // four are hidden, and an empty result that none is showing.
    std::string ALaVista() const {
        std::string nombres;
        for (const std::string& paso : kPasos) nombres += interfaz.Visible(paso) ? paso : "";
        return nombres;
    }

    // Needs the welcome window in view with its box unticked, because the click toggles it and a
    // second one would hide CmdIniciar again.
    void LlegaAlFinal() {
        interfaz.Pulsa("FrmBienvenida", "ChkDatosCorrectos");
        for (size_t i = 1; i < kPasos.size(); ++i) {
            interfaz.Pulsa(kPasos[i - 1], "CmdIniciar");
            REQUIRE(ALaVista() == kPasos[i]);
        }
    }
};

TEST_CASE_FIXTURE(Pasos, "steps: the welcome shows the exam, and waits for the name's tick") {
    const auto lee = [&](const char* control) { return interfaz.Lee("FrmBienvenida", control); };
    CHECK(lee("LblPreguntas").texto == "30");
    CHECK(lee("LblTiempo").texto == "120");
    CHECK(Contiene(lee("ChkDatosCorrectos").texto, "es MARÍA JOSÉ NÚÑEZ IBARRA y"));
    // Each pass checks before it clicks, so the button is seen hidden, then shown by the tick,
    // then hidden again by its removal.
    for (const bool marcada : {false, true, false}) {
        CHECK(lee("CmdIniciar").visible == marcada);
        interfaz.Pulsa("FrmBienvenida", "ChkDatosCorrectos");
    }
}

TEST_CASE_FIXTURE(Pasos, "steps: going back retraces them to a refilled login") {
    LlegaAlFinal();
    CHECK(interfaz.Lee(kImportante, "LblSoporte").texto == ctx.ajustes.correoDeSoporte);
    for (size_t i = kPasos.size() - 1; i > 0; --i) {
        interfaz.Pulsa(kPasos[i], "CmdRegresar");
        REQUIRE(ALaVista() == kPasos[i - 1]);
    }
    // Coming back to the welcome clears the tick, which is what lets LlegaAlFinal run a second
    // time below.
    CHECK_FALSE(interfaz.Lee("FrmBienvenida", "CmdIniciar").visible);
    interfaz.Pulsa("FrmBienvenida", "CmdRegresar");
    CHECK(interfaz.Lee("FrmIniciodeSesion", "TxtPass").texto == "demo");

    interfaz.Pulsa("FrmIniciodeSesion", "CmdContinuar");
    LlegaAlFinal();
    CHECK(examenes == 0);
    CHECK(interfaz.mensajes.empty());
}

TEST_CASE_FIXTURE(Pasos, "steps: the exam starts once, after a yes and the cover's timer") {
    LlegaAlFinal();
    interfaz.responde = [](const auto&) { return false; };
    interfaz.Pulsa(kImportante, "CmdIniciar");
    CHECK(cubiertas == 0);

    interfaz.responde = [](const auto&) { return true; };
    interfaz.Pulsa(kImportante, "CmdIniciar");
    interfaz.Pulsa(kImportante, "CmdIniciar");  // The cover was dismissed before its timer.
    CHECK(cubiertas == 2);
    // Three clicks but two questions: one answered no, one answered yes. The third click raises
    // the cover again without asking, as the yes still stands.
    CHECK(interfaz.mensajes.size() == 2);
    CHECK(examenes == 0);

    // Acts as the engine during its start: it hides the taskbar and closes the cover again from
    // inside the callback. Neither that nested call nor the later one may start a second exam, and
    // closing the step windows must not bring the taskbar back.
    alIniciarExamen = [&] {
        ++examenes;
        CHECK(ALaVista() == "");
        ctx.examen.enCurso = true;
        escritorio.DeClase("Shell_TrayWnd").visible = false;
        pantallas.CierraConfirmacion();  // The engine raises the cover again while it loads.
    };
    pantallas.CierraConfirmacion();
    pantallas.CierraConfirmacion();
    CHECK(examenes == 1);
    CHECK_FALSE(escritorio.BarraVisible());
    CHECK(Contiene(Bitacora(), "10201; La descarga se invocó desde el código.; FrmImportante"));
}

TEST_CASE_FIXTURE(Pasos, "steps: going back withdraws the yes") {
    LlegaAlFinal();
    interfaz.Pulsa(kImportante, "CmdIniciar");
    interfaz.Pulsa(kImportante, "CmdRegresar");
    pantallas.CierraConfirmacion();
    CHECK(examenes == 0);

    interfaz.Pulsa("FrmSugerencias", "CmdIniciar");
    interfaz.Pulsa(kImportante, "CmdIniciar");
    // The second message proves that the question was asked anew after going back; had the yes
    // survived, there would be one.
    CHECK(interfaz.mensajes.size() == 2);
}

TEST_CASE_FIXTURE(Pasos, "steps: leaving starts no exam and leaves nothing running") {
    LlegaAlFinal();
    SUBCASE("by the close button") {
        CHECK_THROWS_AS(interfaz.Pulsa(kImportante, "CmdCancelar"), ProgramaTerminado);
    }
    SUBCASE("by Alt+F4") {
        interfaz.Cierra(kImportante, MotivoDeCierre::Usuario);
        CHECK_FALSE(interfaz.HayVentanas());
    }
    SUBCASE("with the last step hidden behind") {
        // Going back only hides the last step, so closing the visible window has to take the
        // hidden one with it, or the program would linger without a window.
        interfaz.Pulsa(kImportante, "CmdRegresar");
        interfaz.Cierra("FrmSugerencias", MotivoDeCierre::Usuario);
        CHECK_FALSE(interfaz.HayVentanas());
    }
    CHECK(examenes == 0);
    CHECK(ctx.ConexionBD == nullptr);
    CHECK(Contiene(Bitacora(), "; 10200; "));
}

}  // namespace
}  // namespace velmora
