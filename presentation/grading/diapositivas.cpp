// Adding slides and putting them in order.
#include <algorithm>

#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

using Titulos = std::vector<std::string>;

// In the order the slides must have. Its length has to agree with the 5 that
// DiapositivasDelEsquema demands before it uses a slide's number, less one, as the index here.
const Titulos ListaZonas = {"ZONAS DE VENTAS", "ZONA NORTE", "ZONA SUR", "ZONA OESTE", "ZONA ESTE"};

Veredicto DiapositivasDelEsquema(Revision& r) {
    const int cuantas = CuentaDiapositivas(r);
    // An empty presentation is the starting point, not a mistake.
    if (cuantas == 0) return NoResuelto();
    if (cuantas != 5) return Falla("No utilizó el comando 'Diapositivas del Esquema'");
    for (int i = 1; i <= cuantas; ++i) {
        const std::string titulo = TituloDe(Diapositiva(r, i));
        if (titulo == ListaZonas[i - 1]) continue;
        return Falla(
            "La diapositiva {} ({}) no forma parte del esquema en la presentación por lo que esta "
            "pregunta no se evalúa. ",
            i, titulo);
    }
    return Resuelto();
}

Veredicto RevisionesAntesDeEnsenanza(Revision& r) {
    const Titulos originales = {"OFI-CENTRO", "ENSEÑANZA", "REVISIONES", "MEJORA DEL RENDIMIENTO",
                                "CONTRATACIÓN"};
    const int vista = VistaDelPanel(r);
    Titulos titulos;
    for (int i = 1; i <= 5; ++i) titulos.push_back(Normaliza(TituloDe(Diapositiva(r, i))));
    // Both conditions describe the untouched exercise. The original order seen in another view is
    // no longer "not attempted" and goes on to the checks below.
    if (vista == ppViewThumbnails && titulos == originales) return NoResuelto();

    const auto noEs = [](int numero, const std::string& titulo) {
        return Formato("La diapositiva {} no corresponde con la diapositiva esperada {}. ", numero,
                       titulo);
    };
    std::string fallas;
    if (vista != ppViewSlideSorter) fallas = kFueraDelClasificador;
    if (titulos[0] != "OFI-CENTRO") fallas = noEs(1, "OFI-CENTRO");
    if (titulos[1] != "REVISIONES") fallas = noEs(2, "REVISIONES");
    if (titulos[2] != "ENSEÑANZA") fallas += noEs(3, "ENSEÑANZA");
    return SegunFallas(fallas);
}

Veredicto CambioLaEstructura(const std::string& cambio) {
    return Falla(
        "Modificó la estructura original de la presentación('{}'). Por lo tanto este ejercicio no "
        "se evalúa",
        cambio);
}

// The new slide is the first one without a title.
Veredicto InsertadaEnOtroLugar(const Titulos& titulos) {
    const auto nueva = std::ranges::find(titulos, "");
    const bool alPrincipio = nueva == titulos.begin();
    // The place is described by a neighbour. The one before serves, except for a slide at the very
    // beginning: {"", "PC OFFICE", ...} gives "antes" and 'PC OFFICE'.
    return Falla(
        "Agregó la diapositiva nueva {} de la diapositiva '{}' en lugar de insertarla después de "
        "la diapositiva 'FACTORES'",
        alPrincipio ? "antes" : "después", alPrincipio ? nueva[1] : nueva[-1]);
}

Veredicto NuevaDiapositivaTrasFactores(Revision& r) {
    const int cuantas = CuentaDiapositivas(r);
    // Counts are settled first, so that only five or six slides remain for the comparisons. With 3
    // slides the text says that 2 were deleted, with 8 that 3 were added.
    if (cuantas < 5) return CambioLaEstructura(Formato("Eliminó {} diapositivas", 5 - cuantas));
    if (cuantas > 6) return CambioLaEstructura(Formato("Agregó {} diapositivas", cuantas - 5));

    Titulos titulos;
    for (int i = 1; i <= cuantas; ++i) {
        // Read from the first shape on the slide, so the new slide, with nothing typed in it,
        // gives an empty string.
        titulos.push_back(Mayusculas(RangoDe(Diapositiva(r, i)("Shapes", 1))("TrimText")));
    }
    Titulos esperados = {"PC OFFICE", "ORDEN DEL DÍA", "FACTORES", "¿CÓMO LO HICIMOS?",
                         "INFORMACIÓN GENERAL\vDE LA ORGANIZACIÓN"};
    // Comparing vectors compares their lengths too, so this holds only with the five original
    // slides.
    if (titulos == esperados) return NoResuelto();
    if (cuantas == 5) return CambioLaEstructura("Cambio el orden de las diapositivas");

    // Index 3 is the fourth slide, right after FACTORES. From here on `esperados` describes the
    // solved exercise, six slides with an empty fourth.
    esperados.insert(esperados.begin() + 3, "");
    if (titulos != esperados) return InsertadaEnOtroLugar(titulos);
    if (Diapositiva(r, 4)("Layout") == ppLayoutTitleOnly) return Resuelto();
    return Falla(
        "El diseño de la diapositiva que agregó no corresponde al diseño llamado 'Sólo el título'");
}

}  // namespace

// Each entry pairs an exercise's number with its judge, so numbers must not repeat.
Reglas ReglasDeDiapositivas() {
    return {
        {11, DiapositivasDelEsquema},
        {28, RevisionesAntesDeEnsenanza},
        {35, NuevaDiapositivaTrasFactores},
    };
}

}  // namespace velmora::powerpoint
