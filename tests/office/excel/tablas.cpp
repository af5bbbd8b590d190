// Tables, which the object model calls list objects.
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// A table stores the address of its headings and data; a total row lies below that.
Valor RangoEntero(Nodo& tabla) {
    Area area = AreaDe(tabla);
    if (tabla["ShowTotals"]) ++area.fin.fila;
    return RefDeRango(HojaDe(tabla), area);
}

Valor RangoDeDatos(Nodo& tabla) {
    Area area = AreaDe(tabla);
    ++area.inicio.fila;
    return RefDeRango(HojaDe(tabla), area);
}

Valor CreaTabla(Nodo& tablas, const Llamada& llamada) {
    const Area area = AreaDe(NodoDe(llamada["Source"]));
    for (const auto& otra : tablas.elementos) {
        if (Interseccion(area, AreaDe(*otra))) {
            throw Error(kErrorDeAplicacion, "Una tabla no puede superponerse a otra tabla.");
        }
    }
    Nodo& tabla = tablas.Agrega();
    tabla["Name"] = Formato("Tabla{}", TablasDe(LibroDe(tablas)).size());
    tabla["_direccion"] = Direccion(area);
    tabla["TableStyle"] = llamada.O("TableStyleName", "TableStyleMedium9");  // Excel 2010's.
    return tabla.Ref();
}

Valor Estilo(Nodo& tabla) {
    if (tabla["TableStyle"] == "") return "";
    return LibroDe(tabla).Ref()("TableStyles", tabla["TableStyle"]);
}

Valor EstiloPorNombre(Nodo& estilos, const Llamada& llamada) {
    const std::string nombre = llamada["Index"];
    if (!nombre.starts_with("TableStyle")) throw Error(kIndiceFueraDeIntervalo);
    const auto estilo = estilos.Vista("TableStyle");
    (*estilo)["Name"] = nombre;
    return estilo->Ref();
}

Valor TablaDelRango(Nodo& rango) {
    for (const auto& tabla : HojaDe(rango).Hijo("ListObjects").elementos) {
        if (AreaDe(NodoDe(RangoEntero(*tabla))).Contiene(AreaDe(rango).inicio)) return tabla->Ref();
    }
    return Objeto();
}

}  // namespace

Nodos TablasDe(Nodo& libro) {
    Nodos tablas;
    for (const Valor& hoja : libro.Hijo("Worksheets").Elementos()) {
        const Nodos& propias = NodoDe(hoja).Hijo("ListObjects").elementos;
        tablas.insert(tablas.end(), propias.begin(), propias.end());
    }
    return tablas;
}

void DefineTablas(Modelo& modelo) {
    modelo["Workbook"].Hijo("TableStyles", "TableStyles");
    modelo["Worksheet"].Hijo("ListObjects", "ListObjects");
    modelo["Range"].Calculada("ListObject", TablaDelRango);

    modelo["ListObjects"]
        .ColeccionDe("ListObject")
        .Metodo("Add",
                {"SourceType", "Source", "LinkSource", "XlListObjectHasHeaders", "Destination",
                 "TableStyleName"},
                CreaTabla);
    modelo["ListObject"]
        .Propiedades({{"Name", ""},
                      {"TableStyle", ""},
                      {"ShowTotals", false},
                      {"ShowTableStyleRowStripes", true},
                      {"ShowTableStyleColumnStripes", false}})
        .Describe("rango", [](Nodo& tabla, const Dato& dato) { tabla["_direccion"] = dato.valor; })
        .Calculada("TableStyle", Estilo,
                   [](Nodo& tabla, const Valor& estilo) { tabla["TableStyle"] = estilo.Texto(); })
        .Calculada("Range", RangoEntero)
        .Calculada("DataBodyRange", RangoDeDatos)
        .Orden("Unlist", {}, Retira);

    modelo["TableStyles"].Metodo("Item", {"Index"}, EstiloPorNombre).Predeterminado("Item");
    modelo["TableStyle"].Constantes({{"Name", ""}}).Predeterminado("Name");
}

}  // namespace velmora::office::excel
