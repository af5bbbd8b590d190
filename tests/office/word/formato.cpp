/*
 * Resolves and changes the formatting of characters and paragraphs through lists of layers,
 * ordered from the text's own formatting to its styles and their bases. A node keeps each value
 * that it sets under the property's name with an underscore in front, and the first layer with a
 * value wins; if none has one, the tables of initial values decide. Reading a range resolves each
 * of its pieces and reports a value only if they agree, while writing changes the top layer and
 * leaves the styles below alone. The same tables define the members of Font and ParagraphFormat.
 */
#include "tests/office/word/formato.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// Each row gives a member of Font, its initial value and, by the literal's type, the way Aplica
// stores it. Writing 0 where 0.0f is meant would cut fractions off, as the value would be stored
// as an integer.
const std::vector<Inicial> kFuente{
    {"Name", "Calibri"},
    {"Size", 11.0f},
    {"Bold", 0},
    {"Italic", 0},
    {"Underline", wdUnderlineNone},
    {"UnderlineColor", wdColorAutomatic},
    {"Color", wdColorAutomatic},
    {"StrikeThrough", 0},
    {"DoubleStrikeThrough", 0},
    {"Outline", 0},
    {"Emboss", 0},
    {"Engrave", 0},
    {"Shadow", 0},
    {"Hidden", 0},
    {"SmallCaps", 0},
    {"AllCaps", 0},
    {"Superscript", 0},
    {"Subscript", 0},
    {"Spacing", 0.0f},
    {"Scaling", 100},
    {"Position", 0},
    {"Kerning", 0.0f},
    {"Animation", 0},
    {"Ligatures", wdLigaturesNone},
    {"NumberSpacing", wdNumberSpacingDefault},
    {"NumberForm", wdNumberFormDefault},
    {"StylisticSet", wdStylisticSetDefault},
    {"ContextualAlternates", 0},
};

// The same for ParagraphFormat. LineSpacingRule and LineSpacing have to agree here as well: single
// is 12 points.
const std::vector<Inicial> kParrafo{
    {"Alignment", wdAlignParagraphLeft},
    {"LeftIndent", 0.0f},
    {"RightIndent", 0.0f},
    {"FirstLineIndent", 0.0f},
    {"SpaceBefore", 0.0f},
    {"SpaceBeforeAuto", 0},
    {"SpaceAfter", 0.0f},
    {"SpaceAfterAuto", 0},
    {"LineSpacingRule", wdLineSpaceSingle},
    {"LineSpacing", 12.0f},
    {"WidowControl", -1},
    {"KeepWithNext", 0},
    {"KeepTogether", 0},
    {"PageBreakBefore", 0},
    {"NoLineNumber", 0},
    {"Hyphenation", -1},
    {"OutlineLevel", wdOutlineLevelBodyText},
    {"CharacterUnitLeftIndent", 0.0f},
    {"CharacterUnitRightIndent", 0.0f},
    {"CharacterUnitFirstLineIndent", 0.0f},
    {"LineUnitBefore", 0.0f},
    {"LineUnitAfter", 0.0f},
    {"MirrorIndents", 0},
    {"TextboxTightWrap", 0},
};

// Returns a reference into the two tables, with the font's searched first. A name in neither
// throws, so a mistyped property fails at its first use.
const Valor& ValorInicial(const std::string& propiedad) {
    for (const auto* lista : {&kFuente, &kParrafo}) {
        const auto inicial = std::ranges::find(*lista, propiedad, &Inicial::nombre);
        if (inicial != lista->end()) return inicial->valor;
    }
    throw Error(kMiembroInexistente);
}

// Single, one and a half and double are 12, 18 and 24 points, and each of the two sets the other.
void AjustaInterlineado(const Capas& capas, const std::string& cambiada) {
    const int regla = Resuelve(capas, "LineSpacingRule");
    // Under these two rules the points are free and don't decide the rule, so neither is adjusted.
    if (regla == wdLineSpaceAtLeast || regla == wdLineSpaceExactly) return;
    if (cambiada == "LineSpacingRule" && regla != wdLineSpaceMultiple) {
        // Turns the rules 0, 1 and 2 into 12, 18 and 24 points. A multiple has no fixed size, so
        // it keeps the points that it has.
        Aplica(*capas[0], "LineSpacing", 12 + 6 * regla);
    } else if (cambiada == "LineSpacing") {
        const double puntos = Resuelve(capas, "LineSpacing");
        const bool conNombre = puntos == 12 || puntos == 18 || puntos == 24;
        // 18 points give (18 - 12) / 6 = 1, one and a half lines; 15 points match no named rule
        // and become a multiple. Aplica writes the layer directly, so this doesn't set off another
        // adjustment.
        Aplica(*capas[0], "LineSpacingRule", conNombre ? (puntos - 12) / 6 : wdLineSpaceMultiple);
    }
}

bool Es(Nodo& nodo, const std::string& clase) { return nodo.clase().nombre == clase; }

// A Font's owner is a layer in itself unless it is a range.
bool EsRango(Nodo& dueno) { return Es(dueno, "Range") || Es(dueno, "Selection"); }

Nodos DestinosDeFuente(Nodo& dueno) {
    // For a range, the stretches of direct formatting that cover it; for a style or another owner,
    // the node itself.
    return EsRango(dueno) ? TramosPara(RangoDe(dueno)) : Nodos{dueno.shared_from_this()};
}

std::vector<Capas> CapasDeParrafos(Nodo& dueno) {
    // One list of layers per paragraph, with the paragraph on top; for a style a single list, with
    // the style on top. Callers write to the first layer of each.
    if (Es(dueno, "Style")) return {CapasDelEstilo(dueno)};
    std::vector<Capas> capas;
    // A Paragraphs collection has no range of its own here and uses its parent's.
    const Rango rango = RangoDe(Es(dueno, "Paragraphs") ? dueno.Padre() : dueno);
    for (const auto& parrafo : AnclasEn(rango, "Paragraph")) {
        capas.push_back(CapasDelParrafo(*parrafo));
    }
    return capas;
}

Valor ValorComun(const std::vector<Capas>& partes, const std::string& propiedad) {
    // With no piece to ask, the initial value stands in.
    if (partes.empty()) return ValorInicial(propiedad);
    const Valor primero = Resuelve(partes[0], propiedad);
    const bool uniforme = std::ranges::all_of(
        partes, [&](const Capas& capas) { return Resuelve(capas, propiedad) == primero; });
    // Pieces that disagree give the undefined value, which is made from the first one.
    return uniforme ? primero : Indefinido(primero);
}

// The effects that the ribbon's buttons, Ctrl+N and Ctrl+K turn on and off with wdToggle.
const std::set<std::string> kAlternables{
    "Bold",     "Italic", "StrikeThrough", "DoubleStrikeThrough", "Outline", "Emboss",
    "Engrave",  "Shadow", "Hidden",        "SmallCaps",           "AllCaps", "Superscript",
    "Subscript"};

// wdToggle turns the effect off only where all the text has it.
Valor SinAlternar(Nodo& dueno, const std::string& propiedad, const Valor& valor) {
    // For other properties this number is an ordinary value. The name is tested first, so a text
    // value such as a font's name is never converted to a number here.
    if (!kAlternables.contains(propiedad) || valor.Entero() != wdToggle) return valor;
    // Text that is partly bold has no common value, so the toggle makes all of it bold; a second
    // one finds -1 everywhere and turns it off.
    const bool todo = ValorComun(CapasDeFuente(dueno), propiedad).Entero() == -1;
    return todo ? 0 : -1;
}

// The sizes of the Tamaño de fuente box, which Agrandar fuente and Encoger fuente step through;
// past them they go by 10 points up to 1638, or by 1 down to 1.
const std::vector<double> kTamanos{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

double TamanoVecino(double tamano, bool mayor) {
    if (mayor) {
        // Below the list it goes to the next whole size: 7.5 becomes 8.
        if (tamano < kTamanos.front()) return std::floor(tamano) + 1;
        // The first size strictly above: both 11 and 11.5 become 12. The test before it guarantees
        // that there is one.
        if (tamano < kTamanos.back()) return *std::ranges::upper_bound(kTamanos, tamano);
        // Up to the next multiple of ten: 72 and 75 both become 80, and 80 becomes 90.
        return std::min(1638.0, std::floor(tamano / 10) * 10 + 10);
    }
    // Down to the multiple of ten below, but not past the end of the list: 95 becomes 90, while 80
    // would give 70 and stops at 72.
    if (tamano > kTamanos.back())
        return std::max(kTamanos.back(), std::ceil(tamano / 10) * 10 - 10);
    // The last size strictly below: 12 and 11.5 both become 11. Being above the first size ensures
    // that there is an element before the one found.
    if (tamano > kTamanos.front()) return *(std::ranges::lower_bound(kTamanos, tamano) - 1);
    return std::max(1.0, std::ceil(tamano) - 1);
}

// Each piece of text steps from its own size.
Procedimiento CambiaTamano(bool mayor) {
    return [mayor](Nodo& fuente, const Llamada&) {
        // Text with a piece at 10 and another at 12 ends up at 11 and 14. The size is read through
        // all the layers, styles included, but written to the top one.
        for (const Capas& capas : CapasPropiasDeFuente(fuente.Padre())) {
            Aplica(*capas.front(), "Size", TamanoVecino(Resuelve(capas, "Size").Numero(), mayor));
        }
    };
}

// Removes what this layer sets itself, so the values come from the layers below again.
void QuitaFormatoDeParrafo(Nodo& capa) {
    for (const Inicial& propiedad : kParrafo) capa.Olvida("_" + propiedad.nombre);
}

void Restablece(Nodo& dueno) {
    for (const auto& capa : DestinosDeFuente(dueno)) QuitaFuente(*capa);
}

void BorraFormato(Nodo& seleccion, const Llamada&) {
    // Direct formatting goes first, from the text and then from its paragraphs, and the style is
    // set last through the object's own Style property.
    Restablece(seleccion);
    for (const Capas& capas : CapasDeParrafos(seleccion)) QuitaFormatoDeParrafo(*capas[0]);
    seleccion.Ref().Pon("Style", "Normal");
}

void DefineFuente(Modelo& modelo) {
    DefineVista(modelo, {"Range", "Selection", "Style"}, "Font", "Font");
    for (const Inicial& propiedad : kFuente) {
        const std::string nombre = propiedad.nombre;
        modelo["Font"].Calculada(
            nombre,
            [nombre](Nodo& fuente) { return ValorComun(CapasDeFuente(fuente.Padre()), nombre); },
            [nombre](Nodo& fuente, const Valor& valor) {
                // Settled once, before the loop: the first write would change what the text has in
                // common, and with it the meaning of the toggle.
                const Valor nuevo = SinAlternar(fuente.Padre(), nombre, valor);
                for (const auto& capa : DestinosDeFuente(fuente.Padre())) {
                    Aplica(*capa, nombre, nuevo);
                }
            });
    }
    modelo["Font"]
        .Orden("Reset", {}, [](Nodo& fuente, const Llamada&) { Restablece(fuente.Padre()); })
        .Orden("Grow", {}, CambiaTamano(true))
        .Orden("Shrink", {}, CambiaTamano(false));
}

void DefineFormatoDeParrafo(Modelo& modelo) {
    DefineVista(modelo, {"Range", "Selection", "Style"}, "ParagraphFormat", "ParagraphFormat");
    DefineVista(modelo, {"Paragraph", "Paragraphs"}, "Format", "ParagraphFormat");
    for (const Inicial& propiedad : kParrafo) {
        const std::string nombre = propiedad.nombre;
        modelo["ParagraphFormat"].Calculada(
            nombre,
            [nombre](Nodo& formato) {
                return ValorComun(CapasDeParrafos(formato.Padre()), nombre);
            },
            [nombre](Nodo& formato, const Valor& valor) {
                for (const Capas& capas : CapasDeParrafos(formato.Padre())) {
                    // Must come before AjustaInterlineado, which reads the new value back through
                    // the layers.
                    Aplica(*capas[0], nombre, valor);
                    AjustaInterlineado(capas, nombre);
                }
            });
        const auto formato = [](Nodo& nodo) { return nodo.Ref()("Format"); };
        modelo["Paragraph"].Delega({nombre}, formato);
        // Word gives these two to each paragraph, and not to Paragraphs.
        const bool soloDelParrafo = nombre == "MirrorIndents" || nombre == "TextboxTightWrap";
        if (!soloDelParrafo) modelo["Paragraphs"].Delega({nombre}, formato);
    }
    // Ctrl+Q: back to what the style gives.
    modelo["ParagraphFormat"].Orden("Reset", {}, [](Nodo& formato, const Llamada&) {
        for (const Capas& capas : CapasDeParrafos(formato.Padre())) {
            QuitaFormatoDeParrafo(*capas[0]);
        }
    });
    // Ctrl+1, Ctrl+5 and Ctrl+2.
    for (const auto& [metodo, regla] : {std::pair{"Space1", wdLineSpaceSingle},
                                        {"Space15", wdLineSpace1pt5},
                                        {"Space2", wdLineSpaceDouble}}) {
        modelo["ParagraphFormat"].Orden(metodo, {}, [regla](Nodo& formato, const Llamada&) {
            // Goes through the property and not straight to Aplica, so that its writer brings
            // LineSpacing into line.
            formato.Ref().Pon("LineSpacingRule", regla);
        });
    }
}

}  // namespace

// Sets one value on one layer, converted to the type of the property's initial value: Size goes
// through EnTwips, Bold becomes an integer and Name a text. An unknown property throws before
// anything is written.
void Aplica(Nodo& capa, const std::string& propiedad, const Valor& valor) {
    const Valor& inicial = ValorInicial(propiedad);
    capa["_" + propiedad] = inicial.Es<float>() ? Valor(EnTwips(valor))
                            : inicial.Es<int>() ? Valor(valor.Entero())
                                                : Valor(valor.Texto());
}

std::vector<Capas> CapasDeFuente(Nodo& dueno) {
    if (Es(dueno, "Style")) return {CapasDelEstilo(dueno)};
    // An owner that is neither a style nor a range is a single layer, with no styles beneath it.
    if (!EsRango(dueno)) return {{&dueno}};
    const Rango rango = RangoDe(dueno);
    std::vector<Capas> capas;
    // An empty range yields no pieces, so a sample of text stands in for it when reading.
    for (const Rango& trozo : TrozosUniformes(rango.Vacio() ? MuestraDe(rango) : rango)) {
        capas.push_back(CapasDelCaracter(trozo));
    }
    return capas;
}

// Like CapasDeFuente, but meant for writing: each list starts with a layer that belongs to that
// piece alone. An empty range has nothing to change and gives no lists.
std::vector<Capas> CapasPropiasDeFuente(Nodo& dueno) {
    if (EsRango(dueno)) {
        const Rango rango = RangoDe(dueno);
        if (rango.Vacio()) return {};
        // A stretch of direct formatting per piece, so that each piece's top layer is its own.
        for (const Rango& trozo : TrozosUniformes(rango)) TramosPara(trozo);
    }
    // The layers are gathered after the split, so that they include the stretches that were just
    // made.
    return CapasDeFuente(dueno);
}

Capas CapasDelParrafo(Nodo& parrafo) {
    Capas capas = CapasDelEstilo(EstiloDe(parrafo));
    capas.insert(capas.begin(), &parrafo);
    return capas;
}

// Looks at the start of the range alone, so the range should have the same formatting throughout,
// as the pieces from TrozosUniformes do.
Capas CapasDelCaracter(const Rango& rango) {
    Capas capas;
    for (const auto& tramo : AnclasEn(rango.En(rango.inicio), "Tramo")) {
        // A character style starts the list afresh with its own chain, and the stretch that
        // carries it then goes on top.
        if (tramo->Tiene("_estilo")) capas = CapasDelEstilo(EstiloDe(*tramo));
        capas.insert(capas.begin(), tramo.get());
    }
    // The paragraph's style and its bases come last, so they decide only what neither direct
    // formatting nor a character style sets.
    for (Nodo* capa : CapasDelEstilo(EstiloDe(ParrafoEn(rango)))) capas.push_back(capa);
    return capas;
}

Valor Resuelve(const Capas& capas, const std::string& propiedad) {
    const std::string clave = "_" + propiedad;
    for (Nodo* capa : capas) {
        // A layer that has the value wins even when that value is 0: text set to Bold 0 isn't bold
        // inside a bold style.
        if (capa->Tiene(clave)) return (*capa)[clave];
    }
    return ValorInicial(propiedad);
}

int NivelDeEsquema(Nodo& parrafo) { return Resuelve(CapasDelParrafo(parrafo), "OutlineLevel"); }

// Cuts the range wherever a paragraph or a stretch of formatting starts or ends. For 3 to 20, with
// paragraphs at 0 to 10 and 10 to 25 and a stretch at 5 to 8, the pieces are 3 to 5, 5 to 8, 8 to
// 10 and 10 to 20.
std::vector<Rango> TrozosUniformes(const Rango& rango) {
    std::set<int> cortes;
    for (const char* clase : {"Paragraph", "Tramo"}) {
        for (const auto& ancla : AnclasEn(rango, clase)) {
            const Rango lugar = LugarDe(*ancla);
            // Ends are clipped to the range; starts that lie before it are passed over by the loop
            // below. The set sorts the cuts and drops repeated ones.
            cortes.insert({lugar.inicio, std::min(lugar.fin, rango.fin)});
        }
    }
    std::vector<Rango> trozos;
    int inicio = rango.inicio;
    for (const int corte : cortes) {
        // The exchange hands over the old start and moves it to this cut, where the next piece
        // begins.
        if (corte > inicio) trozos.push_back(rango.Entre(std::exchange(inicio, corte), corte));
    }
    return trozos;
}

// Lists what the layer sets itself, under the public names and in the table's order; inherited
// values don't appear.
std::vector<Inicial> FuentePropiaDe(Nodo& capa) {
    std::vector<Inicial> propias;
    for (const Inicial& propiedad : kFuente) {
        const std::string clave = "_" + propiedad.nombre;
        if (capa.Tiene(clave)) propias.push_back({propiedad.nombre, capa[clave]});
    }
    return propias;
}

// Takes away the layer's own font values and also its effects, which aren't in the table.
void QuitaFuente(Nodo& capa) {
    for (const Inicial& propiedad : kFuente) capa.Olvida("_" + propiedad.nombre);
    QuitaEfectos(capa);
}

void DefineFormato(Modelo& modelo) {
    DefineFuente(modelo);
    DefineFormatoDeParrafo(modelo);
    modelo["Selection"].Orden("ClearFormatting", {}, BorraFormato);
}

}  // namespace velmora::office::word
