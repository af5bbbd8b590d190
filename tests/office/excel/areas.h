// The areas of Excel's object model, a file each, in the order in which they refine one another.
#pragma once

#include "platform/formato.h"
#include "platform/texto.h"
#include "spreadsheet/constantes.h"
#include "tests/office/nodo.h"

namespace velmora::office::excel {

using namespace velmora::excel;

void DefineOpciones(Modelo& modelo);
void DefineLibros(Modelo& modelo);
void DefineHojas(Modelo& modelo);
void DefineRangos(Modelo& modelo);
void DefineContenido(Modelo& modelo);
void DefineFormatos(Modelo& modelo);
void DefineBordes(Modelo& modelo);
void DefinePortapapeles(Modelo& modelo);
void DefineCopiaDeHojas(Modelo& modelo);
void DefineListas(Modelo& modelo);
void DefineFiltros(Modelo& modelo);
void DefineValidacion(Modelo& modelo);
void DefineEdicion(Modelo& modelo);
void DefineFormas(Modelo& modelo);
void DefineGraficos(Modelo& modelo);
void DefineHipervinculos(Modelo& modelo);
void DefineNombres(Modelo& modelo);
void DefineTablas(Modelo& modelo);
void DefineVistas(Modelo& modelo);
void DefineComentarios(Modelo& modelo);
void DefineDistribucion(Modelo& modelo);
void DefineTemas(Modelo& modelo);
void DefineEscenario(Modelo& modelo);

inline Nodos Escoge(Nodos nodos, bool (*cumple)(Nodo&)) {
    std::erase_if(nodos, [&](const auto& nodo) { return !cumple(*nodo); });
    return nodos;
}

// The Delete of an element that only has to leave its collection.
inline void Retira(Nodo& elemento, const Llamada&) { elemento.Retira(); }

// How Excel refuses a method or a property.
inline Error ErrorEnMetodo(const std::string& metodo, const std::string& clase) {
    return Error(kErrorDeAplicacion,
                 Formato("Error en el método {} de la clase {}.", metodo, clase));
}

inline Error ErrorAlAsignar(const std::string& propiedad, const std::string& clase) {
    return Error(
        kErrorDeAplicacion,
        Formato("No se puede establecer la propiedad {} de la clase {}.", propiedad, clase));
}

}  // namespace velmora::office::excel
