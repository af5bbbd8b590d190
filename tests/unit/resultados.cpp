/*
 * Drives the results screen on a fake machine and checks what it leaves behind: history line,
 * certificate, requests to the platform and log. Muestra stores graded rows and opens the screen;
 * the score is recorded afterwards, by the timer that interfaz.Avanza moves on or by a button
 * pressed before it. Several tests end in CompruebaQueConstaUnaVez, which demands a single record
 * however the screen was left.
 */
#include <doctest/doctest.h>

#include "tests/fakes/pagina.h"
#include "tests/unit/recepcion.h"

namespace velmora {
namespace {

constexpr char kResultados[] = "FrmResultados";

struct Resultados : Recepcion {
    Resultados() {
        ctx.candidato.IdUsuario = "1001";
        ctx.examen = {.IdVoucher = "VE1001", .MinutosReloj = 87, .SegundosReloj = 5};
        red.servidor = [](const std::string&) { return PaginaCon({{"VID", "VE1001"}}); };
    }

    void Muestra(int correctos, int total) {
        Anota(correctos, "Correcto");
        Anota(total - correctos, "Incorrecto");
        pantallas.MuestraResultados();
    }

    std::string Historial() {
        return archivos.Lee(ctx.estacion.EnPrograma("Historial\\Historial.txt"));
    }

    // Seconds are written without padding, so 87 minutes and 5 seconds read 87:5. One line ending
    // in CRLF splits into two parts, the second empty, so a repeated entry would give three. Call
    // this before anything opens the certificate again, because it accepts only one opened file.
    void CompruebaQueConstaUnaVez(const std::string& puntuacion) {
        CHECK(Historial().starts_with("VE1001; 1001; 2; " + puntuacion + "; 87:5; "));
        CHECK(Divide(Historial(), "\r\n").size() == 2);
        REQUIRE(abiertas.size() == 1);
        CHECK(Contiene(archivos.Lee(abiertas[0]), "Puntaje: " + puntuacion + " de 1000"));
    }
};

TEST_CASE("results: the score is rounded down, and 700 passes") {
    // The score is correct * 1000 / total with the fraction dropped: 72 of 103 is 699.03, so 699
    // fails, while 7 of 10 is exactly 700 and passes. With no rows the score is 0.
    const struct {
        int correctos, total, puntuacion;
        bool aprobado;
    } casos[] = {{0, 0, 0, false},      {2, 3, 666, false},  {7, 10, 700, true},
                 {72, 103, 699, false}, {29, 41, 707, true}, {5, 5, 1000, true}};
    for (const auto& caso : casos) {
        CAPTURE(caso.puntuacion);
        Resultados r;
        r.Muestra(caso.correctos, caso.total);
        r.interfaz.Avanza(100);
        CHECK(r.interfaz.Lee(kResultados, "LblPun").texto ==
              Formato("Puntuación: {}", caso.puntuacion));
        CHECK((r.interfaz.Lee(kResultados, "Lblmsg").texto == "¡ FELICIDADES !") == caso.aprobado);
    }
}

TEST_CASE_FIXTURE(Resultados, "results: only the whole word, in any case, is correct") {
    // Only the first counts, so 1 of 4 gives 250; the leading space, the longer word and the null
    // still add to the total.
    for (const Valor& status : Matriz{"correcto", " Correcto", "Incorrecto", Nulo{}}) {
        Anota(1, status);
    }
    CHECK(CalculaPuntuacion(*ctx.ConexionBD).Puntuacion == 250);
}

TEST_CASE_FIXTURE(Resultados, "results: backup, history, platform and certificate get the score") {
    std::vector<std::string> esperadas;
    SUBCASE("offline") {}
    SUBCASE("online") {
        ctx.estacion.ModoSinConexion = false;
        esperadas = {"ActualizaVoucher.asp?VID=VE1001&VST=2&VR=750&VT=87"};
    }
    Muestra(3, 4);
    // The backup must exist before the timer has moved.
    CHECK(archivos.ExisteArchivo(ctx.estacion.EnPrograma("Resultados\\VE1001.TXT")));
    interfaz.Avanza(5000);
    CompruebaQueConstaUnaVez("750");
    CHECK(red.pedidas == esperadas);

    interfaz.Pulsa(kResultados, "CmdGen");
    CHECK(abiertas.size() == 2);
    CHECK(red.pedidas == esperadas);
}

TEST_CASE_FIXTURE(Resultados, "results: a platform that is down does not cost the certificate") {
    ctx.estacion.ModoSinConexion = false;
    red.servidor = nullptr;
    Muestra(1, 2);
    interfaz.Avanza(100);
    CompruebaQueConstaUnaVez("500");
}

TEST_CASE_FIXTURE(Resultados, "results: nothing done before the timer loses the score") {
    Muestra(3, 4);
    SUBCASE("Alt+F4") { interfaz.Cierra(kResultados, MotivoDeCierre::Usuario); }
    SUBCASE("the certificate button") { interfaz.Pulsa(kResultados, "CmdGen"); }
    SUBCASE("the close button") {
        // The press has to record the score itself, since it closes the connection and leaves a
        // later timer no rows to read.
        CHECK_THROWS_AS(interfaz.Pulsa(kResultados, "CmdEnd"), ProgramaTerminado);
        CHECK(ctx.ConexionBD == nullptr);
        CHECK(Bitacora() == "");
    }
    interfaz.Avanza(1000);
    CompruebaQueConstaUnaVez("750");
}

TEST_CASE_FIXTURE(Resultados, "results: a close asked while the score is sent waits for it") {
    ctx.estacion.ModoSinConexion = false;
    red.servidor = nullptr;
    Muestra(1, 2);
    std::vector<Accion> cierres;
    bool termina = true;  // By the close button.
    SUBCASE("the close button") {
        cierres = {[&] { interfaz.Pulsa(kResultados, "CmdEnd"); }};
    }
    SUBCASE("the task manager") {
        cierres = {[&] { interfaz.Cierra(kResultados, MotivoDeCierre::AdministradorDeTareas); }};
        termina = false;
    }
    SUBCASE("both, then the end of Windows") {
        cierres = {[&] { interfaz.Pulsa(kResultados, "CmdEnd"); },
                   [&] { interfaz.Cierra(kResultados, MotivoDeCierre::AdministradorDeTareas); },
                   [&] { interfaz.Cierra(kResultados, MotivoDeCierre::FinDeWindows); }};
    }
    // This message appears while the timer is still at work, so the closes run nested inside
    // Avanza and must not cut the recording short.
    interfaz.responde = [&](const MensajeMostrado& mensaje) {
        if (mensaje.texto.starts_with("Después de 10 intentos")) {
            for (const Accion& cierre : cierres) cierre();
        }
        return true;
    };
    if (termina) {
        CHECK_THROWS_AS(interfaz.Avanza(100), ProgramaTerminado);
    } else {
        interfaz.Avanza(100);
        CHECK_FALSE(interfaz.Visible(kResultados));
    }
    CompruebaQueConstaUnaVez("500");
    CHECK(red.pedidas.size() == 1);
    CHECK(ctx.ConexionBD == nullptr);
    // The log entry belongs to the task manager close alone. In the mixed case the close button
    // decides, and the program ends without it.
    CHECK(Contiene(Bitacora(), "; 10203; ") == !termina);
}

TEST_CASE_FIXTURE(Resultados, "results: unreadable rows are reported, never scored as zero") {
    ctx.estacion.ModoSinConexion = false;
    Muestra(3, 4);
    // The connection goes after the screen is shown but before the timer, so reading the rows
    // fails. Being online makes a wrongly sent score visible in red.pedidas.
    ctx.ConexionBD.reset();
    interfaz.Avanza(100);
    CHECK(UltimoMensaje().ends_with("FrmResultados: Tmr1_Timer"));
    CHECK(red.pedidas.empty());
    CHECK(abiertas.empty());
}

}  // namespace
}  // namespace velmora
