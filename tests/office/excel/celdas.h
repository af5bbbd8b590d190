// What a sheet stores, and the ranges that look at it. A sheet has a node (class "Celda", "Fila" or
// "Columna") only for the cells, rows and columns that something has touched. A Range is a view of
// its sheet that holds nothing but its address.
#pragma once

#include "tests/office/excel/areas.h"
#include "tests/office/excel/direccion.h"

namespace velmora::office::excel {

inline Nodo& HojaDe(Nodo& nodo) { return nodo.Ancestro("Worksheet"); }

Nodo* BuscaCelda(Nodo& hoja, Lugar lugar);
Nodo& Celda(Nodo& hoja, Lugar lugar);
Nodo& PonCelda(Nodo& hoja, Lugar lugar, std::shared_ptr<Nodo> celda);  // Replaces what was there.
void PonFila(Nodo& hoja, int fila, std::shared_ptr<Nodo> nodo);
void PonColumna(Nodo& hoja, int columna, std::shared_ptr<Nodo> nodo);
Nodo& Fila(Nodo& hoja, int fila);
Nodo& Columna(Nodo& hoja, int columna);
Lugar LugarDe(Nodo& celda);  // A row's column is 0, and so is a column's row.

Area AreaUsada(Nodo& hoja);  // From A1 to the last cell with content.
// Whole rows and columns only as far as they are used; any other area as it is.
Area Acotada(Nodo& hoja, const Area& area);

Valor ValorDe(Nodo& hoja, Lugar lugar);  // A formula is worked out at every read.
inline Valor ValorDeCelda(Nodo& celda) { return ValorDe(HojaDe(celda), LugarDe(celda)); }
std::string TextoDe(const Valor& valor);  // As a cell of format General shows it.
inline bool TieneFormula(Nodo& celda) { return !celda["_formula"].Es<Vacio>(); }
bool TieneContenido(Nodo& hoja, Lugar lugar);
void Teclea(Nodo& celda, const Valor& valor);  // As if typed; a formula in English.

std::shared_ptr<Nodo> Rango(Nodo& hoja, const Areas& areas);
inline Objeto RefDeRango(Nodo& hoja, const Area& area) { return Rango(hoja, {area})->Ref(); }
Areas AreasDe(Nodo& rango);
inline Area AreaDe(Nodo& rango) { return AreasDe(rango).front(); }

inline Nodo& PrimeraCelda(Nodo& rango) { return Celda(HojaDe(rango), AreaDe(rango).inicio); }
Nodos CeldasDe(Nodo& rango);
Nodos CeldasEditables(Nodo& rango);  // Error 1004 if the sheet's protection covers one.

// Application's FindFormat and ReplaceFormat, of class CellFormat: only what was set counts.
bool CumpleFormato(Nodo& formato, const Objeto& celda);
void AplicaFormato(Nodo& formato, const Objeto& celda);

// What `lee` says of all of them, or Null if they differ.
Valor Comun(const Nodos& nodos, const Lector& lee);

// Makes Range read and write these members of its cells.
void DelegaEnCeldas(Modelo& modelo, const Nombres& miembros);

}  // namespace velmora::office::excel
