/*
 * Gives ranges and the selection their members for reading, moving and editing text, and holds the
 * helpers that other collections are defined with. A member first turns its object into a Rango, a
 * story with a start and an end, then changes the text through Edita or Trasplanta, and finally
 * stores the resulting place with Redefine. The selection has no place of its own: it reads the
 * cursor of the active story, so its changes take another path through Redefine. Edits made with
 * Edita also mark the document as unsaved and, if changes are tracked, leave a revision.
 * DefineRangos connects all this to the model.
 */
#include "tests/office/word/rangos.h"

#include <algorithm>
#include <cmath>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/tablas.h"
#include "tests/office/word/unidades.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
bool EsSeleccion(Nodo& objeto) { return objeto.clase().nombre == "Selection"; }

namespace {

// An insertion point reads as the character that follows it.
Rango ConAlgo(const Rango& rango) {
    return rango.Entre(rango.inicio, std::max(rango.fin, rango.inicio + 1));
}

// A collapsed Range reads as "", but a collapsed Selection reads as the character after it.
Valor LeeTexto(Nodo& objeto) {
    const Rango rango = RangoDe(objeto);
    return TextoDe(EsSeleccion(objeto) ? ConAlgo(rango) : rango);
}

void EscribeTexto(Nodo& objeto, const Valor& texto) {
    Redefine(objeto, Edita(Editable(objeto), texto));
}

// The selection ends as an insertion point behind what was typed, so successive calls write one
// after another.
void Teclea(Nodo& seleccion, const std::string& texto) {
    const Rango nuevo = Edita(Editable(seleccion), texto);
    Redefine(seleccion, nuevo.En(nuevo.fin));
}

void InsertaDespues(Nodo& objeto, const Llamada& llamada) {
    const std::string texto = llamada["Text"];
    const Rango rango = RangoDe(objeto);
    // The text goes in before a cell's mark, but the object grows from its full end: a cell at 0
    // to 4 with its mark at 3 takes "ab" at 3 and becomes 0 to 6, mark included.
    Edita(rango.En(Editable(objeto).fin), texto);
    Redefine(objeto, rango.Entre(rango.inicio, rango.fin + Largo(texto)));
}

// A range that is not collapsed is the first unit to go; a point loses the units after it, or
// before it where the count is negative.
void Borra(Nodo& objeto, const Llamada& llamada) {
    const int unidad = llamada.O("Unit", wdCharacter);
    int cuantas = llamada.O("Count", 1);
    Rango rango = RangoDe(objeto);
    if (!rango.Vacio()) {
        rango = Edita(Editable(objeto), "");
        // The text just removed counts as one unit, so the count moves one step towards zero: 3
        // leaves 2 to go, and both 1 and -1 leave none.
        cuantas -= cuantas < 0 ? -1 : 1;
    }
    const int otro = Avanza(rango, unidad, cuantas);
    // The other end lies before the point when the count is negative, so the two are put in order.
    const Rango borrado = rango.Entre(std::min(rango.inicio, otro), std::max(rango.inicio, otro));
    // With nothing more to remove Edita is not called, since even an empty edit marks the document
    // as changed and may leave a revision.
    Redefine(objeto, borrado.Vacio() ? rango : Edita(borrado, ""));
}

// The clipboard is a story hanging from the application, so what is copied in one document can be
// pasted in another.
Nodo& Portapapeles(Nodo& objeto) { return HistoriaDe(objeto.App(), "_portapapeles"); }

void Copia(Nodo& objeto, const Llamada&) {
    const Rango rango = Editable(objeto);
    // Refused before the old contents are dropped, so a failed copy leaves the clipboard as it
    // was.
    if (rango.Vacio()) throw NoDisponible("No hay texto seleccionado.");
    objeto.App().Olvida("_portapapeles");
    Trasplanta(rango, Todo(Portapapeles(objeto)));
}

// Copia throws on an empty range, so Borra always finds text here. Cut declares no arguments, so
// the count is 1 and only that text goes.
void Corta(Nodo& objeto, const Llamada& llamada) {
    Copia(objeto, llamada);
    Borra(objeto, llamada);
}

void Pega(Nodo& objeto, const Llamada&) {
    // The clipboard story's own last mark is left out; without anything else in it, there is
    // nothing to paste.
    const Rango copiado = Todo(Portapapeles(objeto)).SinMarca();
    if (copiado.Vacio()) throw NoDisponible("El Portapapeles está vacío o no es válido.");
    const Rango nuevo = Trasplanta(copiado, Editable(objeto));
    // After a paste the selection is a point behind the new text, while a Range covers it.
    Redefine(objeto, EsSeleccion(objeto) ? nuevo.En(nuevo.fin) : nuevo);
}

// Ctrl+V keeps the source's formatting. Only text, with no table or object in it, can be pasted
// as plain text, which takes the formatting of where it lands.
void PegaConFormato(Nodo& objeto, const Llamada& llamada) {
    const int tipo = llamada["Type"];
    if (tipo == wdPasteDefault || tipo == wdFormatOriginalFormatting) return Pega(objeto, llamada);
    const Rango copiado = Todo(Portapapeles(objeto)).SinMarca();
    const std::string texto = DeCaracteres(CaracteresDe(copiado));
    // The type and the contents are checked before emptiness, so an unsupported type gives its own
    // error even with an empty clipboard.
    if (tipo != wdFormatPlainText || Contiene(texto, kMarcaDeCelda) ||
        Contiene(texto, kMarcaDeObjeto) || Contiene(texto, kMarcaDeNota)) {
        throw NoDisponible();
    }
    if (copiado.Vacio()) throw NoDisponible("El Portapapeles está vacío o no es válido.");
    const Rango nuevo = Edita(Editable(objeto), texto);
    Redefine(objeto, EsSeleccion(objeto) ? nuevo.En(nuevo.fin) : nuevo);
}

void Contrae(Nodo& objeto, const Llamada& llamada) {
    const Rango rango = RangoDe(objeto);
    // Any direction other than wdCollapseEnd collapses to the start.
    const bool alFinal = llamada.O("Direction", wdCollapseStart) == wdCollapseEnd;
    Redefine(objeto, rango.En(alFinal ? rango.fin : rango.inicio));
}

// The end is clipped to the story but the start is not: in a story of 10 characters, 4 to 50 gives
// 4 to 10, while 11 to 12 and 5 to 3 are refused.
Rango Acotado(Nodo& historia, int inicio, int fin) {
    if (inicio < 0 || fin < inicio || inicio > Todo(historia).fin) {
        throw ValorFueraDeIntervalo();
    }
    return {&historia, inicio, std::min(fin, Todo(historia).fin)};
}

Valor RangeDelDocumento(Nodo& documento, const Llamada& llamada) {
    Nodo& cuerpo = CuerpoDe(documento);
    return NuevoRange(Acotado(cuerpo, llamada.O("Start", 0), llamada.O("End", Todo(cuerpo).fin)));
}

// Words and Characters: ranges that are only made when asked for.
void DefineTrozos(Modelo& modelo, const std::string& coleccion, int unidad) {
    // The cuts include both ends, so there is one more of them than pieces. They are worked out at
    // each call and so follow the text as it changes.
    const auto cortes = [unidad](Nodo& trozos) {
        return CortesEn(ConAlgo(RangoDe(trozos.Padre())), unidad);
    };
    DefineVista(modelo, {"Document", "Range", "Selection"}, coleccion, coleccion);
    modelo[coleccion]
        .Calculada("Count", [cortes](Nodo& trozos) { return Valor(cortes(trozos).size() - 1); })
        .Metodo("Item", {"Index"},
                [cortes](Nodo& trozos, const Llamada& llamada) {
                    const std::vector<int> limites = cortes(trozos);
                    const int i = llamada["Index"];
                    // With cuts at 0, 4 and 10, item 1 is 0 to 4, item 2 is 4 to 10, and 0 or 3
                    // does not exist.
                    if (i < 1 || i >= std::ssize(limites)) throw ElementoInexistente();
                    return NuevoRange(RangoDe(trozos.Padre()).Entre(limites[i - 1], limites[i]));
                })
        .Predeterminado("Item");
}

void DefineLimites(Clase& clase) {
    clase.Calculada("Start", [](Nodo& objeto) { return RangoDe(objeto).inicio; })
        .Calculada("End", [](Nodo& objeto) { return RangoDe(objeto).fin; })
        .Orden("SetRange", {"Start", "End"},
               [](Nodo& objeto, const Llamada& llamada) {
                   // The new limits are positions in the story the object is already in; SetRange
                   // does not move it to another.
                   Nodo& historia = *RangoDe(objeto).historia;
                   Redefine(objeto, Acotado(historia, llamada["Start"], llamada["End"]));
               })
        .Orden("Collapse", {"Direction"}, Contrae)
        .Orden(
            "WholeStory", {},
            [](Nodo& objeto, const Llamada&) { Redefine(objeto, Todo(*RangoDe(objeto).historia)); })
        .Orden("Select", {}, [](Nodo& objeto, const Llamada&) { Selecciona(RangoDe(objeto)); });
}

void DefineEdicion(Clase& clase) {
    clase.Calculada("Text", LeeTexto, EscribeTexto)
        .Predeterminado("Text")
        .Calculada("FormattedText", [](Nodo& objeto) { return NuevoRange(RangoDe(objeto)); })
        .Orden("InsertAfter", {"Text"}, InsertaDespues)
        .Orden("Delete", {"Unit", "Count"}, Borra)
        .Orden("Copy", {}, Copia)
        .Orden("Cut", {}, Corta)
        .Orden("Paste", {}, Pega)
        .Orden("PasteAndFormat", {"Type"}, PegaConFormato);
}

Valor Extremo(Nodo& coleccion, bool ultimo) {
    const Matriz elementos = coleccion.Elementos();
    // Checked first because the front or back of an empty list is undefined.
    if (elementos.empty()) throw ElementoInexistente();
    return ultimo ? elementos.back() : elementos.front();
}

}  // namespace

// A Selection gives the cursor of the active story and a Range its own place. Any other object is
// asked for its Range property, and the second call then works on that.
Rango RangoDe(Nodo& objeto) {
    if (EsSeleccion(objeto)) return CursorDe(HistoriaActiva(objeto));
    return objeto.clase().nombre == "Range" ? LugarDe(objeto) : RangoDe(objeto.Ref()("Range"));
}

Rango RangoDe(const Valor& objeto) { return RangoDe(NodoDe(objeto)); }

// The place whose text can be replaced. When the range holds one cell up to its end, the mark is
// left out, so that replacing the contents does not remove the cell's mark. A range over several
// cells keeps its marks, and a point stays as it is.
Rango Editable(Nodo& objeto) {
    const Rango rango = RangoDe(objeto);
    const Nodos celdas = AnclasEn(rango, "Cell");
    const bool esCelda = celdas.size() == 1 && LugarDe(*celdas[0]).fin == rango.fin;
    return esCelda && !rango.Vacio() ? rango.SinMarca() : rango;
}

// Without a Range argument, the application's current selection is used.
Rango RangoPedido(Nodo& nodo, const Llamada& llamada) {
    return RangoDe(llamada.O("Range", nodo.App().Ref()("Selection")));
}

Valor NuevoRange(const Rango& rango) {
    const auto range = rango.historia->Vista("Range");
    Coloca(*range, rango);
    return range->Ref();
}

void Redefine(Nodo& objeto, const Rango& rango) {
    if (!EsSeleccion(objeto)) return Coloca(objeto, rango);
    // The insertion point cannot stand behind the last mark.
    const int ultima = Todo(*rango.historia).fin - 1;
    PonCursor(rango.inicio > ultima ? rango.En(ultima) : rango);
    // The active end, the selected shape and the block described the previous selection and must
    // not outlive it.
    objeto["StartIsActive"] = false;
    objeto.Olvida("_forma");
    OlvidaBloque(objeto);
}

// The story is shown before the selection is placed, because the selection is read from whichever
// story is active.
void Selecciona(const Rango& rango) {
    Muestra(*rango.historia);
    Redefine(SeleccionDe(*rango.historia), rango);
}

Rango Edita(const Rango& rango, const std::string& texto) {
    const Rango nuevo = Sustituye(rango, texto);
    Nodo& documento = rango.historia->Ancestro("Document");
    documento["Saved"] = false;
    // The revision is anchored to the text after the edit. A deletion leaves an empty place and is
    // marked there; a replacement leaves text, so it counts as an insertion.
    if (documento["TrackRevisions"].Logico()) {
        Ancla(nuevo, "Revision")["Type"] = nuevo.Vacio() ? wdRevisionDelete : wdRevisionInsert;
    }
    return nuevo;
}

Clase& DefineColeccion(Modelo& modelo, const std::string& coleccion, const std::string& clase,
                       Alcance alcance, const Nombres& duenos) {
    // The scope says which members the elements get: Select leaves out Range, Range leaves out
    // Select, and any other value gives both.
    if (alcance != Alcance::Select) {
        modelo[clase].Calculada("Range", [](Nodo& ancla) { return NuevoRange(LugarDe(ancla)); });
    }
    if (alcance != Alcance::Range) {
        modelo[clase].Orden("Select", {},
                            [](Nodo& ancla, const Llamada&) { Selecciona(LugarDe(ancla)); });
    }
    DefineVista(modelo, duenos, coleccion, coleccion);
    // The elements are looked up when asked for: a Document gives those of its body, any other
    // owner those found in its own range.
    return modelo[coleccion].ColeccionDe(clase, ElementoInexistente(), [clase](Nodo& vista) {
        Nodo& dueno = vista.Padre();
        return dueno.clase().nombre == "Document" ? AnclasDe(CuerpoDe(dueno), clase)
                                                  : AnclasEn(RangoDe(dueno), clase);
    });
}

void DefineVista(Modelo& modelo, const Nombres& duenos, const std::string& miembro,
                 const std::string& clase) {
    for (const std::string& dueno : duenos) {
        // The class name is captured by copy because the function runs long after this one has
        // returned.
        modelo[dueno].Calculada(miembro,
                                [clase](Nodo& nodo) { return Valor(nodo.Vista(clase)->Ref()); });
    }
}

// One object is returned as it is, with no wrapper. Several become a Conjunto, whose function
// answers with the undefined value of the same kind as the first one's.
Valor Mezclados(const Matriz& objetos) {
    if (objetos.empty()) throw ElementoInexistente();
    if (objetos.size() == 1) return objetos[0];
    std::vector<Objeto> todos;
    for (const Valor& objeto : objetos) todos.push_back(objeto.ComoObjeto());
    return Conjunto(std::move(todos),
                    [](const std::string&, const Valor& primero) { return Indefinido(primero); });
}

// The sample only sets the kind of the answer: "" for text, a float for a float, and the integer
// constant for the rest.
Valor Indefinido(const Valor& muestra) {
    if (muestra.Es<std::string>()) return "";
    return muestra.Es<float>() ? Valor(static_cast<float>(wdUndefined)) : Valor(wdUndefined);
}

// Rounds to the nearest twentieth of a point: 10.03 is 200.6 twentieths, which becomes 201 and
// gives 10.05.
float EnTwips(double puntos) { return static_cast<float>(std::round(puntos * 20) / 20); }

Clase& DefineMedidas(Clase& clase, std::initializer_list<Inicial> medidas) {
    clase.Propiedades(medidas);
    // Each measure gets a computed member over the property of the same name, so a value assigned
    // through it is rounded before it is stored.
    for (const Inicial& medida : medidas) {
        const std::string nombre = medida.nombre;
        clase.Calculada(
            nombre, [nombre](Nodo& nodo) { return nodo[nombre]; },
            [nombre](Nodo& nodo, const Valor& valor) { nodo[nombre] = EnTwips(valor); });
    }
    return clase;
}

void DefineRangos(Modelo& modelo) {
    for (const char* clase : kClasesDeRango) {
        DefineLimites(modelo[clase]);
        DefineEdicion(modelo[clase]);
    }
    DefineTrozos(modelo, "Words", wdWord);
    DefineTrozos(modelo, "Characters", wdCharacter);
    DefineColeccion(modelo, "Paragraphs", "Paragraph")
        .Calculada("First", [](Nodo& parrafos) { return Extremo(parrafos, false); })
        .Calculada("Last", [](Nodo& parrafos) { return Extremo(parrafos, true); });

    // The name has to be the one that Portapapeles and Copia use.
    modelo["Application"].Hijo("_portapapeles", "Historia");
    modelo["Document"]
        .Metodo("Range", {"Start", "End"}, RangeDelDocumento)
        .Calculada("Content",
                   [](Nodo& documento) { return NuevoRange(Todo(CuerpoDe(documento))); });
    modelo["Selection"]
        .Propiedades({{"StartIsActive", false}})
        .Calculada("Range", [](Nodo& seleccion) { return NuevoRange(RangoDe(seleccion)); })
        .Orden("TypeText", {"Text"},
               [](Nodo& seleccion, const Llamada& llamada) { Teclea(seleccion, llamada["Text"]); })
        .Orden("TypeParagraph", {},
               [](Nodo& seleccion, const Llamada&) { Teclea(seleccion, "\r"); })
        .Orden("TypeBackspace", {}, [](Nodo& seleccion, const Llamada&) {
            // With text selected, the count of -1 is used up by that text and nothing before it
            // goes; at a point, the character before it is removed.
            Borra(seleccion, Llamada({"Count"}, {Argumento(-1)}));
        });
}

}  // namespace velmora::office::word
