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
void DefinePortapapeles(Modelo& modelo);

// PowerPoint has one error number for nearly everything.
inline Error SolicitudNoValida(const std::string& motivo) {
    return Error(-2147188160, "Solicitud no válida. " + motivo);
}
inline Error EnteroFueraDeIntervalo() { return SolicitudNoValida("Entero fuera del intervalo."); }
inline Error NoSePuedePegar() {
    return SolicitudNoValida(
        "El Portapapeles está vacío o contiene datos que no se pueden pegar aquí.");
}

Nodo& PresentacionActiva(Nodo& nodo);
Nodo& DiapositivaActiva(Nodo& nodo);
bool HayFormaSeleccionada(Nodo& nodo);

// What a click selects: shapes of the active slide, characters of one of them, or slides.
void SeleccionaFormas(const Nodos& formas, bool reemplaza);
void SeleccionaTexto(Nodo& forma, int inicio, int largo);
void SeleccionaDiapositivas(const Nodos& diapositivas);

// PowerPoint's clipboard holds shapes, slides or text, one kind at a time.
void Copia(const Nodos& formasODiapositivas);
void CopiaTexto(Nodo& nodo, const std::string& texto);
std::string TextoCopiado(Nodo& nodo);  // Error unless the clipboard holds text.
Nodos PegaFormas(Nodo& formas);        // Text on the clipboard becomes a text box.
Nodos PegaDiapositivas(Nodo& diapositivas, int posicion);
std::string ClaseCopiada(Nodo& nodo);  // "Shape", "Slide", "Texto" or empty.

// A SlideRange of some slides of the presentation.
std::shared_ptr<Nodo> RangoDeDiapositivas(Nodo& diapositivas, Nodos elegidas);

// A slide layout of every theme, with the PpPlaceholderType of its placeholders.
struct Diseno {
    int tipo;
    std::string nombre;
    std::vector<int> marcadores;
};
const Diseno& DisenoDe(const Valor& tipoONombre);

Nodo& AgregaTema(Nodo& presentacion, const std::string& nombre);
Nodo& TemaDe(Nodo& nodo);  // The Design of a slide or a master, or of anything on one.

Nodo& NuevaDiapositiva(Nodo& diapositivas, int posicion);  // Empty, with an id of its own.
Nodo& AgregaDiapositiva(Nodo& diapositivas, int posicion, int diseno);

Nodo& AgregaMarcador(Nodo& formas, int tipo);
// An inserted object goes into the slide's first empty content placeholder, if there is one.
Nodo& OcupaMarcador(Nodo& forma);

Nodos CeldasDe(Nodo& forma);  // The shapes that hold the text of a table's cells; none if not one.

bool TieneMarcoDeTexto(Nodo& forma);
std::string TextoDe(Nodo& forma);
std::vector<int> NivelesDe(Nodo& forma);  // The list level of each paragraph; none without text.
// What clicking (ppMouseClick) or pointing at (ppMouseOver) some text does.
Valor AccionDelTexto(Nodo& rango, int gesto);
// A TextRange or TextRange2 of a shape's characters, within its text.
Valor RangoDeTexto(Nodo& forma, int inicio, int largo, const std::string& clase);
void PonTexto(Nodo& forma, const std::string& texto);
void AgregaParrafo(Nodo& forma, const std::string& texto, int nivel);  // At the end.

}  // namespace velmora::office::powerpoint
