// A selection of cells that is no run of text, such as a column. What reaches its text reaches
// each of its cells, as if each were selected in turn; what cannot is refused.
#include <ranges>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/tablas.h"

namespace velmora::office::word {
namespace {

Valor DeCadaCelda(Nodo& seleccion, const std::string& miembro) {
    Matriz suyos;
    for (const auto& celda : CeldasDelBloque(seleccion)) {
        suyos.push_back(NuevoRange(LugarDe(*celda))(miembro));
    }
    return Mezclados(suyos);
}

Valor TextoDelBloque(Nodo& seleccion) {
    std::string texto;
    for (const auto& celda : CeldasDelBloque(seleccion)) texto += TextoDe(LugarDe(*celda));
    return texto;
}

// From the last cell back, so that each cell's place holds while the others change.
void Vacia(const Nodos& celdas) {
    for (const auto& celda : celdas | std::views::reverse) {
        const Rango texto = LugarDe(*celda).SinMarca();
        if (!texto.Vacio()) Edita(texto, "");
    }
}

// The cells are emptied and the block stays selected.
void BorraBloque(Nodo& seleccion) {
    const Nodos celdas = CeldasDelBloque(seleccion);
    Vacia(celdas);
    SeleccionaBloque(*celdas.front(), *celdas.back());
}

// What is typed over a block goes into its first cell, and the others are emptied.
Rango EscribeEnBloque(Nodo& seleccion, const std::string& texto) {
    const Nodos celdas = CeldasDelBloque(seleccion);
    Vacia(celdas);
    return Edita(LugarDe(*celdas.front()).SinMarca(), texto);
}

// In a block, the member does `enBloque` instead.
void EnBloque(Clase& seleccion, const std::string& miembro, const Funcion& enBloque) {
    Miembro& definido = seleccion.miembros.at(miembro);
    definido.lee = [original = definido.lee, enBloque](Nodo& nodo, const Llamada& llamada) {
        return EsBloque(nodo) ? enBloque(nodo, llamada) : original(nodo, llamada);
    };
}

// The same for writing a property, where the member has one.
void AlEscribirEnBloque(Clase& seleccion, const std::string& miembro, const Asignacion& enBloque) {
    Miembro& definido = seleccion.miembros.at(miembro);
    if (!definido.escribe) return;
    definido.escribe = [original = definido.escribe, enBloque](Nodo& nodo, const Llamada& llamada,
                                                               const Valor& valor) {
        (EsBloque(nodo) ? enBloque : original)(nodo, llamada, valor);
    };
}

void DefineTexto(Clase& seleccion) {
    EnBloque(seleccion, "Text", [](Nodo& nodo, const Llamada&) { return TextoDelBloque(nodo); });
    AlEscribirEnBloque(seleccion, "Text", [](Nodo& nodo, const Llamada&, const Valor& valor) {
        Redefine(nodo, EscribeEnBloque(nodo, valor));
    });
    EnBloque(seleccion, "TypeText", [](Nodo& nodo, const Llamada& llamada) {
        const Rango nuevo = EscribeEnBloque(nodo, llamada["Text"]);
        Redefine(nodo, nuevo.En(nuevo.fin));
        return Valor();
    });
    EnBloque(seleccion, "Delete", [](Nodo& nodo, const Llamada&) {
        BorraBloque(nodo);
        return Valor();
    });
}

}  // namespace

void DefineBloquesDeCeldas(Modelo& modelo) {
    Clase& seleccion = modelo["Selection"];
    for (const char* miembro : {"Font", "ParagraphFormat", "Shading", "Borders"}) {
        EnBloque(seleccion, miembro,
                 [miembro](Nodo& nodo, const Llamada&) { return DeCadaCelda(nodo, miembro); });
    }
    DefineTexto(seleccion);
    // These take a run of text, which a block is not.
    for (const char* miembro :
         {"Copy", "Cut", "Paste", "PasteAndFormat", "InsertAfter", "TypeParagraph", "Characters",
          "Words", "Paragraphs", "FormattedText", "ClearFormatting", "Style"}) {
        EnBloque(seleccion, miembro, [](Nodo&, const Llamada&) -> Valor { throw NoDisponible(); });
        AlEscribirEnBloque(seleccion, miembro,
                           [](Nodo&, const Llamada&, const Valor&) { throw NoDisponible(); });
    }
}

}  // namespace velmora::office::word
