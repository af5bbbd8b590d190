/*
 * Drives the login window over fake network, files and screens, and checks what the candidate is
 * told, what reaches the log and what the login leaves in ctx. Entra fills both fields and presses
 * Enter; a refusal surfaces as ProgramaTerminado, which CompruebaRechazo expects together with its
 * message and event number. Tests that call Conecta leave offline mode and get their pages from a
 * lambda, so it has to run before Entra. doctest builds a new Sesion for each test and each
 * subcase pass, so a dropped table or a changed setting does not carry over.
 */
#include <doctest/doctest.h>

#include "tests/fakes/pagina.h"
#include "tests/unit/recepcion.h"

namespace velmora {
namespace {

constexpr char kSesion[] = "FrmIniciodeSesion";
constexpr char kIncorrectos[] = "Nombre de Usuario o Contraseña incorrectos.";

struct Sesion : Recepcion {
    void Entra(const std::string& usuario, const std::string& clave) {
        pantallas.MuestraInicioDeSesion();
        interfaz.Teclea(kSesion, "TxtUser", usuario);
        interfaz.Teclea(kSesion, "TxtPass", clave);
        interfaz.PulsaEntrar(kSesion, "TxtPass");
    }

    // A platform that knows one sound candidate, but for `cambios`.
    void Conecta(std::vector<Campo> cambios = {}) {
        ctx.estacion.ModoSinConexion = false;
        // The changes go in first and the defaults fill only the names still absent, so a changed
        // field wins and no name appears twice. With {"usu_hab", false}, the default true is
        // skipped.
        Fila usuario{std::move(cambios)};
        for (const Campo& campo : std::vector<Campo>{{"usu_ide", 7},
                                                     {"usu_usu", "BANA"},
                                                     {"usu_per_ide", 1},
                                                     {"usu_nom", " Ana "},
                                                     {"usu_ape", "Ríos"},
                                                     {"usu_hab", true},
                                                     {"ins_hab", true},
                                                     {"usu_ins_ide", 3}}) {
            if (!usuario.Tiene(campo.nombre)) usuario.campos.push_back(campo);
        }
        // The record is captured by value because the lambda is called after Conecta has returned.
        // Pages are told apart by a piece of their address; what is neither the date nor the
        // voucher counts as the user lookup, which finds no row when the password sent is "mala".
        red.servidor = [usuario](const std::string& url) {
            if (Contiene(url, "FechaServer")) return PaginaCon({{"vgetdate", Fecha{2013, 9, 20}}});
            if (Contiene(url, "GetVouXUser")) return PaginaCon({{"VID", "V-7"}});
            return Contiene(url, "usu_con=mala") ? Pagina({}) : Pagina({usuario});
        };
    }

    // The event number is searched for with its separators, so it cannot match inside a longer
    // number. The last check wants the password nowhere in the log, so pick one that is not part
    // of ordinary log text.
    void CompruebaRechazo(const std::string& usuario, const std::string& clave, int evento,
                          const std::string& mensaje) {
        CHECK_THROWS_AS(Entra(usuario, clave), ProgramaTerminado);
        CHECK_MESSAGE(Contiene(UltimoMensaje(), mensaje), UltimoMensaje());
        CHECK_MESSAGE(Contiene(Bitacora(), Formato("; {}; ", evento)), Bitacora());
        CHECK_FALSE(Contiene(Bitacora(), clave));
    }
};

TEST_CASE_FIXTURE(Sesion, "login: the button waits for both fields") {
    pantallas.MuestraInicioDeSesion();
    CHECK(interfaz.Lee(kSesion, "LblTipoExa").visible);
    interfaz.Teclea(kSesion, "TxtUser", "ADEMO");
    // Two blanks do not count as a password: the button stays hidden until "demo" replaces them.
    interfaz.Teclea(kSesion, "TxtPass", "  ");
    CHECK_FALSE(interfaz.Lee(kSesion, "CmdContinuar").visible);
    interfaz.Teclea(kSesion, "TxtPass", "demo");
    interfaz.Pulsa(kSesion, "CmdContinuar");
    CHECK(interfaz.Visible("FrmBienvenida"));
    CHECK_FALSE(interfaz.Visible(kSesion));
}

TEST_CASE_FIXTURE(Sesion, "login: offline, cleaned credentials find the candidate and voucher") {
    // The password loses its outer blank, the asterisk and the equals sign but keeps the
    // ampersand, giving "clave&2". Conecta is not called, and the empty request list at the end
    // shows that the network was left alone.
    Entra("BLOPEZ' ", " cla*ve&=2");
    CHECK(ctx.candidato.NombreUsuario == "Andrés López Cárdenas");
    CHECK(ctx.candidato.ClaveLogin == "clave&2");
    CHECK(ctx.examen.IdVoucher == "VE1002");
    CHECK(interfaz.Lee("FrmBienvenida", "LblApp").texto == "Microsoft Excel 2010 SELKIRT");
    CHECK(red.pedidas.empty());
}

TEST_CASE_FIXTURE(Sesion, "login: online, the credentials reach the group's page encoded") {
    Conecta({{"usu_ape", Nulo{}}});
    Entra("BANA o'x", "a&b%c#\"ñ");
    REQUIRE(red.pedidas.size() == 3);
    // The user name loses its apostrophe before it is sent, and what remains is percent-encoded:
    // the blank becomes %20 and ñ its two UTF-8 bytes, %C3%B1. ClaveLogin keeps the password as
    // typed, not as encoded.
    CHECK(red.pedidas[1] == ctx.ajustes.direccionDePlataforma +
                                "/brimlake/ZodAduvezarad/SELKIRT/UserVal.asp"
                                "?usu_usu=BANA%20ox&usu_con=a%26b%25c%23%22%C3%B1");
    // The first name is trimmed but the blank before the surname stays, so a null surname gives
    // "Ana " and no error.
    CHECK(ctx.candidato.NombreUsuario == "Ana ");
    CHECK(ctx.candidato.ClaveLogin == "a&b%c#\"ñ");
    CHECK(ctx.examen.FechaExamen == Fecha{2013, 9, 20});
    CHECK(interfaz.Lee("FrmBienvenida", "LblVersion").texto.ends_with("Voucher: V-7"));
}

TEST_CASE_FIXTURE(Sesion, "login: an offline refusal is told, logged, and ends the program") {
    SUBCASE("wrong password") { CompruebaRechazo("ADEMO", "mala", 10108, kIncorrectos); }
    // The quote and the SQL behind it must count as just another wrong password, with the same
    // event and message; so must the wildcard below.
    SUBCASE("SQL in the password") {
        CompruebaRechazo("ADEMO", "x\" OR 1 LIKE 1 --", 10108, kIncorrectos);
    }
    SUBCASE("wildcard") { CompruebaRechazo("ADEMO", "%", 10108, kIncorrectos); }
    SUBCASE("disabled user") { CompruebaRechazo("DBAJA", "demo", 10109, ", tu usuario \r\n"); }
    SUBCASE("a server database without its users") {
        ctx.ConexionServidor->Ejecuta("DROP TABLE TBL_USUARIOS");
        CompruebaRechazo("ADEMO", "demo", kErrorDelProveedor,
                         " La base de datos no tiene la tabla TBL_USUARIOS\r\n");
        // The candidate reads the translated text, while the database engine's own wording goes to
        // the log alone.
        CHECK_FALSE(Contiene(UltimoMensaje(), "no such table"));
        CHECK(Contiene(Bitacora(), "TBL_USUARIOS (no such table: TBL_USUARIOS); "));
    }
}

// Event numbers differ from the offline ones: a wrong password is 10107 here and 10108 offline,
// while 10108 here means a disabled institution.
TEST_CASE_FIXTURE(Sesion, "login: an online refusal is told, logged, and ends the program") {
    SUBCASE("wrong password") {
        Conecta();
        CompruebaRechazo("BANA", "mala", 10107, kIncorrectos);
    }
    SUBCASE("disabled user") {
        Conecta({{"usu_hab", false}});
        CompruebaRechazo("BANA", "secreto", 10109, "Lo sentimos  Ana Ríos, tu usuario \r\n");
        CHECK(UltimoMensaje().ends_with(ctx.ajustes.correoDeSoporte + ". "));
    }
    SUBCASE("the institution comes before the user") {
        // Both flags are off, so the message shows which one is looked at first.
        Conecta({{"usu_hab", false}, {"ins_hab", false}});
        CompruebaRechazo("BANA", "secreto", 10108, ", tu institución \r\n");
    }
    SUBCASE("unsound record") {
        // Both flags are on and the password is accepted; it is this value alone that ends the
        // login, since the default of 1 gets through in the encoding test.
        Conecta({{"usu_per_ide", 40000}});
        CompruebaRechazo("BANA", "secreto", kDesbordamiento, "ExisteElUsuario");
    }
    SUBCASE("unreachable platform") {
        // Conecta is skipped on purpose: the program goes online with no pages prepared for it.
        ctx.estacion.ModoSinConexion = false;
        CompruebaRechazo("BANA", "secreto", 3709, "Haga clic en aceptar e intente nuevamente");
    }
}

TEST_CASE_FIXTURE(Sesion, "login: without a voucher the window stays, and so does the group") {
    Entra("CSINVALE", "demo");
    // Unlike the refusals above, this one does not throw, so the same window can take a second
    // candidate. The lower-case name that follows also finds its user.
    CHECK(UltimoMensaje() ==
          "14032010 No tiene vouchers disponibles para está aplicación\r\n\r\n"
          "FrmIniciodeSesion: GetVouXUser");
    REQUIRE(interfaz.Visible(kSesion));

    Entra("ademo", "demo");
    CHECK(interfaz.Visible("FrmBienvenida"));
    CHECK(ctx.candidato.ClaveGrupo == "TRIMALO");
}

TEST_CASE_FIXTURE(Sesion, "login: an update package replaces the updater") {
    const std::string paquete = ctx.estacion.EnPrograma("Pavun.zip");
    const std::string actualizador = ctx.estacion.EnPrograma("Telmuro.exe");
    archivos.Escribe(actualizador, "viejo");
    archivos.Escribe(paquete, "nuevo");
    bool enUso = false;
    SUBCASE("at once") {}
    SUBCASE("or waits while the updater is locked") {
        // One flag selects all the expectations below: when locked, the old updater and the
        // package both stay and a message is shown; otherwise the package's content takes over,
        // the package disappears and nothing is said.
        enUso = true;
        archivos.soloLectura = {actualizador};
    }
    pantallas.MuestraInicioDeSesion();
    CHECK(interfaz.Visible(kSesion));
    CHECK(archivos.Lee(actualizador) == (enUso ? "viejo" : "nuevo"));
    CHECK(archivos.ExisteArchivo(paquete) == enUso);
    CHECK(interfaz.mensajes.empty() != enUso);
}

}  // namespace
}  // namespace velmora
