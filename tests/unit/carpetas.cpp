/*
 * Runs the file services behind an exam against a fake workstation: emptying the work folders,
 * writing stored documents, installing the PDF component, and keeping the history, the log and the
 * backup of results. Most cases go through ConContexto, whose disk, message boxes, log and faults
 * can be read and set from the test. A case usually prepares files or a fault, calls one service
 * with ctx, then compares bytes on the fake disk and the messages shown. The voucher cases call a
 * plain function, yet the backup depends on it for its file name.
 */
#include "core/carpetas.h"

#include <algorithm>
#include <set>

#include "core/eventos.h"
#include "core/historial.h"
#include "platform/sqlite.h"
#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

// Each row gives a file and whether it outlives the first and then the second cleaning. The passes
// run in sequence on one disk, so the last column describes both together.
TEST_CASE_FIXTURE(ConContexto, "cleaning deletes the candidate's work and nothing else") {
    const struct {
        const char* archivo;
        bool trasVaciar;
        bool trasLimpiar;
    } casos[] = {
        {R"(Personales\Mis Documentos\libro.xls)", false, false},
        {R"(Personales\Mis Documentos\Proyecto\2013\a.doc)", false, false},
        {R"(Personales\Mis Documentos\Mis imágenes\foto.png)", false, false},
        {R"(Personales\Otra\a.doc)", false, false},
        {R"(Personales\Escritorio\a.doc)", false, false},
        {R"(Personales\Escritorio\Propia\a.doc)", true, false},
        {R"(Personales\suelto.txt)", true, false},
        {"report.RTF", true, false},
        {"logo.jpg", true, false},
        {"MSODBExcel.mdb", true, false},
        {"MSODBWord.accdb", true, true},
        {"vonk2k7.trdb", true, true},
        {R"(Constancias\foto.jpg)", true, true},
    };
    // The whole tree has to exist before the first pass; a file created later would miss it and
    // read as a survivor.
    for (const auto& caso : casos) Crea(caso.archivo);
    VaciaCarpetasPersonales(ctx);
    for (const auto& c : casos)
        CHECK_MESSAGE(Existe(c.archivo) == c.trasVaciar, std::string(c.archivo));
    // Inside Mis Documentos the pictures folder stays, emptied, while a folder such as Proyecto
    // goes with its contents.
    CHECK(Existe(R"(Personales\Mis Documentos\Mis imágenes)"));
    CHECK_FALSE(Existe(R"(Personales\Mis Documentos\Proyecto)"));
    // The second pass also takes the loose documents that the first spares, report.RTF for one,
    // and the Personales folder itself.
    LimpiaArchivosDeTrabajo(ctx);
    for (const auto& c : casos)
        CHECK_MESSAGE(Existe(c.archivo) == c.trasLimpiar, std::string(c.archivo));
    CHECK_FALSE(Existe("Personales"));
}

// Five places for the link times two cleanings make ten runs. The link may be a work folder itself
// or sit deeper inside one.
TEST_CASE("cleaning never follows a link out of the work folders") {
    for (const std::string enlace :
         {"Personales", R"(Personales\Mis Documentos)", R"(Personales\Escritorio)",
          R"(Personales\Mis Documentos\Mis imágenes)", R"(Personales\Otra\Atajo)"}) {
        for (const auto limpia : {VaciaCarpetasPersonales, LimpiaArchivosDeTrabajo}) {
            CAPTURE(enlace);
            // A fresh workstation for every pair, because a cleaning changes the disk the next one
            // would start from.
            ConContexto c;
            c.Crea(R"(Ajena\tesis.doc)");
            // The outside folder has a Mis Documentos of its own, so with Personales as the link,
            // Personales\Mis Documentos leads to this photo.
            c.Crea(R"(Ajena\Mis Documentos\Fotos\boda.png)");
            // The link's parent must exist before the link does; for Personales\Otra\Atajo that
            // creates Personales\Otra.
            c.archivos.AseguraCarpeta(CarpetaDe(c.Ruta(enlace)));
            c.archivos.CreaEnlace(c.Ruta(enlace), c.Ruta("Ajena"));
            limpia(c.ctx);
            CHECK(c.Existe(R"(Ajena\tesis.doc)"));
            CHECK(c.Existe(R"(Ajena\Mis Documentos\Fotos\boda.png)"));
        }
    }
}

// The blocked file shares folder A with a free one, which must still go, as must the folder B
// elsewhere in the tree.
TEST_CASE_FIXTURE(ConContexto, "a file in use does not stop the cleaning") {
    Crea(R"(Personales\A\abierto.xls)");
    Crea(R"(Personales\A\libre.xls)");
    Crea(R"(Personales\Mis Documentos\B\libre.xls)");
    archivos.soloLectura = {Ruta(R"(Personales\A\abierto.xls)")};
    VaciaCarpetasPersonales(ctx);
    CHECK_FALSE(Existe(R"(Personales\A\libre.xls)"));
    CHECK_FALSE(Existe(R"(Personales\Mis Documentos\B)"));
    CHECK(mensajes.empty());
    // Called directly, BorraCarpeta does throw on the same file, so the silence checked above
    // comes from the cleaning and not from the delete.
    CHECK(ErrorDe([&] { BorraCarpeta(archivos, Ruta("Personales")); }) == kPermisoDenegado);
}

TEST_CASE_FIXTURE(ConContexto, "a stored document is written whole, and once") {
    // Number 5 is served from ESCENARIOS under 1005, whereas 302 is served from AUXILIARES under
    // its own number.
    equipo.sistema.recursos = {{{"ESCENARIOS", "1005"}, "cinco"}, {{"AUXILIARES", "302"}, "aux"}};
    // With renaming broken, neither the final name nor the temporary one may remain, so a failed
    // write leaves nothing that could pass for a document.
    Averia("archivos.Renombra");
    GeneraRecursos(ctx, 5, Ruta("a.xls"));
    CHECK(mensajes.size() == 1);
    CHECK_FALSE(Existe("a.xls"));
    CHECK_FALSE(Existe("a.xls.tmp"));

    equipo.averias = {};
    GeneraRecursos(ctx, 5, Ruta("a.xls"));
    // a.xls already exists, so this call must leave "cinco" in place; the same resource does reach
    // b.xls, which is new.
    GeneraRecursos(ctx, 302, Ruta("a.xls"));
    GeneraRecursos(ctx, 302, Ruta("b.xls"));
    CHECK(archivos.Lee(Ruta("a.xls")) == "cinco");
    CHECK(archivos.Lee(Ruta("b.xls")) == "aux");

    GeneraRecursos(ctx, 6, Ruta("c.xls"));
    // Index 1 is the second message of the test: the first came from the failed rename, and the
    // successful calls between added none.
    CHECK(mensajes.at(1).texto.starts_with("326 "));
}

// doctest runs the body again from the top for each subcase, so the resource is set afresh and the
// final check for no messages covers both.
TEST_CASE_FIXTURE(ConContexto, "the PDF component is installed without troubling the candidate") {
    equipo.sistema.recursos[{"CUSTOM", "107"}] = "MZ";
    SUBCASE("registered at every exam, by the system's own regsvr32") {
        InstalaLibrerias(ctx);
        // The second call must launch the registration again even though the library is already in
        // place.
        InstalaLibrerias(ctx);
        REQUIRE(equipo.procesos.ejecutados.size() == 2);
        CHECK(equipo.procesos.ejecutados[1] ==
              R"(C:\Windows\system32\regsvr32.exe "C:\Windows\system32\Opdf.dll" /s)");
    }
    SUBCASE("a read-only system folder is only logged") {
        // Blocking C:\Windows also blocks system32 below it, where the library would be written.
        archivos.soloLectura = {R"(C:\Windows)"};
        InstalaLibrerias(ctx);
        CHECK(Anotado("; 70; "));
    }
    CHECK(mensajes.empty());
}

TEST_CASE("a voucher id names a file of its own, which it cannot move or break") {
    for (const char* ordinario :
         {"VE2001", "{7F3A-ñ.01}", "V-1", "CONTROL", "a_b", "x~A1", "COM10", "LPT", "console.x"}) {
        // Names that merely resemble devices stay as they are: COM10 has two digits and LPT has
        // none. A tilde alone, as in x~A1, changes nothing either.
        CHECK(NombreDeArchivoSeguro(ordinario) == ordinario);
    }
    // The six dots and backslashes become underscores and the x stays; a tilde and 16 hexadecimal
    // digits follow, which keep altered names apart.
    CHECK(NombreDeArchivoSeguro(R"(..\..\x)") == "______x~84E5A91A873D4167");
    // Windows takes these for devices, whatever follows the dot.
    for (const std::string dispositivo : {"nul", "com1 .x", "COM9", "lpt1.txt", "Con.log"}) {
        // The original spelling is kept after the underscore, so "com1 .x" begins "_com1 .x~".
        CHECK(NombreDeArchivoSeguro(dispositivo).starts_with("_" + dispositivo + "~"));
    }

    // One hundred letters is the longest name accepted below. The three longer ids share these
    // first hundred, so cutting alone would make them collide.
    const std::string largo(100, 'x');
    std::vector<std::string> ids = {"a_b", "a/b",  R"(a\b)", "a:b",       "a|b",       "a?b",
                                    "a*b", "a\"b", "a<b",    "a>b",       "a\nb",      "A/b",
                                    "a/B", "a__b", "a..b",   "_nul",      "nul",       "a_",
                                    "a.",  "a ",   largo,    largo + "1", largo + "2", largo + "x"};
    // If a made name were returned unchanged when fed back in, it would collide with the name of
    // "a/b".
    ids.push_back(NombreDeArchivoSeguro("a/b"));  // An id that looks like a name made from one.
    std::set<std::string> nombres;
    for (const std::string& id : ids) {
        const std::string nombre = NombreDeArchivoSeguro(id);
        CAPTURE(id);
        CHECK(Largo(nombre) <= 100);
        // Taking each byte as unsigned keeps those above 127 from comparing lower than a space.
        CHECK(std::ranges::none_of(nombre, [](unsigned char c) {
            return c < ' ' || Contiene(R"(<>:"/\|?*)", {static_cast<char>(c)});
        }));
        // Windows drops a final dot or space, so "a." would otherwise open the same file as "a".
        CHECK_FALSE((nombre.ends_with('.') || nombre.ends_with(' ')));
        nombres.insert(Mayusculas(nombre));  // Windows does not tell the letter case apart.
    }
    // The set drops duplicates, so equal sizes mean that no two ids share a name, not even "a/b"
    // and "A/b".
    CHECK(nombres.size() == ids.size());
}

TEST_CASE_FIXTURE(ConContexto, "the history gains a line per exam") {
    CreaCarpetasPersonales(ctx);
    ctx.examen = {.IdVoucher = "V-1", .MinutosReloj = 87, .SegundosReloj = 5};
    ctx.candidato.IdUsuario = "1001";
    RegistraHistorial(ctx, 850);
    // A score of zero still earns its line, and the same voucher may appear twice. Seconds are not
    // padded: 87 minutes and 5 seconds read 87:5.
    RegistraHistorial(ctx, 0);
    CHECK(archivos.Lee(Ruta(R"(Historial\Historial.txt)")) ==
          "V-1; 1001; 2; 850; 87:5; 2013-09-19 10:15:02\r\n"
          "V-1; 1001; 2; 0; 87:5; 2013-09-19 10:15:02\r\n");
}

TEST_CASE_FIXTURE(ConContexto, "a line that does not fit leaves the history and the log whole") {
    CreaCarpetasPersonales(ctx);
    ctx.examen = {.IdVoucher = "VE1001", .MinutosReloj = 119, .SegundosReloj = 48};
    ctx.candidato.IdUsuario = "1001";
    const std::string ruta = Ruta(R"(Historial\Historial.txt)");
    RegistraHistorial(ctx, 800);
    RegistraEvento(ctx, 10100, "Inicio de la aplicación", {.mostrar = false});
    // Both files are copied while whole, to be compared byte for byte after the failed write.
    const std::string historial = archivos.Lee(ruta);
    const std::string bitacora = equipo.Bitacora();

    archivos.espacioLibre = 20;  // Runs out in the middle of either line.
    RegistraHistorial(ctx, 800);
    CHECK(archivos.Lee(ruta) == historial);
    // The log has no room either, so it must not keep the beginning of a report about the lost
    // line.
    CHECK(equipo.Bitacora() == bitacora);

    archivos.espacioLibre.reset();
    // With space again, the new line follows the old text directly, which shows that no fragment
    // was left between them.
    RegistraHistorial(ctx, 900);
    CHECK(archivos.Lee(ruta) ==
          historial + "VE1001; 1001; 2; 900; 119:48; 2013-09-19 10:15:02\r\n");

    // Where the log has room, a lost line is told there, whole, and only there.
    archivos.soloLectura = {ruta};
    RegistraHistorial(ctx, 1000);
    CHECK(
        Anotado(" VE1001; 1001; 2; 1000; 119:48; 2013-09-19 10:15:02; mFuncionesGlobales; "
                "RegistraHistorial; 64; 0\r\n"));
    CHECK(mensajes.empty());
}

TEST_CASE_FIXTURE(ConContexto, "an append after a line without its end starts a line of its own") {
    CreaCarpetasPersonales(ctx);
    ctx.examen = {.IdVoucher = "VE1001", .MinutosReloj = 119, .SegundosReloj = 48};
    ctx.candidato.IdUsuario = "1001";
    const std::string historial = Ruta(R"(Historial\Historial.txt)");
    const std::string bitacora = Ruta("Bitacora de calcprobe.TXT");
    const std::string linea = "VE1001; 1001; 2; 800; 119:48; 2013-09-19 10:15:02\r\n";
    // Only what is missing gets added: nothing after an empty file or a full line, both characters
    // after a bare line, and just the line feed after a lone carriage return.
    const struct {
        const char* antes;
        const char* despues;
    } casos[] = {{"", ""},
                 {"VE1001; 1001; 2; 800\r\n", "VE1001; 1001; 2; 800\r\n"},
                 {"VE1001; 1001; 2; 800", "VE1001; 1001; 2; 800\r\n"},
                 {"VE1001; 1001; 2; 800\r", "VE1001; 1001; 2; 800\r\n"}};
    for (const auto& caso : casos) {
        CAPTURE(caso.antes);
        Crea(R"(Historial\Historial.txt)", caso.antes);
        RegistraHistorial(ctx, 800);
        CHECK(archivos.Lee(historial) == caso.despues + linea);

        Crea("Bitacora de calcprobe.TXT", caso.antes);
        RegistraEvento(ctx, 10100, "Inicio de la aplicación", {.mostrar = false});
        CHECK(archivos.Lee(bitacora).starts_with(std::string(caso.despues) + "2013-09-19"));
    }
}

TEST_CASE_FIXTURE(ConContexto, "no outside text breaks a line of the history or the backup") {
    CreaCarpetasPersonales(ctx);
    // The voucher carries a line break and then text shaped like a second history line with a
    // score of 1000.
    ctx.examen = {.IdVoucher = "V-1\r\nV-2; 1002; 2; 1000; 120:0; 2013-09-19 10:15:02",
                  .MinutosReloj = 87,
                  .SegundosReloj = 5};
    ctx.candidato.IdUsuario = "1001\n";
    RegistraHistorial(ctx, 0);
    // Every carriage return or line feed becomes one space, hence two after V-1 and one after
    // 1001, and the file keeps a single line.
    CHECK(archivos.Lee(Ruta(R"(Historial\Historial.txt)")) ==
          "V-1  V-2; 1002; 2; 1000; 120:0; 2013-09-19 10:15:02; 1001 ; 2; 0; 87:5; "
          "2013-09-19 10:15:02\r\n");

    // Shifted, a tab would be a line feed and a form feed a carriage return; a paragraph mark
    // is harmless.
    ctx.ConexionBD = CreaSqlite("", "", "CREATE TABLE Res (a, b);");
    ctx.ConexionBD->Ejecuta("INSERT INTO Res VALUES (?, ?)", {"x\ty\r", "\fz"});
    GeneraRespaldo(ctx);
    const std::string respaldo = "Resultados\\" + NombreDeArchivoSeguro(ctx.examen.IdVoucher);
    // Undone, this is "x y\r; z": fields joined by semicolons, reversed, and each byte raised by
    // one. The tab and the form feed became spaces first.
    CHECK(archivos.Lee(Ruta(respaldo + ".TXT")) == "{!<\x0Ez!y\r\n");
}

TEST_CASE_FIXTURE(ConContexto,
                  "the backup scrambles each result row and replaces the old one whole") {
    const std::string respaldo = R"(Resultados\___V1~A9746BF3A9E024BA.TXT)";
    ctx.examen.IdVoucher = R"(..\V1)";
    // An earlier backup must be there, so that success shows as replacement and failure as the old
    // text surviving.
    Crea(respaldo, "old");
    ctx.ConexionBD =
        CreaSqlite("", "",
                   "CREATE TABLE Res (a, b, c DATETIME);"
                   "INSERT INTO Res VALUES ('añ', 12, NULL), ('', '→', '2013-09-19');");
    SUBCASE("written") {
        GeneraRespaldo(ctx);
        // The first row is "añ;12;" reversed and raised by one, with NULL as an empty field. The
        // second is ";?;19/09/2013": the arrow has no ANSI character, and the date is written day
        // first.
        CHECK(DeAnsi(archivos.Lee(Ruta(respaldo))) == "<32<òb\r\n42130:10:2<@<\r\n");
        CHECK(mensajes.empty());
    }
    SUBCASE("a character without a successor is reported and costs no row") {
        // ÿ is byte 255, which cannot be raised, so it is written as it is. The update touches
        // both rows, hence two equal lines.
        ctx.ConexionBD->Ejecuta("UPDATE Res SET a = 'ÿ', b = 1, c = NULL");
        GeneraRespaldo(ctx);
        CHECK(DeAnsi(archivos.Lee(Ruta(respaldo))) == "<2<ÿ\r\n<2<ÿ\r\n");
        CHECK(mensajes.at(0).texto.ends_with("frmresultados: sEncriptador"));
    }
    // One failure comes before any row can be read and the other while writing; in both the old
    // file must remain.
    SUBCASE("a failure keeps the old one") {
        SUBCASE("closed database") { ctx.ConexionBD.reset(); }
        SUBCASE("full disk") { Averia("archivos.Escribe"); }
        GeneraRespaldo(ctx);
        CHECK(archivos.Lee(Ruta(respaldo)) == "old");
        CHECK(mensajes.at(0).texto.ends_with("GeneraRespaldo"));
    }
}

}  // namespace
}  // namespace velmora
