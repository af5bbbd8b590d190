// What Excel's side of the engine does around an item, where a case's statements cannot show it.
#include <doctest/doctest.h>

#include "spreadsheet/variante.h"
#include "tests/mesa.h"

namespace velmora {
namespace {

// Item ids: Mesa builds its bank from those it is given, and LlegaA compares them with
// reactivo.ID.
constexpr int kGuardarParaExcel95 = 8;
constexpr int kSueldoMaximo = 14;
constexpr int kFormatosDeNumero = 29;
constexpr int kOcultarColumnas = 36;
constexpr int kConectarFormas = 55;
constexpr int kProtegerHoja = 62;
constexpr int kColoresMetro = 76;
constexpr int kOpcionesDeUsuario = 82;
constexpr int kAutoRecuperacion = 84;

// These tests call it after Resuelve, so that solving meets no fault and what follows it does.
void FallaSiContiene(Mesa& mesa, const std::string& parte) {
    mesa.equipo.averias.FallaSiContiene(parte, kErrorDeAplicacion);
}

// Where Excel keeps the options that an item lets the candidate change.
constexpr char kUsuario[] = R"(Software\Microsoft\Office\Common\UserInfo)";
constexpr char kOpciones[] = R"(Software\Microsoft\Office\14.0\Excel\Options)";

void PersonalizaExcel(RegistroFalso& registro) {
    registro.Pon(kUsuario, "UserName", "Aula 4");
    registro.Pon(kOpciones, "DefSheets", 5);
    registro.Pon(kOpciones, "AutoRecoverTime", 20);
    registro.Pon(kOpciones, "AutoRecoverPath", R"(D:\Copias)");
}

// PersonalizaExcel does not write AutoRecoverEnabled, so the 0 expected for it below is not one of
// the customised values.
std::string OpcionesDeExcel(RegistroFalso& registro) {
    std::string opciones = registro.ValorDe(kUsuario, "UserName");
    for (const char* nombre :
         {"DefSheets", "AutoRecoverEnabled", "AutoRecoverTime", "AutoRecoverPath"}) {
        opciones += "; " + registro.ValorDe(kOpciones, nombre).Texto();
    }
    return opciones;
}

// The draw's order is random.
void LlegaA(Mesa& mesa, int id) {
    // One skip is enough because both callers put two items in the bank; with three, the next item
    // could still be another one.
    mesa.Inicia();
    if (mesa.Actual().reactivo.ID != id) mesa.Pulsa("CmdSkip");
}

void Cancela(Mesa& mesa) {
    mesa.Pulsa("CmdEnd");
    // Time passes after the press, so callers check the state that cancelling ends in, not one
    // halfway.
    mesa.equipo.interfaz.Avanza(1000);
}

TEST_CASE("a scenario in the newer format opens converted, with Excel's alerts back on") {
    Mesa mesa("calcprobe", {33});
    mesa.Inicia();
    CHECK(mesa.Actua("ActiveWorkbook.FullName").Texto() ==
          mesa.ctx.estacion.EnTrabajo("VELMORA.XLSX"));
    CHECK(mesa.Actua("DisplayAlerts").Logico());
}

TEST_CASE("a workbook from outside the work folder is closed, never saved") {
    Mesa mesa("calcprobe", {kSueldoMaximo});
    mesa.Inicia();
    mesa.Resuelve();
    // Its folder's name only begins like the work folder's.
    const std::string carpeta = mesa.ctx.estacion.RutaTrabajo + " viejos";
    const std::string ruta = carpeta + R"(\propio.xlsx)";
    mesa.equipo.archivos.CreaCarpeta(carpeta);
    mesa.Actua(Formato(R"(Workbooks.Add.SaveAs("{}"))", ruta));
    // Read before the cell is changed: equal contents at the end then show that closing did not
    // save the change.
    const std::string guardado = mesa.equipo.archivos.Lee(ruta);
    mesa.Actua(R"(Range("A1").Value = "sin guardar")");

    CHECK(mesa.Evalua() == Mensajes{""});
    CHECK(mesa.equipo.archivos.Lee(ruta) == guardado);
}

TEST_CASE("a renamed workbook is not graded, and the next press opens the scenario afresh") {
    Mesa mesa("calcprobe", {kSueldoMaximo});
    mesa.Inicia();
    mesa.Resuelve();
    mesa.Actua(R"(ActiveWorkbook.SaveAs("otro.xlsx"))");

    // The first press only closes the workbook, the second only opens the scenario again, and the
    // third grades it in its unsolved state.
    CHECK(mesa.Evalua().empty());
    CHECK(mesa.Actua("Workbooks.Count").Entero() == 0);
    CHECK(mesa.Evalua().empty());
    CHECK(mesa.Evalua() == Mensajes{"Reactivo NO resuelto"});
}

TEST_CASE("a new workbook that was never saved is closed without leaving a file") {
    Mesa mesa("calcprobe", {kSueldoMaximo});
    mesa.Inicia();
    mesa.Resuelve();
    mesa.Actua("Workbooks.Add");
    // Starts true so that the test fails if alCalificar never runs. The look has to happen during
    // grading, since the work folder is emptied afterwards.
    bool guardado = true;
    mesa.alCalificar = [&] {
        guardado = mesa.equipo.archivos.ExisteArchivo(mesa.ctx.estacion.EnTrabajo("Libro1.xlsx"));
    };

    CHECK(mesa.Evalua() == Mensajes{""});
    CHECK_FALSE(guardado);
}

TEST_CASE("the file saved for Excel 95 is deleted, but only from the work folder") {
    Mesa mesa("calcprobe", {kGuardarParaExcel95});
    mesa.Inicia();
    mesa.Resuelve();
    const std::string ruta = mesa.Actua("ActiveWorkbook.FullName");

    SUBCASE("as asked") {
        // Before the rows are written: what comes after them empties the folder anyway.
        mesa.equipo.averias.alLlamar = [&](const std::string& llamada) {
            if (llamada == "archivos.Borra " + ruta) CHECK(mesa.Renglones().empty());
        };
        CHECK(mesa.Evalua() == Mensajes{"", ""});
        CHECK_FALSE(mesa.equipo.archivos.ExisteArchivo(ruta));
        // The hook holds ruta by reference, and ruta is destroyed before mesa, so the hook is
        // cleared in case mesa still deletes files while it is torn down.
        mesa.equipo.averias.alLlamar = nullptr;
    }
    SUBCASE("a file that cannot be deleted costs no point") {
        FallaSiContiene(mesa, "archivos.Borra " + ruta);
        CHECK(mesa.Evalua() == Mensajes{"", ""});
        CHECK(mesa.ErroresEnBitacora() != "");
    }
    SUBCASE("a file of the candidate's own") {
        mesa.equipo.archivos.CreaCarpeta(R"(C:\Propios)");
        mesa.Actua(R"(Workbooks.Add.SaveAs("C:\Propios\EMPLEADOS.xls", 39))");
        // The file has the right name but lies in another folder: the second check fails, and the
        // deletion must leave the file alone.
        CHECK(mesa.Evalua() ==
              Mensajes{"", "No guardó el archivo EMPLEADOS en la carpeta solicitada"});
        CHECK(mesa.equipo.archivos.ExisteArchivo(R"(C:\Propios\EMPLEADOS.xls)"));
    }
}

TEST_CASE("that no column is hidden is found in a few calls") {
    Mesa mesa("calcprobe", {kOcultarColumnas});
    mesa.Inicia();
    CHECK(mesa.Evalua() == Mensajes{"Reactivo NO resuelto"});
    // Asking column by column would take at least 256 calls, the width of a sheet in the older
    // format, so the rule has to ask about many columns at once.
    CHECK(mesa.llamadasDeLaRegla <= 50);
}

TEST_CASE("a right price list whose last column cannot be read does not pass") {
    Mesa mesa("calcprobe", {kFormatosDeNumero});
    mesa.Inicia();
    mesa.Resuelve();
    FallaSiContiene(mesa, "J6:J32");
    // at throws on an empty list, so a grading that gives no message fails here too.
    CHECK(mesa.Evalua().at(0).starts_with("Se provocó el error No. ("));
    CHECK(mesa.ErroresEnBitacora() != "");
}

TEST_CASE("the task and the rule of the protected sheet follow the password setting") {
    Mesa mesa(BancoCon("calcprobe", {kProtegerHoja}), {{"ejercicio", "Faro7"}});
    mesa.Inicia();
    CHECK(Contiene(mesa.equipo.interfaz.Lee(kModuloDelMotor, "INST").texto, "contraseña Faro7 ("));
    mesa.Resuelve();
    // Resuelve does not protect the sheet with Faro7, so this message proves that the rule reads
    // the setting and not a fixed password.
    CHECK(mesa.Evalua() == Mensajes{"No estableció la contraseña Faro7 para proteger la hoja."});
}

TEST_CASE("cells that cannot be read are not taken for unlocked") {
    Mesa mesa("calcprobe", {kProtegerHoja});
    mesa.Inicia();
    mesa.Resuelve();
    FallaSiContiene(mesa, "Locked");
    // A cell that cannot be read gets the message of a cell still locked: doubt does not earn the
    // point.
    CHECK(Contiene(mesa.Evalua().at(0), "no fué desbloqueado"));
}

TEST_CASE("a connector whose end cannot be read is not taken for right") {
    Mesa mesa("calcprobe", {kConectarFormas});
    mesa.Inicia();
    mesa.Resuelve();
    FallaSiContiene(mesa, "EndConnectedShape");
    CHECK(Contiene(mesa.Evalua().at(0), "no tiene ninguna conexión"));
}

TEST_CASE("Excel's options are put back however their item is left") {
    // doctest runs the body again for each leaf subcase, so each way of leaving the item gets its
    // own Mesa and registry. The id as a name keeps the subcases of the two rounds apart.
    for (const int id : {kOpcionesDeUsuario, kAutoRecuperacion}) {
        SUBCASE(std::to_string(id).c_str()) {
            Mesa mesa("calcprobe", {id, kSueldoMaximo});
            PersonalizaExcel(mesa.equipo.registro);
            LlegaA(mesa, id);
            const std::string originales = R"(Aula 4; 5; 0; 20; D:\Copias)";
            mesa.Resuelve();
            // Without this, a solution that changed nothing would let the final comparison pass
            // for no reason.
            REQUIRE(OpcionesDeExcel(mesa.equipo.registro) != originales);

            SUBCASE("graded") { CHECK(mesa.Evalua() == Mensajes{""}); }
            SUBCASE("reset") { mesa.Pulsa("CmdReset"); }
            SUBCASE("deferred") { mesa.Pulsa("CmdSkip"); }
            SUBCASE("cancelled") { Cancela(mesa); }
            SUBCASE("out of time") { mesa.equipo.interfaz.Avanza(7200 * 1000); }
            SUBCASE("Excel killed, and the item reopened") {
                mesa.office.Mata();
                // With Excel gone, the first press has nothing to grade and reopens the item; the
                // second finds it unsolved.
                CHECK(mesa.Evalua().empty());
                CHECK(mesa.Evalua() == Mensajes{"Reactivo NO resuelto"});
            }
            SUBCASE("Excel killed, and the item deferred") {
                mesa.office.Mata();
                mesa.Pulsa("CmdSkip");
            }
            CHECK(OpcionesDeExcel(mesa.equipo.registro) == originales);
            CHECK(mesa.ErroresEnBitacora() == "");
        }
    }
}

TEST_CASE("the backup folder is deleted only if this run created it") {
    Mesa mesa("calcprobe", {kAutoRecuperacion, kSueldoMaximo});
    Archivos& archivos = mesa.equipo.archivos;
    const std::string copia = excel::kCarpetaDeRespaldos + std::string(R"(\copia.xar)");
    bool seQueda = false;
    // A lambda, because one subcase must create the folder before the item is reached. The copy is
    // written before CmdReset, so the knowledge of who created the folder has to outlive a reset.
    const auto trabaja = [&] {
        LlegaA(mesa, kAutoRecuperacion);
        archivos.Escribe(copia, "datos");
        mesa.Pulsa("CmdReset");
        mesa.Resuelve();
    };

    SUBCASE("graded") {
        trabaja();
        CHECK(mesa.Evalua() == Mensajes{""});
    }
    SUBCASE("never graded") {
        trabaja();
        Cancela(mesa);
    }
    SUBCASE("it was there before") {
        archivos.CreaCarpeta(excel::kCarpetaDeRespaldos);
        trabaja();
        CHECK(mesa.Evalua() == Mensajes{""});
        seQueda = true;
    }
    SUBCASE("a file in use is logged and costs no point") {
        trabaja();
        FallaSiContiene(mesa, "archivos.Borra " + copia);
        CHECK(mesa.Evalua() == Mensajes{""});
        CHECK(mesa.ErroresEnBitacora() != "");
        seQueda = true;
    }
    CHECK(archivos.ExisteCarpeta(excel::kCarpetaDeRespaldos) == seQueda);
    CHECK(archivos.ExisteArchivo(copia) == seQueda);
}

TEST_CASE("a colour scheme that cannot be loaded is logged and matches nothing") {
    Mesa mesa("calcprobe", {kColoresMetro});
    mesa.Inicia();
    mesa.Resuelve();
    // The fault matches the path under 14, yet the log is expected to name the one under Document
    // Themes 12: a second place is tried before giving up.
    FallaSiContiene(mesa, R"(14\Theme Colors\Metro.xml)");

    CHECK(mesa.Evalua() == Mensajes{"Reactivo NO resuelto"});
    CHECK(Contiene(mesa.ErroresEnBitacora(), R"(Document Themes 12\Theme Colors\Metro.xml)"));
}

}  // namespace
}  // namespace velmora
