/*
 * Runs whole exams against the fake workstation and Office, and checks the drawing of items, the
 * clock, the grading and above all the ways an exam can end. Examinando starts an exam of three
 * items, and tests move it on with clicks, with Avanza for the timer and with Cierra for closing
 * the window. Faults and badly timed events enter through averias.alLlamar, a hook that sees calls
 * to the fakes by name and may throw or act in the middle of them. Most endings pass through
 * CompruebaElFinal, which wants the results shown once, the rows complete, Office gone and the
 * workstation as it was.
 */
#include <doctest/doctest.h>

#include <cmath>
#include <utility>

#include "core/bases.h"
#include "tests/mesa.h"
#include "tests/unit/comprobaciones.h"

namespace velmora {
namespace {

constexpr char kTiempoAgotado[] = "Reactivo NO resuelto. Tiempo de prueba agotado";
constexpr char kCancelado[] = "Reactivo NO resuelto. El usuario canceló la prueba";
constexpr char kCerrado[] =
    "Reactivo NO resuelto. El Administrador de tareas finalizó la aplicación.";
// Time runs out exactly here. The clock reads 7200 - t seconds, 1:59:59 after the first one, and
// the exam ends on the tick after it reads 2, at t = 7199.
constexpr int kExamenEnteroMs = 7199 * 1000;

struct Examinando : Mesa {
    explicit Examinando(const std::string& programa = "calcprobe")
        : Mesa(programa, PrimerosReactivos(programa, 3)) {
        Inicia();
    }

    int Id() { return Actual().reactivo.ID; }

    // Reads the digits from the last character of each picture's name, in the order of the layout,
    // leaving out the colon picture. An hour, two minute and two second digits give "11959" for
    // 1:59:59. Every other control needs a non-empty picture name, as back() on an empty string is
    // undefined.
    std::string Cifras(const std::string& ventana) {
        std::string cifras;
        for (const Control& c : interfaz.Diseno(ventana).controles) {
            if (c.nombre != "ImgPuntos") cifras += c.imagen.back();
        }
        return cifras;
    }

    // Counts items and not rows: an item with several sub-items of the same result counts once.
    int Cuenta(const std::string& resultado) {
        return BaseDeReactivos(ctx).Ejecuta(
            "SELECT COUNT(DISTINCT IdPregunta) AS n FROM Res WHERE Resultado = ?",
            {resultado})[0]["n"];
    }

    void CompruebaElFinal() {
        // Exactly one, so an ending that ran twice fails here as much as one that never ran.
        CHECK(resultadosMostrados == 1);
        CHECK(Secuelas(equipo, ctx.producto) == "");
        CHECK_FALSE(office.Vive());
        CHECK_FALSE(interfaz.HayVentanas());
        CompruebaRenglones(BaseDeReactivos(ctx));
    }

    // Initialised after the Mesa base, so equipo already exists when the reference is bound, and
    // before the constructor body calls Inicia.
    InterfazFalsa& interfaz = equipo.interfaz;
};

TEST_CASE("engine: every way an exam ends leaves a row per sub-item and a restored workstation") {
    for (const char* programa : kProgramas) {
        SUBCASE(programa) {
            Examinando e(programa);
            CHECK(Contiene(Secuelas(e.equipo, e.ctx.producto), "policies"));
            CHECK(Contiene(Secuelas(e.equipo, e.ctx.producto), "taskbar"));
            // From here one item is solved, one deferred and the third is on screen. An ending
            // that cuts the exam short therefore has to write its reason for 3 - 1 = 2 items.
            e.Resuelve();
            e.Evalua();
            e.Pulsa("CmdSkip");

            SUBCASE("the last item") {
                e.Evalua();
                e.Evalua();
                CHECK(e.Cuenta(kTiempoAgotado) == 0);
            }
            SUBCASE("time-out") {
                e.interfaz.Avanza(kExamenEnteroMs);
                CHECK(e.interfaz.mensajes.back().texto ==
                      "El tiempo límite para esta aplicación ha terminado");
                CHECK(e.Cuenta(kTiempoAgotado) == 2);
            }
            SUBCASE("cancel, with a stray click before it takes effect") {
                e.Pulsa("CmdEnd");
                // The cancel waits for the next tick of the timer. Until then a click on the
                // grading button must return no messages and leave both open items to be recorded
                // as cancelled.
                CHECK(e.Evalua().empty());
                e.interfaz.Avanza(1000);
                CHECK(e.Cuenta(kCancelado) == 2);
            }
            SUBCASE("the task manager") {
                e.interfaz.Cierra(kModuloDelMotor, MotivoDeCierre::AdministradorDeTareas);
                CHECK(e.Cuenta(kCerrado) == 2);
                CHECK(Contiene(e.equipo.Bitacora(), "; 10203; "));
            }
            CHECK(e.Cuenta("") == 1);
            CHECK(e.ErroresEnBitacora() == "");
            e.CompruebaElFinal();
        }
    }
}

// Contrast with the task manager case above, which does record its reason and shows the results.
TEST_CASE("engine: a close by the user or by Windows records nothing but frees the workstation") {
    for (const auto motivo : {MotivoDeCierre::Usuario, MotivoDeCierre::FinDeWindows}) {
        Examinando e;
        e.interfaz.Cierra(kModuloDelMotor, motivo);
        CHECK(Secuelas(e.equipo, e.ctx.producto) == "");
        CHECK(e.resultadosMostrados == 0);
        CHECK_FALSE(e.office.Vive());
        CHECK_FALSE(e.interfaz.HayVentanas());
    }
}

TEST_CASE("engine: the draw fills each category, numbers the items and favours none") {
    std::map<int, int> veces;
    constexpr int kSorteos = 300;
    Mesa mesa(BancoDe("textprobe"));
    BaseDeDatos& base = BaseDeReactivos(mesa.ctx);
    for (int i = 0; i < kSorteos; ++i) {
        // Each draw gets its own seed, so the 300 draws differ yet repeat from run to run.
        mesa.equipo.reloj.semilla = i;
        Recorrido recorrido(mesa.ctx);
        recorrido.Sortea();
        int numero = 0;
        for (const Reactivo& reactivo : recorrido.SinCalificar()) {
            REQUIRE(reactivo.No == ++numero);
            ++veces[reactivo.ID];
        }
        REQUIRE(numero == 30);
    }
    CHECK(veces[67] == 0);

    // The expected share of an item is its category's quota over the items in that category: a
    // quota of 3 among 6 gives 0.5, or about 150 of 300 draws. WHERE acts before the window
    // function, so item 67, which must not be drawn, is left out of the divisor too. The factor
    // 1.0 avoids integer division.
    for (const Fila& fila : base.Ejecuta(
             "SELECT ID, Apariciones * 1.0 / COUNT(*) OVER (PARTITION BY TDF.Categoria) AS p "
             "FROM Preg JOIN TDF USING (Categoria) WHERE ID <> 67")) {
        INFO(fila["ID"].Texto());
        // The standard deviation of a share over 300 draws is at most about 0.029, so 0.12 leaves
        // some four of them for chance.
        CHECK(std::abs(veces[fila["ID"].Entero()] * 1.0 / kSorteos - fila["p"].Numero()) < 0.12);
    }
}

TEST_CASE("engine: deferred items come back in order, even after a short draw") {
    for (const char* programa : kProgramas) {
        INFO(programa);
        Banco banco = BancoCon(programa, PrimerosReactivos(programa, 3));
        // Asks for more items than the three in the bank, so the draw comes up short and the exam
        // has to go on with what there is.
        for (Categoria& categoria : banco.categorias) categoria.apariciones += 5;
        Mesa mesa(banco);
        mesa.Inicia();

        std::vector<int> vistos;
        for (int i = 0; i < 3; ++i) {
            vistos.push_back(mesa.Actual().reactivo.ID);
            mesa.Pulsa("CmdSkip");
        }
        CHECK_FALSE(mesa.equipo.interfaz.Lee(kModuloDelMotor, "CmdSkip").visible);

        // The last one refused to be deferred, so it is graded first.
        for (const int id : {vistos[2], vistos[0], vistos[1]}) {
            CHECK(mesa.equipo.interfaz.Lee(kModuloDelMotor, "INST").texto ==
                  mesa.banco.FichaDe(id).reactivo.QUEST);
            mesa.Resuelve();
            CHECK(Une(mesa.Evalua(), "") == "");
            CHECK(mesa.Renglones().back()["IdPregunta"] == id);
        }
        CHECK(mesa.resultadosMostrados == 1);
        CHECK(Secuelas(mesa.equipo, mesa.ctx.producto) == "");
        CHECK_FALSE(mesa.office.Vive());
        CompruebaRenglones(BaseDeReactivos(mesa.ctx));
    }
}

TEST_CASE("engine: a reset loses the work, unless the candidate says no") {
    Examinando e;
    e.Resuelve();
    bool si = true;
    SUBCASE("yes") {}
    SUBCASE("no") { si = false; }
    // Runs while the question is open, which is when the clock window must be out of sight.
    e.interfaz.responde = [&](const auto&) {
        CHECK_FALSE(e.interfaz.Visible("FrmReloj"));
        return si;
    };
    const int id = e.Id();
    e.Pulsa("CmdReset");
    CHECK(e.Id() == id);
    CHECK(e.interfaz.Visible("FrmReloj"));
    CHECK(e.equipo.procesos.vivos.size() == 2);  // The shell and one Excel.
    // With a yes the solution is lost and grading returns a complaint; with a no it is still there
    // and the message is empty.
    CHECK(e.Evalua().front().empty() != si);
}

TEST_CASE("engine: when Office is gone the item opens again and nothing is graded") {
    for (const char* programa : kProgramas) {
        Examinando e(programa);
        const int id = e.Id();
        // Office disappears in two ways, killed from outside and then closed by its own Quit. Each
        // time Evalua finds nothing to grade and reopens the same item, so the later solution
        // still counts as its first and only grading.
        e.office.Mata();
        CHECK(e.Evalua().empty());
        e.Actua("Quit");
        CHECK(e.Evalua().empty());
        CHECK(e.Id() == id);
        e.Resuelve();
        CHECK(Une(e.Evalua(), "") == "");
        CHECK(e.Cuenta("") == 1);
        e.Evalua();
        e.Evalua();
        e.CompruebaElFinal();
    }
}

TEST_CASE("engine: the clock and the counters") {
    Examinando e;
    CHECK(e.Cifras("FrmReloj") == "00000");
    e.interfaz.Avanza(1000);
    CHECK(e.Cifras("FrmReloj") == "11959");
    e.interfaz.Avanza(60 * 1000);
    CHECK(e.Cifras("FrmReloj") == "11859");

    e.Evalua();
    // The field runs one second ahead of the digits, which still show 59.
    CHECK(e.ctx.examen.SegundosReloj == 58);  // Grading takes none of the candidate's time.
    e.Pulsa("CmdSkip");
    e.interfaz.Avanza(1000);
    CHECK(e.Cifras("FrmEjercicios") == "010201");

    e.Pulsa("ImgReloj");
    CHECK_FALSE(e.interfaz.Visible("FrmReloj"));
    e.Pulsa("ImgReloj");
    // The field now stands at 118 min 57 s, or 7137 s. Advancing 7136 s takes the display from
    // 1:58:58 to 2 seconds, and the next tick ends the exam, even though the clock was hidden for
    // a while.
    e.interfaz.Avanza((e.ctx.examen.MinutosReloj * 60 + e.ctx.examen.SegundosReloj - 1) * 1000);
    CHECK(e.Cifras("FrmReloj") == "00002");
    e.interfaz.Avanza(1000);
    e.CompruebaElFinal();
}

TEST_CASE("engine: the exam ends once when time runs out under an open question") {
    for (const char* boton : {"CmdEnd", "CmdSkip", "CmdReset"}) {
        Examinando e;
        e.interfaz.responde = [&](const MensajeMostrado& mensaje) {
            // The time-out's own message also comes through here; the style test keeps it from
            // advancing the clock again. The yes returned afterwards reaches an exam that is
            // already over and must not cancel, defer or reset anything.
            if (mensaje.estilo == Estilo::Pregunta) e.interfaz.Avanza(kExamenEnteroMs);
            return true;
        };
        e.Pulsa(boton);
        // Extra ticks, to bring out an ending that would run a second time.
        e.interfaz.Avanza(5000);
        CHECK(e.Cuenta(kTiempoAgotado) == 3);
        e.CompruebaElFinal();
    }
}

TEST_CASE("engine: what arrives in the middle of a change of item") {
    Examinando e;
    const auto alAbrir = [&](const Accion& evento) {
        // The event is copied into the hook, which outlives this call. The flag is cleared before
        // the event runs, so the event fires once even if Office is created again, within it or
        // later.
        e.equipo.averias.alLlamar = [evento, pendiente = true](const std::string& llamada) mutable {
            if (llamada.starts_with("automatizacion.Crea") && std::exchange(pendiente, false))
                evento();
        };
    };
    SUBCASE("a click does nothing") {
        // CmdEnd would ask a question if it were obeyed, so the empty message list below proves
        // that it was ignored, and the count of 1 that CmdNext was too.
        alAbrir([&] { e.Pulsa("CmdNext"), e.Pulsa("CmdEnd"); });
        e.Evalua();
        CHECK(Recorrido(e.ctx).Cuenta().resueltos == 1);
        CHECK(e.interfaz.mensajes.empty());
    }
    SUBCASE("the time-out waits for it") {
        alAbrir([&] { e.interfaz.Avanza(kExamenEnteroMs); });
        e.Pulsa("CmdReset");
        // The whole time passed while the item was being reopened, yet nothing has ended: closing
        // Office in the middle of its own creation has to wait for the next tick.
        CHECK(e.resultadosMostrados == 0);
        e.interfaz.Avanza(1000);
        e.CompruebaElFinal();
    }
}

TEST_CASE("engine: a close during a call to Office leaves nothing locked and shows no error") {
    for (const char* programa : kProgramas) {
        for (const auto motivo :
             {MotivoDeCierre::AdministradorDeTareas, MotivoDeCierre::FinDeWindows}) {
            // The calls are spread out so that the close falls at different stages of opening and
            // grading; the higher numbers may take more than one click to reach.
            for (const int enLaLlamada : {1, 2, 5, 10, 15, 20, 25, 30}) {
                INFO(Formato("{}, reason {}, call {}", programa, motivo, enLaLlamada));
                Examinando e(programa);
                int llamadas = 0;
                bool cerrado = false;
                bool escribio = false;
                e.equipo.averias.alLlamar = [&](const std::string& llamada) {
                    // `cerrado` turns true only once Cierra has returned, so registry writes made
                    // by the closing itself are allowed and later ones are caught.
                    escribio |= cerrado && llamada.starts_with("registro.Escribe");
                    const bool aOffice = llamada.starts_with("office.") ||
                                         llamada.starts_with("automatizacion.Crea");
                    if (!aOffice || ++llamadas != enLaLlamada) return;
                    e.interfaz.Cierra(kModuloDelMotor, motivo);
                    cerrado = true;
                };
                while (!cerrado) e.Pulsa("CmdNext");
                // The hook refers to locals that are destroyed before `e`, so it must not stay in
                // place for calls made while `e` is torn down.
                e.equipo.averias.alLlamar = nullptr;
                CHECK_FALSE(escribio);  // Windows may end the process at any moment after it.
                CHECK(e.interfaz.mensajes.empty());
                CHECK(Secuelas(e.equipo, e.ctx.producto) == "");
                CHECK_FALSE(e.office.Vive());
                if (motivo == MotivoDeCierre::AdministradorDeTareas) e.CompruebaElFinal();
            }
        }
    }
}

TEST_CASE("engine: an error in a handler is shown, and the clock runs on") {
    Examinando e;
    // The hook stays in place, so each call that starts with this name fails. The error has to be
    // reported, the covering screen taken away and the timer left running: two seconds later the
    // clock reads 1:59:58.
    e.equipo.averias.alLlamar = [](const std::string& llamada) {
        if (llamada.starts_with("office.Visible")) throw Error(kErrorDeAplicacion, "Ocupado");
    };
    CHECK(e.Evalua().empty());
    CHECK(e.interfaz.mensajes.back().texto.starts_with("1004 Ocupado"));
    CHECK_FALSE(e.interfaz.Visible("FrmSponsorScreen"));
    e.interfaz.Avanza(2000);
    CHECK(e.Cifras("FrmReloj") == "11958");
}

TEST_CASE("engine: a draw that yields nothing is shown, and the exam can still be ended") {
    Mesa mesa("calcprobe", {});
    mesa.Inicia();
    CHECK(Contiene(mesa.equipo.interfaz.mensajes.at(0).texto, "FrmMotordeReactivos: Inicio"));
    // With no item to grade, this one click has to finish the exam and give the workstation back.
    mesa.Evalua();
    CHECK(mesa.resultadosMostrados == 1);
    CHECK(Secuelas(mesa.equipo, mesa.ctx.producto) == "");
}

TEST_CASE("engine: the strip fits the screen, shrinks and steps its letters") {
    Examinando e;
    // A reference to the live layout, so each check below sees the effect of the click before it.
    const DisenoDeVentana& franja = e.interfaz.Diseno(kModuloDelMotor);
    // The strip sits at the bottom: 768 - 120 = 648. Shrinking lowers its top by 36, to 684. On
    // the 900-pixel screen the top is 780, which is also the height left to Excel.
    CHECK(franja.area == Rectangulo{0, 648, 1024, 120});
    e.Pulsa("LblTam");
    CHECK(franja.area.y == 684);

    e.equipo.escritorio.pantalla = {1600, 900};
    e.Pulsa("LblAjustaResolucion");
    CHECK(franja.area == Rectangulo{0, 780, 1600, 120});
    CHECK(e.interfaz.Lee(kModuloDelMotor, "CmdNext").area == Rectangulo{1432, 32, 36, 36});
    const VentanaDeOtro& excel = e.equipo.escritorio.DeClase("XLMAIN");
    CHECK(excel.area == Rectangulo{0, 0, 1600, 780});
    CHECK(excel.opcionesDeMenu == 1);

    // The size goes up in steps of two and wraps from 20 back to 12.
    for (const int puntos : {14, 16, 18, 20, 12}) {
        e.Pulsa("INST");
        CHECK(e.interfaz.Lee(kModuloDelMotor, "INST").fuente.puntos == puntos);
    }
}

// Each case gives one rule two sub-items to decide. Verdicts fill them in order, a sub-item
// without one keeps the unsolved text, and an error replaces only those still undecided. An empty
// message stands for a solved sub-item, so a complaint that is blank once cleaned must fall back
// to the unsolved text.
TEST_CASE("grading frame: only a rule's own word makes a sub-item Correcto") {
    const std::string sinResolver = "Reactivo NO resuelto";
    const std::string porError =
        "Se provocó el error No. (9 Falta ). Por lo tanto el ejercicio no se evalúa.";
    const auto falla = []() -> Veredicto { throw Error(9, "Falta"); };
    const struct {
        const char* nombre;
        std::function<Veredicto(Revision&)> regla;
        Mensajes esperados;
    } casos[] = {
        {"a sub-item left undecided", [](Revision&) { return Resuelto(); }, {"", sinResolver}},
        {"a blank message", [](Revision&) { return Falla(" ' "); }, {sinResolver, sinResolver}},
        {"a message is cleaned",
         [](Revision&) { return Falla(" 'a'\a\r\nb "); },
         {"a{ENTER}b", sinResolver}},
        {"an error at once", [&](Revision&) { return falla(); }, {porError, porError}},
        {"an error after the first verdict",
         [&](Revision& r) { return r.Anota(Resuelto()), falla(); },
         {"", porError}},
        {"an error in the clean-up",
         [&](Revision& r) {
             // The guard acts when the rule returns, after both verdicts are given, so its error
             // is logged but changes neither of them.
             const Limpieza limpieza(r, [&] { (void)falla(); });
             return r.Anota(Resuelto()), Resuelto();
         },
         {"", ""}},
    };
    for (const auto& caso : casos) {
        INFO(caso.nombre);
        Banco banco = BancoCon("calcprobe", {4});
        banco.fichas[0].reactivo.Incisos = 2;  // Its second sub-item has no row in DET.
        banco.producto.reglas = {{4, caso.regla, 2}};
        Mesa mesa(banco);
        mesa.Inicia();
        CHECK(mesa.Evalua() == caso.esperados);
        CHECK(mesa.Renglones()[0]["SubCategoria"] != "");
        CHECK(mesa.Renglones()[1]["SubCategoria"] == "");
        CHECK(Contiene(mesa.equipo.Bitacora(), "; FrmMotordeReactivos; ObtenerDetalles; "));
        // The case's name doubles as the expectation: the error must be logged exactly when the
        // name contains "error", so renaming a case can break this check.
        CHECK(
            Contiene(mesa.equipo.Bitacora(), "9; Falta; FrmMotordeReactivos; CalificaReactivo;") ==
            Contiene(caso.nombre, "error"));
        CompruebaRenglones(BaseDeReactivos(mesa.ctx));
    }
}

}  // namespace
}  // namespace velmora
