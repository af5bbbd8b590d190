// Range and Selection, and what every class that has a place in the text gets from them.
#pragma once

#include <string>

#include "tests/office/word/historia.h"

namespace velmora::office::word {

constexpr const char* kClasesDeRango[] = {"Range", "Selection"};

bool EsSeleccion(Nodo& objeto);

// Of a Range, the Selection, a Document, or any object with a Range member.
Rango RangoDe(Nodo& objeto);
Rango RangoDe(const Valor& objeto);
Rango RangoPedido(Nodo& nodo, const Llamada& llamada);  // Its Range argument, or the Selection.
Rango Editable(Nodo& objeto);  // What typing replaces: over a whole cell, all but its mark.
Valor NuevoRange(const Rango& rango);
void Redefine(Nodo& objeto, const Rango& rango);  // Moves a Range or the Selection.
void Selecciona(const Rango& rango);              // Activating its document and its story.

// Sustituye as the candidate does it: the change is tracked if the document says so.
Rango Edita(const Rango& rango, const std::string& texto);

// What Word lets a script do with each element of a collection, besides reading its members.
enum class Alcance { Range, RangeYSelect, Select };

// Gives an anchor class its Range or Select, and declares the collection of the anchors that lie
// in each of `duenos`. That owner is the collection's Padre().
Clase& DefineColeccion(Modelo& modelo, const std::string& coleccion, const std::string& clase,
                       Alcance alcance = Alcance::Range,
                       const Nombres& duenos = {"Document", "Range", "Selection"});

// Declares a member whose value is a view of class `clase` over its owner.
void DefineVista(Modelo& modelo, const Nombres& duenos, const std::string& miembro,
                 const std::string& clase);

// Several objects as one, whose members are wdUndefined (a text, empty) where they differ.
Valor Mezclados(const Matriz& objetos);
Valor Indefinido(const Valor& muestra);

// Word keeps every measure in twentieths of a point.
float EnTwips(double puntos);
Clase& DefineMedidas(Clase& clase, std::initializer_list<Inicial> medidas);

}  // namespace velmora::office::word
