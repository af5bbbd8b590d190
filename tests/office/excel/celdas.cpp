/*
 * Keeps a sheet's cells, rows and columns, and gives ranges access to them. Each sheet has three
 * sparse stores, sorted by place and searched by halves, where a node exists only once something
 * has asked for it. A range holds just its address as text; AreasDe parses it, and CeldasDe turns
 * it into cells. Reading a value goes through ValorDe, which calculates formulas on demand, while
 * typed input enters through Teclea.
 */
#include "tests/office/excel/celdas.h"

#include <algorithm>

#include "tests/office/excel/calculo.h"
#include "tests/office/excel/formulas.h"

namespace velmora::office::excel {
namespace {

// A store keeps its nodes in reading order.
int PosicionEn(Nodo& almacen, Lugar lugar) {
    // The binary search relies on the order by _fila and _columna, so a node in a store must not
    // have them changed where it stands.
    const auto lugarDe = [](const std::shared_ptr<Nodo>& nodo) { return LugarDe(*nodo); };
    const Nodos& nodos = almacen.elementos;
    return static_cast<int>(std::ranges::lower_bound(nodos, lugar, {}, lugarDe) - nodos.begin());
}

Nodo* Busca(Nodo& almacen, Lugar lugar) {
    const size_t posicion = PosicionEn(almacen, lugar);
    if (posicion == almacen.elementos.size()) return nullptr;
    Nodo& nodo = *almacen.elementos[posicion];
    // The search gives the first node not before the place, which may be a later one, hence the
    // comparison.
    return LugarDe(nodo) == lugar ? &nodo : nullptr;
}

Nodo& Situa(Nodo& nodo, Lugar lugar) {
    nodo["_fila"] = lugar.fila;
    nodo["_columna"] = lugar.columna;
    return nodo;
}

Nodo& Asegura(Nodo& almacen, Lugar lugar) {
    if (Nodo* nodo = Busca(almacen, lugar)) return *nodo;
    // PosicionEn counts from 0 and Agrega from 1. Situa must follow at once, because the next
    // search reads the new node's coordinates.
    return Situa(almacen.Agrega(PosicionEn(almacen, lugar) + 1), lugar);
}

// Puts an existing node at a place, with its contents but new coordinates. The former node leaves
// first, so that a place never has two, and the position is worked out after that.
Nodo& Pon(Nodo& almacen, Lugar lugar, std::shared_ptr<Nodo> nodo) {
    if (Nodo* anterior = Busca(almacen, lugar)) anterior->Retira();
    return Situa(almacen.Inserta(std::move(nodo), PosicionEn(almacen, lugar) + 1), lugar);
}

bool TieneContenido(Nodo& celda) { return !celda["_valor"].Es<Vacio>() || TieneFormula(celda); }

// A sheet holds every number as a Double.
Valor Interpreta(const Valor& valor) {
    if (valor.Es<int>() || valor.Es<float>()) return valor.Numero();
    if (!valor.Es<std::string>()) return valor;
    const std::string& texto = valor.Como<std::string>();
    if (texto.empty()) return {};
    if (texto.starts_with('\'')) return texto.substr(1);
    if (const auto numero = LeeNumero(texto)) return *numero;
    if (const auto fecha = Fecha::DeTexto(texto)) return *fecha;
    return valor;
}

}  // namespace

Nodo* BuscaCelda(Nodo& hoja, Lugar lugar) { return Busca(hoja.Hijo("_celdas"), lugar); }

// Creates the cell if it is missing, unlike BuscaCelda, which returns null. Code that only looks
// should use the latter, or the store fills with empty cells.
Nodo& Celda(Nodo& hoja, Lugar lugar) { return Asegura(hoja.Hijo("_celdas"), lugar); }

Nodo& PonCelda(Nodo& hoja, Lugar lugar, std::shared_ptr<Nodo> celda) {
    return Pon(hoja.Hijo("_celdas"), lugar, std::move(celda));
}

// Rows are stored at column 0 and columns at row 0, so the same sorted store serves for cells,
// rows and columns.
void PonFila(Nodo& hoja, int fila, std::shared_ptr<Nodo> nodo) {
    Pon(hoja.Hijo("_filas"), {fila, 0}, std::move(nodo));
}

void PonColumna(Nodo& hoja, int columna, std::shared_ptr<Nodo> nodo) {
    Pon(hoja.Hijo("_columnas"), {0, columna}, std::move(nodo));
}

Nodo& Fila(Nodo& hoja, int fila) { return Asegura(hoja.Hijo("_filas"), {fila, 0}); }

Nodo& Columna(Nodo& hoja, int columna) { return Asegura(hoja.Hijo("_columnas"), {0, columna}); }

Lugar LugarDe(Nodo& celda) { return {celda["_fila"], celda["_columna"]}; }

// Starts at A1 even if the first content lies further on: a lone value in C5 gives A1:C5. Cells
// that exist without a value or formula do not count, and an empty sheet gives A1.
Area AreaUsada(Nodo& hoja) {
    Area usada{{1, 1}};
    for (const auto& celda : hoja.Hijo("_celdas").elementos) {
        if (TieneContenido(*celda)) usada = Envolvente(usada, {LugarDe(*celda)});
    }
    return usada;
}

// Only whole rows and columns are cut, and only at their far end. With A1:C5 used, B:B becomes
// B1:B5; an ordinary area such as A1:Z99 stays as it is.
Area Acotada(Nodo& hoja, const Area& area) {
    if (!area.SonFilasEnteras() && !area.SonColumnasEnteras()) return area;
    const Lugar ultimo = AreaUsada(hoja).fin;
    return {area.inicio,
            {area.SonColumnasEnteras() ? ultimo.fila : area.fin.fila,
             area.SonFilasEnteras() ? ultimo.columna : area.fin.columna}};
}

Valor ValorDe(Nodo& hoja, Lugar lugar) {
    Nodo* celda = BuscaCelda(hoja, lugar);
    if (!celda) return {};
    // A formula is calculated at each reading and its result is not stored, so it follows changes
    // in the cells it refers to.
    return TieneFormula(*celda) ? Calcula(*celda) : (*celda)["_valor"];
}

std::string TextoDe(const Valor& valor) {
    if (valor.Es<bool>()) return Mayusculas(valor.Texto());
    if (!valor.Es<ErrorDeCelda>()) return valor.Texto();
    switch (valor.Como<ErrorDeCelda>().codigo) {
        case xlErrDiv0: return "#¡DIV/0!";
        case xlErrRef: return "#¡REF!";
        case xlErrName: return "#¿NOMBRE?";
        case xlErrNA: return "#N/A";
        default: return "#¡VALOR!";
    }
}

bool TieneContenido(Nodo& hoja, Lugar lugar) {
    Nodo* celda = BuscaCelda(hoja, lugar);
    return celda && TieneContenido(*celda);
}

void Teclea(Nodo& celda, const Valor& valor) {
    const bool esFormula = valor.Es<std::string>() && valor.Texto().starts_with('=');
    // Both fields are written each time, and one of them is emptied. A formula left behind would
    // hide a newly typed value, because ValorDe looks at the formula first.
    celda["_formula"] = esFormula ? Valor(FormulaCanonica(valor)) : Valor();
    celda["_valor"] = esFormula ? Valor() : Interpreta(valor);
}

std::shared_ptr<Nodo> Rango(Nodo& hoja, const Areas& areas) {
    // Checking the two corners is enough, as the rest of a rectangle lies between them.
    const auto cabe = [](const Area& a) { return a.inicio.EnLaHoja() && a.fin.EnLaHoja(); };
    if (areas.empty() || !std::ranges::all_of(areas, cabe)) throw Error(kErrorDeAplicacion);
    const auto rango = hoja.Vista("Range");
    (*rango)["_direccion"] = Direccion(areas);
    return rango;
}

Areas AreasDe(Nodo& rango) { return LeeAreas(rango["_direccion"]); }

// Creates every cell of the range, in reading order within each area, so that a write has a node
// to go to.
Nodos CeldasDe(Nodo& rango) {
    Nodo& hoja = HojaDe(rango);
    Nodos celdas;
    for (const Area& area : AreasDe(rango)) {
        for (const Lugar lugar : Acotada(hoja, area).Lugares()) {
            celdas.push_back(Celda(hoja, lugar).shared_from_this());
        }
    }
    return celdas;
}

Nodos CeldasEditables(Nodo& rango) {
    const Nodos celdas = CeldasDe(rango);
    const auto bloqueada = [](const auto& celda) { return (*celda)["Locked"].Logico(); };
    // The whole range is checked before anything is returned. One locked cell refuses the write,
    // so a range is not left half changed.
    if (HojaDe(rango)["ProtectContents"] && std::ranges::any_of(celdas, bloqueada)) {
        throw Error(kErrorDeAplicacion,
                    "La celda o el gráfico que intenta modificar están protegidos y por lo tanto "
                    "son de sólo lectura.");
    }
    return celdas;
}

// The list must not be empty, since the first node is read unconditionally. Values that differ
// give Null.
Valor Comun(const Nodos& nodos, const Lector& lee) {
    const Valor primero = lee(*nodos.front());
    const auto igual = [&](const auto& nodo) { return lee(*nodo) == primero; };
    return std::ranges::all_of(nodos, igual) ? primero : Valor(Nulo{});
}

void DelegaEnCeldas(Modelo& modelo, const Nombres& miembros) {
    for (const std::string& miembro : miembros) {
        modelo["Range"].Calculada(
            miembro,
            [miembro](Nodo& rango) {
                // The outer lambda holds its own copy of the name because it outlives the loop;
                // the inner one may borrow it, as Comun has finished with it on return.
                return Comun(CeldasDe(rango), [&](Nodo& celda) { return celda.Lee(miembro, {}); });
            },
            [miembro](Nodo& rango, const Valor& valor) {
                for (const auto& celda : CeldasEditables(rango)) celda->Escribe(miembro, {}, valor);
            });
    }
}

}  // namespace velmora::office::excel
