// Defined names, and how any reference is resolved.
#include <algorithm>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// Excel keeps the collection in alphabetical order.
Nodo& Define(Nodo& nombres, const std::string& nombre, const std::string& referencia) {
    if (Nodo* anterior = BuscaPorNombre(nombres, nombre)) anterior->Retira();
    const auto anteriores = std::ranges::count_if(nombres.elementos, [&](const auto& otro) {
        return Mayusculas((*otro)["Name"]) < Mayusculas(nombre);
    });
    Nodo& nuevo = nombres.Agrega(static_cast<int>(anteriores) + 1);
    nuevo["Name"] = nombre;
    nuevo["RefersTo"] = referencia;
    return nuevo;
}

std::shared_ptr<Nodo> RangoDelNombre(Nodo& nombre) {
    return BuscaRango(HojaActiva(LibroDe(nombre)), Quita(nombre["RefersTo"], "="));
}

Valor RefiereA(Nodo& nombre) {
    const auto rango = RangoDelNombre(nombre);
    if (!rango) throw Error(kErrorDeAplicacion);
    return rango->Ref();
}

// A table's data, or one column of it.
std::shared_ptr<Nodo> RangoDeTabla(Nodo& libro, const std::string& referencia) {
    const Nombres partes = Divide(Quita(referencia, "]"), "[");
    for (const auto& tabla : TablasDe(libro)) {
        if (partes.empty() || !IgualesSinCaja((*tabla)["Name"], partes[0])) continue;
        Nodo& hoja = HojaDe(*tabla);
        const Area datos = AreaDe(NodoDe(tabla->Lee("DataBodyRange", {})));
        if (partes.size() == 1) return Rango(hoja, {datos});
        for (int columna = datos.inicio.columna; columna <= datos.fin.columna; ++columna) {
            if (IgualesSinCaja(ValorDe(hoja, {datos.inicio.fila - 1, columna}), partes[1])) {
                return Rango(hoja, {{{datos.inicio.fila, columna}, {datos.fin.fila, columna}}});
            }
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Nodo> BuscaRango(Nodo& hoja, const std::string& referencia) {
    if (const Areas areas = LeeAreas(referencia); !areas.empty()) return Rango(hoja, areas);
    Nodo& libro = LibroDe(hoja);
    if (const size_t signo = referencia.find('!'); signo != std::string::npos) {
        Nodo* otra = BuscaPorNombre(libro.Hijo("Sheets"), Quita(referencia.substr(0, signo), "'"));
        return otra ? BuscaRango(*otra, referencia.substr(signo + 1)) : nullptr;
    }
    if (Nodo* nombre = BuscaPorNombre(libro.Hijo("Names"), referencia)) {
        return RangoDelNombre(*nombre);
    }
    return RangoDeTabla(libro, referencia);
}

void DefineNombres(Modelo& modelo) {
    modelo["Workbook"]
        .Hijo("Names", "Names")
        .Describe("nombres", [](Nodo& libro, const Dato& dato) {
            for (const Dato& nombre : dato.hijos) {
                Define(libro.Hijo("Names"), nombre.clave, nombre.valor);
            }
        });
    modelo["Names"]
        .ColeccionDe("Name", Error(kErrorDeAplicacion))
        .Metodo("Add", {"Name", "RefersTo"}, [](Nodo& nombres, const Llamada& llamada) {
            return Define(nombres, llamada["Name"], llamada["RefersTo"]).Ref();
        });
    modelo["Name"]
        .Propiedades({{"RefersTo", ""}})
        .Constantes({{"Name", ""}})
        .Predeterminado("RefersTo")
        .Calculada("RefersToRange", RefiereA)
        .Orden("Delete", {}, Retira);
}

}  // namespace velmora::office::excel
