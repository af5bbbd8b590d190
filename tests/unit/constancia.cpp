/*
 * Makes certificates from rows of results and reads the finished PDF back as text, page by page.
 * Constancias fills in the candidate and the voucher, the tests add rows with Anota, and Genera
 * computes the score and writes the file. Paginas then takes the last file that was opened, so a
 * test that expects no certificate looks at the list of opened files or the folder instead. The
 * later cases break the disk, the viewer or the component and check what is left and what is
 * reported.
 */
#include "screens/constancia.h"

#include <doctest/doctest.h>

#include "tests/unit/recepcion.h"

namespace velmora {
namespace {

using Textos = std::vector<std::string>;

// Every page repeats this many texts before its own lines, so a page with fewer would make Cuerpo
// start past the end.
constexpr int kTextosDelEncabezado = 12;

struct Constancias : Recepcion {
    Constancias() {
        ctx.candidato.NombreUsuario = "María Núñez";
        ctx.examen = {.IdVoucher = "VE1001", .FechaExamen = {2013, 9, 19}};
    }

    // The score is computed again from the database at each call, so rows added between two calls
    // change the next certificate.
    void Genera() { GeneraConstancia(ctx, CalculaPuntuacion(*ctx.ConexionBD)); }

    void AnotaTemas(const std::string& categoria, int temas) {
        for (int i = 1; i <= temas; ++i) {
            // Two digits keep the topics in numeric order when sorted as text: A02 comes before
            // A10.
            Anota(1, "Correcto", categoria, categoria + ConCeros(i, 2));
        }
    }

    // The texts of each page of the last certificate, in the order they were written.
    std::vector<Textos> Paginas() {
        // Stops the test here, since back() on an empty list is undefined.
        REQUIRE_FALSE(abiertas.empty());
        std::vector<Textos> paginas;
        for (const std::string& linea : Divide(DeAnsi(archivos.Lee(abiertas.back())), "\n")) {
            if (linea.ends_with(" Do Q")) paginas.emplace_back();  // The logo opens a page.
            if (linea.ends_with(") Tj ET")) {
                // Cuts from the first opening parenthesis to the last closing one, so parentheses
                // inside a text are kept. A logo line must have come before, or there would be no
                // page to add to.
                const size_t inicio = linea.find('(') + 1;
                paginas.back().push_back(linea.substr(inicio, linea.rfind(')') - inicio));
            }
        }
        return paginas;
    }
};

Textos Cuerpo(const Textos& pagina) {
    return {pagina.begin() + kTextosDelEncabezado, pagina.end()};
}

bool Dice(const Textos& pagina, const std::string& texto) { return EsUnoDe(texto, pagina); }

// Seven right out of ten give 700 and a pass. One more wrong row makes it 7 of 11, about 636 in a
// thousand, and the verdict turns.
TEST_CASE_FIXTURE(Constancias, "certificate: it names the candidate and the verdict") {
    Anota(7, "Correcto");
    Anota(3, "Incorrecto");
    Genera();
    for (const char* texto : {"Nombre: María Núñez", "Fecha: 19/09/2013", "Referencia VE1001",
                              "Puntaje: 700 de 1000  ", "Resultado: APROBADO"}) {
        CHECK_MESSAGE(Dice(Paginas()[0], texto), std::string(texto));
    }
    CHECK(UltimoMensaje().starts_with("Se generó el archivo " + abiertas[0] + "\r\n"));

    Anota(1, "Incorrecto");
    Genera();
    CHECK(Dice(Paginas()[0], "Resultado: NO APROBADO"));
}

// One of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38. The row with a
// null status counts neither as right nor as asked, which leaves 0 of 0.
TEST_CASE_FIXTURE(Constancias, "certificate: halves round to even, and 0 of 0 is 0") {
    Anota(1, "Correcto", "A", "1 de 8");
    Anota(7, "Incorrecto", "A", "1 de 8");
    Anota(3, "Correcto", "A", "3 de 8");
    Anota(5, "Incorrecto", "A", "3 de 8");
    Anota(1, Nulo{}, "B", "0 de 0");
    Genera();
    CHECK(Cuerpo(Paginas()[0]) ==
          Textos{"A", "1 de 8", "12  %", "3 de 8", "38  %", "B", "0 de 0", "0  %"});
}

TEST_CASE_FIXTURE(Constancias, "certificate: no line reaches the page number") {
    std::string primeroDeLaSegunda;
    SUBCASE("a long category runs on") {
        // The first page takes the heading and 33 topics; the second goes on with A34 without
        // repeating the heading.
        AnotaTemas("A", 40);
        primeroDeLaSegunda = "A34";
    }
    SUBCASE("a category does not start near the foot") {
        // After 29 topics there would still be room for a few lines, yet B moves to the next page
        // together with its topic.
        AnotaTemas("A", 29);
        AnotaTemas("B", 1);
        primeroDeLaSegunda = "B";
    }
    SUBCASE("in a short exam too") {
        // Eighteen categories of one topic each: seventeen fit on the first page and R opens the
        // second.
        for (char letra = 'A'; letra <= 'R'; ++letra) AnotaTemas({letra}, 1);
        primeroDeLaSegunda = "R";
    }
    Genera();
    const auto paginas = Paginas();
    REQUIRE(paginas.size() == 2);
    CHECK(Dice(paginas[1], "Página 2"));
    CHECK(Cuerpo(paginas[1]).front() == primeroDeLaSegunda);
}

TEST_CASE_FIXTURE(Constancias, "certificate: each run takes the first free name in its folder") {
    const std::string carpeta = ctx.estacion.EnPrograma("Constancias");
    Anota(1, "Correcto");
    for (int i = 0; i < 3; ++i) Genera();
    // Frees a name in the middle, which the next run must fill instead of going on to Copia 3.
    archivos.Borra(abiertas.at(1));
    Genera();
    CHECK(abiertas == Textos{carpeta + "\\VE1001.pdf", carpeta + "\\VE1001 (Copia 1).pdf",
                             carpeta + "\\VE1001 (Copia 2).pdf",
                             carpeta + "\\VE1001 (Copia 1).pdf"});

    // This id has both a path upwards and a quote that would widen an SQL condition. The file must
    // stay in the folder, and the 0 % shows that the earlier voucher's correct row was not
    // counted.
    ctx.examen.IdVoucher = "..\\x' OR '1'='1";
    Anota(1, "Incorrecto");
    Genera();
    CHECK(CarpetaDe(abiertas.at(4)) == carpeta);
    CHECK(Cuerpo(Paginas()[0]) == Textos{"Datos", "Filtros", "0  %"});
}

TEST_CASE_FIXTURE(Constancias, "certificate: a voucher without rows gets none") {
    Genera();
    CHECK(abiertas.empty());
    CHECK(interfaz.mensajes.empty());
}

TEST_CASE_FIXTURE(Constancias, "certificate: a full disk leaves no half of one behind") {
    // The component's file is written while there is still room, before the limit is set.
    archivos.Escribe(ctx.estacion.EnPrograma("oPdf.dll"), "MZ");
    Anota(1, "Correcto");
    archivos.espacioLibre = 1000;
    Genera();
    CHECK(archivos.Lista(ctx.estacion.EnPrograma("Constancias")).empty());
    REQUIRE(interfaz.mensajes.size() == 1);
    CHECK(UltimoMensaje().starts_with("57 "));
    CHECK(UltimoMensaje().ends_with("FrmResultados: CmdGen_Click"));
    CHECK(abiertas.empty());
}

TEST_CASE_FIXTURE(Constancias, "certificate: a finished one stays when it cannot be shown") {
    Anota(1, "Correcto");
    // The viewer fails only after the file is complete, so the file must stay.
    InstalaPdf(*this, [](const std::string&) { throw Error(kErrorDeAplicacion, "Sin visor"); });
    Genera();
    CHECK(archivos.Lista(ctx.estacion.EnPrograma("Constancias")).size() == 1);
    REQUIRE(interfaz.mensajes.size() > 1);  // It was made, and then the failure.
    CHECK(interfaz.mensajes[0].texto.starts_with("Se generó el archivo"));
}

TEST_CASE_FIXTURE(Constancias, "certificate: a missing component is installed, once in a run") {
    const std::string biblioteca = ctx.estacion.EnPrograma("oPdf.dll");
    Anota(1, "Correcto");
    // Without servers the PDF object cannot be created, which is what starts the installation.
    automatizacion.servidores.clear();
    sistema.recursos[{"CUSTOM", "107"}] = "MZ";

    SUBCASE("and the run goes on") {
        // Plays the part of regsvr32: the component becomes available at the moment the process is
        // launched.
        averias.alLlamar = [&](const std::string& llamada) {
            if (llamada.starts_with("procesos.Ejecuta")) RegistraPdf();
        };
        Genera();
        CHECK(archivos.Lee(biblioteca) == "MZ");
        CHECK(procesos.ejecutados ==
              Textos{"C:\\Windows\\system32\\regsvr32.exe \"" + biblioteca + "\" /s"});
        CHECK(abiertas.size() == 1);
    }
    SUBCASE("a second failure is reported") {
        // Nothing registers the component here, so the retry fails too; one process shows that the
        // installation is not tried again.
        Genera();
        CHECK(procesos.ejecutados.size() == 1);
        REQUIRE(interfaz.mensajes.size() == 1);
        CHECK(UltimoMensaje().starts_with("429 "));
        CHECK(UltimoMensaje().ends_with("FrmResultados: CmdGen_Click"));
    }
    SUBCASE("and so is a file that cannot be written") {
        // The library cannot be saved, so there is nothing to register and no process may start.
        archivos.soloLectura = {ctx.estacion.RutaPrograma};
        Genera();
        CHECK(UltimoMensaje().starts_with("No se encuentra el archivo " + biblioteca + " (50201)"));
        CHECK(procesos.ejecutados.empty());
    }
}

}  // namespace
}  // namespace velmora
