/*
 * Turns A1 addresses into areas and back. LeeAreas splits at the commas and passes each part to
 * LeeArea, which tries it as one cell and then as two ends joined by a colon. An end may lack its
 * row or its column, which is then 0 until the area is widened to whole columns or rows. Text that
 * is not an address gives an empty result and no exception.
 */
#include "tests/office/excel/direccion.h"

#include <algorithm>

#include "platform/texto.h"

namespace velmora::office::excel {
namespace {

constexpr int kLetras = 26;

// One end of an address. The row of "D" and the column of "7" are 0.
std::optional<Lugar> LeeExtremo(const std::string& texto) {
    Lugar lugar{0, 0};
    for (const char c : Mayusculas(Quita(texto, "$"))) {
        if (c >= 'A' && c <= 'Z' && lugar.fila == 0) {
            // Letters count in base 26 with digits from 1 to 26: "AB" is 1 * 26 + 2 = 28.
            lugar.columna = lugar.columna * kLetras + (c - 'A' + 1);
        } else if (c >= '0' && c <= '9') {
            lugar.fila = lugar.fila * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
        // Checked at each character, so a long run of digits or letters stops before the int can
        // overflow.
        if (lugar.fila > kFilas || lugar.columna > kColumnas) return std::nullopt;
    }
    return lugar;
}

}  // namespace

bool Area::Contiene(Lugar lugar) const { return Interseccion(*this, {lugar}).has_value(); }

// A whole column yields 1048576 places, so callers should trim such an area first, as DeCadaCelda
// does.
std::vector<Lugar> Area::Lugares() const {
    std::vector<Lugar> lugares;
    for (int fila = inicio.fila; fila <= fin.fila; ++fila) {
        for (int columna = inicio.columna; columna <= fin.columna; ++columna) {
            lugares.push_back({fila, columna});
        }
    }
    return lugares;
}

Area Envolvente(const Area& a, const Area& b) {
    return {{std::min(a.inicio.fila, b.inicio.fila), std::min(a.inicio.columna, b.inicio.columna)},
            {std::max(a.fin.fila, b.fin.fila), std::max(a.fin.columna, b.fin.columna)}};
}

std::optional<Area> Interseccion(const Area& a, const Area& b) {
    const Area comun{
        {std::max(a.inicio.fila, b.inicio.fila), std::max(a.inicio.columna, b.inicio.columna)},
        {std::min(a.fin.fila, b.fin.fila), std::min(a.fin.columna, b.fin.columna)}};
    // Areas apart give an end before the start, and so a count below 1. B2:C3 and C3:D4 share just
    // C3.
    if (comun.Filas() < 1 || comun.Columnas() < 1) return std::nullopt;
    return comun;
}

std::string LetrasDe(int columna) {
    if (columna == 0) return "";
    // Subtracting 1 keeps Z from carrying: 26 gives 25 / 26 = 0 and "Z", while 28 gives 27 / 26 =
    // 1 and 27 % 26 = 1, "AB".
    return LetrasDe((columna - 1) / kLetras) + static_cast<char>('A' + (columna - 1) % kLetras);
}

// "D" and "7" fail here, because their missing half is 0 and lies off the sheet.
std::optional<Lugar> LeeLugar(const std::string& direccion) {
    const auto lugar = LeeExtremo(direccion);
    return lugar && lugar->EnLaHoja() ? lugar : std::nullopt;
}

std::optional<Area> LeeArea(const std::string& direccion) {
    if (const auto lugar = LeeLugar(direccion)) return Area{*lugar};
    const std::vector<std::string> extremos = Divide(direccion, ":");
    if (extremos.size() != 2) return std::nullopt;
    const auto a = LeeExtremo(extremos[0]);
    const auto b = LeeExtremo(extremos[1]);
    if (!a || !b) return std::nullopt;

    // Puts the corners in order, so "G9:B3" reads as B3:G9. A row of 0 at the far end then means
    // that neither end had one.
    Area area = Envolvente({*a}, {*b});
    if (area.fin.fila == 0) {
        area = area.ColumnasEnteras();
    } else if (area.fin.columna == 0) {
        area = area.FilasEnteras();
    }
    // Refuses ends of different kinds: "B3:D" leaves the start at row 0, and "D:5" leaves both its
    // row and its column at 0.
    if (!area.inicio.EnLaHoja()) return std::nullopt;
    return area;
}

Areas LeeAreas(const std::string& direccion) {
    Areas areas;
    for (const std::string& parte : Divide(direccion, ",")) {
        const auto area = LeeArea(Recorta(parte));
        // One wrong part voids the whole list, so a caller never gets half of an address.
        if (!area) return {};
        areas.push_back(*area);
    }
    return areas;
}

std::string Direccion(const Area& area) {
    const auto fila = [](Lugar lugar) { return "$" + std::to_string(lugar.fila); };
    const auto columna = [](Lugar lugar) { return "$" + LetrasDe(lugar.columna); };
    // Rows are tested first, so the whole sheet is written as $1:$1048576.
    if (area.SonFilasEnteras()) return fila(area.inicio) + ":" + fila(area.fin);
    if (area.SonColumnasEnteras()) return columna(area.inicio) + ":" + columna(area.fin);
    const std::string inicio = columna(area.inicio) + fila(area.inicio);
    return area.inicio == area.fin ? inicio : inicio + ":" + columna(area.fin) + fila(area.fin);
}

std::string Direccion(const Areas& areas) {
    std::vector<std::string> partes;
    for (const Area& area : areas) partes.push_back(Direccion(area));
    return Une(partes, ",");
}

}  // namespace velmora::office::excel
