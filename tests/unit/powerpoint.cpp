// What PowerPoint's preparations do outside the presentation, which no item case can show.
#include <doctest/doctest.h>

#include "presentation/grading/fecha_escrita.h"
#include "presentation/preparacion.h"
#include "tests/mesa.h"

namespace velmora::powerpoint {
namespace {

constexpr char kPlantilla[] =
    R"(C:\Users\Ana\AppData\Roaming\Microsoft\Plantillas\PlantillaVL.potx)";

// The template lies outside the presentation, in the user's profile, so closing the document does
// not remove it. Both ways out of the exam must do so; doctest runs the case anew for each
// SUBCASE.
TEST_CASE("powerpoint: an exam that ends on item 31 takes its template away") {
    Mesa mesa("slideprobe", {31});
    mesa.Inicia();
    // Without this the last check would also pass if the template had never been there.
    REQUIRE(mesa.equipo.archivos.ExisteArchivo(kPlantilla));
    SUBCASE("graded") { mesa.Evalua(); }
    SUBCASE("cancelled") {
        mesa.Pulsa("CmdEnd");
        mesa.equipo.interfaz.Avanza(1000);
    }
    CHECK_FALSE(mesa.equipo.archivos.ExisteArchivo(kPlantilla));
}

TEST_CASE("powerpoint: another item does not find the template") {
    Mesa mesa("slideprobe", {34});
    mesa.equipo.archivos.AseguraCarpeta(CarpetaDe(kPlantilla));
    // Plays the part of a template left behind before the exam starts.
    mesa.equipo.archivos.Escribe(kPlantilla, "");
    mesa.Inicia();
    CHECK_FALSE(mesa.equipo.archivos.ExisteArchivo(kPlantilla));
}

TEST_CASE("powerpoint: a template that cannot be deleted does not disturb the end of the exam") {
    Mesa mesa("slideprobe", {31});
    mesa.Inicia();
    // Makes the deletion fail; the results must still be shown, once and without a message.
    mesa.equipo.archivos.soloLectura = {kPlantilla};
    mesa.Evalua();
    CHECK(mesa.equipo.interfaz.mensajes.empty());
    CHECK(mesa.resultadosMostrados == 1);
}

TEST_CASE("powerpoint: a reset opens the stored scenario, not what the candidate saved over it") {
    Mesa mesa("slideprobe", {21});
    mesa.Inicia();
    mesa.Resuelve();
    mesa.Actua("ActivePresentation.Save");
    mesa.Pulsa("CmdReset");
    // If the reset had reopened the file just saved, the solved work would be graded again and
    // give the single empty message.
    CHECK(mesa.Evalua() != Mensajes{""});
}

TEST_CASE("powerpoint: each item's presentation is opened under its own name") {
    const std::pair<int, const char*> casos[] = {
        {9, "PC03Q09.ppt"}, {6, "PC03Q06.pptx"}, {38, "PC03Q38.pptx"}};
    for (const auto& [id, nombre] : casos) {
        Mesa mesa("slideprobe", {id});
        mesa.Inicia();
        CHECK(mesa.Actua("ActivePresentation.FullName").Texto() ==
              mesa.ctx.estacion.EnTrabajo(nombre));
    }
}

TEST_CASE("powerpoint: a task text names the web address, and loses only its own item's typos") {
    const Mesa mesa("slideprobe", {7});
    // The closing bracket is what item 7's correction removes. AGRGUE stays, since its correction
    // does not belong to this item.
    Reactivo reactivo{.ID = 7, .QUEST = "AGRGUE {web} (CON VIÑETAS)"};
    CorrigeInstruccion(mesa.ctx, reactivo);
    CHECK(reactivo.QUEST == "AGRGUE www.velmora.example (CON VIÑETAS");
}

// The whole text must be the date, with a time allowed after it: a word in front or a missing day
// refuses it. The flag matters where both numbers could be a month, as 03/05/2016 is 5 March with
// the month first and 3 May with the day first.
TEST_CASE("powerpoint: a footer's text names a date") {
    struct Caso {
        const char* texto;
        bool diaPrimero;
        bool laNombra;
    };
    const Caso casos[] = {
        {"sábado, 05 de marzo de 2016", true, true},
        {"5 de marzo de 2016", false, true},
        {"marzo 5, 2016", true, true},
        {"5-mar-16", true, true},
        {"05/03/2016 10:15 a.m.", true, true},
        {"2016-03-05", false, true},
        {"03/05/2016", false, true},
        {"03/05/2016", true, false},
        {"05/03/2015", true, false},
        {"marzo de 2016", true, false},
        {"Hoy 05/03/2016", true, false},
        {"", true, false},
    };
    for (const Caso& caso : casos) {
        INFO(std::string(caso.texto));
        CHECK(NombraLaFecha(caso.texto, {2016, 3, 5}, caso.diaPrimero) == caso.laNombra);
    }
}

}  // namespace
}  // namespace velmora::powerpoint
