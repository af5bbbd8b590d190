// Bullets and numbering, from the three galleries of the ribbon.
#include <algorithm>
#include <array>

#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// By WdListGalleryType.
constexpr std::array kTiposDeGaleria{wdListBullet, wdListSimpleNumbering, wdListOutlineNumbering};
constexpr int kPlantillasPorGaleria = 7;
// "1 Título 1, 1.1 Título 2", which takes in every heading of the document.
constexpr int kEsquemaDeTitulos = 5;

Valor TipoDeLista(Nodo& formato) {
    int tipo = wdListNoNumbering;
    for (const auto& parrafo : AnclasEn(RangoDe(formato.Padre()), "Paragraph")) {
        for (Nodo* capa : CapasDelParrafo(*parrafo)) {
            if (tipo == wdListNoNumbering && capa->Tiene("_lista")) tipo = (*capa)["_lista"];
        }
    }
    return tipo;
}

void Sangra(const Valor& formato, double izquierda, double francesa) {
    formato.Pon("LeftIndent", izquierda);
    formato.Pon("FirstLineIndent", -francesa);
}

// Each level of the galleries' lists sits half an inch further in.
void PonLista(const Nodos& parrafos, int tipo, int nivel = 1) {
    const bool conLista = tipo != wdListNoNumbering;
    for (const auto& parrafo : parrafos) {
        (*parrafo)["_lista"] = tipo;
        Sangra(parrafo->Ref()("Format"), conLista ? 36 * nivel : 0, conLista ? 18 : 0);
    }
}

void PonLista(Nodo& range, int tipo) { PonLista(AnclasEn(RangoDe(range), "Paragraph"), tipo); }

void NumeraTitulos(Nodo& nodo) {
    for (int nivel = 1; nivel <= 3; ++nivel) {
        Nodo& estilo = EstiloLlamado(nodo, "Título " + std::to_string(nivel));
        const double sangria = 14.4 + 7.2 * nivel;
        estilo["_lista"] = wdListOutlineNumbering;
        Sangra(estilo.Ref()("ParagraphFormat"), sangria, sangria);
    }
}

int ListaPropia(Nodo& parrafo) { return parrafo.Tiene("_lista") ? parrafo["_lista"].Entero() : 0; }

// The paragraphs that a gallery's list reaches. A list is the run of paragraphs around the
// selection that have the same list as its first one.
Nodos AlcanceDe(Nodo& formato, int destino) {
    Nodos parrafos = AnclasEn(RangoDe(formato.Padre()), "Paragraph");
    const int lista = ListaPropia(*parrafos.front());
    if (destino == wdListApplyToSelection || lista == wdListNoNumbering) return parrafos;
    const Nodos todos = AnclasEn(Todo(*RangoDe(formato.Padre()).historia), "Paragraph");
    auto primero = std::ranges::find(todos, parrafos.front());
    auto ultimo = std::ranges::find(todos, parrafos.back()) + 1;
    if (destino == wdListApplyToWholeList) {
        while (primero != todos.begin() && ListaPropia(**(primero - 1)) == lista) --primero;
    }
    while (ultimo != todos.end() && ListaPropia(**ultimo) == lista) ++ultimo;
    return Nodos(primero, ultimo);
}

void AplicaPlantilla(Nodo& formato, const Llamada& llamada) {
    Nodo& plantilla = NodoDe(llamada["ListTemplate"]);
    const int destino = llamada.O("ApplyTo", wdListApplyToWholeList);
    const int nivel = llamada.O("ApplyLevel", 1);
    if (destino < wdListApplyToWholeList || destino > wdListApplyToSelection || nivel < 1 ||
        nivel > 9) {
        throw ValorFueraDeIntervalo();
    }
    const int tipo = plantilla.Padre()["_lista"];
    if (tipo == wdListOutlineNumbering && plantilla["_numero"] == kEsquemaDeTitulos) {
        return NumeraTitulos(formato);
    }
    PonLista(AlcanceDe(formato, destino), tipo, nivel);
}

Procedimiento ListaDeTipo(int tipo) {
    return [tipo](Nodo& formato, const Llamada&) { PonLista(formato.Padre(), tipo); };
}

// The lists are paragraphs' own numbers; LISTNUM fields are none of theirs.
void QuitaNumeros(Nodo& formato, const Llamada& llamada) {
    if (llamada.O("NumberType", wdNumberAllNumbers) == wdNumberListNum) return;
    PonLista(formato.Padre(), wdListNoNumbering);
}

Valor Galeria(Nodo& app, const Llamada& llamada) {
    const int indice = llamada["Index"];
    if (indice < 1 || indice > std::ssize(kTiposDeGaleria)) throw ElementoInexistente();
    const auto galeria = app.Vista("ListGallery");
    (*galeria)["_lista"] = kTiposDeGaleria[indice - 1];
    return galeria->Ref();
}

Valor PlantillaDeLista(Nodo& galeria, const Llamada& llamada) {
    const int indice = llamada["Index"];
    if (indice < 1 || indice > kPlantillasPorGaleria) throw ElementoInexistente();
    const auto plantilla = galeria.Vista("ListTemplate");
    (*plantilla)["_numero"] = indice;
    return plantilla->Ref();
}

}  // namespace

void DefineListas(Modelo& modelo) {
    modelo["Application"].Metodo("ListGalleries", {"Index"}, Galeria);
    modelo["ListGallery"].Metodo("ListTemplates", {"Index"}, PlantillaDeLista);
    modelo["ListTemplate"];
    DefineVista(modelo, {"Range"}, "ListFormat", "ListFormat");
    modelo["ListFormat"]
        .Calculada("ListType", TipoDeLista)
        .Orden("ApplyListTemplate",
               {"ListTemplate", "ContinuePreviousList", "ApplyTo", "DefaultListBehavior"},
               AplicaPlantilla)
        .Orden("ApplyListTemplateWithLevel",
               {"ListTemplate", "ContinuePreviousList", "ApplyTo", "DefaultListBehavior",
                "ApplyLevel"},
               AplicaPlantilla)
        .Orden("ApplyNumberDefault", {"DefaultListBehavior"}, ListaDeTipo(wdListSimpleNumbering))
        .Orden("RemoveNumbers", {"NumberType"}, QuitaNumeros);
    modelo["Range"].Describe("lista", [](Nodo& range, const Dato& tipo) {
        PonLista(range, tipo.valor == "números" ? wdListSimpleNumbering : wdListBullet);
    });
}

}  // namespace velmora::office::word
