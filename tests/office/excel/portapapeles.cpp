// Copying cells: through the clipboard, straight to a destination, or by filling.
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/formas.h"
#include "tests/office/excel/formulas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

struct Pegado {
    int que = xlPasteAll;
    bool transpone = false;

    Lugar Gira(Lugar lugar) const { return transpone ? Lugar{lugar.columna, lugar.fila} : lugar; }
};

// What the destination cell is to become.
std::shared_ptr<Nodo> CeldaPegada(Nodo& origen, Nodo& destino, int que) {
    const bool conFormato = que == xlPasteAll || que == xlPasteFormats;
    const auto pegada = (conFormato ? origen : destino).Clona();
    Nodo& contenido = que == xlPasteFormats ? destino : origen;
    (*pegada)["_valor"] = ValorDeCelda(contenido);
    (*pegada)["_formula"] = Valor();
    if (que != xlPasteValues && TieneFormula(contenido)) {
        Teclea(*pegada, Desplaza(contenido["_formula"], LugarDe(destino) - LugarDe(contenido)));
    }
    return pegada;
}

// A destination larger than the source is tiled with it. Returns where it pasted.
Area Pega(Nodo& origen, Nodo& destino, const Pegado& pegado = {}) {
    const Area fuente = Acotada(HojaDe(origen), AreaDe(origen));
    const Lugar tamano = pegado.Gira({fuente.Filas(), fuente.Columnas()});
    Nodo& hoja = HojaDe(destino);
    Area area = Acotada(hoja, AreaDe(destino));
    area = Envolvente(area, {area.inicio + tamano - Lugar{1, 1}});

    // The two may overlap, so nothing is written until all has been read.
    std::vector<std::pair<Lugar, std::shared_ptr<Nodo>>> pegadas;
    for (const auto& celda : CeldasEditables(*Rango(hoja, {area}))) {
        const Lugar paso = LugarDe(*celda) - area.inicio;
        const Lugar lugar =
            fuente.inicio + pegado.Gira({paso.fila % tamano.fila, paso.columna % tamano.columna});
        pegadas.emplace_back(LugarDe(*celda),
                             CeldaPegada(Celda(HojaDe(origen), lugar), *celda, pegado.que));
    }
    for (const auto& [lugar, celda] : pegadas) PonCelda(hoja, lugar, celda);
    return area;
}

void Copia(Nodo& rango, const Llamada& llamada) {
    if (llamada.Tiene("Destination")) {
        Pega(rango, NodoDe(llamada["Destination"]));
        return;
    }
    Nodo& app = rango.App();
    app["CutCopyMode"] = xlCopy;
    app["_copiado"] =
        Matriz{LibroDe(rango).Lee("Name", {}), HojaDe(rango)["Name"], rango["_direccion"]};
    app.Olvida("_formaCopiada");
}

// The cells that Copy marked, while they are still marked.
Objeto Copiado(Nodo& app, const std::string& metodo, const std::string& clase) {
    if (app["CutCopyMode"] != xlCopy) throw ErrorEnMetodo(metodo, clase);
    const Matriz copiado = app["_copiado"].Como<Matriz>();
    return app.Ref()("Workbooks", copiado[0])("Sheets", copiado[1])("Range", copiado[2]);
}

void PegadoEspecial(Nodo& destino, const Llamada& llamada) {
    Pega(NodoDe(Copiado(destino.App(), "PasteSpecial", "Range")), destino,
         {llamada.O("Paste", xlPasteAll), llamada.O("Transpose", false)});
}

// Ctrl+V: without a destination, into the selection of the active sheet, which then covers what
// was pasted. A shape lands on the active cell.
void PegaEnHoja(Nodo& hoja, const Llamada& llamada) {
    if (llamada.O("Link", false)) throw Error(kErrorInterno, "pasting a link is not imitated");
    const Objeto app = hoja.App().Ref();
    const bool enLaSeleccion = !llamada.Tiene("Destination");
    const Objeto activa = app("ActiveSheet");
    if (enLaSeleccion && (activa.EsNada() || &NodoDe(activa) != &hoja)) {
        throw ErrorEnMetodo("Paste", "Worksheet");
    }
    const bool forma = HayFormaCopiada(hoja);
    const bool sobreFormas = !FormasSeleccionadas(hoja).empty();
    const Objeto destino = !enLaSeleccion         ? llamada["Destination"]
                           : forma || sobreFormas ? app("ActiveCell")
                                                  : app("Selection");
    if (forma) return PegaForma(hoja, destino("Cells", 1));

    const Objeto copiado = Copiado(hoja.App(), "Paste", "Worksheet");
    const Area pegada = Pega(NodoDe(copiado), NodoDe(destino));
    if (enLaSeleccion) RefDeRango(hoja, pegada)("Select");
}

// From the range's first row or column.
Procedimiento Rellena(int Lugar::*eje) {
    return [eje](Nodo& rango, const Llamada&) {
        Area modelo = AreaDe(rango);
        modelo.fin.*eje = modelo.inicio.*eje;
        Pega(*Rango(HojaDe(rango), {modelo}), rango);
    };
}

}  // namespace

void DefinePortapapeles(Modelo& modelo) {
    modelo["Application"].Propiedades({{"CutCopyMode", 0}});
    modelo["Range"]
        .Orden("Copy", {"Destination"}, Copia)
        .Orden("PasteSpecial", {"Paste", "Operation", "SkipBlanks", "Transpose"}, PegadoEspecial)
        .Orden("FillDown", {}, Rellena(&Lugar::fila))
        .Orden("FillRight", {}, Rellena(&Lugar::columna));
    modelo["Worksheet"].Orden("Paste", {"Destination", "Link"}, PegaEnHoja);
}

}  // namespace velmora::office::excel
