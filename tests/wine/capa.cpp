// The shared services over the real Win32 layer. test_capa.py sets the scene for each case.
#include <doctest/doctest.h>

#include <algorithm>

#include "core/carpetas.h"
#include "core/plataforma.h"
#include "core/procesos.h"
#include "lockdown/politicas.h"
#include "platform/texto.h"
#include "platform/windows/comun.h"
#include "platform/windows/equipo_windows.h"

namespace velmora {
namespace {

struct EnWindows {
    EquipoWindows equipo;
    Contexto ctx{equipo, {.NombreAplicacion = "Excel", .CodigoAplicacion = "002"}};
    Archivos& archivos = ctx.equipo.archivos;
    Registro& registro = ctx.equipo.registro;
};

int ErrorDe(const Accion& paso) { return Intenta(paso).value_or(Error(0)).Numero(); }

TEST_CASE_FIXTURE(EnWindows, "write the policies") { MSOPolicies(ctx); }

TEST_CASE_FIXTURE(EnWindows, "remove the policies") { EliminaPoliticas(ctx); }

TEST_CASE_FIXTURE(EnWindows, "registry values come back as written") {
    const Clave clave{Raiz::UsuarioActual, R"(Software\Año\Niño)"};
    const auto idaYVuelta = [&](TipoDeDato tipo, const Valor& valor) {
        CHECK(registro.Escribe(clave, "índice", {tipo, valor}) == kRegistroCorrecto);
        const DatoDeRegistro dato = registro.Lee(clave, "índice").value();
        CHECK((dato.tipo == tipo));
        return dato.valor;
    };
    CHECK(registro.Escribe(clave, "índice", {TipoDeDato::Dword, 1}) == kRegistroAusente);
    REQUIRE(registro.CreaClave(clave) == kRegistroCorrecto);

    CHECK(idaYVuelta(TipoDeDato::Texto, "").Como<std::string>() == "");
    CHECK(idaYVuelta(TipoDeDato::Expandible, "%TEMP%\\ñ").Texto() == "%TEMP%\\ñ");
    CHECK(idaYVuelta(TipoDeDato::Dword, -2).Entero() == -2);
    const std::string bytes{'\0', '\xFF', '\0'};
    CHECK(idaYVuelta(TipoDeDato::Binario, Binario{bytes}).Como<Binario>().bytes == bytes);
    CHECK(idaYVuelta(TipoDeDato::Multiple, Matriz{"a", "é"}).Elementos().at(1).Texto() == "é");

    CHECK(registro.Subclaves({Raiz::UsuarioActual, R"(Software\Año)"}).at(0) == "Niño");
    CHECK(registro.BorraValor(clave, "índice") == kRegistroCorrecto);
    CHECK(!registro.Lee(clave, "índice"));

    // The key written to last stays open; another program may delete it, and make it again.
    REQUIRE(RegDeleteKeyW(HKEY_CURRENT_USER, Ancho(clave.ruta).c_str()) == ERROR_SUCCESS);
    CHECK(registro.Escribe(clave, "índice", {TipoDeDato::Dword, 1}) == kRegistroAusente);
    REQUIRE(registro.CreaClave(clave) == kRegistroCorrecto);
    CHECK(idaYVuelta(TipoDeDato::Dword, 3).Entero() == 3);
}

TEST_CASE_FIXTURE(EnWindows, "files, read-only or not, and their errors") {
    const std::string carpeta = ctx.estacion.EnPrograma("Señal\\de humo");
    const std::string ruta = carpeta + "\\más.txt";
    const auto protege = [&] { SetFileAttributesW(Ancho(ruta).c_str(), FILE_ATTRIBUTE_READONLY); };
    CHECK(ErrorDe([&] { archivos.Escribe(ruta, "x"); }) == kRutaNoEncontrada);
    archivos.AseguraCarpeta(carpeta);
    CHECK(ErrorDe([&] { archivos.Lee(ruta); }) == kArchivoNoEncontrado);

    const std::string largo(100'000, '\n');
    archivos.Anexa(ruta, largo);
    archivos.Anexa(ruta, "fin");
    CHECK((archivos.Lee(ruta) == largo + "fin"));

    protege();
    EscribeCompleto(archivos, ruta, "nuevo");
    CHECK(archivos.Lee(ruta) == "nuevo");
    REQUIRE(archivos.Lista(carpeta).size() == 1);
    CHECK(archivos.Lista(carpeta).front().nombre == "más.txt");

    protege();
    CHECK(ErrorDe([&] { archivos.Borra(carpeta); }) == kErrorDeAcceso);
    archivos.Borra(ruta);
    archivos.Borra(carpeta);
    CHECK(!archivos.Consulta(carpeta));
}

TEST_CASE_FIXTURE(EnWindows, "an append that does not fit fails") {
    const std::string linea = "VE1001; 1001; 2; 800; 119:48; 2013-09-19 10:15:02\r\n";
    CHECK(ErrorDe([&] {
              archivos.Anexa(ctx.estacion.EnPrograma(R"(Historial\Historial.txt)"), linea);
          }) != 0);
}

TEST_CASE_FIXTURE(EnWindows, "empty the work folders") { VaciaCarpetasPersonales(ctx); }

TEST_CASE_FIXTURE(EnWindows, "the sweep ends Excel") {
    CHECK(ValidaMSOffice(ctx) == "Microsoft Office Excel\r\n");
    REQUIRE(IsAppLoad(ctx) != 0);
    const auto procesos = ctx.equipo.procesos.Lista();
    const IdProceso excel = std::ranges::find(procesos, "EXCEL.EXE", &Proceso::nombre)->id;

    MostrarWindows(ctx);
    CHECK(IsAppLoad(ctx) == 0);
    CHECK(ValidaMSOffice(ctx) == "");
    CHECK_NOTHROW(ctx.equipo.procesos.Termina(excel));
}

Filas Valida(Contexto& ctx) {
    ctx.candidato.UrlPlataforma =
        ctx.ajustes.direccionDePlataforma + "/brimlake/ZodAduvezarad/SELKIRT/";
    return LeePagina(ctx, "UserVal.asp", {{"usu_usu", "BLOPEZ"}, {"usu_con", "clave&2"}});
}

TEST_CASE_FIXTURE(EnWindows, "a page is read twice") {
    CHECK(Valida(ctx).at(0)["usu_ape"].Texto() == "López Cárdenas");
    CHECK(Valida(ctx).size() == 1);
}

TEST_CASE_FIXTURE(EnWindows, "a page fails without quoting the password") {
    const auto error = Intenta([&] { Valida(ctx); });
    REQUIRE(error);
    CHECK(std::string(error->what()) != "");
    CHECK(!Contiene(error->what(), "clave"));
}

void FallaCon(Contexto& ctx, const std::string& texto) {
    const auto error = Intenta([&] { Valida(ctx); });
    REQUIRE(error);
    CHECK(std::string(error->what()) == texto);
}

TEST_CASE_FIXTURE(EnWindows, "a redirect not followed fails with its status") {
    FallaCon(ctx, "El servidor respondió con el estado 302");
}

TEST_CASE_FIXTURE(EnWindows, "a page past the size limit fails") {
    FallaCon(ctx,
             "El servidor envió una página de más de 4 MB, que no puede ser una respuesta "
             "de la plataforma.");
}

TEST_CASE_FIXTURE(EnWindows, "a page past its deadline fails") {
    FallaCon(ctx,
             "No se pudo establecer comunicación con el servidor: la página no llegó completa en "
             "60 segundos.");
}

TEST_CASE_FIXTURE(EnWindows, "a timer is not re-entered, and may destroy itself") {
    Interfaz& interfaz = equipo.interfaz;
    auto ventana = interfaz.CreaVentana({.nombre = "Oculta"});
    std::unique_ptr<Temporizador> temporizador;
    int veces = 0;
    temporizador = interfaz.Cada(10, [&] {
        const int vez = ++veces;
        ctx.equipo.reloj.Espera(50);
        interfaz.AtiendeEventos();
        CHECK(veces == vez);
        if (vez < 3) return;
        temporizador.reset();
        ventana.reset();
    });
    equipo.interfaz.AtiendeHastaElFin();
    CHECK(veces == 3);
}

}  // namespace
}  // namespace velmora
