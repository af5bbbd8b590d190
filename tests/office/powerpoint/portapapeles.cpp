// The clipboard, and the copies that go through it or beside it: shapes, slides and text.
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

// Where PowerPoint puts a duplicate: down and to the right of the original.
constexpr float kDesplazamientoDelDuplicado = 12.0f;

// A copy is a new object, which the selection does not take for the original.
void OlvidaIdentidad(Nodo& forma) {
    // The identity has to go at each level, since the cells of a table and the members of a group
    // are copied along with their own ids. For a shape that is not a table the list of cells is
    // empty.
    forma.Olvida("_id");
    for (const auto& celda : CeldasDe(forma)) celda->Olvida("_id");
    if (forma["Type"] != msoGroup) return;
    // Goes down again for each member, so a table or another group inside the group is reached
    // too.
    for (const auto& miembro : forma.Hijo("GroupItems").elementos) OlvidaIdentidad(*miembro);
}

// The clipboard hangs from the application, not from a presentation, so what is copied in one can
// be pasted in another. It holds either plain text or a list of serialized objects, and "_copiado"
// tells which; check ClaseCopiada before reading it.
const Valor& Copiado(Nodo& nodo) { return nodo.App()["_portapapeles"]; }

// A pasted slide takes the design of the slide that it follows, as "Usar tema de destino" does.
void TomaElTemaDeDestino(Nodo& diapositiva) {
    const Nodos& vecinas = diapositiva.Padre().elementos;
    const int posicion = diapositiva.Indice();
    // Dropped before looking at the neighbour, so that the source's design does not survive when
    // the neighbour has none to give.
    diapositiva.Olvida("_tema");
    if (vecinas.size() < 2) return;
    // Positions count from 1 and the list from 0. Slide 3 looks at index 1, the slide before it.
    // Slide 1 has none before it and takes index 1 as well, which is the slide after it; the check
    // above makes sure that it exists.
    Nodo& vecina = *vecinas.at(posicion > 1 ? posicion - 2 : 1);
    if (vecina.Tiene("_tema")) diapositiva["_tema"] = vecina["_tema"];
}

void NuevaIdentidad(Nodo& diapositiva, const Valor& id) {
    diapositiva["SlideID"] = id;
    for (const auto& forma : diapositiva.Hijo("Shapes").elementos) OlvidaIdentidad(*forma);
}

Nodo& DuplicaForma(Nodo& forma) {
    Nodo& copia = forma.Padre().Inserta(forma.Clona());
    OlvidaIdentidad(copia);
    // Measured from the original: a shape at 100 gives a copy at 112.
    copia.Guarda("Left", forma["Left"].Numero() + kDesplazamientoDelDuplicado);
    copia.Guarda("Top", forma["Top"].Numero() + kDesplazamientoDelDuplicado);
    return copia;
}

// Right after the original.
Nodo& DuplicaDiapositiva(Nodo& diapositiva) {
    Nodo& diapositivas = diapositiva.Padre();
    const std::string copia = diapositiva.Serializa();
    Nodo& nueva = NuevaDiapositiva(diapositivas, diapositiva.Indice() + 1);
    // Taken by value and before Restaura, which brings back the original's SlideID along with the
    // rest. NuevaIdentidad then puts this one back, so no two slides share an id.
    const Valor id = nueva["SlideID"];
    nueva.Restaura(copia);
    NuevaIdentidad(nueva, id);
    return nueva;
}

Valor DuplicaFormas(Nodo& formas, const Nodos& originales) {
    Nodos copias;
    for (const auto& forma : originales) copias.push_back(DuplicaForma(*forma).shared_from_this());
    return RangoDeFormas(formas, copias)->Ref();
}

Valor DuplicaDiapositivas(Nodo& diapositivas, const Nodos& originales) {
    Nodos copias;
    for (const auto& diapositiva : originales) {
        // The index is read again for each original, after the earlier copies have moved it.
        // Duplicating slides 2 and 3 gives 1, 2, copy of 2, 3, copy of 3.
        copias.push_back(DuplicaDiapositiva(*diapositiva).shared_from_this());
    }
    return RangoDeDiapositivas(diapositivas, copias)->Ref();
}

void Corta(const Nodos& objetos) {
    // Goes first because deleting changes the objects, and because it throws on an empty list
    // before anything is lost.
    Copia(objetos);
    for (const auto& objeto : objetos) objeto->Ref()("Delete");
}

Nodos Solo(Nodo& nodo) { return {nodo.shared_from_this()}; }

using Duplicador = Valor (*)(Nodo& coleccion, const Nodos& originales);

// Copy, Cut and Duplicate of a shape or a slide, or of a range of them, whose parent is the
// collection that holds them.
void DefineCopias(Clase& clase, bool esRango, Duplicador duplica) {
    // Returns a list of its own, even for a range, so cutting or duplicating can change the
    // collections while the loop runs.
    const auto objetos = [esRango](Nodo& nodo) { return esRango ? nodo.elementos : Solo(nodo); };
    clase.Orden("Copy", {}, [=](Nodo& nodo, const Llamada&) { Copia(objetos(nodo)); })
        .Orden("Cut", {}, [=](Nodo& nodo, const Llamada&) { Corta(objetos(nodo)); })
        .Metodo("Duplicate", {},
                [=](Nodo& nodo, const Llamada&) { return duplica(nodo.Padre(), objetos(nodo)); });
}

}  // namespace

void Copia(const Nodos& objetos) {
    // Thrown before the clipboard is written, so a failed copy leaves the earlier content in
    // place.
    if (objetos.empty()) throw FueraDeIntervalo();
    Matriz copias;
    // Serialized rather than kept as nodes: later changes to the originals, or their deletion in
    // Corta, do not reach the clipboard.
    for (const auto& objeto : objetos) copias.push_back(objeto->Serializa());
    Nodo& app = objetos.front()->App();
    app["_portapapeles"] = copias;
    // The class of the first object stands for the whole list, so the list must hold one kind
    // only.
    app["_copiado"] = objetos.front()->clase().nombre;
}

void CopiaTexto(Nodo& nodo, const std::string& texto) {
    nodo.App()["_portapapeles"] = texto;
    nodo.App()["_copiado"] = "Texto";
}

std::string ClaseCopiada(Nodo& nodo) { return nodo.App()["_copiado"].Texto(); }

std::string TextoCopiado(Nodo& nodo) {
    if (ClaseCopiada(nodo) != "Texto") throw NoSePuedePegar();
    return Copiado(nodo);
}

Nodos PegaFormas(Nodo& formas) {
    const std::string copiado = ClaseCopiada(formas);
    if (copiado == "Texto") {
        // Copied text becomes a text box of its own when it is pasted among shapes.
        Nodo& cuadro = AgregaForma(formas, msoTextBox, "TextBox", Llamada({}, {}));
        PonTexto(cuadro, Copiado(formas));
        return Solo(cuadro);
    }
    if (copiado != "Shape") throw NoSePuedePegar();
    Nodos pegadas;
    for (const Valor& copia : Copiado(formas).Elementos()) {
        Nodo& forma = formas.Agrega();
        forma.Restaura(copia);
        // Has to follow Restaura, which brings the copied "_id" back. Unlike a duplicate, a pasted
        // shape keeps the original's position.
        OlvidaIdentidad(forma);
        pegadas.push_back(forma.shared_from_this());
    }
    return pegadas;
}

Nodos PegaDiapositivas(Nodo& diapositivas, int posicion) {
    if (ClaseCopiada(diapositivas) != "Slide") throw NoSePuedePegar();
    // One past the end is allowed: with four slides, 1 to 5 are valid, and 5 appends. The check
    // comes before the first slide is made.
    if (posicion < 1 || posicion > std::ssize(diapositivas.elementos) + 1) {
        throw EnteroFueraDeIntervalo();
    }
    Nodos pegadas;
    for (const Valor& copia : Copiado(diapositivas).Elementos()) {
        // The position moves on with each slide, so they keep the order in which they were copied:
        // two slides pasted at 3 become 3 and 4.
        Nodo& diapositiva = NuevaDiapositiva(diapositivas, posicion++);
        const Valor id = diapositiva["SlideID"];
        diapositiva.Restaura(copia);
        NuevaIdentidad(diapositiva, id);
        // Needs the slide in its final place and already restored. From the second one on, the
        // slide before is one just pasted, so the design passes down the whole run.
        TomaElTemaDeDestino(diapositiva);
        pegadas.push_back(diapositiva.shared_from_this());
    }
    return pegadas;
}

void DefinePortapapeles(Modelo& modelo) {
    DefineCopias(modelo["Shape"], false, DuplicaFormas);
    // A cell's shape goes only with its table.
    for (const char* accion : {"Delete", "Cut", "Duplicate"}) {
        // Copy is not in the list, so a cell's shape can still be copied.
        modelo["Shape"].Condiciona(
            accion, [](Nodo& forma) { return forma.Padre().clase().nombre != "Cell"; },
            SolicitudNoValida("La forma es de una celda de la tabla."));
    }
    DefineCopias(modelo["ShapeRange"], true, DuplicaFormas);
    DefineCopias(modelo["Slide"], false, DuplicaDiapositivas);
    DefineCopias(modelo["SlideRange"], true, DuplicaDiapositivas);
    modelo["Shapes"].Metodo("Paste", {}, [](Nodo& formas, const Llamada&) {
        return RangoDeFormas(formas, PegaFormas(formas))->Ref();
    });
    // Without an index, after the last slide.
    modelo["Slides"].Metodo("Paste", {"Index"}, [](Nodo& diapositivas, const Llamada& llamada) {
        const int posicion = llamada.O("Index", std::ssize(diapositivas.elementos) + 1);
        return RangoDeDiapositivas(diapositivas, PegaDiapositivas(diapositivas, posicion))->Ref();
    });
}

}  // namespace velmora::office::powerpoint
