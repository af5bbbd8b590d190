// Borders. A cell keeps each of its four edges and two diagonals; an edge that two cells share is
// written on both, so that either reads it. A range's Borders(Index) reaches the edges that the
// index names: its outer ones, or those between its cells.
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/colores.h"

namespace velmora::office::excel {
namespace {

constexpr int xlDiagonalDown = 5;
constexpr int xlDiagonalUp = 6;
constexpr int xlEdgeLeft = 7;
constexpr int xlEdgeTop = 8;
constexpr int xlEdgeBottom = 9;
constexpr int xlEdgeRight = 10;
constexpr int xlInsideVertical = 11;
constexpr int xlInsideHorizontal = 12;

const Nombres kMiembros = {"LineStyle",  "Weight",       "Color",
                           "ColorIndex", "TintAndShade", "ThemeColor"};

// The child name of a cell's edge, such as _7 for the left one. DefineBordes declares the children
// with it and Borde looks them up with it, so both must keep using this one function.
std::string NombreDelBorde(int borde) { return Formato("_{}", borde); }

// An edge of one cell, and the same line seen from the cell beyond it.
struct Tramo {
    // Not owned: the node belongs to the sheet's store of cells.
    Nodo* celda;
    // Seen from this cell, so it is 5 to 10 and not one of the two inside indexes.
    int borde;
};

Nodo& Borde(Nodo& celda, int borde) { return celda.Hijo("Borders").Hijo(NombreDelBorde(borde)); }

// The left edge of B2 is the right edge of A2. At the rim of the sheet there is no cell beyond,
// and a diagonal belongs to one cell alone, so both give nothing. The neighbour is created if the
// sheet does not hold it yet.
std::optional<Tramo> Opuesto(Nodo& hoja, Lugar lugar, int borde) {
    const auto vecino = [&](Lugar paso, int suyo) -> std::optional<Tramo> {
        const Lugar otro = lugar + paso;
        if (!otro.EnLaHoja()) return std::nullopt;
        return Tramo{&Celda(hoja, otro), suyo};
    };
    switch (borde) {
        case xlEdgeLeft: return vecino({0, -1}, xlEdgeRight);
        case xlEdgeRight: return vecino({0, 1}, xlEdgeLeft);
        case xlEdgeTop: return vecino({-1, 0}, xlEdgeBottom);
        case xlEdgeBottom: return vecino({1, 0}, xlEdgeTop);
        default: return std::nullopt;
    }
}

// Which edge of which cells of an area an index of Borders stands for.
std::vector<Tramo> Tramos(Nodo& hoja, const Area& entera, int indice) {
    // Whole rows and columns are cut to the used part first, otherwise the loop would create a
    // cell for every place in them. The bottom edge of a whole column is then that of the last
    // used row.
    const Area area = Acotada(hoja, entera);
    std::vector<Tramo> tramos;
    for (const Lugar lugar : area.Lugares()) {
        const auto toma = [&](bool cumple, int borde) {
            if (cumple) tramos.push_back({&Celda(hoja, lugar), borde});
        };
        switch (indice) {
            case xlEdgeLeft: toma(lugar.columna == area.inicio.columna, xlEdgeLeft); break;
            case xlEdgeRight: toma(lugar.columna == area.fin.columna, xlEdgeRight); break;
            case xlEdgeTop: toma(lugar.fila == area.inicio.fila, xlEdgeTop); break;
            case xlEdgeBottom: toma(lugar.fila == area.fin.fila, xlEdgeBottom); break;
            // An inside line is the right edge of each cell but those in the last column: in A1:C1
            // it is taken from A1 and B1. An area one column wide has none, and the result stays
            // empty.
            case xlInsideVertical: toma(lugar.columna < area.fin.columna, xlEdgeRight); break;
            case xlInsideHorizontal: toma(lugar.fila < area.fin.fila, xlEdgeBottom); break;
            case xlDiagonalDown:
            case xlDiagonalUp: toma(true, indice); break;
            default: throw Error(kErrorDeAplicacion);
        }
    }
    return tramos;
}

// Each area of the range has its own outline. With kTodos, A1:B1 gives one left, one right, two
// top and two bottom edges and one inside vertical, seven in all.
std::vector<Tramo> TramosDe(Nodo& rango, std::initializer_list<int> indices) {
    std::vector<Tramo> tramos;
    for (const Area& area : AreasDe(rango)) {
        for (const int indice : indices) {
            const auto de = Tramos(HojaDe(rango), area, indice);
            tramos.insert(tramos.end(), de.begin(), de.end());
        }
    }
    return tramos;
}

// What the edges read alike, or Null. Without edges, such as inside one cell, the default.
Valor LeeTramos(const std::vector<Tramo>& tramos, const std::string& miembro, Nodo& modelo) {
    // Comun reads the first node without looking, so an empty list must not reach it.
    if (tramos.empty()) return modelo.Lee(miembro, {});
    Nodos bordes;
    for (const Tramo& tramo : tramos) {
        bordes.push_back(Borde(*tramo.celda, tramo.borde).shared_from_this());
    }
    return Comun(bordes, [&](Nodo& borde) { return borde.Lee(miembro, {}); });
}

// The caller has already worked out the edges; the range is passed only for the protection check.
void EscribeTramos(Nodo& rango, const std::vector<Tramo>& tramos, const std::string& miembro,
                   const Valor& valor) {
    // Called for its exception alone: a locked cell on a protected sheet stops the write before
    // any edge has changed.
    CeldasEditables(rango);
    for (const Tramo& tramo : tramos) {
        Borde(*tramo.celda, tramo.borde).Escribe(miembro, {}, valor);
        // The neighbour gets the same value, even when it lies outside the range. Without this, A2
        // would go on reading its old right edge after B2 had its left one changed.
        const auto opuesto = Opuesto(HojaDe(*tramo.celda), LugarDe(*tramo.celda), tramo.borde);
        if (opuesto) Borde(*opuesto->celda, opuesto->borde).Escribe(miembro, {}, valor);
    }
}

// Elemento makes the RangeBorder as a view of Borders, and Borders is a view of the range, so the
// range is two parents up.
Nodo& RangoDelBorde(Nodo& borde) { return borde.Padre().Padre(); }

// The collection as a whole is every cell's four edges, those inside the range too.
constexpr std::initializer_list<int> kTodos = {xlEdgeLeft,  xlEdgeTop,        xlEdgeBottom,
                                               xlEdgeRight, xlInsideVertical, xlInsideHorizontal};

// Gives a class the members of a border, spread over many edges. Borders and RangeBorder differ
// only in how they find their range and their edges, which the two functions supply.
void DefineMiembros(Clase& clase, const std::function<Nodo&(Nodo&)>& rangoDe,
                    const std::function<std::vector<Tramo>(Nodo&)>& tramosDe) {
    for (const std::string& miembro : kMiembros) {
        clase.Calculada(
            miembro,
            [=](Nodo& n) {
                // A fresh Border serves as the source of defaults for LeeTramos. The local
                // variable keeps it alive during the call.
                const auto modelo = n.Vista("Border");
                return LeeTramos(tramosDe(n), miembro, *modelo);
            },
            [=](Nodo& n, const Valor& valor) {
                // The edges are worked out anew at each access, so they follow the range's address
                // and not a stored list.
                EscribeTramos(rangoDe(n), tramosDe(n), miembro, valor);
            });
    }
}

Valor Elemento(Nodo& bordes, const Llamada& llamada) {
    const int indice = llamada["Index"];
    // Only 5 to 12 pass. Tramos refuses other indexes too, but it would do so later, when a member
    // is read or written.
    if (indice < xlDiagonalDown || indice > xlInsideHorizontal) throw Error(kErrorDeAplicacion);
    const auto borde = bordes.Vista("RangeBorder");
    (*borde)["_indice"] = indice;
    return borde->Ref();
}

// With all four, the Bordes tab's Contorno: the outer edges of the range.
void Contorno(Nodo& rango, const Llamada& llamada) {
    // Works through the object's public members, so that each write takes the same path as one
    // made by a caller, with its protection check and its neighbours.
    const Objeto bordes = rango.Ref()("Borders");
    for (const int indice : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) {
        const Objeto borde = bordes("Item", indice);
        // Style and weight are written even when left out, as 1 and xlThin; a colour is written
        // only if given, so the edges otherwise keep theirs.
        borde.Pon("LineStyle", llamada.O("LineStyle", 1));
        borde.Pon("Weight", llamada.O("Weight", xlThin));
        if (llamada.Tiene("ColorIndex")) borde.Pon("ColorIndex", llamada["ColorIndex"]);
        if (llamada.Tiene("Color")) borde.Pon("Color", llamada["Color"]);
        if (llamada.Tiene("ThemeColor"))
            throw Error(kErrorInterno, "theme colours are not imitated");
    }
}

}  // namespace

void DefineBordes(Modelo& modelo) {
    modelo["Celda"].Hijo("Borders", "BordesDeCelda");
    Clase& deCelda = modelo["BordesDeCelda"];
    // Six children for each cell, 5 to 10. The inside indexes 11 and 12 have no child, since
    // Tramos turns them into right and bottom edges.
    for (int borde = xlDiagonalDown; borde <= xlEdgeRight; ++borde) {
        deCelda.Hijo(NombreDelBorde(borde), "Border");
    }

    Clase& borde = modelo["Border"];
    borde.Propiedades({{"LineStyle", xlLineStyleNone}, {"Weight", xlThin}});
    // Must come before the lookup of ColorIndex below, because at() throws for a member that is
    // not yet defined.
    DefineColor(borde, {"Color", "ColorIndex", "TintAndShade", "ThemeColor", double{rgbBlack},
                        xlColorIndexAutomatic});
    // The macro recorder writes 0 for the automatic colour of a border.
    Miembro& indice = borde.miembros.at("ColorIndex");
    // The former writer is captured by value. Calling indice.escribe from inside would find this
    // same function and never end.
    indice.escribe = [escribe = indice.escribe](Nodo& n, const Llamada& l, const Valor& valor) {
        escribe(n, l, valor == 0 ? Valor(xlColorIndexAutomatic) : valor);
    };

    modelo["Range"]
        .Calculada("Borders", [](Nodo& rango) { return rango.Vista("Borders")->Ref(); })
        .Orden("BorderAround", {"LineStyle", "Weight", "ColorIndex", "Color", "ThemeColor"},
               Contorno);
    Clase& bordes = modelo["Borders"];
    // Count is fixed at 6, while Item also takes the two inside indexes.
    bordes.Constantes({{"Count", 6}})
        .Metodo("Item", {"Index"}, Elemento)
        .Predeterminado("Item")
        .Calculada(
            "Value", [](Nodo& n) { return n.Lee("LineStyle", {}); },
            [](Nodo& n, const Valor& valor) { n.Escribe("LineStyle", {}, valor); });
    // The written return type Nodo& matters: without it the lambda would return a Nodo by value
    // and not the range itself.
    DefineMiembros(
        bordes, [](Nodo& n) -> Nodo& { return n.Padre(); },
        [](Nodo& n) { return TramosDe(n.Padre(), kTodos); });

    Clase& deRango = modelo["RangeBorder"];
    DefineMiembros(deRango, RangoDelBorde,
                   [](Nodo& n) { return TramosDe(RangoDelBorde(n), {n["_indice"].Entero()}); });
}

}  // namespace velmora::office::excel
