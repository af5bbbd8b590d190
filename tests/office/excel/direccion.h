// Places on a sheet, and their A1 addresses.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace velmora::office::excel {

constexpr int kFilas = 1048576;
constexpr int kColumnas = 16384;

// Serves as a place and also as the distance between two places, so negative numbers and zeros are
// valid here. EnLaHoja tells whether it is a real cell.
struct Lugar {
    int fila;
    int columna;

    auto operator<=>(const Lugar&) const = default;  // In reading order.
    Lugar operator+(Lugar otro) const { return {fila + otro.fila, columna + otro.columna}; }
    Lugar operator-(Lugar otro) const { return {fila - otro.fila, columna - otro.columna}; }
    bool EnLaHoja() const {
        return fila >= 1 && fila <= kFilas && columna >= 1 && columna <= kColumnas;
    }
};

// Both ends belong to the area, and an Area made from one Lugar is that single cell. `inicio` must
// not be past `fin` on either axis.
struct Area {
    Lugar inicio;
    Lugar fin = inicio;

    bool operator==(const Area&) const = default;
    // Both ends count: B3:G9 has 9 - 3 + 1 = 7 rows.
    int Filas() const { return fin.fila - inicio.fila + 1; }
    int Columnas() const { return fin.columna - inicio.columna + 1; }
    // Judged by the width alone, so A1:XFD1 and 1:1 are the same area.
    bool SonFilasEnteras() const { return Columnas() == kColumnas; }
    bool SonColumnasEnteras() const { return Filas() == kFilas; }
    Area FilasEnteras() const { return {{inicio.fila, 1}, {fin.fila, kColumnas}}; }
    Area ColumnasEnteras() const { return {{1, inicio.columna}, {kFilas, fin.columna}}; }
    // Does not check the limits, so the result may lie off the sheet.
    Area Desplazada(Lugar paso) const { return {inicio + paso, fin + paso}; }
    bool Contiene(Lugar lugar) const;
    std::vector<Lugar> Lugares() const;  // In reading order.
};

using Areas = std::vector<Area>;

constexpr Area kTodaLaHoja{{1, 1}, {kFilas, kColumnas}};

Area Envolvente(const Area& a, const Area& b);
std::optional<Area> Interseccion(const Area& a, const Area& b);

std::string LetrasDe(int columna);

std::optional<Lugar> LeeLugar(const std::string& direccion);  // "B3", "$b$3"
// The ends may come in any order; the area returned runs from top left to bottom right.
std::optional<Area> LeeArea(const std::string& direccion);    // Also "B3:G9", "D:F", "2:4"
Areas LeeAreas(const std::string& direccion);                 // With commas; none if it is wrong.

std::string Direccion(const Area& area);  // Absolute.
std::string Direccion(const Areas& areas);

}  // namespace velmora::office::excel
