// The drawing classes that Excel, Word and PowerPoint share: Shapes, Shape, ShapeRange, GroupShapes
// and a shape's formats. Each application adds what is its own, such as TextFrame and Select.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/constantes_office.h"
#include "tests/office/nodo.h"

namespace velmora::office {

void DefineDibujo(Modelo& modelo);

// What Office answers for a shape that is not there, or a member that a shape does not have.
Error FueraDeIntervalo();

// A colour of the Office theme, by MsoThemeColorIndex from 1, as Office reads it (red lowest).
int ColorDelTema(int indice);

// Red, green and blue from 0 to 1, of a colour as Office keeps it (red lowest).
using Canales = std::array<double, 3>;
Canales CanalesDe(int color);

// A tint (above 0) moves the luminosity towards white, a shade towards black; hue and saturation
// stay.
int Matizado(int color, double matiz);

// What several objects answer when they differ, for Conjunto.
inline Valor ValorMixto(const std::string&, const Valor&) { return msoTriStateMixed; }

// Adds a shape called `nombre` plus a number, at the call's Left, Top, Width and Height, if given.
Nodo& AgregaForma(Nodo& formas, int tipo, const std::string& nombre, const Llamada& llamada);

// A ShapeRange of some shapes of the collection `formas`.
std::shared_ptr<Nodo> RangoDeFormas(Nodo& formas, Nodos elegidas);

// A ShapeRange's shapes as one object, to pass on more members: Delega({"Select"}, FormasDe).
Valor FormasDe(Nodo& rango);

// The smallest box around some shapes, in points.
struct Caja {
    double izquierda;
    double arriba;
    double ancho;
    double alto;
};
Caja CajaDe(const Nodos& formas);
void Alinea(const Nodos& formas, int orden, const Caja& referencia);  // An MsoAlignCmd.

}  // namespace velmora::office
