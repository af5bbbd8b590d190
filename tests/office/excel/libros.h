// Finding one's way among workbooks, sheets and the ranges that have a name.
#pragma once

#include "tests/office/excel/areas.h"

namespace velmora::office::excel {

inline Nodo& LibroDe(Nodo& nodo) { return nodo.Ancestro("Workbook"); }

inline bool EsHojaDeCalculo(Nodo& hoja) { return hoja.clase().nombre == "Worksheet"; }

// The collection's element of that Name, in any letter case.
Nodo* BuscaPorNombre(Nodo& coleccion, const std::string& nombre);

Nodo& LibroActivo(Nodo& nodo);  // Error 1004 if none is open.
void ActivaLibro(Nodo& libro);

Nodo& HojaActiva(Nodo& libro);
void ActivaHoja(Nodo& hoja);  // And its workbook.
Nodo& AgregaHoja(Nodo& libro, int posicion = 0);
// Where the call's Before or After puts a sheet, if it has either.
std::optional<int> PosicionPedida(const Llamada& llamada);

Nodos TablasDe(Nodo& libro);
// A table's data, or a structured reference to part of it: "Tabla1[#All]", "Tabla1[Mes]".
std::shared_ptr<Nodo> RangoDeTabla(Nodo& libro, const std::string& referencia);

// What precedes a reference to the sheet: "Empleados!" or "'Otra hoja'!".
std::string PrefijoDeHoja(Nodo& hoja);
// A name of the sheet's own, such as Print_Area, by the name without the sheet's.
Nodo* NombreDeHoja(Nodo& hoja, const std::string& nombre);
void DefineEnHoja(Nodo& hoja, const std::string& nombre, const std::string& referencia);

// "B3:G9", "'Otra hoja'!B3", "PRECIO", "Tabla1" or "Tabla1[Alcanzado]"; null if there is none.
std::shared_ptr<Nodo> BuscaRango(Nodo& hoja, const std::string& referencia);

// A member of Application that is Nothing while no workbook is open.
Lector DelLibroActivo(const Lector& lee);

}  // namespace velmora::office::excel
