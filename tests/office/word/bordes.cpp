// Borders and shading. Those of a range are its table's if it takes in a whole one, and otherwise
// its paragraphs'.
#include <algorithm>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// Both counts include the two diagonals.
constexpr int kBordesDeParrafo = 6;
constexpr int kBordesDeTabla = 8;

Nodos PortadoresDe(Nodo& dueno) {
    const Rango rango = RangoDe(dueno);
    const Nodos tablas = AnclasEn(rango, "Table");
    if (tablas.size() == 1) {
        const Rango tabla = LugarDe(*tablas[0]);
        if (rango.inicio == tabla.inicio && rango.fin == tabla.fin) return tablas;
    }
    return AnclasEn(rango, "Paragraph");
}

Valor HijosDe(Nodo& dueno, const std::string& miembro) {
    Matriz hijos;
    for (const auto& portador : PortadoresDe(dueno)) hijos.push_back(portador->Hijo(miembro).Ref());
    return Mezclados(hijos);
}

Valor Cuenta(Nodo& bordes) {
    return bordes.Padre().clase().nombre == "Table" ? kBordesDeTabla : kBordesDeParrafo;
}

// Border 1 is wdBorderTop, and so on.
Valor Borde(Nodo& bordes, int indice) {
    const int posicion = std::abs(indice);
    if (posicion < 1 || posicion > Cuenta(bordes)) throw ElementoInexistente();
    while (std::ssize(bordes.elementos) < posicion) bordes.Agrega();
    return bordes.elementos[posicion - 1]->Ref();
}

Valor Exteriores(Nodo& bordes) {
    return Mezclados({Borde(bordes, wdBorderTop), Borde(bordes, wdBorderLeft),
                      Borde(bordes, wdBorderBottom), Borde(bordes, wdBorderRight)});
}

Valor Interiores(Nodo& bordes) {
    return Mezclados({Borde(bordes, wdBorderHorizontal), Borde(bordes, wdBorderVertical)});
}

void DefineGrupo(Clase& bordes, const std::string& prefijo, const Lector& grupo) {
    for (const std::string propiedad : {"LineStyle", "LineWidth", "Color"}) {
        bordes.Calculada(
            prefijo + propiedad, [=](Nodo& nodo) { return grupo(nodo)(propiedad); },
            [=](Nodo& nodo, const Valor& valor) { grupo(nodo).Pon(propiedad, valor); });
    }
}

void PonTrazo(Nodo& borde, const Valor& trazo) {
    borde.Guarda("LineStyle", trazo);
    if (trazo == wdLineStyleNone) {
        borde.Olvida("LineWidth");
    } else if (borde["LineWidth"] == 0) {
        borde["LineWidth"] = wdLineWidth050pt;
    }
}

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
    DefineGrupo(bordes, "Outside", Exteriores);
    DefineGrupo(bordes, "Inside", Interiores);
    modelo["Shading"].Propiedades({{"BackgroundPatternColor", wdColorAutomatic}});

    for (const std::string miembro : {"Borders", "Shading"}) {
        for (const char* clase : {"Paragraph", "Table"}) modelo[clase].Hijo(miembro, miembro);
        for (const char* clase : kClasesDeRango) {
            modelo[clase].Calculada(miembro, [=](Nodo& rango) { return HijosDe(rango, miembro); });
        }
    }
    modelo["Row"].Hijo("Shading", "Shading");
}

}  // namespace velmora::office::word
