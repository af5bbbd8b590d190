/*
 * Helpers that read cells through Excel's object model and build the lists of addresses to
 * compare. The block functions give the order, and PrimeraDiferencia walks the list in that order.
 */
#include "spreadsheet/grading/celdas.h"

#include <algorithm>

namespace velmora::excel {

Objeto SeleccionaCelda(Revision& r, const std::string& direccion) {
    const Objeto celda = r.App("Range", direccion);
    celda("Select");
    return celda;
}

// Overwrites the cell and leaves the formula there, so the address must lie outside the data and
// outside the range that the formula reads.
Valor Sondea(Revision& r, const std::string& direccion, const std::string& propiedad,
             const std::string& formula) {
    const Objeto celda = SeleccionaCelda(r, direccion);
    celda.Pon(propiedad, formula);
    return celda("Value");
}

// "=+B2*2" becomes "=B2*2", so both ways of typing it compare equal.
std::string FormulaSinMas(const Objeto& celda) { return Reemplaza(celda("Formula"), "=+", "="); }

std::string FormulaNormalizada(const Objeto& celda) { return Mayusculas(FormulaSinMas(celda)); }

std::vector<std::string> CeldasPorFilas(const std::string& bloque) {
    const std::vector<std::string> extremos = Divide(bloque, ":");
    // Skips the column letter: "B2:F11" gives rows 2 to 11, and its cells come out as B2, C2 to
    // F2, then B3.
    const int ultimaFila = std::stoi(extremos[1].substr(1));
    std::vector<std::string> celdas;
    for (int fila = std::stoi(extremos[0].substr(1)); fila <= ultimaFila; ++fila) {
        for (char columna = extremos[0][0]; columna <= extremos[1][0]; ++columna) {
            celdas.push_back(columna + std::to_string(fila));
        }
    }
    return celdas;
}

std::vector<std::string> CeldasPorColumnas(const std::string& bloque) {
    std::vector<std::string> celdas = CeldasPorFilas(bloque);
    // Sorting by letter alone must be stable to keep the rows in order: B2, B3 to B11, then C2.
    std::ranges::stable_sort(celdas, {}, [](const std::string& celda) { return celda[0]; });
    return celdas;
}

// The order of the list decides which difference is reported when there are several.
std::string PrimeraDiferencia(const Objeto& hoja, const Objeto& otra,
                              const std::vector<std::string>& celdas) {
    for (const std::string& celda : celdas) {
        const Valor valor = hoja("Range", celda)("Value");
        if (valor != otra("Range", celda)("Value")) return celda;
    }
    return "";
}

bool TieneHoja(const Objeto& libro, const std::string& nombre) {
    return std::ranges::any_of(libro("Sheets").Elementos(), [&](const Valor& hoja) {
        return IgualesSinCaja(hoja("Name"), nombre);
    });
}

}  // namespace velmora::excel
