// A presentation's window: its view, its selection and the text that stands for its picture.
#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

// The order of these values matters: other code here tests for a kind of at least
// ppSelectionShapes to mean shapes or text.
constexpr int ppSelectionNone = 0;
constexpr int ppSelectionSlides = 1;
constexpr int ppSelectionShapes = 2;
constexpr int ppSelectionText = 3;

Error NadaApropiado() { return SolicitudNoValida("No hay nada apropiado seleccionado."); }

// The window node carries the whole selection state in its underscore properties: _seleccion is
// the kind, _formas, _grupos and _diapositivas are lists of ids, _inicio and _largo mark the text,
// and _diapositiva and _diseno say which page is on show.
Nodo& VentanaDe(Nodo& presentacion) { return presentacion.Hijo("_ventana"); }

Nodo& VentanaActiva(Nodo& nodo) { return VentanaDe(PresentacionActiva(nodo)); }

// A property that holds no array reads as an empty list, so a window where nothing was ever
// selected needs no setup.
Matriz Lista(const Valor& valor) { return valor.Es<Matriz>() ? valor.Como<Matriz>() : Matriz{}; }

// The selection knows a shape by an id of its own, which a pasted or duplicated copy loses.
Valor IdDe(Nodo& forma) {
    // The id is handed out on first use and then kept. The counter lives on the application and is
    // raised through a reference, so shapes in different presentations never share a number: after
    // 4, the next new shape gets 5.
    if (forma["_id"].Es<Vacio>()) {
        Valor& ultimo = forma.App()["_ultimoId"];
        ultimo = ultimo.Entero() + 1;
        forma["_id"] = ultimo;
    }
    return forma["_id"];
}

bool EsElegida(Nodo& forma, const Matriz& ids) {
    // Tiene comes first so that a shape without an id is simply not selected; merely looking must
    // not give it one.
    return forma.Tiene("_id") && std::ranges::find(ids, forma["_id"]) != ids.end();
}

bool EnElPatron(Nodo& ventana) { return ventana["ViewType"] == ppViewSlideMaster; }

// What the slide pane shows: the active slide, or in the master view a layout, at first the
// active slide's.
Nodo& PaginaActiva(Nodo& ventana) {
    if (!EnElPatron(ventana)) return DiapositivaActiva(ventana);
    // Holds the design's position and then the layout's, as SeleccionaDiseno stores them: {2, 3}
    // reads as the third layout of the second design's master.
    const Matriz donde = Lista(ventana["_diseno"]);
    Valor diseno;
    // A layout or a design deleted since it was selected leaves the active slide's on show.
    const bool sigue = !donde.empty() && !Intenta([&] {
        const Objeto tema = ventana.Padre().Ref()("Designs", donde[0]);
        diseno = tema("SlideMaster")("CustomLayouts", donde[1]);
    });
    // This path needs an active slide, so it throws when the presentation has none.
    if (!sigue) diseno = DiapositivaActiva(ventana).Ref()("CustomLayout");
    return NodoDe(diseno);
}

Nodo& PaginaDe(Nodo& forma) {
    Nodo* nodo = &forma;
    // The climb stops only at a slide or a layout, so the shape must sit beneath one. Starting
    // from a cell's or a group member's shape works too, since it passes through the containers in
    // between.
    while (nodo->clase().nombre != "Slide" && nodo->clase().nombre != "CustomLayout") {
        nodo = &nodo->Padre();
    }
    return *nodo;
}

// The selected shapes that are still on the active page; those of a group are its members, and
// the text of a table is in its cells.
Nodos FormasElegidas(Nodo& ventana) {
    // The result follows the order of the shapes on the page, not the order of selection. An id
    // listed twice still yields its shape once, and an id that matches nothing is skipped.
    const Matriz ids = Lista(ventana["_formas"]);
    const Matriz grupos = Lista(ventana["_grupos"]);
    Nodos elegidas;
    for (const auto& forma : PaginaActiva(ventana).Hijo("Shapes").elementos) {
        if (EsElegida(*forma, ids)) elegidas.push_back(forma);
        for (const auto& celda : CeldasDe(*forma)) {
            if (EsElegida(*celda, ids)) elegidas.push_back(celda);
        }
        // Members are looked at only in groups recorded in _grupos, so a selected member needs
        // both its own id and its group's id stored.
        if (!EsElegida(*forma, grupos)) continue;
        for (const auto& miembro : forma->Hijo("GroupItems").elementos) {
            if (EsElegida(*miembro, ids)) elegidas.push_back(miembro);
        }
    }
    return elegidas;
}

Nodos DiapositivasElegidas(Nodo& ventana) {
    // Matching by SlideID rather than position keeps a slide selected after it is moved. The
    // result is in presentation order.
    const Matriz ids = Lista(ventana["_diapositivas"]);
    Nodos elegidas;
    for (const auto& diapositiva : PresentacionActiva(ventana).Hijo("Slides").elementos) {
        if (std::ranges::find(ids, (*diapositiva)["SlideID"]) != ids.end()) {
            elegidas.push_back(diapositiva);
        }
    }
    return elegidas;
}

// What was deleted is no longer selected.
int TipoDe(Nodo& ventana) {
    // The stored kind is checked against what still exists and is never corrected here: with 2
    // stored and its only shape deleted, the answer is 0 while the property stays 2. Read the kind
    // through this function, not from the property.
    const int tipo = ventana["_seleccion"].Entero();
    if (tipo == ppSelectionSlides) return DiapositivasElegidas(ventana).empty() ? 0 : tipo;
    // The test for none must come first. FormasElegidas needs an active page, and finding one
    // throws in a presentation without slides.
    if (tipo == ppSelectionNone || FormasElegidas(ventana).empty()) return ppSelectionNone;
    return tipo;
}

// In the normal view the thumbnails have the focus until something on the slide is selected.
Valor VistaDelPanel(Nodo& panel) {
    Nodo& ventana = panel.Padre();
    if (ventana["ViewType"] != ppViewNormal) return ventana["ViewType"];
    // Kinds 2 and 3 put the focus on the slide; 0 and 1 leave it on the thumbnails.
    return TipoDe(ventana) >= ppSelectionShapes ? ppViewSlide : ppViewThumbnails;
}

void ExigeLaPaginaActiva(Nodo& forma) {
    Nodo& ventana = VentanaActiva(forma);
    const bool seVe = ventana["ViewType"] == ppViewNormal || EnElPatron(ventana);
    // Pages are compared by address, so the shape must be on the very node on show; an equal
    // position in another presentation does not pass.
    if (!seVe || &PaginaDe(forma) != &PaginaActiva(ventana)) {
        throw SolicitudNoValida("Para seleccionar una forma, su vista debe estar activa.");
    }
}

// Only the master view shows layouts.
void SeleccionaDiseno(Nodo& diseno, const Llamada&) {
    Nodo& ventana = VentanaDe(diseno.Ancestro("Presentation"));
    if (!EnElPatron(ventana)) throw SolicitudNoValida("Esta vista no admite selección.");
    ventana["_diseno"] = Matriz{diseno.Ancestro("Design").Indice(), diseno.Indice()};
    // Another page comes on show, so a selection made on the previous one no longer applies.
    ventana["_seleccion"] = ppSelectionNone;
}

// A new view starts with nothing selected, on the active slide.
void CambiaVista(Nodo& ventana, const Valor& vista) {
    ventana.Guarda("ViewType", vista);
    ventana.Olvida("_diseno");
    // The id lists are left as they were. The kind alone decides whether they count, so resetting
    // it is enough.
    ventana["_seleccion"] = ppSelectionNone;
}

// Of a group or of a SmartArt graphic.
bool EsDeUnGrupo(Nodo& forma) { return forma.Padre().clase().nombre == "GroupShapes"; }

bool EsDeUnaCelda(Nodo& forma) { return forma.Padre().clase().nombre == "Cell"; }

// The group or the table that a shape is part of, or the shape itself.
std::shared_ptr<Nodo> FormaPropia(const std::shared_ptr<Nodo>& forma) {
    // Two steps up: from the member to its GroupShapes, and from there to the group's own shape.
    if (EsDeUnGrupo(*forma)) return forma->Padre().Padre().shared_from_this();
    if (EsDeUnaCelda(*forma)) return forma->Padre().Ancestro("Shape").shared_from_this();
    return forma;
}

// A shape of a group stands for its group, unless the child shapes are asked for, and a cell
// for its table.
Valor RangoElegido(Nodo& seleccion) {
    Nodo& ventana = seleccion.Padre();
    if (TipoDe(ventana) < ppSelectionShapes) throw NadaApropiado();
    Nodos formas;
    for (const auto& forma : FormasElegidas(ventana)) {
        const auto propia = FormaPropia(forma);
        // Several members of one group, or cells of one table, lead to the same owner, which must
        // appear once: members A and B of group G give just G.
        if (std::ranges::find(formas, propia) == formas.end()) formas.push_back(propia);
    }
    return RangoDeFormas(PaginaActiva(ventana).Hijo("Shapes"), formas)->Ref();
}

bool HayFormasHijas(Nodo& seleccion) {
    Nodo& ventana = seleccion.Padre();
    // TipoDe answers ppSelectionShapes only when FormasElegidas is not empty, which is what makes
    // front() valid. The first shape decides, and a group comes before its members: with both
    // selected, the answer is false.
    return TipoDe(ventana) == ppSelectionShapes && EsDeUnGrupo(*FormasElegidas(ventana).front());
}

Valor RangoHijo(Nodo& seleccion) {
    if (!HayFormasHijas(seleccion)) throw NadaApropiado();
    const Nodos hijas = FormasElegidas(seleccion.Padre());
    return RangoDeFormas(hijas.front()->Padre(), hijas)->Ref();
}

// The selected characters; a shape selected alone stands for all of its text.
Lector TextoElegido(const std::string& clase) {
    // The class name is captured by value because the reader is stored in the model and outlives
    // this call.
    return [clase](Nodo& seleccion) {
        Nodo& ventana = seleccion.Padre();
        const int tipo = TipoDe(ventana);
        // With no selection or with slides selected the list is empty, so the size test below
        // rejects it.
        const Nodos formas = tipo >= ppSelectionShapes ? FormasElegidas(ventana) : Nodos{};
        if (tipo == ppSelectionText) {
            return RangoDeTexto(*formas.front(), ventana["_inicio"], ventana["_largo"], clase);
        }
        if (formas.size() != 1 || !TieneMarcoDeTexto(*formas.front())) throw NadaApropiado();
        // Positions count from 1: for a shape holding "Hola" the range starts at 1 with length 4.
        return RangoDeTexto(*formas.front(), 1, Largo(TextoDe(*formas.front())), clase);
    };
}

Valor DiapositivasDeLaSeleccion(Nodo& seleccion) {
    Nodo& ventana = seleccion.Padre();
    if (EnElPatron(ventana)) throw NadaApropiado();
    Nodos diapositivas = DiapositivasElegidas(ventana);
    if (TipoDe(ventana) != ppSelectionSlides) {
        // Whatever else is selected, or nothing at all, the active slide stands in.
        // DiapositivaActiva throws if there is none.
        diapositivas = {DiapositivaActiva(ventana).shared_from_this()};
    }
    return RangoDeDiapositivas(PresentacionActiva(ventana).Hijo("Slides"), diapositivas)->Ref();
}

// What is selected, as the object whose Copy, Cut or Delete acts on all of it.
Objeto Elegido(Nodo& seleccion) {
    // Kind 0 has no case and falls through to the error at the end.
    switch (TipoDe(seleccion.Padre())) {
        case ppSelectionSlides: return DiapositivasDeLaSeleccion(seleccion).ComoObjeto();
        case ppSelectionShapes:
            return (HayFormasHijas(seleccion) ? RangoHijo(seleccion) : RangoElegido(seleccion))
                .ComoObjeto();
        case ppSelectionText: return TextoElegido("TextRange")(seleccion).ComoObjeto();
    }
    throw NadaApropiado();
}

Procedimiento SobreLoElegido(const std::string& accion) {
    // The selection is resolved each time the command runs, not when it is defined, and the
    // action's name is then called as a method on the resulting object.
    return [accion](Nodo& seleccion, const Llamada&) { Elegido(seleccion)(accion); };
}

// Slides go after the current one, shapes onto it, and text into the selected text.
void PegaEnLaVista(Nodo& vista, const Llamada&) {
    Nodo& ventana = vista.Padre();
    const std::string copiado = ClaseCopiada(vista);
    if (copiado == "Slide") {
        Nodo& diapositivas = PresentacionActiva(vista).Hijo("Slides");
        // The empty check avoids DiapositivaActiva, which throws without slides. With slide 3
        // active the paste goes in at 4; in an empty presentation, at 1.
        const int actual = diapositivas.elementos.empty() ? 0 : DiapositivaActiva(vista).Indice();
        return SeleccionaDiapositivas(PegaDiapositivas(diapositivas, actual + 1));
    }
    const bool seVe = ventana["ViewType"] == ppViewNormal || EnElPatron(ventana);
    if (!seVe) throw NoSePuedePegar();
    if (copiado == "Texto" && TipoDe(ventana) == ppSelectionText) {
        const Objeto pegado = TextoElegido("TextRange")(ventana.Hijo("Selection"))("Paste");
        // Leaves an insertion point just after the pasted text: a start of 3 and a length of 5
        // give 8, with length 0.
        const int fin = pegado("Start").Entero() + pegado("Length").Entero();
        return SeleccionaTexto(*FormasElegidas(ventana).front(), fin, 0);
    }
    // Copied text also arrives here when no text is selected, and the resulting shapes become the
    // new selection.
    SeleccionaFormas(PegaFormas(PaginaActiva(ventana).Hijo("Shapes")), true);
}

void DefineSeleccion(Modelo& modelo) {
    modelo["Selection"]
        .Calculada("Type", [](Nodo& seleccion) { return TipoDe(seleccion.Padre()); })
        .Calculada("SlideRange", DiapositivasDeLaSeleccion)
        .Calculada("ShapeRange", RangoElegido)
        .Calculada("HasChildShapeRange",
                   [](Nodo& seleccion) { return HayFormasHijas(seleccion) ? msoTrue : msoFalse; })
        .Calculada("ChildShapeRange", RangoHijo)
        .Calculada("TextRange", TextoElegido("TextRange"))
        .Calculada("TextRange2", TextoElegido("TextRange2"))
        .Orden("Copy", {}, SobreLoElegido("Copy"))
        .Orden("Cut", {}, SobreLoElegido("Cut"))
        .Orden("Delete", {}, SobreLoElegido("Delete"))
        .Orden("Unselect", {}, [](Nodo& seleccion, const Llamada&) {
            seleccion.Padre()["_seleccion"] = ppSelectionNone;
        });
    modelo["View"]
        .Propiedades({{"Zoom", 100}, {"ZoomToFit", msoTrue}, {"DisplaySlideMiniature", msoFalse}})
        .Calculada("Type", [](Nodo& vista) { return vista.Padre()["ViewType"]; })
        .Calculada("Slide", [](Nodo& vista) { return DiapositivaActiva(vista).Ref(); })
        .Orden("GotoSlide", {"Index"},
               [](Nodo& vista, const Llamada& llamada) {
                   // The slide is looked up before anything is written, so an index that fails
                   // leaves the window as it was.
                   const Objeto diapositiva =
                       PresentacionActiva(vista).Ref()("Slides", llamada["Index"]);
                   Nodo& ventana = vista.Padre();
                   ventana["_diapositiva"] = diapositiva("SlideID");
                   ventana["_seleccion"] = ppSelectionNone;
               })
        .Orden("Paste", {}, PegaEnLaVista);
}

// Under each slide, a row per shape: its name and its text.
Valor Vista(Nodo& candidato) {
    if (candidato.App().Hijo("Presentations").elementos.empty()) return "";
    Nodo& presentacion = PresentacionActiva(candidato);
    std::string vista;
    for (const auto& diapositiva : presentacion.Hijo("Slides").elementos) {
        vista += Formato("Diapositiva {}\n", diapositiva->Indice());
        for (const auto& forma : diapositiva->Hijo("Shapes").elementos) {
            // Paragraph and line breaks are replaced so that each shape stays on one row:
            // "Uno\rDos" becomes "Uno • Dos".
            const std::string texto = Reemplaza(Reemplaza(TextoDe(*forma), "\r", " • "), "\v", " ");
            vista += Formato("{}\t{}\n", forma->Lee("Name", {}), texto);
        }
    }
    return vista;
}

}  // namespace

Nodo& DiapositivaActiva(Nodo& nodo) {
    const Nodos& diapositivas = PresentacionActiva(nodo).Hijo("Slides").elementos;
    if (diapositivas.empty()) throw NadaApropiado();
    for (const auto& diapositiva : diapositivas) {
        if ((*diapositiva)["SlideID"] == VentanaActiva(nodo)["_diapositiva"]) return *diapositiva;
    }
    // Reached when no slide has the remembered id, whether it was deleted or never set: the first
    // slide is then the active one.
    return *diapositivas.front();
}

bool HayFormaSeleccionada(Nodo& nodo) { return TipoDe(VentanaActiva(nodo)) >= ppSelectionShapes; }

void SeleccionaFormas(const Nodos& formas, bool reemplaza) {
    if (formas.empty()) return;
    Nodo& ventana = VentanaActiva(*formas.front());
    // Adding works only on a live shape selection. If text, slides or nothing is selected, a call
    // with reemplaza false starts a new list just the same.
    const bool agrega = !reemplaza && TipoDe(ventana) == ppSelectionShapes;
    Matriz ids = agrega ? Lista(ventana["_formas"]) : Matriz{};
    Matriz grupos = agrega ? Lista(ventana["_grupos"]) : Matriz{};
    for (const auto& forma : formas) {
        // The lists are local copies until the loop ends, so a shape refused halfway leaves the
        // previous selection in force.
        ExigeLaPaginaActiva(*forma);
        ids.push_back(IdDe(*forma));
        // Without the group's id, FormasElegidas would never look inside the group and the member
        // would count as unselected.
        if (EsDeUnGrupo(*forma)) grupos.push_back(IdDe(forma->Padre().Padre()));
    }
    ventana["_formas"] = ids;
    ventana["_grupos"] = grupos;
    ventana["_seleccion"] = ppSelectionShapes;
}

void SeleccionaTexto(Nodo& forma, int inicio, int largo) {
    // Checked before any write, so a refusal keeps the old selection. A largo of 0 is an insertion
    // point.
    ExigeLaPaginaActiva(forma);
    Nodo& ventana = VentanaActiva(forma);
    ventana["_formas"] = Matriz{IdDe(forma)};
    ventana["_inicio"] = inicio;
    ventana["_largo"] = largo;
    ventana["_seleccion"] = ppSelectionText;
}

void SeleccionaDiapositivas(const Nodos& diapositivas) {
    if (diapositivas.empty()) return;
    // The window comes from the first slide's own presentation, not from the active one.
    Nodo& ventana = VentanaDe(diapositivas.front()->Ancestro("Presentation"));
    if (ventana["ViewType"] == ppViewSlideMaster) {
        throw SolicitudNoValida("Esta vista no admite selección.");
    }
    Matriz ids;
    for (const auto& diapositiva : diapositivas) ids.push_back((*diapositiva)["SlideID"]);
    // The first slide in the list becomes the active one: given slides 4 and 2 in that order, 4 is
    // shown.
    ventana["_diapositiva"] = ids.front();
    ventana["_diapositivas"] = ids;
    ventana["_seleccion"] = ppSelectionSlides;
}

void DefineVentana(Modelo& modelo) {
    DefineSeleccion(modelo);
    modelo["Application"].SinEfecto({"Activate"}).Calculada("ActiveWindow", [](Nodo& app) {
        return VentanaActiva(app).Ref();
    });
    modelo["Presentation"].Hijo("_ventana", "DocumentWindow");
    // Selection, Pane and View are children of the window, and their handlers reach its state
    // through Padre(). Writing ViewType goes through CambiaVista, which also resets the selection.
    modelo["DocumentWindow"]
        .Propiedades({{"ViewType", ppViewNormal}})
        .Calculada(
            "ViewType", [](Nodo& ventana) { return ventana["ViewType"]; }, CambiaVista)
        .Hijo("ActivePane", "Pane")
        .Hijo("Selection", "Selection")
        .Hijo("View", "View");
    modelo["Pane"].Calculada("ViewType", VistaDelPanel);
    modelo["Slide"].Orden("Select", {}, [](Nodo& diapositiva, const Llamada&) {
        SeleccionaDiapositivas({diapositiva.shared_from_this()});
    });
    modelo["CustomLayout"].Orden("Select", {}, SeleccionaDiseno);
    modelo["SlideRange"].Orden(
        "Select", {}, [](Nodo& rango, const Llamada&) { SeleccionaDiapositivas(rango.elementos); });
    // Replace counts as true when omitted, so a plain Select drops what was selected before.
    modelo["Shape"].Orden("Select", {"Replace"}, [](Nodo& forma, const Llamada& llamada) {
        SeleccionaFormas({forma.shared_from_this()}, llamada.O("Replace", true));
    });
    modelo["ShapeRange"].Orden("Select", {"Replace"}, [](Nodo& rango, const Llamada& llamada) {
        SeleccionaFormas(rango.elementos, llamada.O("Replace", true));
    });
    // On a page without shapes this changes nothing, since SeleccionaFormas returns at once for an
    // empty list.
    modelo["Shapes"].Orden("SelectAll", {}, [](Nodo& formas, const Llamada&) {
        SeleccionaFormas(formas.elementos, true);
    });
    modelo["Candidato"].Calculada("Vista", Vista);
}

}  // namespace velmora::office::powerpoint
