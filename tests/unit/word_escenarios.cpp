// How Word's scenarios open, and what an item may leave behind on the workstation.
#include <doctest/doctest.h>

#include "tests/mesa.h"
#include "word/inspeccion_documento.h"

namespace velmora::word {
namespace {

// Runs exam items against Word on a test workstation, a `Mesa`, and checks the verdicts together
// with what stays behind in Word, the registry and the files. A case prepares the user's earlier
// state, calls `Inicia`, answers with `Resuelve` or strays from the answer through `Actua`, and
// grades with `Evalua`, where an empty message means a pass. Faults are planted after `Resuelve`,
// so that they strike the grading and not the answer. State meant to outlast the exam is mostly
// read from another Word.
constexpr char kUsuario[] = R"(Software\Microsoft\Office\Common\UserInfo)";
// An expression left open at its end: callers append `.Add(...)`, `.Count` or `("Firma").Delete`.
constexpr char kBloques[] = R"(Templates("Building Blocks.dotx").BuildingBlockEntries)";

std::string Leido(Mesa& mesa, const std::string& ruta) { return mesa.Actua(ruta).Texto(); }

// In a Word of its own, as the workstation's user would find things.
std::string LeidoEnOtroWord(Mesa& mesa, const std::string& sentencias) {
    // Created before the statements run, so that they are answered by this instance and not by the
    // one that the exam has open.
    mesa.equipo.automatizacion.Crea("Word.Application");
    return Leido(mesa, sentencias);
}

void GuardaBloque(Mesa& mesa, const std::string& nombre, const std::string& categoria) {
    // Adding and quitting go in one batch, so a later count made in another Word sees only what
    // was really stored.
    LeidoEnOtroWord(mesa,
                    Formato("{}.Add(\"{}\", 1, \"{}\")\nQuit(-1)", kBloques, nombre, categoria));
}

std::string BloquesGuardados(Mesa& mesa) {
    return LeidoEnOtroWord(mesa, Formato("{}.Count", kBloques));
}

TEST_CASE("a Word scenario opens stamped, converted and above the strip") {
    Mesa mesa("textprobe", {107});
    mesa.Inicia();

    CHECK(Leido(mesa, "ActiveDocument.FullName") ==
          mesa.ctx.estacion.EnTrabajo("Casimiro Ulvendo.doc"));
    // The name still ends in .doc, so the conversion shows only in the format that Word reports.
    CHECK(Leido(mesa, "ActiveDocument.SaveFormat") == "12");
    CHECK(Leido(mesa, R"(ActiveDocument.BuiltInDocumentProperties("Category"))") ==
          "Diseño de página");
    const VentanaDeOtro& ventana = mesa.equipo.escritorio.DeClase("OpusApp");
    CHECK(ventana.area.alto == 768 - kAltoDeFranja);
    CHECK(ventana.opcionesDeMenu == 1);
}

TEST_CASE("Word's user comes back however item 115 is left") {
    Mesa mesa("textprobe", {115, 122});
    mesa.Inicia();
    // The two items may come up in either order; if the other is first, grading it brings up item
    // 115.
    if (mesa.Actual().reactivo.ID != 115) mesa.Evalua();
    // Read before the item is solved, because solving changes both values and these are the ones
    // that must come back.
    const std::string usuario = Leido(mesa, "UserName");
    const std::string iniciales = Leido(mesa, "UserInitials");
    mesa.Resuelve();

    SUBCASE("reset") { mesa.Pulsa("CmdReset"); }
    SUBCASE("deferred") { mesa.Pulsa("CmdSkip"); }
    SUBCASE("Word closed by the candidate") {
        // With Word gone, the grading that follows has to bring the user back without the instance
        // in which the name was changed.
        mesa.office.Mata();
        mesa.Evalua();
    }
    CHECK(Leido(mesa, "UserName") == usuario);
    CHECK(Leido(mesa, "UserInitials") == iniciales);

    // Deferring or grading may have brought up the other item, so that one is graded first; item
    // 115 must still be solvable after its values were restored.
    if (mesa.Actual().reactivo.ID != 115) mesa.Evalua();
    mesa.Resuelve();
    CHECK(mesa.Evalua() == Mensajes{""});
    CHECK(mesa.equipo.registro.ValorDe(kUsuario, "UserName") != "Otilia Vernasco");
}

TEST_CASE("the AutoCorrect entry of item 129 neither helps nor outlasts a candidate") {
    Mesa mesa("textprobe", {129});
    // The baseline is taken before the entry is planted; counting after it would hide an entry
    // that the start failed to remove.
    const std::string entradas = LeidoEnOtroWord(mesa, "AutoCorrect.Entries.Count");
    mesa.Actua(R"(AutoCorrect.Entries.Add("fq", "Fermín Quardel"))"
               "\nQuit");
    mesa.Inicia();
    CHECK(Leido(mesa, "AutoCorrect.Entries.Count") == entradas);

    mesa.Resuelve();
    CHECK(mesa.Evalua() == Mensajes{""});
    CHECK(LeidoEnOtroWord(mesa, "AutoCorrect.Entries.Count") == entradas);
}

TEST_CASE("item 7 fails, and the exam goes on, after an error that restarts Word") {
    Mesa mesa("textprobe", {7});
    mesa.Inicia();
    mesa.Actua("ActiveDocument.Close");
    CHECK(mesa.Evalua().at(0).starts_with("Se provocó el error No. (4248"));
    CHECK(Contiene(mesa.ErroresEnBitacora(), "4248"));
    // The only item has failed, yet the results still appear, and just once.
    CHECK(mesa.resultadosMostrados == 1);
}

TEST_CASE("item 119 deletes no file outside the work folder") {
    Mesa mesa("textprobe", {119});
    mesa.Inicia();
    const std::string propio = R"(C:\Users\Ana\Cuentos tradicionales\Rumpelstiltskin.htm)";
    mesa.equipo.archivos.AseguraCarpeta(CarpetaDe(propio));
    mesa.Actua(Formato("ActiveDocument.SaveAs(\"{}\", 8)", propio));

    CHECK(mesa.Evalua() == Mensajes{""});
    CHECK(mesa.equipo.archivos.ExisteArchivo(propio));
}

TEST_CASE("a web page of item 119 that cannot be deleted leaves the item solved") {
    Mesa mesa("textprobe", {119});
    mesa.Inicia();
    mesa.Resuelve();
    const std::string pagina = Leido(mesa, "ActiveDocument.FullName");
    // Only the deletion of this one page fails; any other call passes through the hook untouched.
    mesa.equipo.averias.alLlamar = [&](const std::string& llamada) {
        if (llamada == "archivos.Borra " + pagina) throw Error(kErrorDeAplicacion);
    };

    CHECK(mesa.Evalua() == Mensajes{""});
    CHECK(mesa.ErroresEnBitacora() != "");
    CHECK(mesa.equipo.archivos.ExisteArchivo(pagina));
}

TEST_CASE("a saved file is deleted after its grading, but not one that was merely opened") {
    const std::string propio = R"(C:\Users\Ana\Carta.docx)";
    for (const int id : {20, 22, 27, 45}) {
        for (const bool abreOtro : {false, true}) {
            INFO(Formato("item {}, {}", id, abreOtro ? "another file in front" : "solved"));
            Mesa mesa("textprobe", {id});
            mesa.equipo.archivos.AseguraCarpeta(CarpetaDe(propio));
            LeidoEnOtroWord(mesa, Formato("Documents.Add.SaveAs(\"{}\")\nQuit", propio));
            mesa.Inicia();
            mesa.Resuelve();
            // The user's file comes to the front, so it is the active document when the grading
            // looks for something to delete.
            if (abreOtro) mesa.Actua(Formato("Documents.Open(\"{}\")", propio));
            const std::string activo = Leido(mesa, "ActiveDocument.FullName");

            // Both checks turn on the flag: solved means an empty message and a deleted file,
            // while another file in front means a message and a file that survives.
            CHECK(mesa.Evalua().at(0).empty() != abreOtro);
            CHECK(mesa.equipo.archivos.ExisteArchivo(activo) == abreOtro);
        }
    }
}

TEST_CASE("a saved file that cannot be deleted changes nothing in the verdict") {
    for (const int id : {20, 22, 27, 45}) {
        INFO(Formato("item {}", id));
        Mesa mesa("textprobe", {id});
        mesa.Inicia();
        mesa.Resuelve();
        const std::string guardado = Leido(mesa, "ActiveDocument.FullName");
        int intentos = 0;
        mesa.equipo.averias.alLlamar = [&](const std::string& llamada) {
            // The counter moves only when the path matches, and it is compared before it grows:
            // the first attempt throws, and a second one would go through.
            if (llamada == "archivos.Borra " + guardado && intentos++ == 0) {
                throw Error(kPermisoDenegado);
            }
        };

        CHECK(mesa.Evalua() == Mensajes{""});
        // Without this, the case would also pass if the grading never tried to delete the file.
        CHECK(intentos > 0);
        CHECK(mesa.ErroresEnBitacora() != "");
    }
}

TEST_CASE("item 71 leaves the user's own building blocks alone") {
    Mesa mesa("textprobe", {71});
    GuardaBloque(mesa, "Firma", "General");
    GuardaBloque(mesa, "Membrete", "General");
    // The count expected at the end, as text; the second subcase lowers it because the candidate
    // deletes a block there.
    std::string quedan = "2";

    SUBCASE("an earlier candidate's entry goes first, and this one's afterwards") {
        // Three blocks are stored before the start, and two must remain at the end: both the old
        // "disco" and the one from the answer have to go.
        GuardaBloque(mesa, "disco", "General");
        mesa.Inicia();
        mesa.Resuelve();
        CHECK(mesa.Evalua() == Mensajes{"", ""});
    }
    SUBCASE("a count that went down deletes nothing more") {
        mesa.Inicia();
        mesa.Actua(Formato("{}(\"Firma\").Delete", kBloques));
        CHECK(Contiene(mesa.Evalua().at(1), "Ejercicio sin resolver"));
        quedan = "1";
    }
    CHECK(mesa.ErroresEnBitacora() == "");
    CHECK(BloquesGuardados(mesa) == quedan);
}

TEST_CASE("the building blocks of an older profile are used only if there are no others") {
    Mesa mesa("textprobe", {71});
    const std::string actual = RutaDeBloques(mesa.ctx);
    const std::string anterior = Quita(actual, "14\\");
    mesa.equipo.archivos.AseguraCarpeta(CarpetaDe(actual));

    // The older file is written and checked alone first; once both exist, the current path wins.
    // Empty files will do.
    mesa.equipo.archivos.Escribe(anterior, "");
    CHECK(RutaDeBloques(mesa.ctx) == anterior);
    mesa.equipo.archivos.Escribe(actual, "");
    CHECK(RutaDeBloques(mesa.ctx) == actual);
}

TEST_CASE("item 66 does not pass on an option that was already on, and leaves it off") {
    const std::string opcion = "Options.ShowReadabilityStatistics";
    Mesa mesa("textprobe", {66});
    LeidoEnOtroWord(mesa, opcion + " = True");
    mesa.Inicia();
    CHECK_FALSE(mesa.Actua(opcion).Logico());

    mesa.Resuelve();
    CHECK(mesa.Evalua() == Mensajes{""});
    // The expected text comes from `Valor`, so it is spelled the way `Leido` returns a logical
    // value.
    CHECK(LeidoEnOtroWord(mesa, opcion) == Valor(false).Texto());
}

TEST_CASE("item 67 gives the user's documents folder back") {
    const std::string opcion = "Options.DefaultFilePath(0)";
    Mesa mesa("textprobe", {67});
    LeidoEnOtroWord(mesa, opcion + R"( = "D:\Tesis")" + "\nQuit");
    mesa.Inicia();
    mesa.Resuelve();

    SUBCASE("after its grading") { CHECK(mesa.Evalua() == Mensajes{"", ""}); }
    SUBCASE("after Word was closed, and without passing for untouched") {
        // Item 67 is graded once with Word closed and again after a file is opened, and the second
        // verdict must still be unsolved although the folder has been put back.
        mesa.Actua("Quit");
        mesa.Evalua();
        mesa.Actua(R"(Documents.Open("RESPALDOS\Visual Studio.rtf"))");
        CHECK(Contiene(mesa.Evalua().at(0), "Ejercicio sin resolver"));
    }
    CHECK(LeidoEnOtroWord(mesa, opcion) == R"(D:\Tesis)");
}

TEST_CASE("a right answer whose last check cannot be read does not pass") {
    struct Caso {
        int id;
        const char* miembro;
        const char* mensaje;
        // False only for item 108, where the unreadable check comes out as an ordinary failure
        // message and nothing reaches the log.
        bool registrado = true;
    };
    const Caso casos[] = {
        {39, "FormFields", "Se provocó el error"},
        {52, "Information", "Se provocó el error"},
        {53, "Alignment", "Se provocó el error"},
        {63, "DataSheet", "El componente Microsoft Graph"},
        {65, "Item(2)", "Se provocó el error"},
        {108, "Shapes", "Mofdificó alguna de las características de la portada", false},
        {118, "NextParagraphStyle", "Se provocó el error"},
        {121, "Columns.Width", "Se provocó el error"},
        {126, "Cells.Item(1).Range", "Se provocó el error"},
        {135, "Paragraphs(14).SpaceBefore", "Se provocó el error"},  // The last one of the walk.
    };
    for (const auto& [id, miembro, mensaje, registrado] : casos) {
        INFO(Formato("item {}", id));
        Mesa mesa("textprobe", {id});
        mesa.Inicia();
        mesa.Resuelve();
        // The hook gets its own copy of the pointer to the member's name, and breaks only calls to
        // Office that contain it.
        mesa.equipo.averias.alLlamar = [rota = miembro](const std::string& llamada) {
            if (llamada.starts_with("office.") && Contiene(llamada, rota)) throw Error(kObjetoNulo);
        };
        CHECK(mesa.Evalua().at(0).starts_with(mensaje));
        CHECK((mesa.ErroresEnBitacora() != "") == registrado);
    }
}

TEST_CASE("tracked changes are listed, up to three") {
    Mesa mesa("textprobe", {105});
    mesa.Inicia();
    // Tracking has to be on before the answer is given, or its edits would leave no revisions to
    // list.
    mesa.Actua("ActiveDocument.TrackRevisions = True");
    mesa.Resuelve();

    const std::string cambio = "Agregó el siguiente texto: hombrecillo ; ";
    CHECK(DeVerdadNoHizoNada(mesa.ctx.AppOffice).value() ==
          "Realizó los siguientes cambios: " + cambio + cambio + cambio);
}

}  // namespace
}  // namespace velmora::word
