// The readings and sentences that many PowerPoint rules share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/revision.h"
#include "presentation/constantes.h"

namespace velmora::powerpoint {

constexpr char kSinResolver[] =
    "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";
constexpr char kOrdenModificado[] =
    "El orden de las diapositivas fué modificado por lo que esta pregunta no se evalúa. ";
constexpr char kEstructuraModificada[] =
    "Debido a que ha modificado la estructura del ejercicio, este inciso no se evalúa. ";
constexpr char kFueraDelClasificador[] = "No dejó activa la vista Clasificador de diapositivas. ";

constexpr int kIntervaloPreparado = 15;  // Seconds, on every slide of items 20 and 29.

Objeto Presentacion(Revision& r);
Objeto Diapositiva(Revision& r, int numero);
int CuentaDiapositivas(Revision& r);
int VistaDelPanel(Revision& r);

// Selects a slide in the window, and returns the selection.
Objeto SeleccionaDiapositiva(Revision& r, int numero);

Objeto RangoDe(const Objeto& forma);
std::string TextoDe(const Objeto& forma);
std::string TituloDe(const Objeto& diapositiva);  // The text of its first shape.
bool SeTitula(const Objeto& diapositiva, const std::string& enMayusculas);  // Once trimmed.
int CuentaFormas(const Objeto& diapositiva);

// For a slide that no longer has the title that its item expects.
Veredicto NoEsLaDiapositiva(int numero, const std::string& esperada);

using Criterio = std::function<bool(const Objeto& forma)>;
std::optional<Objeto> BuscaForma(const Objeto& diapositiva, const Criterio& criterio);

// What the candidate put on the wrong slide: the first match outside the `omitidas` ones.
struct Extraviada {
    int diapositiva;
    Objeto forma;
};
std::optional<Extraviada> BuscaEnOtras(Revision& r, const std::vector<int>& omitidas,
                                       const Criterio& criterio);

bool EstaEntre(double medida, double minimo, double maximo);  // Limits included.
std::string EnCentimetros(double puntos);                     // Always with one decimal.

std::string DireccionWeb(const Contexto& ctx);  // A host name in lower case.

}  // namespace velmora::powerpoint
