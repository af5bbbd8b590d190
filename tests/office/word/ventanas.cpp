/*
 * Models Word's windows, views and panes over the documents, and decides which story the selection
 * works in. That decision is state kept in the document's View: an open note, stored as class and
 * position, comes first, and otherwise SeekView picks the body, the header or the footer.
 * HistoriaActiva reads this state, while Busca, PonTipo, AbreNota and Muestra change it, closing
 * the open note or replacing it as they do. The window list is worked out from the open documents
 * at each request, so nothing has to be kept in step with them.
 */
#include "tests/office/word/ventanas.h"

#include <algorithm>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/documentos.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

// Both the Count that TaskPanes reports and the limit for its index, whose highest valid value is
// one less.
constexpr int kPanelesDeTareas = wdTaskPaneNav + 2;

// Works from any node inside a document, because it climbs to the Document first. A node outside
// one, such as a task pane, has to go through VentanaActiva, which starts from the active
// document.
Nodo& VentanaDe(Nodo& nodo) { return nodo.Ancestro("Document").Hijo("ActiveWindow"); }
Nodo& VistaDe(Nodo& nodo) { return VentanaDe(nodo).Hijo("View"); }
Valor VentanaActiva(Nodo& nodo) { return VentanaDe(DocumentoActivo(nodo)).Ref(); }

// In the order of their captions, not of their opening.
Nodos Ventanas(Nodo& coleccion) {
    Nodos documentos = coleccion.App().Hijo("Documents").elementos;
    // The sort works on a copy, so Documents keeps its own order. Names are compared in capitals,
    // which leaves case out of it. A window's index comes from this order and can change when a
    // document is opened, closed or renamed.
    std::ranges::sort(documentos, {},
                      [](const auto& documento) { return Mayusculas((*documento)["Name"]); });
    Nodos ventanas;
    for (const auto& documento : documentos) {
        ventanas.push_back(VentanaDe(*documento).shared_from_this());
    }
    return ventanas;
}

// Word's title for a document kept in an older version's format.
Valor TituloDe(Nodo& ventana) {
    // A caption that was assigned wins over the document's name and is shown without the
    // compatibility suffix.
    if (ventana.Tiene("_titulo")) return ventana["_titulo"];
    Nodo& documento = ventana.Ancestro("Document");
    const std::string nombre = documento["Name"];
    if (documento["CompatibilityMode"].Entero() >= wdWord2010) return nombre;
    return nombre + " [Modo de compatibilidad]";
}

// By position, or by the caption that the title bar shows.
Valor VentanaPorIndice(Nodo& coleccion, const Llamada& llamada) {
    const Nodos ventanas = Ventanas(coleccion);
    const Valor indice = llamada["Index"].Escalar();
    for (size_t i = 0; i < ventanas.size(); ++i) {
        // A text must match the whole caption, whatever its case, so a document in compatibility
        // mode is found by its name with the suffix and not by the name alone. A number counts
        // from 1.
        const bool esta = indice.Es<std::string>() ? IgualesSinCaja(TituloDe(*ventanas[i]), indice)
                                                   : indice == static_cast<int>(i + 1);
        if (esta) return ventanas[i]->Ref();
    }
    throw ElementoInexistente();
}

// A note's story is kept open by the note's class and position, since no node points at another.
Nodo* NotaAbierta(Nodo& vista) {
    const std::string clase = vista["_nota"].Texto();
    if (clase.empty()) return nullptr;
    const Nodos& notas = AnclasDe(CuerpoDe(vista), clase);
    const int posicion = vista["_posicionDeNota"].Entero();
    // The stored position can be past the end once notes have been deleted; the note then counts
    // as closed.
    return posicion < std::ssize(notas) ? notas[posicion].get() : nullptr;
}

void CierraNota(Nodo& vista) {
    vista.Olvida("_nota");
    vista.Olvida("_posicionDeNota");
}

bool EsNota(Nodo& nodo) { return EsUnoDe(nodo.clase().nombre, {"Comment", "Footnote", "Endnote"}); }

// Where the reviewing pane shows the open comment or note. In print layout they have none.
Valor PanelEspecial(Nodo& vista) {
    const Nodo* nota = NotaAbierta(vista);
    // Print layout answers wdPaneNone even with a note open, though HistoriaActiva still gives
    // that note's story.
    if (!nota || vista["Type"] == wdPrintView) return wdPaneNone;
    const std::string& clase = nota->clase().nombre;
    return clase == "Comment" ? wdPaneComments
                              : (clase == "Footnote" ? wdPaneFootnotes : wdPaneEndnotes);
}

void PonPanelEspecial(Nodo& vista, const Valor& panel) {
    // The one value accepted is wdPaneNone, which closes the open note; a pane can't be opened
    // from here.
    if (panel != wdPaneNone) throw NoDisponible();
    CierraNota(vista);
}

void PonTipo(Nodo& vista, const Valor& tipo) {
    // A note stays open only until the view is left, so setting the type closes it, even when the
    // type is the same.
    CierraNota(vista);
    vista.Guarda("Type", tipo);
}

// Only the primary header and footer are kept, as the current page's.
void Busca(Nodo& vista, const Valor& destino) {
    // This comes before the checks, so a destination that is then refused has closed the note all
    // the same.
    CierraNota(vista);
    constexpr int kGuardados[] = {wdSeekMainDocument, wdSeekPrimaryHeader, wdSeekPrimaryFooter,
                                  wdSeekCurrentPageHeader, wdSeekCurrentPageFooter};
    if (std::ranges::find(kGuardados, destino.Entero()) == std::end(kGuardados)) {
        throw ElementoInexistente();
    }
    if (destino != wdSeekMainDocument && vista["Type"] != wdPrintView) {
        throw Error(5894, "Sólo está disponible en la vista Diseño de impresión.");
    }
    // Seeking the story already chosen leaves the cursor where it was.
    if (destino == vista["SeekView"]) return;
    vista.Guarda("SeekView", destino);
    // The new SeekView has to be stored first, because HistoriaActiva reads it to find the header
    // or footer whose start takes the cursor. Going back to the body places no cursor here.
    if (destino != wdSeekMainDocument) PonCursor(Todo(HistoriaActiva(vista)).En(0));
}

Procedimiento VistaPreliminar(bool abierta) {
    // One maker serves both commands and keeps the view's type and the preview's command bar in
    // step. Closing goes to print layout, whichever view the preview was opened from.
    return [abierta](Nodo& documento, const Llamada&) {
        VistaDe(documento)["Type"] = abierta ? wdPrintPreview : wdPrintView;
        documento.Ref()("CommandBars", "Print Preview").Pon("Visible", abierta);
    };
}

// Shrinks all the text, half a point at a time, until it takes a page less.
void ReduceUnaPagina(Nodo& documento, const Llamada&) {
    constexpr int kIntentos = 8;
    // The goal is set against the count before any shrinking. A document of one page skips the
    // loop and goes straight to the error; for the rest, eight tries take off four points at most.
    const int paginas = PaginasDe(documento);
    for (int intento = 0; paginas > 1 && intento < kIntentos; ++intento) {
        // Each run of uniform format is reduced from its own size, so differences are kept: 12 and
        // 10 become 11.5 and 9.5. The runs are found anew on each try.
        for (const Rango& trozo : TrozosUniformes(Todo(CuerpoDe(documento)))) {
            const Valor fuente = NuevoRange(trozo)("Font");
            fuente.Pon("Size", fuente("Size").Numero() - 0.5);
        }
        if (PaginasDe(documento) < paginas) return;
    }
    throw Error(5538, "Después de varios intentos, Word no pudo reducir el documento una página.");
}

// The panes are numbered from 0.
Valor PanelDeTareas(Nodo& paneles, const Llamada& llamada) {
    const int indice = llamada["Index"];
    // Pane nodes are made on demand, up to the one asked for: index 3 on an empty collection makes
    // four. Count doesn't depend on how many exist.
    if (indice < 0 || indice >= kPanelesDeTareas) throw ElementoInexistente();
    while (std::ssize(paneles.elementos) <= indice) paneles.Agrega();
    return paneles.elementos[indice]->Ref();
}

Valor TextoEnPantalla(Nodo& candidato) {
    // With no document open there is no active one to read, so this has to come before
    // DocumentoActivo.
    if (candidato.App().Hijo("Documents").elementos.empty()) return "";
    const Rango cuerpo = Todo(CuerpoDe(DocumentoActivo(candidato)));
    std::string texto = DeCaracteres(CaracteresDe(cuerpo));
    // Every cell mark is one byte, so those that end a row can be told by counting.
    size_t marca = 0;
    for (const auto& fila : AnclasDe(*cuerpo.historia, "Row")) {
        for (size_t i = AnclasEn(LugarDe(*fila), "Cell").size(); i > 0; --i) {
            // Cell marks and row marks are the same character, so as many as the row has cells
            // become tabs and the next one a line break. Overwriting a mark lets the following
            // search, from the same place, go on to the next. A row of two cells "a" and "b"
            // becomes "a", tab, "b", tab and line break. The search carries on from row to row,
            // which needs the rows in the order of the text.
            texto[marca = texto.find('\a', marca)] = '\t';
        }
        texto[marca = texto.find('\a', marca)] = '\n';
    }
    std::ranges::replace_if(
        texto, [](char c) { return c == '\r' || c == '\f'; }, '\n');
    texto = Reemplaza(texto, kMarcaDeNota, "[nota]");
    // The tab left by a row's last cell is dropped here, before its line break.
    return Reemplaza(Reemplaza(texto, "\t\n", "\n"), kMarcaDeObjeto, "[objeto]");
}

void DefineVistas(Modelo& modelo) {
    // Type and SeekView are stored properties with calculated ones over them: reading gives the
    // stored value, and setting goes through PonTipo or Busca for their checks and effects.
    modelo["View"]
        .Propiedades({{"Type", wdPrintView},
                      {"SeekView", wdSeekMainDocument},
                      {"ShowAll", false},
                      {"DisplayBackgrounds", false}})
        .Predeterminado("Type")
        .Calculada(
            "Type", [](Nodo& vista) { return vista["Type"]; }, PonTipo)
        .Calculada("SplitSpecial", PanelEspecial, PonPanelEspecial)
        .Calculada(
            "SeekView", [](Nodo& vista) { return vista["SeekView"]; }, Busca)
        .Calculada(
            "ReadingLayout", [](Nodo& vista) { return vista["Type"] == wdReadingView; },
            [](Nodo& vista, const Valor& activa) {
                // Leaving the reading layout leads to print layout, not to the view that came
                // before it.
                vista["Type"] = activa.Logico() ? wdReadingView : wdPrintView;
            })
        .Hijo("Zoom", "Zoom");
    modelo["Document"]
        .Orden("PrintPreview", {}, VistaPreliminar(true))
        .Orden("ClosePrintPreview", {}, VistaPreliminar(false))
        .Orden("FitToPages", {}, ReduceUnaPagina);
    modelo["Zoom"].Propiedades({{"Percentage", 100}});
    modelo["Application"].Hijo("TaskPanes", "TaskPanes");
    modelo["TaskPanes"]
        .ColeccionDe("TaskPane")
        .Constantes({{"Count", kPanelesDeTareas}})
        .Metodo("Item", {"Index"}, PanelDeTareas);
    // The navigation pane is the active window's document map.
    const auto navega = [](Nodo& panel) { return panel.Indice() - 1 == wdTaskPaneNav; };
    modelo["TaskPane"]
        .Propiedades({{"Visible", false}})
        .Calculada(
            "Visible",
            [navega](Nodo& panel) {
                return navega(panel) ? VentanaActiva(panel)("DocumentMap") : panel["Visible"];
            },
            [navega](Nodo& panel, const Valor& visible) {
                // Other panes store their own flag. The navigation pane passes it on to the active
                // window, so its visibility belongs to a document and can change when another is
                // activated.
                if (!navega(panel)) return panel.Guarda("Visible", visible);
                VentanaActiva(panel).ComoObjeto().Pon("DocumentMap", visible);
            });
}

}  // namespace

Nodo& SeleccionDe(Nodo& nodo) { return VentanaDe(nodo).Hijo("Selection"); }

Nodo& HistoriaActiva(Nodo& nodo) {
    Nodo& vista = VistaDe(nodo);
    // An open note comes before SeekView, so it has to be closed for a header, a footer or the
    // body to be active.
    if (Nodo* nota = NotaAbierta(vista)) return HistoriaDe(*nota, "_historia");
    const int destino = vista["SeekView"];
    if (destino == wdSeekMainDocument) return CuerpoDe(nodo);
    // Busca lets through just the body, two header values and two footer values, so what is
    // neither body nor header here is the footer.
    const bool encabezado = destino == wdSeekCurrentPageHeader || destino == wdSeekPrimaryHeader;
    return HistoriaDe(nodo.Ancestro("Document"), encabezado ? kEncabezado : kPie);
}

void AbreNota(Nodo& nota) {
    Nodo& vista = VistaDe(nota);
    Activa(nota.Ancestro("Document"));
    const Nodos& notas = AnclasDe(CuerpoDe(nota), nota.clase().nombre);
    // The note is found by identity among those of its class, and its place there is what
    // NotaAbierta later looks up. A footnote's place therefore counts footnotes only.
    const auto posicion = std::ranges::find(notas, &nota, &std::shared_ptr<Nodo>::get);
    vista["_nota"] = nota.clase().nombre;
    vista["_posicionDeNota"] = static_cast<int>(posicion - notas.begin());
    const Rango texto = TextoPropioDe(nota);
    PonCursor(texto.En(texto.fin));
}

void Muestra(Nodo& historia) {
    Activa(historia.Ancestro("Document"));
    // A note left open would hide the story asked for, since HistoriaActiva looks at notes first.
    CierraNota(VistaDe(historia));
    if (EsNota(historia.Padre())) return AbreNota(historia.Padre());
    // The destinations are tried until HistoriaActiva gives this very story, so the match between
    // SeekView and stories is written in one place. The body comes last and is what remains if
    // none matched.
    for (const int destino :
         {wdSeekCurrentPageHeader, wdSeekCurrentPageFooter, wdSeekMainDocument}) {
        VistaDe(historia)["SeekView"] = destino;
        if (&HistoriaActiva(historia) == &historia) return;
    }
}

void DefineVentanas(Modelo& modelo) {
    const auto documento = [](Nodo& nodo) { return nodo.Ancestro("Document").Ref(); };
    modelo["Application"]
        .Calculada("ActiveWindow", VentanaActiva)
        .Delega({"Selection"}, VentanaActiva)
        .Hijo("Windows", "Windows");
    modelo["Windows"]
        .ColeccionDe("Window", ElementoInexistente(), Ventanas)
        .Metodo("Item", {"Index"}, VentanaPorIndice)
        // Organizar todo only moves the windows on the screen.
        .Orden("Arrange", {"ArrangeStyle"}, [](Nodo&, const Llamada& llamada) {
            // The style is checked although nothing is moved, so a macro with a wrong value fails
            // here too.
            const int estilo = llamada.O("ArrangeStyle", wdTiled);
            if (estilo != wdTiled && estilo != wdIcons) throw ParametroIncorrecto();
        });
    modelo["Document"].Hijo("ActiveWindow", "Window");
    modelo["Window"]
        .Propiedades({{"DocumentMap", false}, {"Visible", true}})
        .Calculada("Document", documento)
        .Calculada("Index",
                   [](Nodo& ventana) {
                       const Nodos ventanas = Ventanas(ventana);
                       // The place in the sorted list, from 1, so that it agrees with
                       // Windows.Item.
                       return Valor(std::ranges::find(ventanas, ventana.shared_from_this()) -
                                    ventanas.begin() + 1);
                   })
        .Calculada("Active",
                   [](Nodo& ventana) {
                       return &DocumentoActivo(ventana) == &ventana.Ancestro("Document");
                   })
        .Calculada("Caption", TituloDe,
                   [](Nodo& ventana, const Valor& titulo) { ventana["_titulo"] = titulo.Texto(); })
        .Delega({"Activate"}, documento)
        .Orden("Close", {"SaveChanges", "RouteDocument"},
               [documento](Nodo& ventana, const Llamada& llamada) {
                   // A window closes by closing its document. Unless the caller says otherwise,
                   // changes are discarded without a question.
                   documento(ventana)("Close", llamada.O("SaveChanges", wdDoNotSaveChanges));
               })
        .Hijo("Selection", "Selection")
        .Hijo("View", "View")
        .Hijo("ActivePane", "Pane");
    // Closing the pane of a comment or a note takes the selection back to the text.
    modelo["Pane"]
        .Propiedades({{"VerticalPercentScrolled", 0}})
        .Orden("Close", {},
               [](Nodo& panel, const Llamada&) {
                   Nodo& vista = VistaDe(panel);
                   // Without an open note the pane is the window's only one and can't be closed.
                   if (!NotaAbierta(vista)) throw NoDisponible();
                   CierraNota(vista);
               })
        .Delega({"View", "Selection", "Document"}, [](Nodo& panel) { return panel.Padre().Ref(); })
        .Hijo("Pages", "Pages");
    modelo["Pages"].Calculada("Count", PaginasDe);
    modelo["Candidato"].Calculada("Vista", TextoEnPantalla);
    DefineVistas(modelo);
}

}  // namespace velmora::office::word
