// Bullets and numbering, from the three galleries of the ribbon.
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

void PonLista(Nodo& range, int tipo) {
    for (const auto& parrafo : AnclasEn(RangoDe(range), "Paragraph")) (*parrafo)["_lista"] = tipo;
    const bool conLista = tipo != wdListNoNumbering;
    Sangra(range.Ref()("ParagraphFormat"), conLista ? 36 : 0, conLista ? 18 : 0);
}

void NumeraTitulos(Nodo& nodo) {
    for (int nivel = 1; nivel <= 3; ++nivel) {
        Nodo& estilo = EstiloLlamado(nodo, "Título " + std::to_string(nivel));
        const double sangria = 14.4 + 7.2 * nivel;
        estilo["_lista"] = wdListOutlineNumbering;
        Sangra(estilo.Ref()("ParagraphFormat"), sangria, sangria);
    }
}

void AplicaPlantilla(Nodo& formato, const Llamada& llamada) {
    Nodo& plantilla = NodoDe(llamada["ListTemplate"]);
    const int tipo = plantilla.Padre()["_lista"];
    if (tipo == wdListOutlineNumbering && plantilla["_numero"] == kEsquemaDeTitulos) {
        return NumeraTitulos(formato);
    }
    PonLista(formato.Padre(), tipo);
}

Procedimiento ListaDeTipo(int tipo) {
    return [tipo](Nodo& formato, const Llamada&) { PonLista(formato.Padre(), tipo); };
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
        .Orden("ApplyListTemplate", {"ListTemplate", "ContinuePreviousList"}, AplicaPlantilla)
        .Orden("ApplyNumberDefault", {}, ListaDeTipo(wdListSimpleNumbering))
        .Orden("RemoveNumbers", {}, ListaDeTipo(wdListNoNumbering));
    modelo["Range"].Describe("lista", [](Nodo& range, const Dato& tipo) {
        PonLista(range, tipo.valor == "números" ? wdListSimpleNumbering : wdListBullet);
    });
}

}  // namespace velmora::office::word
