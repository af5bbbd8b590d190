// Word's text, kept as Word keeps it. A story (the body, a footer, a comment) is a run of
// characters, and all else in it is an anchor: a node that sits on some of those characters and
// follows them through every edit. Paragraphs, sections, cells, bookmarks and fields are anchors.
#pragma once

#include <string>

#include "tests/office/nodo.h"
#include "tests/office/word/errores.h"
#include "word/constantes.h"

namespace velmora::office::word {

using namespace ::velmora::word;

constexpr char kMarcaDeObjeto[] = "\x01";
constexpr char kMarcaDeNota[] = "\x02";
constexpr char kMarcaDeCelda[] = "\a";  // Also ends a row. One position, read as "\r\a".
constexpr char kMarcaDeSalto[] = "\f";  // A page break, or the end of a section.

struct Rango {
    Nodo* historia;
    int inicio;
    int fin;

    bool Vacio() const { return inicio == fin; }
    Rango Entre(int desde, int hasta) const { return {historia, desde, hasta}; }
    Rango En(int posicion) const { return {historia, posicion, posicion}; }
    Rango SinMarca() const { return {historia, inicio, fin - 1}; }
};

// The story that a node declares with Hijo(miembro, "Historia"). It starts as one empty paragraph.
Nodo& HistoriaDe(Nodo& dueno, const std::string& miembro);
Nodo& CuerpoDe(Nodo& nodo);  // The main story of the document that the node belongs to.
Rango Todo(Nodo& historia);
Rango TextoPropioDe(Nodo& ancla);  // What a comment or a note says, in its own story.
std::u32string CaracteresDe(const Rango& rango);  // One per position.
std::string TextoDe(const Rango& rango);          // As Range.Text gives it.

// Every edit comes down to this. Returns the new text, which is formatted like the old; each "\r"
// or cell mark in it ends a paragraph. A story's last mark cannot be replaced.
Rango Sustituye(const Rango& rango, const std::string& texto);
// The same with another range's text, formats and anchors.
Rango Trasplanta(const Rango& origen, const Rango& destino);

// How an anchor holds on to its characters.
enum class Agarre {
    Objeto,     // A field, a picture: what is typed at either end stays outside.
    Extension,  // A bookmark: what is typed at its start goes inside.
    Marca,      // A paragraph, a cell: the same, and it lasts as long as its last character.
};

Clase& DefineAncla(Modelo& modelo, const std::string& clase, Agarre agarre);
Nodo& Ancla(const Rango& rango, const std::string& clase);
Rango LugarDe(Nodo& ancla);
void Coloca(Nodo& ancla, const Rango& lugar);

// In the order of the text. An empty range has the anchors of the character that follows it.
Nodos& AnclasDe(Nodo& historia, const std::string& clase);
Nodos AnclasEn(const Rango& rango, const std::string& clase);

// The paragraph or section that holds a position.
Nodo& ParrafoEn(const Rango& punto);
Nodo& SeccionEn(const Rango& punto);
// Turns a paragraph's mark into the end of a section, set up like the one that it splits.
void TerminaSeccion(Nodo& parrafo);

// Direct character formatting lives in anchors of class "Tramo", which never overlap. These are
// the ones that cover exactly this range, split or created as needed.
Nodos TramosPara(const Rango& rango);
// The character whose format an insertion point shows, or a range's first.
Rango MuestraDe(const Rango& rango);

// Each story remembers its own selection.
Rango CursorDe(Nodo& historia);
void PonCursor(const Rango& rango);

}  // namespace velmora::office::word
