// What Excel's side of the engine does around an item, where a case's statements cannot show it.
#include <doctest/doctest.h>

#include "tests/mesa.h"

namespace velmora {
namespace {

constexpr int kSueldoMaximo = 14;
constexpr int kColoresMetro = 76;

void FallaSiContiene(Mesa& mesa, const std::string& parte) {
    mesa.equipo.averias.alLlamar = [parte](const std::string& llamada) {
        if (Contiene(llamada, parte)) throw Error(kErrorDeAplicacion);
    };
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

    CHECK(mesa.Evalua().empty());
    CHECK(mesa.Actua("Workbooks.Count").Entero() == 0);
    CHECK(mesa.Evalua().empty());
    CHECK(mesa.Evalua() == Mensajes{"Reactivo NO resuelto"});
}

TEST_CASE("a colour scheme that cannot be loaded is logged and matches nothing") {
    Mesa mesa("calcprobe", {kColoresMetro});
    mesa.Inicia();
    mesa.Resuelve();
    FallaSiContiene(mesa, R"(14\Theme Colors\Metro.xml)");

    CHECK(mesa.Evalua() == Mensajes{"Reactivo NO resuelto"});
    CHECK(Contiene(mesa.ErroresEnBitacora(), R"(Document Themes 12\Theme Colors\Metro.xml)"));
}

}  // namespace
}  // namespace velmora
