// Moving the Selection, as the arrow keys and the Go To box do.
#include <algorithm>
#include <map>

#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/marcadores.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/tablas.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

bool Extiende(const Llamada& llamada) { return llamada.O("Extend", wdMove) != wdMove; }

int ExtremoActivo(Nodo& seleccion) {
    const Rango rango = RangoDe(seleccion);
    return seleccion["StartIsActive"].Logico() ? rango.inicio : rango.fin;
}

void Lleva(Nodo& seleccion, int destino, bool extiende) {
    const Rango rango = RangoDe(seleccion);
    const int fijo = seleccion["StartIsActive"].Logico() ? rango.fin : rango.inicio;
    if (!extiende) return Redefine(seleccion, rango.En(destino));
    Redefine(seleccion, rango.Entre(std::min(fijo, destino), std::max(fijo, destino)));
    seleccion["StartIsActive"] = destino < fijo;
}

// Keeps the column as far as the line allows.
int LineasMasAlla(const Rango& origen, int cuantas) {
    const std::vector<int> cortes = CortesEn(Todo(*origen.historia), wdLine);
    const int ultima = static_cast<int>(cortes.size()) - 2;
    const auto lineaDe = [&](int posicion) {
        const auto siguiente = std::ranges::upper_bound(cortes, posicion);
        return std::min(static_cast<int>(siguiente - cortes.begin()) - 1, ultima);
    };
    const int columna = origen.inicio - cortes[lineaDe(origen.inicio)];
    const int desde = lineaDe(cuantas > 0 && !origen.Vacio() ? origen.fin - 1 : origen.inicio);
    const int linea = std::clamp(desde + cuantas, 0, ultima);
    return std::min(cortes[linea] + columna, cortes[linea + 1] - 1);
}

Procedimiento Flecha(int unidadNormal, int sentido) {
    return [=](Nodo& seleccion, const Llamada& llamada) {
        const int unidad = llamada.O("Unit", unidadNormal);
        int cuantas = llamada.O("Count", 1).Entero() * sentido;
        if (cuantas == 0) return;
        // Only the arrows across go from cell to cell.
        if (unidad == wdCell && unidadNormal == wdCharacter) {
            return SaltaDeCelda(seleccion, cuantas, Extiende(llamada));
        }
        if (unidad == wdLine && Extiende(llamada) && ExtiendePorColumna(seleccion, cuantas)) {
            return;
        }
        Rango origen = RangoDe(seleccion);
        if (Extiende(llamada)) origen = origen.En(ExtremoActivo(seleccion));
        if (unidad == wdLine) {
            return Lleva(seleccion, LineasMasAlla(origen, cuantas), Extiende(llamada));
        }
        if (!origen.Vacio()) {
            // Collapsing is the first step.
            origen = origen.En(cuantas > 0 ? origen.fin : origen.inicio);
            cuantas += cuantas > 0 ? -1 : 1;
        }
        Lleva(seleccion, Avanza(origen, unidad, cuantas), Extiende(llamada));
    };
}

// Alt with Inicio, Fin, RePág or AvPág goes to the first or last cell of the row or the column.
std::vector<int> Limites(const Rango& rango, int unidad) {
    if (unidad != wdRow && unidad != wdColumn) return CortesEn(rango, unidad);
    return {CeldaExtrema(rango, unidad, false).inicio, CeldaExtrema(rango, unidad, true).fin};
}

// With Shift only the active end moves, so it is its line, row or column that counts.
Rango Desde(Nodo& seleccion, const Llamada& llamada) {
    const Rango rango = RangoDe(seleccion);
    return Extiende(llamada) ? rango.En(ExtremoActivo(seleccion)) : rango;
}

void AlInicio(Nodo& seleccion, const Llamada& llamada) {
    const int inicio = Limites(Desde(seleccion, llamada), llamada.O("Unit", wdLine)).front();
    Lleva(seleccion, inicio, Extiende(llamada));
}

// Only an extended selection takes in the paragraph or cell mark.
void AlFinal(Nodo& seleccion, const Llamada& llamada) {
    const int fin = Limites(Desde(seleccion, llamada), llamada.O("Unit", wdLine)).back();
    Lleva(seleccion, Extiende(llamada) ? fin : fin - 1, Extiende(llamada));
}

// The WdGoToItem kinds that are a class of anchor in the text, each gone to at its start.
const std::map<int, std::string> kAnclasDeDestino = {
    {wdGoToSection, "Section"},  {wdGoToTable, "Table"},     {wdGoToFootnote, "Footnote"},
    {wdGoToEndnote, "Endnote"},  {wdGoToComment, "Comment"}, {wdGoToField, "Field"},
    {wdGoToHeading, "Paragraph"}};

// Where each page, line, section, table, note, comment, field or heading starts.
std::vector<int> Destinos(Nodo& historia, int tipo) {
    std::vector<int> destinos;
    if (tipo == wdGoToLine || tipo == wdGoToPage) {
        for (const Linea& linea : LineasDe(historia)) {
            if (tipo == wdGoToLine || linea.pagina > std::ssize(destinos)) {
                destinos.push_back(linea.inicio);
            }
        }
        return destinos;
    }
    const auto clase = kAnclasDeDestino.find(tipo);
    if (clase == kAnclasDeDestino.end()) throw ParametroIncorrecto();
    for (const auto& ancla : AnclasDe(historia, clase->second)) {
        if (tipo != wdGoToHeading || NivelDeEsquema(*ancla) != wdOutlineLevelBodyText) {
            destinos.push_back(LugarDe(*ancla).inicio);
        }
    }
    return destinos;
}

// Which of the destinations, counted from 1, or 0 where there is none that way.
int NumeroDeDestino(const std::vector<int>& destinos, int actual, int cuantos, int sentido) {
    const int antes = std::ranges::lower_bound(destinos, actual) - destinos.begin();
    const int hasta = std::ranges::upper_bound(destinos, actual) - destinos.begin();
    switch (sentido) {
        case wdGoToNext: return hasta + cuantos <= std::ssize(destinos) ? hasta + cuantos : 0;
        case wdGoToPrevious: return antes - cuantos + 1 >= 1 ? antes - cuantos + 1 : 0;
        case wdGoToLast: return static_cast<int>(destinos.size());
        default: return std::clamp(cuantos, 1, static_cast<int>(destinos.size()));
    }
}

Rango DestinoDe(Nodo& seleccion, const Llamada& llamada) {
    const int tipo = llamada.O("What", wdGoToBookmark);
    const std::string nombre = llamada.O("Name", "");
    if (tipo == wdGoToBookmark) {
        Nodo* marcador = BuscaMarcador(seleccion, nombre);
        if (!marcador) throw Error(kMarcadorInexistente, "Este marcador no existe.");
        return LugarDe(*marcador);
    }
    const Rango actual = RangoDe(seleccion);
    const std::vector<int> destinos = Destinos(*actual.historia, tipo);
    if (destinos.empty()) return actual;

    // A page typed into the box is absolute, whatever the direction.
    const bool numerada = tipo == wdGoToPage && !nombre.empty();
    const int cuantos = numerada ? Valor(nombre).Entero() : llamada.O("Count", 1).Entero();
    const int sentido = numerada ? wdGoToAbsolute : llamada.O("Which", wdGoToAbsolute).Entero();
    const int numero = NumeroDeDestino(destinos, actual.inicio, cuantos, sentido);
    return numero == 0 ? actual : actual.En(destinos[numero - 1]);
}

Valor VeA(Nodo& seleccion, const Llamada& llamada) {
    const Rango destino = DestinoDe(seleccion, llamada);
    Selecciona(destino);
    return NuevoRange(destino);
}

// Steps a point by whole units, up to `cuantas` of them, and stops where the story does.
struct Recorrido {
    int punto;
    int pasos;
};
Recorrido Recorre(const Rango& rango, int punto, int unidad, int cuantas, int pasos = 0) {
    const int paso = cuantas < 0 ? -1 : 1;
    for (; pasos != cuantas; pasos += paso) {
        const int siguiente = Avanza(rango.En(punto), unidad, paso);
        if (siguiente == punto) break;
        punto = siguiente;
    }
    return {punto, pasos};
}

// Returns how many units one end moved; the other end follows it if it is passed.
Funcion MueveExtremo(bool elInicio) {
    return [elInicio](Nodo& objeto, const Llamada& llamada) {
        const Rango rango = RangoDe(objeto);
        const auto [punto, pasos] = Recorre(rango, elInicio ? rango.inicio : rango.fin,
                                            llamada.O("Unit", wdCharacter), llamada.O("Count", 1));
        if (elInicio) {
            Redefine(objeto, punto > rango.fin ? rango.En(punto) : rango.Entre(punto, rango.fin));
        } else {
            Redefine(objeto,
                     punto < rango.inicio ? rango.En(punto) : rango.Entre(rango.inicio, punto));
        }
        return Valor(pasos);
    };
}

// A range that is not collapsed collapses towards where it goes, and that is its first unit.
Valor Mueve(Nodo& objeto, const Llamada& llamada) {
    const int cuantas = llamada.O("Count", 1);
    const Rango rango = RangoDe(objeto);
    if (cuantas == 0) return 0;
    const int desde = cuantas > 0 ? rango.fin : rango.inicio;
    const int yaMovidas = rango.Vacio() ? 0 : (cuantas > 0 ? 1 : -1);
    const auto [punto, pasos] =
        Recorre(rango, desde, llamada.O("Unit", wdCharacter), cuantas, yaMovidas);
    Redefine(objeto, rango.En(punto));
    return pasos;
}

// Moves, or extends, the start to where its unit begins, or the end to where its unit ends.
// Returns how many characters it moved, less than 0 backwards.
Funcion AlBordeDeLaUnidad(bool alInicio) {
    return [alInicio](Nodo& objeto, const Llamada& llamada) {
        const int unidad = llamada.O("Unit", wdWord);
        const Rango rango = RangoDe(objeto);
        if (alInicio) {
            const int inicio = CortesEn(rango.En(rango.inicio), unidad).front();
            Redefine(objeto, Extiende(llamada) ? rango.Entre(inicio, rango.fin) : rango.En(inicio));
            return Valor(inicio - rango.inicio);
        }
        const int ultimo = rango.Vacio() ? rango.fin : rango.fin - 1;
        const int fin = CortesEn(rango.En(ultimo), unidad).back();
        Redefine(objeto, Extiende(llamada) ? rango.Entre(rango.inicio, fin) : rango.En(fin));
        return Valor(fin - rango.fin);
    };
}

// Takes in the whole of each unit that the range touches; returns how many characters it added.
Valor Amplia(Nodo& objeto, const Llamada& llamada) {
    const Rango rango = RangoDe(objeto);
    const std::vector<int> cortes = CortesEn(rango, llamada.O("Unit", wdWord));
    Redefine(objeto, rango.Entre(cortes.front(), cortes.back()));
    return cortes.back() - cortes.front() - (rango.fin - rango.inicio);
}

Valor Informa(Nodo& objeto, const Llamada& llamada) {
    const Rango rango = RangoDe(objeto);
    const Rango final = rango.En(rango.Vacio() ? rango.fin : rango.fin - 1);
    switch (llamada["Type"].Entero()) {
        case wdActiveEndAdjustedPageNumber: return PaginaEn(final);
        case wdNumberOfPagesInDocument: return PaginasDe(objeto);
        case wdWithInTable: return !AnclasEn(rango, "Table").empty();
        default: throw ValorFueraDeIntervalo();
    }
}

}  // namespace

void DefineMovimientos(Modelo& modelo) {
    const Nombres pasos{"Unit", "Count", "Extend"};
    modelo["Selection"]
        .Orden("MoveRight", pasos, Flecha(wdCharacter, 1))
        .Orden("MoveLeft", pasos, Flecha(wdCharacter, -1))
        .Orden("MoveDown", pasos, Flecha(wdLine, 1))
        .Orden("MoveUp", pasos, Flecha(wdLine, -1))
        .Orden("HomeKey", {"Unit", "Extend"}, AlInicio)
        .Orden("EndKey", {"Unit", "Extend"}, AlFinal)
        .Metodo("GoTo", {"What", "Which", "Count", "Name"}, VeA);
    for (const char* clase : kClasesDeRango) {
        modelo[clase]
            .Metodo("Information", {"Type"}, Informa)
            .Metodo("MoveEnd", {"Unit", "Count"}, MueveExtremo(false))
            .Metodo("MoveStart", {"Unit", "Count"}, MueveExtremo(true))
            .Metodo("Move", {"Unit", "Count"}, Mueve)
            .Metodo("StartOf", {"Unit", "Extend"}, AlBordeDeLaUnidad(true))
            .Metodo("EndOf", {"Unit", "Extend"}, AlBordeDeLaUnidad(false))
            .Metodo("Expand", {"Unit"}, Amplia);
    }
}

}  // namespace velmora::office::word
