// The shorthands of a scenario's sheets (resources/calcprobe/README.md), and a sheet as text.
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// Rows 1 to 40 and columns A to P: the most that Cuadricula writes out, however large the sheet
// is.
constexpr Area kPantalla{{1, 1}, {40, 16}};

// A block's key is its top left cell, its lines are rows, and "|" parts the cells. At B2, the
// lines "a|b" and "c||d" fill B2, C2, B3 and D3.
void DescribeDatos(Nodo& hoja, const Dato& bloques) {
    for (const Dato& bloque : bloques.hijos) {
        const Lugar inicio = LeeLugar(bloque.clave).value();
        int fila = inicio.fila;
        for (const std::string& linea : Divide(bloque.valor, "\n")) {
            Lugar lugar{fila++, inicio.columna};
            for (const std::string& campo : Divide(linea, "|")) {
                // An empty field leaves its cell untouched, but the place still moves on.
                if (!Recorta(campo).empty()) Teclea(Celda(hoja, lugar), Recorta(campo));
                ++lugar.columna;
            }
        }
    }
}

void DescribeRangos(Nodo& hoja, const Dato& rangos) {
    for (const Dato& rango : rangos.hijos) Rango(hoja, LeeAreas(rango.clave))->Describe(rango);
}

std::string Cuadricula(Nodo& hoja) {
    // The used area has to meet the screen's, since value throws when there is no intersection.
    const Area area = Interseccion(AreaUsada(hoja), kPantalla).value();
    std::string texto;
    for (int columna = 1; columna <= area.fin.columna; ++columna) {
        if (!Columna(hoja, columna)["Hidden"]) texto += "\t" + LetrasDe(columna);
    }
    for (const Lugar lugar : area.Lugares()) {
        if (Fila(hoja, lugar.fila)["Hidden"]) continue;
        // The row's number is written on reaching column 1, before asking whether that column is
        // hidden, so hiding column A does not lose the line break.
        if (lugar.columna == 1) texto += Formato("\n{}", lugar.fila);
        if (!Columna(hoja, lugar.columna)["Hidden"]) texto += "\t" + TextoDe(ValorDe(hoja, lugar));
    }
    return texto;
}

Valor VistaDelLibro(Nodo& candidato) {
    // Asked first, because the lines below need an active workbook and sheet.
    if (candidato.App().Hijo("Workbooks").elementos.empty()) return "";
    Nodo& libro = LibroActivo(candidato);
    Nodo& hoja = HojaActiva(libro);
    const std::string titulo = Formato("{} - {}\n", libro.Lee("Name", {}), hoja["Name"]);
    // A chart sheet has no cells, so its title is the whole view.
    return EsHojaDeCalculo(hoja) ? titulo + Cuadricula(hoja) : titulo;
}

}  // namespace

void DefineEscenario(Modelo& modelo) {
    modelo["Worksheet"].Describe("datos", DescribeDatos).Describe("rangos", DescribeRangos);
    for (const char* clase : {"Worksheet", "Chart"}) {
        modelo[clase].Describe("activa",
                               [](Nodo& hoja, const Dato& dato) { hoja["_activa"] = dato.valor; });
    }
    modelo["Candidato"].Calculada("Vista", VistaDelLibro);
}

}  // namespace velmora::office::excel
