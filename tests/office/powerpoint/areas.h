// The areas of PowerPoint's object model, and what they need from one another.
#pragma once

#include <string>
#include <vector>

#include "presentation/constantes.h"
#include "tests/office/dibujo.h"

namespace velmora::office::powerpoint {

using namespace velmora::powerpoint;

void DefinePresentaciones(Modelo& modelo);
void DefineVentana(Modelo& modelo);
void DefineTemas(Modelo& modelo);
void DefineDiapositivas(Modelo& modelo);
void DefineProyeccion(Modelo& modelo);
void DefineFormas(Modelo& modelo);
void DefineSmartArt(Modelo& modelo);
void DefineTexto(Modelo& modelo);

// PowerPoint has one error number for nearly everything.
inline Error SolicitudNoValida(const std::string& motivo) {
    return Error(-2147188160, "Solicitud no válida. " + motivo);
}
inline Error EnteroFueraDeIntervalo() { return SolicitudNoValida("Entero fuera del intervalo."); }

Nodo& PresentacionActiva(Nodo& nodo);
Nodo& DiapositivaActiva(Nodo& nodo);
bool HayFormaSeleccionada(Nodo& nodo);

// A slide layout of every theme, with the PpPlaceholderType of its placeholders.
struct Diseno {
    int tipo;
    std::string nombre;
    std::vector<int> marcadores;
};
const Diseno& DisenoDe(const Valor& tipoONombre);

Nodo& AgregaTema(Nodo& presentacion, const std::string& nombre);
Nodo& TemaDe(Nodo& nodo);  // The Design of a slide or a master, or of anything on one.

Nodo& AgregaDiapositiva(Nodo& diapositivas, int posicion, int diseno);

Nodo& AgregaMarcador(Nodo& formas, int tipo);
// An inserted object goes into the slide's first empty content placeholder, if there is one.
Nodo& OcupaMarcador(Nodo& forma);

bool TieneMarcoDeTexto(Nodo& forma);
std::string TextoDe(Nodo& forma);
void PonTexto(Nodo& forma, const std::string& texto);
void AgregaParrafo(Nodo& forma, const std::string& texto, int nivel);  // At the end.

}  // namespace velmora::office::powerpoint
