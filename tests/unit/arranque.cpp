/*
 * Tests start-up from the splash form to the login, on a simulated machine with its own files,
 * registry, processes and clock. The Arranque fixture sets up a workstation that gets through, and
 * each test spoils or changes one thing before letting the form's timer run out. A start that
 * succeeds shows in haySesion, and one that is refused in the messages, in the log and mostly in
 * ProgramaTerminado. Several tests also check which files are left, because start-up deletes the
 * last run's files but must not touch those of an exam in progress.
 */
#include "core/arranque.h"

#include "core/bases.h"
#include "core/eventos.h"
#include "lockdown/bloqueo.h"
#include "lockdown/politicas.h"
#include "platform/formato.h"
#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

constexpr char kOffice[] = R"(C:\Program Files\Microsoft Office\Office14)";
constexpr char kPoliticas[] = R"(Software\Policies\Microsoft\Office)";

// A workstation that passes every check.
struct Arranque : ConContexto {
    Arranque() {
        // This is the usual folder, where Office is found while the registry names no other.
        InstalaOffice(kOffice);
        // The resource from which start-up makes the item database. Its three counts, 10, 5 and 5,
        // are the 20 questions that the first test expects.
        equipo.sistema.recursos[{"CUSTOM", "101"}] =
            "CREATE TABLE TDF (Apariciones); INSERT INTO TDF VALUES (10), (5), (5);";
    }

    void InstalaOffice(const std::string& carpeta) {
        archivos.AseguraCarpeta(carpeta);
        archivos.Escribe(carpeta + "\\excel.exe", "");
    }

    void RegistraOffice(const std::string& carpeta) {
        const Clave clave{Raiz::EquipoLocal, R"(Software\Microsoft\Office\14.0\Excel\InstallRoot)"};
        equipo.registro.CreaClave(clave);
        equipo.registro.Escribe(clave, "Path", {TipoDeDato::Texto, carpeta});
    }

    void PonLocal(const Valor& valor) { equipo.registro.Pon(kClaveDeAjustes, "local", valor); }

    void Arranca() {
        // Showing the form only starts its timer; the checks run when the simulated clock reaches
        // five seconds. A failed check can therefore throw out of Avanza.
        inicio.Muestra();
        equipo.interfaz.Avanza(5000);
    }

    Bloqueo bloqueo{ctx};
    bool haySesion = false;
    // Declared last because its callback writes to haySesion, so the form is destroyed before the
    // flag. The callback runs when the login is reached and notes whether the splash form was
    // still visible then.
    FrmInicio inicio{ctx, [this] { haySesion = inicio.Visible(); }};
};

TEST_CASE_FIXTURE(Arranque, "start-up clears the last run away and reaches the login") {
    // Traces of an earlier run: a log, an item database and a workbook in the personal folder.
    Crea("Bitacora de calcprobe.TXT", "old\r\n");
    Crea("MSODBExcel.accdb", "left by a crash");
    Crea(R"(Personales\Mis Documentos\ajeno.xls)");
    inicio.Muestra();
    CHECK(equipo.interfaz.Lee("frmInicio", "LblApl").texto == "Microsoft Excel 2010");
    // One millisecond short of the timer nothing has started yet. The long wait afterwards shows
    // that the timer doesn't fire twice, as the log would then have more lines.
    equipo.interfaz.Avanza(4999);
    CHECK_FALSE(haySesion);
    equipo.interfaz.Avanza(60000);

    CHECK(haySesion);
    CHECK(mensajes.empty());
    // The whole log is compared, so this also proves that the old text is gone.
    CHECK(equipo.Bitacora() ==
          "2013-09-19 10:15:07; 10100; Inicio de la aplicación; FrmInicio; TmrLoad_Timer; 64; 0\r\n"
          "2013-09-19 10:15:07; 10201; La descarga se invocó desde el código.; frmInicio; "
          "RegistraSalida; 64; 1\r\n");
    CHECK_FALSE(Existe(R"(Personales\Mis Documentos\ajeno.xls)"));
    CHECK(Existe(R"(Personales\Mis Documentos\Mis imágenes)"));
    CuentaReactivos(ctx);
    CHECK(ctx.examen.TotalPreguntas == 20);
}

TEST_CASE_FIXTURE(Arranque, "a failed start-up check shows its number and ends the program") {
    // The last message is the one examined, because some failures show another before it. The
    // blank after the number keeps a longer number from matching.
    const auto rechaza = [&](const std::string& numero, const std::string& origen) {
        CHECK_THROWS_AS(Arranca(), ProgramaTerminado);
        REQUIRE_FALSE(mensajes.empty());
        CHECK(mensajes.back().texto.starts_with(numero + " "));
        CHECK(mensajes.back().texto.ends_with("\r\n\r\n" + origen));
        CHECK(mensajes.back().estilo == Estilo::Critico);
        CHECK_FALSE(haySesion);
        // No item database may remain after a refusal, whichever check failed.
        CHECK_FALSE(Existe("MSODBExcel.accdb"));
    };
    SUBCASE("no internet") {
        equipo.red.hayConexion = false;
        rechaza("10902", "FrmInicio: IsNetConnectOnline");
        CHECK(Anotado("el dominio " + ctx.ajustes.dominioDePlataforma + " este autorizado"));
    }
    SUBCASE("no offline database") {
        // The flag asks for the offline edition, whose database file this case doesn't create.
        PonLocal(1);
        rechaza("10901", "FrmInicio: TmrLoad_Timer");
        CHECK(mensajes.size() == 1);
        CHECK(Anotado("; 0; No se encontró la base de datos del Servidor Local;"));
    }
    SUBCASE("damaged offline database") {
        PonLocal(1);
        Crea("vonk2k7.trdb", "rubbish");
        rechaza("10901", "FrmInicio: TmrLoad_Timer");
        // A damaged file gives one message more than a missing one, which is only logged before
        // the refusal.
        CHECK(mensajes.size() == 2);
    }
    SUBCASE("Office is not where the registry says, though it is in the usual folder") {
        // The fixture's copy in the usual folder is still there, so the refusal shows that the
        // registry's path takes precedence and isn't just a first try.
        RegistraOffice(R"(C:\Otro)");
        rechaza("90456", "mFuncionesGlobales: ExisteApp");
    }
    SUBCASE("damaged item database") {
        equipo.sistema.recursos[{"CUSTOM", "101"}] = "rubbish";
        rechaza("70103", "mFuncionesGlobales: GeneraRecursos");
    }
    SUBCASE("read-only program folder") {
        archivos.soloLectura = {ctx.estacion.RutaPrograma};
        rechaza("70103", "mFuncionesGlobales: GeneraRecursos");
        // The file error itself is shown first, and the start-up refusal that it leads to comes
        // last.
        CHECK(mensajes.front().texto.starts_with("70 Permiso denegado"));
    }
}

TEST_CASE_FIXTURE(Arranque, "start-up finds Office where the registry says") {
    // The fixture wrote this name in small letters; Windows paths ignore case. With the usual copy
    // gone, only the registry's path can lead to Office.
    archivos.Borra(std::string(kOffice) + "\\EXCEL.EXE");
    InstalaOffice(R"(C:\Office)");
    // The closing backslash is deliberate: the path has to work with it as well as without.
    RegistraOffice(R"(C:\Office\)");
    Arranca();
    CHECK(haySesion);
}

TEST_CASE("another instance, or another program of the family, leaves the running exam alone") {
    constexpr char kEscenario[] = R"(Personales\Mis Documentos\escenario.xls)";
    constexpr char kSegundaInstancia[] =
        "Esta aplicación ya está en uso.\r\n\r\nCierre la instancia anterior antes de continuar.";
    const struct {
        const char* programa;  // The one running.
        const char* archivo;   // The newcomer calcprobe's file, without its extension.
        const char* aviso;
        // Cases that leave this out are calcprobe itself, so the notice depends on the product and
        // not on the file's name: a renamed copy is still a second instance.
        const char* producto = "calcprobe";  // The newcomer's, whatever its file's name.
    } casos[] = {
        {"calcprobe", "calcprobe", kSegundaInstancia},
        {"calcprobe", "calcprobe - copia", kSegundaInstancia},
        {"textprobe", "calcprobe",
         "La aplicación textprobe ya está en uso.\r\n\r\nCiérrela antes de continuar."},
        {"slideprobe", "examen",
         "La aplicación slideprobe ya está en uso.\r\n\r\nCiérrela antes de continuar."},
        // A neighbour copied under the running program's name: the log's file is that program's.
        {"calcprobe", "calcprobe",
         "La aplicación calcprobe ya está en uso.\r\n\r\nCiérrela antes de continuar.",
         "textprobe"},
    };
    for (const auto& caso : casos) {
        // The newcomer is either refused when its timer runs out or closed by the user before
        // that. In both cases the running exam must stay as it was.
        for (const bool cierraAntes : {false, true}) {
            CAPTURE(caso.programa);
            CAPTURE(caso.archivo);
            CAPTURE(cierraAntes);
            // A new machine for each combination, so that no files, policies or log lines pass
            // from one to the next.
            Arranque a;
            a.equipo.sistema.nombre = caso.archivo;
            a.equipo.sistema.producto = caso.producto;
            const std::string bitacora = Formato("Bitacora de {}.TXT", caso.programa);
            a.Crea(bitacora, "running\r\n");
            a.Crea("MSODBExcel.accdb");
            a.Crea(kEscenario);
            // From here to the hidden taskbar, the machine is put in the state that the running
            // program keeps during an exam; the checks at the end look for the same state.
            MSOPolicies(a.ctx);
            a.equipo.escritorio.DeClase("Shell_TrayWnd").visible = false;
            a.equipo.sistema.enOtroProceso = {caso.programa};
            if (cierraAntes) {
                a.inicio.Muestra();
                a.equipo.interfaz.Cierra("frmInicio", MotivoDeCierre::Usuario);
                // The clock still goes past the five seconds, to show that a closed form's timer
                // does nothing.
                a.equipo.interfaz.Avanza(5000);
                CHECK(a.mensajes.empty());
            } else {
                CHECK_THROWS_AS(a.Arranca(), ProgramaTerminado);
                CHECK(a.mensajes.at(0).texto ==
                      Formato("10101 {}\r\n\r\nFrmInicio: TmrLoad_Timer", caso.aviso));
            }
            // The log may grow, when both programs share its name, but its beginning must survive.
            // A start that cleared the last run away would have lost it.
            CHECK(a.archivos.Lee(a.Ruta(bitacora)).starts_with("running"));
            // The refusal is appended to whichever log the newcomer's name gives.
            const std::string propia = Formato("Bitacora de {}.TXT", caso.archivo);
            // Closed early, the newcomer hasn't reached the check, so there is no refusal to log.
            CHECK(Contiene(a.archivos.Lee(a.Ruta(propia)), "; 10101; ") == !cierraAntes);
            CHECK(a.Existe("MSODBExcel.accdb"));
            CHECK(a.Existe(kEscenario));
            CHECK(a.equipo.registro.Existe(kPoliticas));
            CHECK_FALSE(a.equipo.escritorio.BarraVisible());
        }
    }
}

TEST_CASE_FIXTURE(Arranque,
                  "running Office applications stop the start, among any number of processes") {
    // The two that matter are started after 300 others, and one has its name in capitals, so
    // neither a short list nor an exact comparison of case would find both.
    for (int i = 0; i < 300; ++i) equipo.procesos.Arranca("svchost.exe");
    equipo.procesos.Arranca("powerpnt.exe");
    equipo.procesos.Arranca("OUTLOOK.EXE");
    Arranca();
    // Both applications are named in a single message, not in one each.
    REQUIRE(mensajes.size() == 1);
    CHECK(mensajes[0].texto ==
          "10104 Las siguientes Aplicaciones se están ejecutando\r\nDebe cerrarlas antes de usar "
          "esté programa\r\n\r\n\r\nMicrosoft Office Power Point\r\nMicrosoft Office Outlook\r\n"
          "\r\n\r\nmFuncionesGlobales: ValidaMSOffice");
    CHECK_FALSE(haySesion);
    // This refusal doesn't throw ProgramaTerminado as others do: Arranca returns, and the
    // program's end shows in there being no windows left.
    CHECK_FALSE(equipo.interfaz.HayVentanas());
    CHECK_FALSE(Existe("Personales"));
}

TEST_CASE_FIXTURE(Arranque, "a small screen asks whether to go on") {
    // The case runs once for each answer, and the checks after the subcases hold for both: the
    // question is asked and logged whatever the reply. Without a reply of its own, the simulated
    // user says yes.
    equipo.escritorio.pantalla = {1280, 720};
    SUBCASE("yes") {
        Arranca();
        CHECK(haySesion);
    }
    SUBCASE("no") {
        equipo.interfaz.responde = [](const auto&) { return false; };
        CHECK_THROWS_AS(Arranca(), ProgramaTerminado);
        // A refusal here comes before the personal folder is made.
        CHECK_FALSE(Existe("Personales"));
    }
    CHECK(mensajes.at(0).estilo == Estilo::Pregunta);
    CHECK(Anotado("10103; La resolución de su pantalla es de 1280 por 720 pixeles"));
}

TEST_CASE("the registry's flag chooses the edition, and nonsense is logged and taken as online") {
    const struct {
        Valor local;
        // The edition expected: the flag counts as set as the number 1 or the text "True", and as
        // not set as 0 or "0". Only "quizá", which can't be read as either, leaves error 13 in the
        // log.
        bool sinConexion;
        bool anotado = false;
    } casos[] = {{1, true}, {0, false}, {"True", true}, {"0", false}, {"quizá", false, true}};
    for (const auto& caso : casos) {
        CAPTURE(caso.local.Texto());
        Arranque a;
        // The offline database is there in all the cases, so that the offline ones get past their
        // check and differ only in the edition.
        a.Crea("vonk2k7.trdb", "CREATE TABLE TBL_VSN (VID);");
        a.PonLocal(caso.local);
        a.Arranca();
        CHECK(a.haySesion);
        CHECK(a.mensajes.empty());
        CHECK(a.ctx.estacion.ModoSinConexion == caso.sinConexion);
        CHECK(a.Anotado("; 13; ") == caso.anotado);
    }
}

TEST_CASE_FIXTURE(Arranque, "only a close from outside the program deletes the item database") {
    Arranca();
    // The splash form has been unloaded by the program's own code at this point, and that close
    // left the database alone.
    CHECK(Existe("MSODBExcel.accdb"));
    RegistraSalida(ctx, "FrmBienvenida", MotivoDeCierre::FinDeWindows);
    CHECK(Anotado("; 10202; "));
    CHECK_FALSE(Existe("MSODBExcel.accdb"));
    // Once the file is deleted, using the database fails with a known error, and closing it must
    // still pass without a message.
    CHECK(ErrorDe([&] { BaseDeReactivos(ctx); }) == kConexionInutilizable);
    CierraBasedeDatos(ctx);
    CHECK(mensajes.empty());
}

TEST_CASE_FIXTURE(ConContexto, "the registry overrides a setting with a text that is not blank") {
    equipo.registro.Pon(kClaveDeAjustes, "plataforma", "http://centro:81/");
    // A blank text and, below, a number are both passed over, so those two settings keep their
    // defaults.
    equipo.registro.Pon(kClaveDeAjustes, "correo", " ");
    equipo.registro.Pon(kClaveDeAjustes, "web", 1);
    const Ajustes ajustes = LeeAjustes(equipo.registro);
    // The final slash is taken off the address that was read.
    CHECK(ajustes.direccionDePlataforma == "http://centro:81");
    CHECK(ajustes.correoDeSoporte == ctx.ajustes.correoDeSoporte);
    CHECK(ajustes.direccionWeb == ctx.ajustes.direccionWeb);
}

}  // namespace
}  // namespace velmora
