/*
 * Checks what the lockdown changes in a fake registry and desktop, and that the workstation is
 * given back afterwards. Bloqueado is in the locked state once constructed; its tests read single
 * values, or end the exam in some way and let CompruebaLibre look at the policy tree, folders,
 * macro access and taskbar. Other tests start from a plain context and decide for themselves
 * whether to lock. The last one tries the registry class on its own, return codes included.
 */
#include "lockdown/bloqueo.h"

#include "core/consulta_registro.h"
#include "core/estacion.h"
#include "core/eventos.h"
#include "lockdown/politicas.h"
#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

constexpr char kArbol[] = R"(Software\Policies\Microsoft\Office)";
constexpr char kCarpetas[] =
    R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)";

struct Bloqueado : ConContexto {
    explicit Bloqueado(const std::string& aplicacion = "Word") : ConContexto(aplicacion) {
        bloqueo->Activa();
        MSOPolicies(ctx);
        PonBarraDeTareas(equipo.escritorio, false);
    }

    Valor Politica(const std::string& clave, const std::string& nombre) {
        return equipo.registro.ValorDe(kArbol + (R"(\14.0\)" + clave), nombre);
    }
    std::string Carpeta(const std::string& nombre) {
        return equipo.registro.ValorDe(kCarpetas, nombre).Texto();
    }
    int AccesoAMacros() {
        return equipo.registro.ValorDe(ctx.producto.ClaveDeOffice() + "\\Security", "AccessVBOM");
    }

    void CompruebaLibre() {
        CHECK_FALSE(equipo.registro.Existe(kArbol));
        CHECK(Carpeta("Personal") == R"(%USERPROFILE%\Documents)");
        CHECK(Carpeta("My Pictures") == R"(%USERPROFILE%\Pictures)");
        CHECK(AccesoAMacros() == 0);
        CHECK(equipo.escritorio.BarraVisible());
    }

    // Optional so that a test can destroy it early. As a member of the derived struct it also goes
    // before the context it was built on.
    std::optional<Bloqueo> bloqueo{std::in_place, ctx};
};

TEST_CASE("the policy table is complete") {
    const auto tabla = TablaPoliticas({.NombreAplicacion = "Excel"});
    // The argument only serves to name T; each value adds 1 when it holds that type. The four
    // totals below add up to 592.
    const auto cuenta = [&]<class T>(const T&) {
        int total = 0;
        for (const ClaveDePoliticas& clave : tabla) {
            for (const Politica& politica : clave.valores) total += politica.dato.Es<T>();
        }
        return total;
    };
    CHECK(tabla.size() == 64 + 1);
    CHECK(cuenta(std::string()) == 491);
    CHECK(cuenta(int()) == 96);
    CHECK(cuenta(Binario()) == 4);
    CHECK(cuenta(Nulo()) == 1);
}

TEST_CASE_FIXTURE(Bloqueado,
                  "the policies reach the registry, and their removal takes only the tree") {
    const std::string busqueda =
        R"(Software\Microsoft\Office\14.0\Clip Organizer\Search\Last Query)";
    // The fixture has already applied the policies without creating this key. Applied again once
    // the key exists, they must empty it.
    CHECK_FALSE(equipo.registro.Existe(busqueda));
    equipo.registro.Pon(busqueda, "Clause 1", "perros");
    MSOPolicies(ctx);
    CHECK(equipo.registro.CuentaValores(busqueda) == 0);

    CHECK(equipo.registro.CuentaValores(kArbol) == 591 - 5);
    CHECK(equipo.registro.Existe(kArbol + std::string(R"(\14.0\Word\CustomizableAlerts)")));
    CHECK(Politica(R"(Excel\DisabledCmdBarItemsList)", "TCID70").Es<Vacio>());
    CHECK(Politica(R"(Excel\DisabledCmdBarItemsList)", "TCID71").Como<std::string>() == "984");
    CHECK(Politica(R"(Word\DisabledCmdBarItemsList)", "TCID87").Como<std::string>() == "984");
    // One zero byte, which is not the same as an empty value.
    CHECK(Politica(R"(Word\Options)", "DOC-PATH").Como<Binario>().bytes == std::string(1, '\0'));

    EliminaPoliticas(ctx);
    // The second removal finds no tree and must pass without a message.
    EliminaPoliticas(ctx);
    CHECK_FALSE(equipo.registro.Existe(kArbol));
    CHECK(
        equipo.registro.ValorDe(R"(Software\Microsoft\Exchange\Client\Options)", "PickLogonProfile")
            .Como<std::string>() == "0");
    CHECK(mensajes.empty());
}

TEST_CASE("the exam takes over the user's folders, and only Word's opens the macros") {
    for (const std::string aplicacion : {"Excel", "Word"}) {
        Bloqueado b(aplicacion);
        CHECK(b.Carpeta("My Pictures") == b.Ruta(R"(Personales\Mis Documentos\Mis imágenes)"));
        CHECK(b.equipo.registro.Lee({Raiz::UsuarioActual, kCarpetas}, "Personal")->tipo ==
              TipoDeDato::Expandible);
        // The comparison gives 1 for Word and 0 for Excel.
        CHECK(b.AccesoAMacros() == (aplicacion == "Word"));
        CHECK(b.Politica(R"(Word\Security)", "AccessVBOM").Entero() == (aplicacion == "Word"));
    }
}

TEST_CASE_FIXTURE(Bloqueado, "every way out gives the workstation back") {
    SUBCASE("fatal report") {
        const Reporte fatal{.estilo = Estilo::Critico, .mostrar = false};
        CHECK_THROWS_AS(RegistraEvento(ctx, 1, "", fatal), ProgramaTerminado);
    }
    SUBCASE("crash") { equipo.sistema.rescate(); }
    SUBCASE("last window closed") { bloqueo.reset(); }
    // After the first two cases bloqueo is still alive here, so its destructor can't be what freed
    // the workstation.
    CompruebaLibre();
}

TEST_CASE("the workstation is given back whichever registry call fails") {
    // llamadas starts at 1 only to let the first pass in. Each pass counts afresh, and the loop
    // ends once fallida exceeds that count: a release of 12 calls gives 12 passes.
    for (int fallida = 1, llamadas = 1; fallida <= llamadas; ++fallida) {
        CAPTURE(fallida);
        ConContexto c;
        Bloqueo bloqueo(c.ctx);
        bloqueo.Activa();
        // Gives the release a policy tree to remove, as MSOPolicies isn't run here.
        c.equipo.registro.Pon(kArbol + std::string(R"(\14.0\Excel\Options)"), "DefFileMRU", 0);
        llamadas = 0;
        c.equipo.averias.alLlamar = [&](const std::string&) {
            if (++llamadas == fallida) throw Error(kPermisoDenegado);
        };
        bloqueo.Libera();
        // Unhooked here so that neither the checks nor bloqueo's destructor can be counted or made
        // to fail.
        c.equipo.averias = {};
        CHECK_FALSE(c.equipo.registro.Existe(kArbol));
        for (const char* carpeta : {"Personal", "My Pictures"}) {
            CHECK(
                c.equipo.registro.ValorDe(kCarpetas, carpeta).Texto().starts_with("%USERPROFILE%"));
        }
    }
}

TEST_CASE_FIXTURE(ConContexto,
                  "before the exam, freeing the workstation leaves the user's folders alone") {
    equipo.registro.Pon(kCarpetas, "Personal", R"(D:\Mío)");
    // Activa was never called, so neither Libera nor the destructor may touch the path.
    Bloqueo(ctx).Libera();
    CHECK(equipo.registro.ValorDe(kCarpetas, "Personal").Texto() == R"(D:\Mío)");
}

TEST_CASE_FIXTURE(Bloqueado, "only Windows XP gets its Spanish folder names back") {
    // Only 5.1 is XP; 5.2 and an unknown version must get the English name.
    const std::pair<std::optional<VersionDeWindows>, std::string> casos[] = {
        {{{2, 5, 1}}, "Mis documentos"},
        {{{2, 5, 2}}, "Documents"},
        {{{2, 10, 0}}, "Documents"},
        {std::nullopt, "Documents"}};
    for (const auto& [version, carpeta] : casos) {
        equipo.sistema.version = version;
        RegresaLlaves(ctx);
        CHECK(Carpeta("Personal") == "%USERPROFILE%\\" + carpeta);
    }
}

TEST_CASE_FIXTURE(ConContexto,
                  "the registry class honours a path's own root and reports a failed write") {
    cQueryReg registro(equipo.registro);
    constexpr Raiz kUsuario = Raiz::UsuarioActual;
    // The last argument says whether a missing key may be created. HKLM in the path wins over
    // kUsuario.
    CHECK(registro.SetReg("HKLM\\A", "n", "31", kUsuario, TipoDeDato::Dword, false) ==
          kRegistroAusente);
    CHECK(registro.SetReg("HKLM\\A", "n", "31", kUsuario, TipoDeDato::Dword, true) ==
          kRegistroCorrecto);
    // A leading space, the long root name and a closing backslash still lead to the same key. 31
    // is 1F in hexadecimal, padded to eight digits.
    CHECK(registro.GetReg(" HKEY_LOCAL_MACHINE\\A\\", "n", kUsuario, true).Texto() ==
          "0x0000001F (31)");
    // The user's own A is still absent, which shows that the write went to the machine's root.
    CHECK(registro.GetReg("A", "n").Es<Vacio>());

    registro.SetReg("A", "b", Binario{"\x0A\xFF"}, kUsuario, TipoDeDato::Binario, true);
    // Text turns into one byte for ñ, F1, plus a closing zero; in UTF-8 the letter would be C3 B1.
    registro.SetReg("A", "t", "ñ", kUsuario, TipoDeDato::Binario, true);
    CHECK(registro.GetReg("HKCU\\A", "b", kUsuario, true).Texto() == "0A FF ");
    CHECK(registro.GetReg("HKCU\\A", "t", kUsuario, true).Texto() == "F1 00 ");
    equipo.registro.Escribe({kUsuario, "A"}, "m", {TipoDeDato::Multiple, Matriz{"a", "b"}});
    CHECK(registro.GetReg("A", "m").Texto() == "a b");

    // A denied write must come back as a code, not as an exception.
    Averia("registro.Escribe");
    CHECK(registro.SetReg("A", "n", 1, kUsuario, TipoDeDato::Dword, true) == kRegistroDenegado);
}

}  // namespace
}  // namespace velmora
