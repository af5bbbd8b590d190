// Ways through a show: action buttons, hyperlinks and custom shows.
#include <set>

#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"
#include "presentation/variante.h"

namespace velmora::powerpoint {
namespace {

bool EsBotonVolver(const Objeto& forma) {
    return forma("AutoShapeType") == msoShapeActionButtonReturn;
}

// Used for a button on slide 5 and for one found elsewhere. The faults are joined into one text,
// empty when there are none.
std::string FallasDelBoton(const Objeto& boton) {
    std::string fallas;
    if (boton("ActionSettings", ppMouseOver)("Action") != ppActionFirstSlide) {
        fallas += "El BOTÓN DE ACCIÓN VOLVER no vincula a la PRIMERA DIAPOSITIVA. ";
    }
    // Top and Left together describe the lower right corner, with some room for placing the button
    // by hand.
    if (!EstaEntre(boton("Top"), 420, 470)) {
        fallas +=
            "El Botón de ACCIÓN VOLVER que insertó se encuentra horizontalmente alejado del borde "
            "inferior de la diapositiva. ";
    }
    // Both ends are excluded: 609 and 690 fail, 609.5 passes.
    if (const double izquierda = boton("Left"); izquierda <= 609 || izquierda >= 690) {
        fallas +=
            "El Botón de ACCIÓN VOLVER que insertó se encuentra verticalmente alejado del borde "
            "derecho de la diapositiva. ";
    }
    return fallas;
}

Veredicto BotonVolver(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 5);
    const std::string titulo = Mayusculas(TituloDe(diapositiva));
    const std::string renglon = Mayusculas(RangoDe(diapositiva("Shapes", 2))("Lines", 1)("Text"));
    // Title, first line and number of shapes must all be as at the start for the slide to count as
    // untouched.
    const bool intacta = Contiene(titulo, "INFORMACIÓN GENERAL") &&
                         Contiene(renglon, "INTRODUCCIÓN Y METAS DE CADA ORGANIZACIÓN") &&
                         CuentaFormas(diapositiva) == 2;
    if (intacta) {
        // An untouched slide 5 may mean that the button went to another slide. Finding it there
        // gives a more useful answer than plain "unsolved".
        const auto boton = BuscaEnOtras(r, {5}, EsBotonVolver);
        if (!boton) return NoResuelto();
        // A button on the wrong slide fails even when FallasDelBoton returns nothing; its faults
        // are only added to the message.
        return Falla("No agregó El BOTÓN DE ACCIÓN en la diapositiva 5. Dispositiva ({}){}",
                     boton->diapositiva, FallasDelBoton(boton->forma));
    }
    // Slide 5 has changed, so its third shape is taken as the added button, and its type is
    // checked before its settings.
    const Objeto boton = diapositiva("Shapes", 3);
    if (!EsBotonVolver(boton)) {
        return Falla("El BOTÓN DE ACCIÓN que agregó no corresponde con la acción VOLVER. ");
    }
    return SegunFallas(FallasDelBoton(boton));
}

Veredicto VinculoConInformacion(const Objeto& vinculo, const std::string& sitio) {
    // Lower case, "http:" and slashes are evened out, because PowerPoint may complete what was
    // typed. `sitio` has to come in the same bare, lower-case form.
    const std::string direccion = Quita(Quita(Minusculas(vinculo("Address")), "http:"), "/");
    // An empty address means there is no link to a site, so it is told apart before the comparison
    // with `sitio`.
    if (direccion.empty()) {
        return Falla(
            "No agregó ningún hipervínculo inmediatamente después del primer texto con viñetas. ");
    }
    if (direccion != sitio) {
        return Falla("La dirección del hipervínculo ({}) que agregó no corresponde a {}", direccion,
                     sitio);
    }
    // Doubled spaces are reduced, so two spaces between PC and OFFICE still pass.
    const std::string informacion = Reemplaza(Normaliza(vinculo("ScreenTip")), "  ", " ");
    if (informacion == "PC OFFICE") return Resuelto();
    if (informacion.empty()) {
        return Falla("No agregó ningún texto en pantalla para el hipervínculo que agregó.");
    }
    return Falla(
        "El texto en pantalla del hipervínculo ({}) que agregó no corresponde a PC OFFICE.",
        informacion);
}

Veredicto HipervinculoEnLaLista(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 2);
    if (!SeTitula(diapositiva, "ORDEN DEL DÍA")) return NoEsLaDiapositiva(2, "ORDEN DEL DÍA");
    const Objeto lista = RangoDe(diapositiva("Shapes", 2));
    const std::string texto = lista("Text");
    // The text kept in the PowerPoint state serves as the reference: an equal text means that
    // nothing was typed.
    if (texto == PowerPoint(r).TextoOriginal) return NoResuelto();
    const std::string sitio = DireccionWeb(r.ctx);
    // Posicion counts from 1 and gives 0 when nothing is found, which suits Characters, whose
    // Start also counts from 1. The position is found in the lower-case copy and used on the real
    // text, so both must have the same length.
    const int inicio = Posicion(Minusculas(texto), sitio);
    if (inicio == 0) {
        return Falla(
            "Modificó el contenido del cuadro de texto, por lo tanto este ejercicio no se evalúa");
    }
    // One character is enough, since a link covers a run of text: the first letter of the address
    // tells which link was put on it.
    const Objeto inicial = lista("Characters", Arg("Start", inicio), Arg("Length", 1));
    return VinculoConInformacion(inicial("ActionSettings", ppMouseClick)("Hyperlink"), sitio);
}

// Expects a custom show of exactly three slides, which PresentacionPersonalizada has checked
// before calling.
Veredicto SonLasDiapositivasPedidas(Revision& r, const Objeto& personalizada) {
    // The three ids come last: PowerPoint may leave an unused element 0 before them.
    const Matriz ids = personalizada("SlideIDs").Elementos();
    // `lugar` runs from 1 to 3. With four elements it reads indexes 1 to 3; with three, 3 - 4 + 1
    // gives 0, as the unsigned subtraction wraps round and the addition brings it back.
    const auto id = [&](int lugar) { return ids.at(ids.size() - 4 + lugar).Entero(); };
    // Repeated slides are looked for first to name the pair; the sets below would only say that
    // the slides are wrong. If all three are equal, 2 and 3 are reported.
    for (const auto& [a, b] : {std::pair{2, 3}, {1, 3}, {1, 2}}) {
        if (id(a) != id(b)) continue;
        return Falla(
            "Las diapositivas {} y {} que agregó a la presentación personalizada son identicas, "
            "por lo tanto el este ejercicio no se evalúa.",
            a, b);
    }
    // A SlideID stays with its slide when slides are moved, while the numbers 1, 2 and 5 are
    // current positions. Comparing sets accepts the three in any order.
    std::set<int> pedidas;
    for (const int numero : {1, 2, 5}) pedidas.insert(Diapositiva(r, numero)("SlideID").Entero());
    if (pedidas == std::set{id(1), id(2), id(3)}) return Resuelto();
    return Falla(
        "Las diapositivas agregadas a la presentación personalizada no corresponden a las "
        "diapositivas 1,2 y 5.");
}

// Goes from the general to the particular: how many shows, then the name, then the number of
// slides, then which ones. Each step relies on the one before, and the first that fails gives the
// message.
Veredicto PresentacionPersonalizada(Revision& r) {
    const Objeto todas = Presentacion(r)("SlideShowSettings")("NamedSlideShows");
    const int cuantas = todas("Count");
    if (cuantas == 0) return NoResuelto();
    if (cuantas > 1) return Falla("Creó {} presentaciones personalizadas.", cuantas);
    const Objeto personalizada = todas("Item", 1);
    // The name is compared in upper case, so "Enseñanza" passes.
    if (const std::string nombre = Mayusculas(personalizada("Name")); nombre != "ENSEÑANZA") {
        return Falla(
            "Creó una presentación personalizada llamada ({}) en lugar de llamarla ENSEÑANZA",
            nombre);
    }
    if (const int diapositivas = personalizada("Count"); diapositivas != 3) {
        return Falla(
            "Agregó {} diapositivas a la presentación personalizada ENSEÑANZA, en lugar de agregar "
            "3 diapositivas.",
            diapositivas);
    }
    return SonLasDiapositivasPedidas(r, personalizada);
}

}  // namespace

Reglas ReglasDeNavegacion() {
    return {
        {4, BotonVolver},
        {7, HipervinculoEnLaLista},
        {45, PresentacionPersonalizada},
    };
}

}  // namespace velmora::powerpoint
