/*
 * Keeps a story as one text plus a list of anchors per class, and changes them together. An edit
 * runs through Sustituye, which cuts the formatting anchors at the edges of the range, rewrites
 * the characters, shifts or removes anchors with a Cambio, then formats the new text and splits
 * its paragraphs. Trasplanta adds copies of the source's anchors to that. The lists stay ordered
 * by where anchors end, which the binary searches need, so new ones go in through Incorpora.
 * Paragraphs and sections leave no gaps, and their starts follow from their ends.
 */
#include "tests/office/word/historia.h"

#include <algorithm>

#include "platform/texto.h"
#include "tests/office/word/areas.h"

namespace velmora::office::word {
namespace {

constexpr char kTramo[] = "Tramo";

// An edit, as it moves the positions around it: `largo` characters take the place of a range.
struct Cambio {
    int inicio;
    int fin;
    int largo;

    // When 4 characters replace 3 to 5, position 8 becomes 10, and position 4, inside the old
    // text, becomes 7, the end of the new.
    int Tras(int posicion) const { return std::max(posicion, fin) - fin + inicio + largo; }
    int Sigue(int posicion) const { return posicion <= inicio ? posicion : Tras(posicion); }

    // A Marca goes with its last character, whatever is left of the rest: an edit of 3 to 5
    // removes a paragraph at 0 to 5, but not one at 0 to 6.
    bool Elimina(const Rango& lugar, Agarre agarre) const {
        if (agarre == Agarre::Marca) return inicio < lugar.fin && lugar.fin <= fin;
        // An empty anchor has no characters to lose, so it goes just when the edit has it strictly
        // inside; one at either edge stays.
        if (lugar.Vacio()) return inicio < lugar.inicio && lugar.inicio < fin;
        return inicio <= lugar.inicio && lugar.fin <= fin;
    }

    Rango Mueve(const Rango& lugar, Agarre agarre) const {
        // This matters for insertions, where Sigue would leave the start in place. With 2
        // characters typed at 4, an Objeto at 4 to 6 moves to 6 to 8, while an Extension there
        // grows to 4 to 8.
        const bool empuja = agarre == Agarre::Objeto && !lugar.Vacio() && lugar.inicio == fin;
        return lugar.Entre(empuja ? Tras(lugar.inicio) : Sigue(lugar.inicio), Sigue(lugar.fin));
    }
};

int InicioDe(Nodo& ancla) { return ancla["_inicio"]; }
int FinDe(Nodo& ancla) { return ancla["_fin"]; }

Agarre AgarreDe(Nodo& ancla) {
    return static_cast<Agarre>(ancla.clase().iniciales.at("_agarre").Entero());
}

Nodo& ListaDe(Nodo& historia, const std::string& clase) { return historia.Hijo("_" + clase); }

// The story's children are the anchor lists, named "_" plus the class, so a class declared with
// DefineAncla takes part in edits and copies with no further code.
Nombres ClasesDeAnclas(Nodo& historia) {
    Nombres clases;
    for (const auto& hija : historia.clase().clasesHijas) clases.push_back(hija.first.substr(1));
    return clases;
}

Nodo& Incorpora(std::shared_ptr<Nodo> ancla, const Rango& lugar) {
    Nodo& lista = ListaDe(*lugar.historia, ancla->clase().nombre);
    // The place is found before the anchor joins the list. Among equal ends, the new one goes
    // last.
    const auto siguiente = std::ranges::partition_point(
        lista.elementos, [&](const auto& otra) { return FinDe(*otra) <= lugar.fin; });
    Coloca(*ancla, lugar);
    return lista.Inserta(std::move(ancla),
                         static_cast<int>(siguiente - lista.elementos.begin()) + 1);
}

// Finds the first anchor that ends after the point, and then checks that it has begun. With
// anchors at 0 to 3 and 5 to 8, point 3 gives none. Meant for classes whose anchors do not
// overlap.
Nodo* AnclaQueCubre(const Rango& punto, const std::string& clase) {
    const Nodos& anclas = AnclasDe(*punto.historia, clase);
    const auto ancla = std::ranges::partition_point(
        anclas, [&](const auto& otra) { return FinDe(*otra) <= punto.inicio; });
    return ancla != anclas.end() && InicioDe(**ancla) <= punto.inicio ? ancla->get() : nullptr;
}

// If an anchor straddles the point, its first part becomes a copy of it.
void Parte(const Rango& punto, const std::string& clase) {
    Nodo* ancla = AnclaQueCubre(punto, clase);
    if (!ancla || InicioDe(*ancla) == punto.inicio) return;
    // Cutting 0 to 10 at 4 leaves the copy at 0 to 4 and the original at 4 to 10. The original
    // keeps its end, and so its place in the order.
    Incorpora(ancla->Clona(), punto.Entre(InicioDe(*ancla), punto.inicio));
    (*ancla)["_inicio"] = punto.inicio;
}

void AislaTramos(const Rango& rango) {
    Parte(rango.En(rango.inicio), kTramo);
    Parte(rango.En(rango.fin), kTramo);
}

// Paragraphs and sections leave no gaps: each starts where the one before it ends.
void CierraHuecos(Nodo& historia) {
    for (const char* clase : {"Paragraph", "Section"}) {
        int inicio = 0;
        for (const auto& ancla : AnclasDe(historia, clase)) {
            (*ancla)["_inicio"] = inicio;
            // If 3 to 5 is deleted from paragraphs at 0 to 5 and 5 to 9, the first is removed and
            // the second moves to 3 to 7. Starting it at 0 gives it the text that the first one
            // left.
            inicio = FinDe(*ancla);
        }
    }
}

void MueveAnclas(Nodo& historia, const Cambio& cambio) {
    for (const std::string& clase : ClasesDeAnclas(historia)) {
        // The loop runs over a copy of the list, because Retira takes elements out of the real
        // one.
        for (const auto& ancla : Nodos(AnclasDe(historia, clase))) {
            const Rango lugar{&historia, InicioDe(*ancla), FinDe(*ancla)};
            if (lugar.fin < cambio.inicio) continue;
            const Agarre agarre = AgarreDe(*ancla);
            if (cambio.Elimina(lugar, agarre)) {
                ancla->Retira();
            } else {
                Coloca(*ancla, cambio.Mueve(lugar, agarre));
            }
        }
    }
    CierraHuecos(historia);
    PonCursor(cambio.Mueve(CursorDe(historia), Agarre::Extension));
}

// Changes the characters alone. Unless the length stays the same, the caller must move the anchors
// too.
void Reescribe(const Rango& rango, const std::u32string& nuevo) {
    Valor& texto = (*rango.historia)["_texto"];
    texto = DeCaracteres(
        ACaracteres(texto.Texto()).replace(rango.inicio, rango.fin - rango.inicio, nuevo));
}

// Whether a copy of the range takes the anchor along.
bool Viaja(Nodo& ancla, const Rango& origen, Nodo& destino) {
    const Rango lugar = LugarDe(ancla);
    const std::string& clase = ancla.clase().nombre;
    // An anchor that runs past the source's end stays behind. A paragraph or section needs just
    // its end inside, even if it starts earlier.
    if (lugar.fin > origen.fin) return false;
    if (clase == "Paragraph") return true;
    if (clase == "Section") return lugar.fin < Todo(*origen.historia).fin;
    const auto homonimo = [&](const auto& otro) { return (*otro)["Name"] == ancla["Name"]; };
    // A bookmark's name is unique in a story, so one that the destination already has is not
    // copied.
    if (clase == "Bookmark" && std::ranges::any_of(AnclasDe(destino, clase), homonimo)) {
        return false;
    }
    return lugar.inicio >= origen.inicio;
}

}  // namespace

Nodo& HistoriaDe(Nodo& dueno, const std::string& miembro) {
    Nodo& historia = dueno.Hijo(miembro);
    // Having a text marks the story as set up. The two anchors let later code count on a last
    // paragraph and a section being there.
    if (!historia.Tiene("_texto")) {
        historia["_texto"] = "\r";
        Ancla({&historia, 0, 1}, "Paragraph");
        Ancla({&historia, 0, 1}, "Section");
    }
    return historia;
}

Nodo& CuerpoDe(Nodo& nodo) { return HistoriaDe(nodo.Ancestro("Document"), "_cuerpo"); }

Rango Todo(Nodo& historia) {
    return {&historia, 0, FinDe(*AnclasDe(historia, "Paragraph").back())};
}

Rango TextoPropioDe(Nodo& ancla) { return Todo(HistoriaDe(ancla, "_historia")).SinMarca(); }

std::u32string CaracteresDe(const Rango& rango) {
    const std::u32string todos = ACaracteres((*rango.historia)["_texto"].Texto());
    // Without the limit, substr would throw for a start beyond the text; a range that runs over
    // the end is cut short.
    return todos.substr(std::min<size_t>(rango.inicio, todos.size()), rango.fin - rango.inicio);
}

std::string TextoDe(const Rango& rango) {
    return Reemplaza(DeCaracteres(CaracteresDe(rango)), kMarcaDeCelda, "\r\a");
}

Rango Sustituye(const Rango& rango, const std::string& texto) {
    // Both ends stop at the last mark, so an insertion after it lands before it.
    const int ultima = Todo(*rango.historia).fin - 1;
    const Rango viejo = rango.Entre(std::min(rango.inicio, ultima), std::min(rango.fin, ultima));
    const std::u32string caracteres = ACaracteres(texto);
    const int largo = static_cast<int>(caracteres.size());
    const Rango nuevo = viejo.Entre(viejo.inicio, viejo.inicio + largo);

    const Nodo* modelo = AnclaQueCubre(MuestraDe(viejo), kTramo);
    // The format is copied before the edit, which may remove the anchor that it comes from.
    const auto formato = modelo && largo > 0 ? modelo->Clona() : nullptr;
    // Without these cuts, a Tramo around an insertion point would grow over the new text and
    // overlap the copy placed there.
    AislaTramos(viejo);
    Reescribe(viejo, caracteres);
    MueveAnclas(*rango.historia, {viejo.inicio, viejo.fin, largo});
    if (formato) Incorpora(formato, nuevo);
    for (int i = 0; i < largo; ++i) {
        if (caracteres[i] == '\r' || caracteres[i] == '\a') {
            // The cut falls just after the mark: in "ab\rcd" inserted at 2, at position 5. Both
            // halves keep the paragraph's properties.
            Parte(nuevo.En(nuevo.inicio + i + 1), "Paragraph");
        }
    }
    return nuevo;
}

Rango Trasplanta(const Rango& origen, const Rango& destino) {
    AislaTramos(origen);
    Nodos copias;
    for (const std::string& clase : ClasesDeAnclas(*origen.historia)) {
        // AnclasEn would answer an empty range with the anchors of the next character, which is
        // not being copied.
        for (const auto& ancla : origen.Vacio() ? Nodos() : AnclasEn(origen, clase)) {
            // Cloned before the edit, since the destination may be in the same story, where
            // Sustituye would shift or remove the originals.
            if (Viaja(*ancla, origen, *destino.historia)) copias.push_back(ancla->Clona());
        }
    }
    const Rango nuevo = Sustituye(destino, DeCaracteres(CaracteresDe(origen)));
    if (nuevo.Vacio()) return nuevo;

    for (const auto& tramo : AnclasEn(nuevo, kTramo)) tramo->Retira();
    // Paragraphs that end in the new text were split off the destination's, and the copies replace
    // them. The one that runs past it stays.
    for (const auto& parrafo : AnclasEn(nuevo, "Paragraph")) {
        if (FinDe(*parrafo) <= nuevo.fin) parrafo->Retira();
    }
    // The copies still hold source positions. From 10 to 15 into 40 to 45 the shift is 30, so 12
    // to 14 becomes 42 to 44.
    const int salto = nuevo.inicio - origen.inicio;
    for (const auto& copia : copias) {
        Incorpora(copia, nuevo.Entre(InicioDe(*copia) + salto, FinDe(*copia) + salto));
    }
    // A paragraph copied from its middle on would start before the new text, so the starts are set
    // again.
    CierraHuecos(*nuevo.historia);
    return nuevo;
}

Clase& DefineAncla(Modelo& modelo, const std::string& clase, Agarre agarre) {
    modelo["Historia"].Hijo("_" + clase, "Lista de " + clase);
    modelo["Lista de " + clase].ColeccionDe(clase);
    modelo[clase].iniciales["_agarre"] = agarre;
    return modelo[clase];
}

Nodo& Ancla(const Rango& rango, const std::string& clase) {
    // Agrega puts the node where its position is not considered, so it is taken out and inserted
    // in order.
    return Incorpora(ListaDe(*rango.historia, clase).Agrega().Retira(), rango);
}

Rango LugarDe(Nodo& ancla) { return {&ancla.Ancestro("Historia"), InicioDe(ancla), FinDe(ancla)}; }

// Does not reorder the list, so an anchor already in one must keep its place by end.
void Coloca(Nodo& ancla, const Rango& lugar) {
    ancla["_inicio"] = lugar.inicio;
    ancla["_fin"] = lugar.fin;
}

Nodos& AnclasDe(Nodo& historia, const std::string& clase) {
    return ListaDe(historia, clase).elementos;
}

Nodos AnclasEn(const Rango& rango, const std::string& clase) {
    const Nodos& todas = AnclasDe(*rango.historia, clase);
    const int fin = std::max(rango.fin, rango.inicio + 1);
    Nodos anclas;
    // Anchors that end right at the start are let through, as an empty one there belongs to the
    // range.
    auto ancla = std::ranges::partition_point(
        todas, [&](const auto& otra) { return FinDe(*otra) < rango.inicio; });
    for (; ancla != todas.end(); ++ancla) {
        const int inicio = InicioDe(**ancla);
        // Marks follow one another, so the first one beyond the range ends the search. Other
        // anchors may overlap, and one that ends later can still start earlier.
        if (inicio >= fin && AgarreDe(**ancla) == Agarre::Marca) break;
        if (inicio < fin && std::max(FinDe(**ancla), inicio + 1) > rango.inicio) {
            anclas.push_back(*ancla);
        }
    }
    return anclas;
}

Nodo& ParrafoEn(const Rango& punto) {
    Nodo* parrafo = AnclaQueCubre(punto, "Paragraph");
    // The position after the last mark is in no paragraph, and counts as the last one's.
    return parrafo ? *parrafo : *AnclasDe(*punto.historia, "Paragraph").back();
}

Nodo& SeccionEn(const Rango& punto) { return *AnclaQueCubre(LugarDe(ParrafoEn(punto)), "Section"); }

void TerminaSeccion(Nodo& parrafo) {
    const Rango lugar = LugarDe(parrafo);
    // One character replaces another, so no anchor has to move.
    Reescribe(lugar.Entre(lugar.fin - 1, lugar.fin), ACaracteres(kMarcaDeSalto));
    Parte(lugar.En(lugar.fin), "Section");
}

Nodos TramosPara(const Rango& rango) {
    if (rango.Vacio()) return {};
    AislaTramos(rango);
    int cubierto = rango.inicio;
    for (const auto& tramo : AnclasEn(rango, kTramo)) {
        // Fills the gap before each Tramo. For 2 to 10 with one at 4 to 6, new ones go at 2 to 4
        // and, after the loop, at 6 to 10.
        if (InicioDe(*tramo) > cubierto) Ancla(rango.Entre(cubierto, InicioDe(*tramo)), kTramo);
        cubierto = FinDe(*tramo);
    }
    if (cubierto < rango.fin) Ancla(rango.Entre(cubierto, rango.fin), kTramo);
    return AnclasEn(rango, kTramo);
}

Rango MuestraDe(const Rango& rango) {
    // An insertion point takes after the character before it, except at the start of a paragraph,
    // where that would be the previous paragraph's mark.
    const bool anterior = rango.Vacio() && InicioDe(ParrafoEn(rango)) < rango.inicio;
    const int posicion = anterior ? rango.inicio - 1 : rango.inicio;
    return rango.Entre(posicion, posicion + 1);
}

Rango CursorDe(Nodo& historia) {
    return {&historia, historia["_cursorInicio"], historia["_cursorFin"]};
}

void PonCursor(const Rango& rango) {
    (*rango.historia)["_cursorInicio"] = rango.inicio;
    (*rango.historia)["_cursorFin"] = rango.fin;
}

void DefineHistorias(Modelo& modelo) {
    // Typing beside a Tramo does not stretch it; Sustituye gives the new text a copy instead.
    DefineAncla(modelo, kTramo, Agarre::Objeto);
    DefineAncla(modelo, "Paragraph", Agarre::Marca);
    DefineAncla(modelo, "Section", Agarre::Marca);
    modelo["Document"].Hijo("_cuerpo", "Historia");
}

}  // namespace velmora::office::word
