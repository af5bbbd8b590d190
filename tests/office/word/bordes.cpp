// Borders and shading. Those of a range are its table's if it takes in a whole one, and otherwise
// its paragraphs'.
#include <algorithm>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/tablas.h"

namespace velmora::office::word {
namespace {

// Both counts include the two diagonals. A page, and text, have only their four sides.
constexpr int kBordesDeParrafo = 6;
constexpr int kBordesDeTabla = 8;
constexpr int kBordesDeCuatroLados = 4;

// Finds the nodes that hold the borders or shading. The table is chosen if it is the single one in
// the range and both start and end at the same places. A range that also takes in the paragraph
// after the table, or that spans two tables, gets its paragraphs instead.
Nodos PortadoresDe(Nodo& dueno) {
    const Rango rango = RangoDe(dueno);
    const Nodos tablas = AnclasEn(rango, "Table");
    if (tablas.size() == 1) {
        const Rango tabla = LugarDe(*tablas[0]);
        if (rango.inicio == tabla.inicio && rango.fin == tabla.fin) return tablas;
    }
    return AnclasEn(rango, "Paragraph");
}

// Gathers each holder's own child object by reference and merges them, so that one value stands
// for the borders or shading of several nodes.
Valor DeLosPortadores(const Nodos& portadores, const std::string& miembro) {
    Matriz hijos;
    for (const auto& portador : portadores) hijos.push_back(portador->Hijo(miembro).Ref());
    return Mezclados(hijos);
}

Valor HijosDe(Nodo& dueno, const std::string& miembro) {
    return DeLosPortadores(PortadoresDe(dueno), miembro);
}

bool DeClase(Nodo& nodo, const char* clase) { return nodo.clase().nombre == clase; }

// Those of the paragraphs alone, even over a whole table, or a style's own.
Valor DeLosParrafos(Nodo& formato, const std::string& miembro) {
    Nodo& dueno = formato.Padre();
    if (DeClase(dueno, "Style")) return dueno.Hijo(miembro).Ref();
    // A Paragraphs collection has no range of its own here, so the range is that of the object it
    // was taken from.
    const Rango rango = RangoDe(DeClase(dueno, "Paragraphs") ? dueno.Padre() : dueno);
    return DeLosPortadores(AnclasEn(rango, "Paragraph"), miembro);
}

// Bordes y sombreado's "Aplicar a: Texto" gives them to the stretches of text themselves.
Valor DeLaFuente(Nodo& fuente, const std::string& miembro) {
    Nodo& dueno = fuente.Padre();
    // Stretches of text can be worked out just for a Range or a Selection. The font of anything
    // else, such as a style, is refused.
    if (!DeClase(dueno, "Range") && !DeClase(dueno, "Selection")) throw NoDisponible();
    return DeLosPortadores(TramosPara(RangoDe(dueno)), miembro);
}

// This count is also the highest position that Borde accepts, and it tells Habilita whether there
// are inner borders to switch.
Valor Cuenta(Nodo& bordes) {
    Nodo& dueno = bordes.Padre();
    if (DeClase(dueno, "Table") || DeClase(dueno, "Cell")) return kBordesDeTabla;
    if (DeClase(dueno, "Section") || DeClase(dueno, "Tramo")) return kBordesDeCuatroLados;
    return kBordesDeParrafo;
}

// Text sits 1 point below and above its paragraph's border and 4 points from its sides; a page
// border is 24 points from the edge of the page.
float DistanciaInicial(Nodo& bordes, const std::string& lado) {
    if (DeClase(bordes.Padre(), "Section")) return 24;
    if (DeClase(bordes.Padre(), "Table")) return 0;
    return lado == "Top" || lado == "Bottom" ? 1 : 4;
}

// A distance is stored under its name with an underscore in front, such as "_DistanceFromTop".
// Until one is written, reading gives the initial distance, which depends on the owner and the
// side. The lambdas copy `lado` and `propiedad` because they outlive the loop.
void DefineDistancias(Clase& bordes) {
    for (const std::string lado : {"Top", "Left", "Bottom", "Right"}) {
        const std::string propiedad = "DistanceFrom" + lado;
        bordes.Calculada(
            propiedad,
            [=](Nodo& nodo) {
                return nodo.Tiene("_" + propiedad) ? nodo["_" + propiedad]
                                                   : Valor(DistanciaInicial(nodo, lado));
            },
            [=](Nodo& nodo, const Valor& puntos) { nodo["_" + propiedad] = puntos.Entero(); });
    }
}

// The choices of the page border's Opciones and its "Aplicar a: Todo el documento".
void DefineBordesDePagina(Modelo& modelo, Clase& bordes) {
    bordes.Propiedades({{"DistanceFrom", wdBorderDistanceFromPageEdge},
                        {"AlwaysInFront", true},
                        {"SurroundHeader", true},
                        {"SurroundFooter", true},
                        {"JoinBorders", false},
                        {"EnableFirstPageInSection", true},
                        {"EnableOtherPagesInSection", true}});
    bordes.Orden("ApplyPageBordersToAllSections", {}, [](Nodo& nodo, const Llamada&) {
        if (!DeClase(nodo.Padre(), "Section")) throw NoDisponible();
        // The copy is taken before the loop, since the loop also restores the section that it
        // comes from.
        const std::string copia = nodo.Serializa();
        for (const Valor& seccion : nodo.Ancestro("Document").Ref()("Sections").Elementos()) {
            NodoDe(seccion).Hijo("Borders").Restaura(copia);
        }
    });
    modelo["Border"].Propiedades({{"ArtStyle", 0}, {"ArtWidth", 0}});
    modelo["Section"].Hijo("Borders", "Borders");
}

// Border 1 is wdBorderTop, and so on.
Valor Borde(Nodo& bordes, int indice) {
    // Word's border constants are negative, so the sign is dropped: wdBorderLeft is -2 and gives
    // position 2, the same border as Item(2).
    const int posicion = std::abs(indice);
    // Zero is refused, and so is a position beyond what the owner has: 5 is valid in a table but
    // not in a section, which stops at 4.
    if (posicion < 1 || posicion > Cuenta(bordes)) throw ElementoInexistente();
    while (std::ssize(bordes.elementos) < posicion) bordes.Agrega();
    // Borders are made on demand, up to the position asked for. If the first one requested is
    // number 3, then 1 and 2 are created with it, so that position and index keep in step.
    return bordes.elementos[posicion - 1]->Ref();
}

Valor Exteriores(Nodo& bordes) {
    return Mezclados({Borde(bordes, wdBorderTop), Borde(bordes, wdBorderLeft),
                      Borde(bordes, wdBorderBottom), Borde(bordes, wdBorderRight)});
}

// These are positions 5 and 6, so an owner with just four sides raises ElementoInexistente here.
// Habilita checks the count before it calls this.
Valor Interiores(Nodo& bordes) {
    return Mezclados({Borde(bordes, wdBorderHorizontal), Borde(bordes, wdBorderVertical)});
}

// Adds one property to the collection for each trait of a group, such as "OutsideLineStyle" from
// the prefix "Outside". Reading merges the group's borders and writing reaches each of them.
void DefineGrupo(Clase& bordes, const std::string& prefijo, const Lector& grupo) {
    for (const std::string propiedad : {"LineStyle", "LineWidth", "Color"}) {
        bordes.Calculada(
            prefijo + propiedad, [=](Nodo& nodo) { return grupo(nodo)(propiedad); },
            [=](Nodo& nodo, const Valor& valor) { grupo(nodo).Pon(propiedad, valor); });
    }
}

// Keeps style and width consistent. Without a line the width is forgotten, and a line given to a
// border of width 0 gets half a point. A width chosen earlier stays when one line style replaces
// another.
void PonTrazo(Nodo& borde, const Valor& trazo) {
    borde.Guarda("LineStyle", trazo);
    if (trazo == wdLineStyleNone) {
        borde.Olvida("LineWidth");
    } else if (borde["LineWidth"] == 0) {
        borde["LineWidth"] = wdLineWidth050pt;
    }
}

// Inner borders are switched for tables and cells alone. Enable is read back from the four outer
// ones, whatever the inner ones have.
void Habilita(Nodo& bordes, const Valor& activos) {
    Exteriores(bordes).Pon("Visible", activos);
    if (Cuenta(bordes) == kBordesDeTabla) Interiores(bordes).Pon("Visible", activos);
}

}  // namespace

void DefineBordes(Modelo& modelo) {
    modelo["Border"]
        .Propiedades(
            {{"LineStyle", wdLineStyleNone}, {"LineWidth", 0}, {"Color", wdColorAutomatic}})
        .Calculada(
            "LineStyle", [](Nodo& borde) { return borde["LineStyle"]; }, PonTrazo)
        .Calculada(
            "Visible", [](Nodo& borde) { return borde["LineStyle"] != wdLineStyleNone; },
            [](Nodo& borde, const Valor& visible) {
                // Going through PonTrazo gives a border made visible its width as well. Any
                // earlier line style becomes a single line.
                PonTrazo(borde, visible.Logico() ? wdLineStyleSingle : wdLineStyleNone);
            });
    Clase& bordes = modelo["Borders"];
    bordes.ColeccionDe("Border")
        .Propiedades({{"Shadow", false}})
        .Calculada("Count", Cuenta)
        .Metodo("Item", {"Index"},
                [](Nodo& nodo, const Llamada& llamada) { return Borde(nodo, llamada["Index"]); })
        .Calculada(
            "Enable", [](Nodo& nodo) { return Exteriores(nodo)("Visible"); }, Habilita);
    // The groups build on Borde, so their properties create the borders that they need even when
    // they are just read.
    DefineGrupo(bordes, "Outside", Exteriores);
    DefineGrupo(bordes, "Inside", Interiores);
    DefineDistancias(bordes);
    DefineBordesDePagina(modelo, bordes);
    modelo["Shading"].Propiedades({{"Texture", wdTextureNone},
                                   {"ForegroundPatternColor", wdColorAutomatic},
                                   {"BackgroundPatternColor", wdColorAutomatic}});

    // Paragraphs and tables own these objects. The range classes own none and look up the holders
    // at each reading, so the answer follows the range as it moves or grows.
    for (const std::string miembro : {"Borders", "Shading"}) {
        for (const char* clase : {"Paragraph", "Table"}) modelo[clase].Hijo(miembro, miembro);
        for (const char* clase : kClasesDeRango) {
            modelo[clase].Calculada(miembro, [=](Nodo& rango) { return HijosDe(rango, miembro); });
        }
    }
    modelo["Row"].Hijo("Shading", "Shading");
    for (const std::string miembro : {"Borders", "Shading"}) {
        // A paragraph format goes to the paragraphs even where the range itself would answer with
        // its table.
        modelo["ParagraphFormat"].Calculada(
            miembro, [=](Nodo& formato) { return DeLosParrafos(formato, miembro); });
        modelo["Font"].Calculada(miembro,
                                 [=](Nodo& fuente) { return DeLaFuente(fuente, miembro); });
        // Cells and stretches of text hold their own, apart from those of the table or paragraph
        // around them.
        for (const char* clase : {"Cell", "Tramo"}) modelo[clase].Hijo(miembro, miembro);
        // The collection's parent tells which cells are meant, and the merged value covers them
        // all.
        modelo["Cells"].Calculada(miembro, [=](Nodo& celdas) {
            return DeLosPortadores(CeldasEn(celdas.Padre()), miembro);
        });
    }
}

}  // namespace velmora::office::word
