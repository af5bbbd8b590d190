// Bullets and numbering, from the three galleries of the ribbon.
#include <algorithm>
#include <array>

#include "platform/formato.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// By WdListGalleryType.
constexpr std::array kTiposDeGaleria{wdListBullet, wdListSimpleNumbering, wdListOutlineNumbering};
constexpr int kPlantillasPorGaleria = 7;
// The level checks in AplicaPlantilla and VinculaEstilo have the same limit, written out as 9.
constexpr int kNivelesDeLista = 9;
// "1 Título 1, 1.1 Título 2", which takes in every heading of the document.
constexpr int kEsquemaDeTitulos = 5;

// The first list found decides, going through the paragraphs in order and, within each, from its
// own layer down to its styles.
Valor TipoDeLista(Nodo& formato) {
    int tipo = wdListNoNumbering;
    for (const auto& parrafo : AnclasEn(RangoDe(formato.Padre()), "Paragraph")) {
        for (Nodo* capa : CapasDelParrafo(*parrafo)) {
            if (tipo == wdListNoNumbering && capa->Tiene("_lista")) tipo = (*capa)["_lista"];
        }
    }
    return tipo;
}

// Word writes a hanging indent as a negative first line, so `francesa` is given as a positive
// distance.
void Sangra(const Valor& formato, double izquierda, double francesa) {
    formato.Pon("LeftIndent", izquierda);
    formato.Pon("FirstLineIndent", -francesa);
}

// Where a list level puts its number and its text. Each level of the galleries' lists sits half
// an inch further in.
struct Posiciones {
    double numero = 18;
    double texto = 36;
};

// Level 1 has its number at 18 points and its text at 36; level 3, at 90 and 108.
Posiciones PosicionesDe(int nivel) { return {36.0 * nivel - 18, 36.0 * nivel}; }

// Read from the level itself, so positions that were changed in the gallery are the ones applied.
Posiciones PosicionesDe(Nodo& nivel) {
    return {nivel["NumberPosition"].Numero(), nivel["TextPosition"].Numero()};
}

// The text starts where the level says, and the number hangs to its left.
void PonLista(const Nodos& parrafos, int tipo, const Posiciones& posiciones = {}) {
    const bool conLista = tipo != wdListNoNumbering;
    for (const auto& parrafo : parrafos) {
        (*parrafo)["_lista"] = tipo;
        // With the number at 18 and the text at 36, the left indent is 36 and the first line -18.
        // Taking the list away sets both to 0, whatever indent the paragraph had before.
        Sangra(parrafo->Ref()("Format"), conLista ? posiciones.texto : 0,
               conLista ? posiciones.texto - posiciones.numero : 0);
    }
}

// For lists applied without a template, which sit at the default 18 and 36.
void PonLista(Nodo& range, int tipo) { PonLista(AnclasEn(RangoDe(range), "Paragraph"), tipo); }

void NumeraTitulos(Nodo& nodo) {
    for (int nivel = 1; nivel <= 3; ++nivel) {
        Nodo& estilo = EstiloLlamado(nodo, "Título " + std::to_string(nivel));
        // Gives 21.6, 28.8 and 36 points for levels 1 to 3. The same value is both the left and
        // the hanging indent, so the numbers start at the margin while the text steps in.
        const double sangria = 14.4 + 7.2 * nivel;
        // Set on the style and not on paragraphs, so headings get the list through their layers,
        // including those written later.
        estilo["_lista"] = wdListOutlineNumbering;
        Sangra(estilo.Ref()("ParagraphFormat"), sangria, sangria);
    }
}

// Looks at the paragraph's own layer and not at its styles, unlike TipoDeLista, so a heading
// numbered by its style counts here as having no list.
int ListaPropia(Nodo& parrafo) { return parrafo.Tiene("_lista") ? parrafo["_lista"].Entero() : 0; }

// The paragraphs that a gallery's list reaches. A list is the run of paragraphs around the
// selection that have the same list as its first one.
Nodos AlcanceDe(Nodo& formato, int destino) {
    Nodos parrafos = AnclasEn(RangoDe(formato.Padre()), "Paragraph");
    // There is a first paragraph even for an empty range, because AnclasEn then answers with the
    // one that holds the position.
    const int lista = ListaPropia(*parrafos.front());
    if (destino == wdListApplyToSelection || lista == wdListNoNumbering) return parrafos;
    const Nodos todos = AnclasEn(Todo(*RangoDe(formato.Padre()).historia), "Paragraph");
    // The lists share their nodes, so the same paragraph is found by pointer. The end is one past
    // the selection's last paragraph.
    auto primero = std::ranges::find(todos, parrafos.front());
    auto ultimo = std::ranges::find(todos, parrafos.back()) + 1;
    // Just the whole list reaches back; from this point forward starts at the selection. Where the
    // first three of four paragraphs share a list and the second is selected, the former covers
    // one to three and the latter two and three.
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
    // Checked before any paragraph changes, so a bad argument leaves the document as it was.
    if (destino < wdListApplyToWholeList || destino > wdListApplyToSelection || nivel < 1 ||
        nivel > 9) {
        throw ValorFueraDeIntervalo();
    }
    const int tipo = plantilla.Ancestro("ListGallery")["_lista"];
    // This template numbers the heading styles, so the reach and the level, though checked above,
    // play no part.
    if (tipo == wdListOutlineNumbering && plantilla.Indice() == kEsquemaDeTitulos) {
        return NumeraTitulos(formato);
    }
    // The level gives just the positions; the kind of list comes from the gallery.
    Nodo& definicion = NodoDe(plantilla.Ref()("ListLevels", nivel));
    PonLista(AlcanceDe(formato, destino), tipo, PosicionesDe(definicion));
}

// A style linked to a level of a gallery's template numbers its paragraphs, which sit where the
// level says. The style keeps the template by its place; with none, it has no list.
void VinculaEstilo(Nodo& estilo, const Llamada& llamada) {
    const Valor plantilla = llamada.O("ListTemplate", Valor());
    // A missing argument and Nothing both unlink the style. The four keys are dropped rather than
    // set to zero, as a layer holds just what it changes. The indents stay as they are.
    if (!plantilla.Es<Objeto>() || plantilla.ComoObjeto().EsNada()) {
        for (const char* clave : {"_lista", "_galeria", "_plantilla", "ListLevelNumber"}) {
            estilo.Olvida(clave);
        }
        return;
    }
    const int nivel = llamada.O("ListLevelNumber", 1);
    if (nivel < 1 || nivel > 9) throw ValorFueraDeIntervalo();
    Nodo& elegida = NodoDe(plantilla);
    Nodo& galeria = elegida.Ancestro("ListGallery");
    estilo["_lista"] = galeria["_lista"];
    // PlantillaDelEstilo looks the template up again by these two indices, so they must be stored
    // together.
    estilo["_galeria"] = galeria.Indice();
    estilo["_plantilla"] = elegida.Indice();
    estilo.Guarda("ListLevelNumber", nivel);
    const Posiciones posiciones = PosicionesDe(NodoDe(plantilla("ListLevels", nivel)));
    Sangra(estilo.Ref()("ParagraphFormat"), posiciones.texto, posiciones.texto - posiciones.numero);
}

Valor PlantillaDelEstilo(Nodo& estilo) {
    // A style without a link answers with an empty object, Word's Nothing, instead of failing.
    if (!estilo.Tiene("_plantilla")) return Objeto();
    return estilo.App().Ref()("ListGalleries", estilo["_galeria"])("ListTemplates",
                                                                   estilo["_plantilla"]);
}

Procedimiento ListaDeTipo(int tipo) {
    // The type is captured by value, because the procedure is kept and called after this function
    // has returned. The format's parent is the range that it belongs to.
    return [tipo](Nodo& formato, const Llamada&) { PonLista(formato.Padre(), tipo); };
}

// The lists are paragraphs' own numbers; LISTNUM fields are none of theirs.
void QuitaNumeros(Nodo& formato, const Llamada& llamada) {
    if (llamada.O("NumberType", wdNumberAllNumbers) == wdNumberListNum) return;
    PonLista(formato.Padre(), wdListNoNumbering);
}

// Word's own galleries, made when first reached; what the list dialogs define in them lasts as
// long as Word.
Nodos Galerias(Nodo& galerias) {
    if (galerias.elementos.empty()) {
        // The order of kTiposDeGaleria becomes the index of each gallery, which has to agree with
        // WdListGalleryType: bullets 1, numbers 2, outline 3.
        for (const int tipo : kTiposDeGaleria) galerias.Agrega()["_lista"] = tipo;
    }
    return galerias.elementos;
}

Nodos Plantillas(Nodo& plantillas) {
    while (std::ssize(plantillas.elementos) < kPlantillasPorGaleria) plantillas.Agrega();
    return plantillas.elementos;
}

// Level n numbers "%n." in the number galleries, and in the bullet gallery shows a dot of Symbol.
Nodos Niveles(Nodo& niveles) {
    const bool vinetas = niveles.Ancestro("ListGallery")["_lista"] == wdListBullet;
    // Levels are filled in just when they are added, so values changed later survive the next
    // access.
    while (std::ssize(niveles.elementos) < kNivelesDeLista) {
        Nodo& nivel = niveles.Agrega();
        const int numero = nivel.Indice();
        const Posiciones posiciones = PosicionesDe(numero);
        nivel.Guarda("NumberFormat", vinetas ? std::string("\uF0B7") : Formato("%{}.", numero));
        nivel.Guarda("NumberStyle", vinetas ? wdListNumberStyleBullet : wdListNumberStyleArabic);
        nivel.Guarda("NumberPosition", posiciones.numero);
        nivel.Guarda("TextPosition", posiciones.texto);
        // Level 3 starts again after level 2, and level 1, with 0, after none.
        nivel.Guarda("ResetOnHigher", numero - 1);
        // The bullet is a private-use character that shows as a dot in Symbol, so the font has to
        // go with it.
        if (vinetas) nivel.Ref()("Font").Pon("Name", "Symbol");
    }
    return niveles.elementos;
}

void DefineGalerias(Modelo& modelo) {
    modelo["Application"].Hijo("ListGalleries", "ListGalleries");
    // The function given here fills the collection when it is reached, as do those of the
    // templates and levels below, so nothing is built for a document without lists.
    modelo["ListGalleries"].ColeccionDe("ListGallery", ElementoInexistente(), Galerias);
    modelo["ListGallery"].Hijo("ListTemplates", "ListTemplates");
    modelo["ListTemplates"].ColeccionDe("ListTemplate", ElementoInexistente(), Plantillas);
    modelo["ListTemplate"]
        .Propiedades({{"Name", ""}})
        .Calculada("OutlineNumbered",
                   [](Nodo& plantilla) {
                       return plantilla.Ancestro("ListGallery")["_lista"] == wdListOutlineNumbering;
                   })
        .Hijo("ListLevels", "ListLevels");
    modelo["ListLevels"].ColeccionDe("ListLevel", ElementoInexistente(), Niveles);
    DefineMedidas(modelo["ListLevel"], {{"NumberPosition", 18.0f},
                                        {"TextPosition", 36.0f},
                                        {"TabPosition", static_cast<float>(wdUndefined)}});
    modelo["ListLevel"]
        .Calculada("Index", [](Nodo& nivel) { return nivel.Indice(); })
        .Propiedades({{"NumberFormat", ""},
                      {"TrailingCharacter", wdTrailingTab},
                      {"NumberStyle", wdListNumberStyleArabic},
                      {"Alignment", wdListLevelAlignLeft},
                      {"ResetOnHigher", 0},
                      {"StartAt", 1},
                      {"LinkedStyle", ""}});
    DefineVista(modelo, {"ListLevel"}, "Font", "Font");
}

}  // namespace

void DefineListas(Modelo& modelo) {
    DefineGalerias(modelo);
    modelo["Style"]
        .Constantes({{"ListLevelNumber", 0}})
        .Calculada("ListTemplate", PlantillaDelEstilo)
        .Orden("LinkToListTemplate", {"ListTemplate", "ListLevelNumber"}, VinculaEstilo);
    DefineVista(modelo, {"Range"}, "ListFormat", "ListFormat");
    // Both template methods share AplicaPlantilla. The plain one declares no ApplyLevel, so it
    // takes level 1.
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
        // Any value other than "números" gives bullets.
        PonLista(range, tipo.valor == "números" ? wdListSimpleNumbering : wdListBullet);
    });
}

}  // namespace velmora::office::word
