// Makes the Nth call to the outside fail, for every N, and checks what must hold all the same.
#include <doctest/doctest.h>

#include <cstdlib>

#include "programs/programa.h"
#include "tests/fakes/pagina.h"
#include "tests/mesa.h"
#include "tests/unit/comprobaciones.h"

namespace velmora {
namespace {

// scripts/test spreads this suite over several processes: VELMORA_PARTE=2/8 is the third of eight.
bool EsDeEstaParte(int n) {
    const char* const parte = std::getenv("VELMORA_PARTE");
    // Without the variable, one process takes everything.
    if (!parte) return true;
    const std::vector<std::string> fraccion = Divide(parte, "/");
    // The index counts from zero: with 2/8, n = 2, 10 and 18 run here, and the parts 0/8 to 7/8
    // together cover each n exactly once.
    return n % std::stoi(fraccion.at(1)) == std::stoi(fraccion.at(0));
}

// Counts the calls that start with `prefijo` and does something to the Nth.
struct Sabotaje {
    std::string prefijo;
    // Calls are numbered from 1, so the default 0 never strikes and only counts.
    int enLaLlamada = 0;
    Accion golpe;
    int llamadas = 0;
    std::string golpeada;

    void operator()(const std::string& llamada) {
        // Calls with another prefix leave the counter alone, and an empty prefix matches them all.
        // The counter runs on after the blow, so golpe happens once at most.
        if (!llamada.starts_with(prefijo) || ++llamadas != enLaLlamada) return;
        // Noted before the blow, because golpe may throw and never come back here.
        golpeada = llamada;
        golpe();
    }
};

RespuestaHttp Plataforma(const std::string&) {
    return PaginaCon({{"vgetdate", "2013-09-19"},
                      {"VID", "V-1"},
                      {"usu_ide", 7},
                      {"usu_usu", "ADEMO"},
                      {"usu_per_ide", 1},
                      {"usu_nom", "Ana"},
                      {"usu_ape", "Ruiz"},
                      {"usu_hab", true},
                      {"ins_hab", true},
                      {"usu_ins_ide", 1}});
}

// The whole program, from its start window to its last, with a candidate who does whatever the
// window in front of her allows: she defers one item, resets the other and solves both.
class ExamenCorto {
public:
    // equipo has to be declared before office, which is built from it. The bank is held by
    // reference and must outlive the exam.
    explicit ExamenCorto(const Banco& banco)
        : office(equipo, banco.producto.parametros), banco_(banco) {
        InstalaPrograma(equipo, banco);
        equipo.red.servidor = Plataforma;
        InstalaPdf(equipo, [](const std::string&) {});
    }

    void Presenta(Sabotaje& sabotaje) {
        // Hooked up only now, so calls made while installing don't count. std::ref keeps the tally
        // in the caller's object; a copy would leave sabotaje.llamadas at zero.
        equipo.averias.alLlamar = std::ref(sabotaje);
        Programa programa(equipo, banco_.producto);
        bool terminado = false;
        try {
            programa.Arranca();
            // The limit turns a program that never closes its windows into a failed check instead
            // of an endless loop.
            for (int paso = 0; paso < kPaciencia && interfaz_.HayVentanas(); ++paso) DaUnPaso();
        } catch (const ProgramaTerminado&) {
            terminado = true;
        }
        CHECK((terminado || !interfaz_.HayVentanas()));
        // Before the program is destroyed: a real process that ends runs no destructor.
        equipo.averias.alLlamar = nullptr;
        CHECK(Secuelas(equipo, banco_.producto.parametros) == "");
        // golpeada is empty in the healthy run, so both this check and the next apply there. A
        // blow on a process call excuses a surviving Office; one on a database call excuses the
        // result.
        if (!sabotaje.golpeada.starts_with("procesos.")) CHECK_FALSE(office.Vive());
        if (empezado_ && !sabotaje.golpeada.starts_with("base.")) CompruebaElResultado();
    }

    EquipoFalso equipo;
    OfficeSimulado office;
    std::string puntuacion;

private:
    static constexpr int kPaciencia = 40;

    void DaUnPaso() {
        if (interfaz_.Visible("FrmResultados")) {
            interfaz_.Avanza(200);
            puntuacion = interfaz_.Lee("FrmResultados", "LblPun").texto;
            interfaz_.Pulsa("FrmResultados", "CmdEnd");
        } else if (interfaz_.Visible(kModuloDelMotor)) {
            Responde();
        } else if (interfaz_.Visible("FrmIniciodeSesion")) {
            interfaz_.Teclea("FrmIniciodeSesion", "TxtUser", "ADEMO");
            interfaz_.Teclea("FrmIniciodeSesion", "TxtPass", "demo");
            interfaz_.Pulsa("FrmIniciodeSesion", "CmdContinuar");
        } else if (interfaz_.Visible("FrmBienvenida")) {
            interfaz_.Pulsa("FrmBienvenida", "ChkDatosCorrectos");
            for (const char* ventana : {"FrmBienvenida", "FrmInstrucciones", "FrmControles",
                                        "FrmSugerencias", "FrmImportante"}) {
                interfaz_.Pulsa(ventana, "CmdIniciar");
            }
        } else {
            interfaz_.Avanza(1000);
        }
    }

    void Responde() {
        empezado_ = true;
        interfaz_.Avanza(1000);
        // The first answer skips, the second resets, and from the third on each answer solves the
        // item on display and moves on.
        if (++pulsaciones_ <= 2) {
            return interfaz_.Pulsa(kModuloDelMotor, pulsaciones_ == 1 ? "CmdSkip" : "CmdReset");
        }
        for (const Ficha& ficha : banco_.fichas) {
            // The item is found by the text on display, so the order in which the engine serves
            // the items doesn't matter.
            if (ficha.reactivo.QUEST != interfaz_.Lee(kModuloDelMotor, "INST").texto) continue;
            // An error from a dead Office is swallowed here, and the item is then handed in as it
            // stands.
            Intenta([&] { office.Actua(ficha.solucion); });
        }
        interfaz_.Pulsa(kModuloDelMotor, "CmdNext");
    }

    void CompruebaElResultado() const {
        BaseDeDatos& base = *equipo.basesDeDatos.ultima;
        CompruebaRenglones(base);
        // The score is worked out again from the table: one Correcto in two rows gives 1000 * 1 /
        // 2 = 500. puntuacion stays empty until the results window is read, so an exam that began
        // but never got there fails too.
        const Filas filas =
            base.Ejecuta("SELECT 1000 * SUM(Status = 'Correcto') / COUNT(*) AS puntos FROM Res");
        CHECK(puntuacion == Formato("Puntuación: {}", filas[0]["puntos"]));
    }

    const Banco& banco_;
    InterfazFalsa& interfaz_ = equipo.interfaz;
    bool empezado_ = false;
    int pulsaciones_ = 0;
};

void SaboteaCadaLlamada(const std::string& prefijo, void (*golpe)(ExamenCorto&)) {
    for (const char* programa : kProgramas) {
        const Banco banco = BancoCon(programa, PrimerosReactivos(programa, 2));
        // The healthy run counts the calls, and that total sets how many exams follow. It must
        // score 1000 first, or the faults would be tried on an exam already broken.
        Sabotaje ninguno{prefijo};
        ExamenCorto sano(banco);
        sano.Presenta(ninguno);
        REQUIRE(sano.puntuacion == "Puntuación: 1000");

        for (int n = 1; n <= ninguno.llamadas; ++n) {
            if (!EsDeEstaParte(n)) continue;
            ExamenCorto examen(banco);
            Sabotaje sabotaje{prefijo, n, [&] { golpe(examen); }};
            // doctest builds this text only when a check fails, by which time golpeada has been
            // filled in.
            INFO(Formato("{}, call {}: {}", programa, n, sabotaje.golpeada));
            examen.Presenta(sabotaje);
        }
    }
}

// Returns how many calls the rule made.
int CalificaSinConexion(const std::string& programa, const Reactivo& reactivo, int enLaLlamada) {
    Mesa mesa(programa, {reactivo.ID});
    Sabotaje sabotaje{"office.", enLaLlamada, [&] { mesa.office.Mata(); }};
    // Armed when grading begins, so that earlier Office calls are not numbered.
    mesa.alCalificar = [&] { mesa.equipo.averias.alLlamar = std::ref(sabotaje); };
    mesa.Inicia();
    const Mensajes mensajes = mesa.Evalua();
    mesa.equipo.averias.alLlamar = nullptr;

    INFO(
        Formato("{}, item {}, call {}: {}", programa, reactivo.ID, enLaLlamada, sabotaje.golpeada));
    // A dead Office must still yield one message per sub-item; an empty message would pass the
    // sub-item as right.
    CHECK(std::ssize(mensajes) == reactivo.Incisos);
    for (const std::string& mensaje : mensajes) CHECK(mensaje != "");
    return mesa.llamadasDeLaRegla;
}

TEST_SUITE("faults") {
    TEST_CASE("faults: any one call to the outside fails during an exam") {
        SaboteaCadaLlamada("", [](ExamenCorto&) { throw Error(kErrorDeDispositivo); });
    }

    TEST_CASE("faults: Office dies at any one call during an exam") {
        SaboteaCadaLlamada("office.", [](ExamenCorto& examen) { examen.office.Mata(); });
    }

    TEST_CASE("faults: a broken connection never makes an untouched item Correcto") {
        constexpr int kExtremosDeUnRecorrido = 20;
        for (const char* programa : kProgramas) {
            for (const Ficha& ficha : BancoDe(programa).fichas) {
                if (!EsDeEstaParte(ficha.reactivo.ID)) continue;
                // Call 0 never comes, so this run strikes nothing and only measures the rule.
                const int llamadas = CalificaSinConexion(programa, ficha.reactivo, 0);
                for (int n = 1; n <= llamadas; ++n) {
                    // Long rules are tried at both ends only. Of 100 calls, 1 to 20 and 80 to 100
                    // are struck; with 41 or fewer none is skipped.
                    if (std::min(n, llamadas - n) > kExtremosDeUnRecorrido) continue;
                    CalificaSinConexion(programa, ficha.reactivo, n);
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
