// Slides: their order, their layout and their comments.
#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

constexpr int kPrimerId = 256;

// Filled placeholders stay and take the layout's first places; the empty ones are made anew.
void AplicaDiseno(Nodo& diapositiva, const Valor& tipo) {
    const Diseno& diseno = DisenoDe(tipo);
    diapositiva["Layout"] = diseno.tipo;
    Nodo& formas = diapositiva.Hijo("Shapes");
    size_t ocupados = 0;
    for (const auto& forma : Nodos(formas.elementos)) {
        if ((*forma)["Type"] != msoPlaceholder) continue;
        if (TieneMarcoDeTexto(*forma) && TextoDe(*forma).empty()) {
            forma->Retira();
        } else {
            ++ocupados;
        }
    }
    for (size_t i = ocupados; i < diseno.marcadores.size(); ++i) {
        AgregaMarcador(formas, diseno.marcadores[i]);
    }
}

Valor DisenoDeLaDiapositiva(Nodo& diapositiva) {
    for (const auto& diseno :
         TemaDe(diapositiva).Hijo("SlideMaster").Hijo("CustomLayouts").elementos) {
        if ((*diseno)["_tipo"] == diapositiva["Layout"]) return diseno->Ref();
    }
    throw FueraDeIntervalo();
}

// A layout of another master brings that master's theme with it.
void CambiaDiseno(Nodo& diapositiva, const Valor& diseno) {
    Nodo& nuevo = NodoDe(diseno);
    if (nuevo.clase().nombre != "CustomLayout") throw Error(kTiposNoCoinciden);
    if (&nuevo.Ancestro("Presentation") != &diapositiva.Ancestro("Presentation")) {
        throw FueraDeIntervalo();
    }
    diapositiva["_tema"] = TemaDe(nuevo).Indice();
    AplicaDiseno(diapositiva, nuevo["_tipo"]);
}

void Mueve(Nodo& diapositiva, const Llamada& llamada) {
    Nodo& diapositivas = diapositiva.Padre();
    const int destino = llamada["toPos"];
    if (destino < 1 || destino > std::ssize(diapositivas.elementos)) throw EnteroFueraDeIntervalo();
    diapositivas.Inserta(diapositiva.Retira(), destino);
}

// Index is a position, a name or an array of them. Without it, every slide.
Valor EligeDiapositivas(Nodo& diapositivas, const Llamada& llamada) {
    if (!llamada.Tiene("Index"))
        return RangoDeDiapositivas(diapositivas, diapositivas.elementos)->Ref();
    const Valor& indices = llamada["Index"];
    Nodos elegidas;
    for (const Valor& indice : indices.Es<Matriz>() ? indices.Elementos() : Matriz{indices}) {
        elegidas.push_back(NodoDe(diapositivas.Ref()("Item", indice)).shared_from_this());
    }
    return RangoDeDiapositivas(diapositivas, elegidas)->Ref();
}

// A new slide of one of the masters' layouts, as the "Nueva diapositiva" gallery adds it.
Valor AgregaConDiseno(Nodo& diapositivas, const Llamada& llamada) {
    Nodo& diseno = NodoDe(llamada["pCustomLayout"]);
    if (diseno.clase().nombre != "CustomLayout") throw Error(kTiposNoCoinciden);
    Nodo& diapositiva = AgregaDiapositiva(diapositivas, llamada["Index"], diseno["_tipo"]);
    CambiaDiseno(diapositiva, llamada["pCustomLayout"]);
    return diapositiva.Ref();
}

// What a SlideRange passes on to its slides; Count and Item are its own.
const Nombres kDeLasDiapositivas = {"ApplyTemplate",
                                    "ApplyTheme",
                                    "ApplyThemeColorScheme",
                                    "Background",
                                    "BackgroundStyle",
                                    "ColorScheme",
                                    "Comments",
                                    "CustomLayout",
                                    "Design",
                                    "DisplayMasterShapes",
                                    "FollowMasterBackground",
                                    "HeadersFooters",
                                    "Layout",
                                    "Master",
                                    "MoveTo",
                                    "Name",
                                    "NotesPage",
                                    "Shapes",
                                    "SlideID",
                                    "SlideIndex",
                                    "SlideNumber",
                                    "SlideShowTransition",
                                    "Tags",
                                    "ThemeColorScheme",
                                    "TimeLine",
                                    "Delete"};

struct Renglon {
    int nivel;
    std::string texto;
};

// A Word document's headings, as "# Heading 1", "## Heading 2" and so on. Other paragraphs go.
std::vector<Renglon> EncabezadosDe(const Dato& documento) {
    std::vector<Renglon> encabezados;
    for (const Dato& bloque : documento.HijosDe("cuerpo")) {
        for (const std::string& parrafo : Divide(bloque.O("texto", ""), "\n")) {
            const size_t nivel = parrafo.find_first_not_of('#');
            if (nivel == 0 || nivel == parrafo.npos || parrafo[nivel] != ' ') continue;
            encabezados.push_back({static_cast<int>(nivel), parrafo.substr(nivel + 1)});
        }
    }
    return encabezados;
}

// A slide for each first-level heading of a Word document, from SlideStart to SlideEnd, with the
// headings under it as the levels of its body. Returns how many slides it inserted.
Valor InsertaEsquema(Nodo& diapositivas, const Llamada& llamada) {
    const std::vector<Renglon> encabezados =
        EncabezadosDe(DescripcionDe(diapositivas, RutaCompleta(diapositivas, llamada["FileName"])));
    const int primera = llamada.O("SlideStart", 1);
    const int ultima = llamada.O("SlideEnd", -1);
    const int indice = llamada["Index"];
    int leidas = 0;
    int posicion = indice;
    Nodo* cuerpo = nullptr;
    for (const auto& [nivel, texto] : encabezados) {
        if (nivel == 1) {
            ++leidas;
            cuerpo = nullptr;
            if (leidas < primera || (ultima != -1 && leidas > ultima)) continue;
            Nodo& formas = AgregaDiapositiva(diapositivas, ++posicion, ppLayoutText).Hijo("Shapes");
            PonTexto(*formas.elementos.at(0), texto);
            cuerpo = formas.elementos.at(1).get();
        } else if (cuerpo) {
            AgregaParrafo(*cuerpo, texto, nivel - 1);
        }
    }
    return posicion - indice;
}

void NuevoComentario(Nodo& candidato, const Llamada& llamada) {
    const float lugar = HayFormaSeleccionada(candidato) ? 120.0f : 1.25f;
    Nodo& comentario = DiapositivaActiva(candidato).Hijo("Comments").Agrega();
    comentario["Text"] = llamada["Texto"];
    comentario["Author"] = DatoDelUsuario(candidato, "UserName");
    comentario["AuthorInitials"] = DatoDelUsuario(candidato, "UserInitials");
    comentario["Left"] = lugar;
    comentario["Top"] = lugar;
}

// A macro can read a comment's text but not change it.
void DefineComentarios(Modelo& modelo) {
    modelo["Comments"].ColeccionDe("Comment", EnteroFueraDeIntervalo());
    modelo["Comment"]
        .Constantes(
            {{"Author", ""}, {"AuthorInitials", ""}, {"Text", ""}, {"Left", 1.25f}, {"Top", 1.25f}})
        .Orden("Delete", {}, [](Nodo& nodo, const Llamada&) { nodo.Retira(); });
    modelo["Candidato"]
        .Orden("NuevoComentario", {"Texto"}, NuevoComentario)
        .Orden("ModificaComentario", {"Comentario", "Texto"}, [](Nodo&, const Llamada& llamada) {
            NodoDe(llamada["Comentario"])["Text"] = llamada["Texto"];
        });
}

}  // namespace

// An id is never reused.
Nodo& NuevaDiapositiva(Nodo& diapositivas, int posicion) {
    Valor& creadas = diapositivas["_creadas"];
    Nodo& diapositiva = diapositivas.Agrega(posicion);
    diapositiva["SlideID"] = kPrimerId + creadas.Entero();
    creadas = creadas.Entero() + 1;
    return diapositiva;
}

std::shared_ptr<Nodo> RangoDeDiapositivas(Nodo& diapositivas, Nodos elegidas) {
    auto rango = diapositivas.Vista("SlideRange");
    rango->elementos = std::move(elegidas);
    return rango;
}

Nodo& AgregaDiapositiva(Nodo& diapositivas, int posicion, int diseno) {
    if (posicion < 1 || posicion > std::ssize(diapositivas.elementos) + 1) {
        throw EnteroFueraDeIntervalo();
    }
    Nodo& diapositiva = NuevaDiapositiva(diapositivas, posicion);
    AplicaDiseno(diapositiva, diseno);
    return diapositiva;
}

void DefineDiapositivas(Modelo& modelo) {
    DefineComentarios(modelo);
    modelo["Presentation"]
        .Hijo("Slides", "Slides")
        .Describe("diapositivas", [](Nodo& nodo, const Dato& lista) {
            for (const Dato& dato : lista.hijos) {
                NuevaDiapositiva(nodo.Hijo("Slides"), 0).Describe(dato);
            }
        });
    modelo["Slides"]
        .ColeccionDe("Slide", EnteroFueraDeIntervalo())
        .Metodo("Range", {"Index"}, EligeDiapositivas)
        .Metodo("AddSlide", {"Index", "pCustomLayout"}, AgregaConDiseno)
        .Metodo("FindBySlideID", {"SlideID"},
                [](Nodo& diapositivas, const Llamada& llamada) {
                    for (const auto& diapositiva : diapositivas.elementos) {
                        if ((*diapositiva)["SlideID"] == llamada["SlideID"])
                            return diapositiva->Ref();
                    }
                    throw EnteroFueraDeIntervalo();
                })
        .Metodo("InsertFromFile", {"FileName", "Index", "SlideStart", "SlideEnd"}, InsertaEsquema)
        .Metodo("Add", {"Index", "Layout"}, [](Nodo& nodo, const Llamada& llamada) {
            return AgregaDiapositiva(nodo, llamada["Index"], llamada["Layout"]).Ref();
        });
    modelo["SlideRange"]
        .ColeccionDe("Slide", EnteroFueraDeIntervalo())
        .Delega(kDeLasDiapositivas, FormasDe);
    modelo["Slide"]
        .Constantes({{"SlideID", 0}, {"Layout", ppLayoutBlank}})
        .Propiedades({{"FollowMasterBackground", msoTrue}, {"DisplayMasterShapes", msoTrue}})
        .Calculada("SlideIndex", [](Nodo& nodo) { return nodo.Indice(); })
        .Calculada("SlideNumber",
                   [](Nodo& nodo) {
                       const int primero =
                           nodo.Ancestro("Presentation").Hijo("PageSetup")["FirstSlideNumber"];
                       return nodo.Indice() + primero - 1;
                   })
        .Calculada(
            "Layout", [](Nodo& nodo) { return nodo["Layout"]; }, AplicaDiseno)
        .Calculada("CustomLayout", DisenoDeLaDiapositiva, CambiaDiseno)
        .Hijo("Shapes", "Shapes")
        .Hijo("Comments", "Comments")
        .Orden("MoveTo", {"toPos"}, Mueve)
        .Orden("Delete", {}, [](Nodo& nodo, const Llamada&) { nodo.Retira(); })
        .Describe("diseno", [](Nodo& nodo, const Dato& nombre) {
            nodo["Layout"] = DisenoDe(nombre.valor).tipo;
        });
}

}  // namespace velmora::office::powerpoint
