// What Excel adds to Office's drawing classes: selecting, pasting, a shape's text and a picture's
// original size.
#include "tests/office/excel/formas.h"

#include <algorithm>

#include "tests/office/dibujo.h"
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// Adds up the heights of the rows above the range, in points. Hidden rows take no space, and a
// range in row 1 is at 0.
double ArribaDe(Nodo& rango) {
    double puntos = 0;
    for (int i = 1; i < AreaDe(rango).inicio.fila; ++i) {
        Nodo& fila = Fila(HojaDe(rango), i);
        if (!fila["Hidden"]) puntos += fila["RowHeight"].Numero();
    }
    return puntos;
}

// A width counts digits of 7 pixels, leaves out 5 of padding, and a pixel is 0.75 points.
double IzquierdaDe(Nodo& rango) {
    double pixeles = 0;
    for (int i = 1; i < AreaDe(rango).inicio.columna; ++i) {
        Nodo& columna = Columna(HojaDe(rango), i);
        // Each column is rounded to whole pixels before it is added, as rounding the total could
        // give another place. A width of 10.71 is 79.97, so 80 pixels or 60 points.
        if (!columna["Hidden"]) pixeles += Redondea(columna["ColumnWidth"].Numero() * 7 + 5);
    }
    return pixeles * 0.75;
}

// The sheet keeps the names of the selected shapes. Replace:=False adds to them.
void SeleccionaFormas(const Nodos& formas, const Llamada& llamada, const std::string& clase) {
    // The list must not be empty, because its first shape tells which sheet is meant.
    Nodo& hoja = HojaDe(*formas.front());
    // Selecting works on the active sheet of the active workbook; elsewhere it throws before the
    // selection changes.
    if (&hoja != &HojaActiva(LibroActivo(hoja))) throw ErrorEnMetodo("Select", clase);
    Matriz nombres;
    if (!llamada.O("Replace", true)) {
        // Starts from the shapes still found on the sheet, so names that no longer match a shape
        // drop out here.
        for (const auto& forma : FormasSeleccionadas(hoja)) nombres.push_back((*forma)["Name"]);
    }
    for (const auto& forma : formas) {
        // A shape selected twice is kept once.
        if (std::ranges::find(nombres, (*forma)["Name"]) == nombres.end()) {
            nombres.push_back((*forma)["Name"]);
        }
    }
    hoja["_forma"] = nombres;
}

void Selecciona(Nodo& forma, const Llamada& llamada) {
    SeleccionaFormas({forma.shared_from_this()}, llamada, "Shape");
}

void SeleccionaRango(Nodo& rango, const Llamada& llamada) {
    // Checked here, since SeleccionaFormas reads the first element without asking.
    if (rango.elementos.empty()) throw FueraDeIntervalo();
    SeleccionaFormas(rango.elementos, llamada, "ShapeRange");
}

// One shape is the object itself; several are DrawingObjects.
Funcion FormaOCeldas(const Funcion& celdas) {
    // Wraps the Selection that was there before, held by value, and falls back on it when no shape
    // is selected or no sheet is active.
    return [celdas](Nodo& app, const Llamada& llamada) -> Valor {
        const Objeto hoja = app.Ref()("ActiveSheet");
        const Nodos formas = hoja.EsNada() ? Nodos() : FormasSeleccionadas(NodoDe(hoja));
        if (formas.empty()) return celdas(app, llamada);
        if (formas.size() == 1) return formas.front()->Vista("DrawingObject")->Ref();
        // The view belongs to the collection of shapes, and its elements are replaced each time
        // Selection is read.
        const auto objetos = formas.front()->Padre().Vista("DrawingObjects");
        objetos->elementos = formas;
        return objetos->Ref();
    };
}

// The clipboard holds one thing: a shape, or else the cells that Range.Copy marked.
void Copia(Nodo& forma, const Llamada&) {
    Nodo& app = forma.App();
    // A serialised copy, so what is pasted later does not depend on the shape still being there or
    // unchanged.
    app["_formaCopiada"] = forma.Serializa();
    // Ends the marking of cells, which would otherwise leave two things on the clipboard.
    app["CutCopyMode"] = 0;
}

// Scale says which corner stays put: the top left, none (the middle stays), or the bottom right.
Procedimiento Escala(const std::string& lado, const std::string& inicio) {
    // Captures copies of both names, because the returned function outlives the references passed
    // in.
    return [=](Nodo& forma, const Llamada& llamada) {
        // The original size is there if the scenario gave one under "original". Scaling relative
        // to it throws for a shape without one.
        const std::string base =
            llamada.O("RelativeToOriginalSize", false).Logico() ? "_original" + lado : lado;
        const int fijo = llamada.O("Scale", msoScaleFromTopLeft);
        if (!forma.Tiene(base) || fijo < msoScaleFromTopLeft || fijo > msoScaleFromBottomRight) {
            throw FueraDeIntervalo();
        }
        // Read before the new size is stored, as the shift below needs the difference.
        const double antes = forma[lado];
        forma.Guarda(lado, forma[base].Numero() * llamada["Factor"].Numero());
        // The constants are 0, 1 and 2, so half of them is the share of the growth taken off the
        // start. A shape at Left 100 with Width 50 and Factor 2 grows by 50 and ends at 100, 75 or
        // 50.
        forma.Guarda(inicio, forma[inicio].Numero() - (forma[lado].Numero() - antes) * fijo / 2);
    };
}

// Guards TextFrame2: asking a picture or a connector for it throws.
bool AdmiteTexto(Nodo& forma) { return forma["Type"] != msoPicture && !forma["Connector"]; }

// It knows only the rules that ask for a number between two others.
void RodeaNoValidos(Nodo& hoja, const Llamada&) {
    for (const Lugar lugar : AreaUsada(hoja).Lugares()) {
        const Objeto celda = RefDeRango(hoja, {lugar});
        const Objeto regla = celda("Validation");
        // In Excel, reading Type fails where a cell has no validation rule. Such cells are passed
        // over, as empty ones are.
        if (!TieneContenido(hoja, lugar) || Intenta([&] { regla("Type"); })) continue;
        const Valor valor = celda("Value");
        // Both limits are valid. With a rule from 1 to 10, a 10 is left alone, while 11 and a text
        // are circled.
        if (valor.Es<double>() && valor >= regla("Formula1").Numero() &&
            valor <= regla("Formula2").Numero()) {
            continue;
        }
        // The width in points comes from the distance to the next cell's left edge, because
        // ColumnWidth is counted in digits.
        const double ancho = celda("Next")("Left").Numero() - celda("Left").Numero();
        hoja.Ref()("Shapes")("AddShape", msoShapeOval, celda("Left"), celda("Top"), ancho,
                             celda("RowHeight"));
    }
}

// The Arrow of the gallery of shapes: a straight connector with an arrowhead at its end.
Valor DibujaFlecha(Nodo& candidato, const Llamada& llamada) {
    const Objeto formas = HojaActiva(LibroActivo(candidato)).Hijo("Shapes").Ref();
    const Objeto flecha = formas("AddConnector", msoConnectorStraight, llamada["BeginX"],
                                 llamada["BeginY"], llamada["EndX"], llamada["EndY"]);
    Nodo& forma = NodoDe(flecha);
    // Changes the words of the name and leaves the rest of it, such as a number at the end.
    forma["Name"] = Reemplaza(forma["Name"], "Straight Connector", "Straight Arrow Connector");
    forma.Hijo("Line")["EndArrowheadStyle"] = msoArrowheadTriangle;
    return flecha;
}

// Matches the values to the names by position. Too few values throw, and those beyond the last
// name are ignored.
Descriptor Medidas(const Nombres& lados) {
    return [lados](Nodo& forma, const Dato& medidas) {
        for (size_t i = 0; i < lados.size(); ++i) forma.Guarda(lados[i], medidas.hijos.at(i).valor);
    };
}

void DescribeImagen(Nodo& forma, const Dato&) {
    // This type is also what makes AdmiteTexto refuse a text frame.
    forma["Type"] = msoPicture;
    forma["LockAspectRatio"] = msoTrue;
}

void DescribeFlecha(Nodo& forma, const Dato& extremos) {
    forma["AutoShapeType"] = msoShapeMixed;
    forma["Connector"] = msoTrue;
    const auto extremo = [&](int i) {
        // The ends are looked up among the shapes already on the sheet, so a scenario has to
        // describe them before the arrow.
        return forma.Padre().Ref()("Item", extremos.hijos.at(i).valor);
    };
    forma.Ref()("ConnectorFormat")("BeginConnect", extremo(0));
    forma.Ref()("ConnectorFormat")("EndConnect", extremo(1));
}

void DefineForma(Modelo& modelo) {
    const Nombres escala = {"Factor", "RelativeToOriginalSize", "Scale"};
    modelo["Shape"]
        .Hijo("TextFrame2", "TextFrame2")
        .Condiciona("TextFrame2", AdmiteTexto, FueraDeIntervalo())
        .Orden("Select", {"Replace"}, Selecciona)
        .Orden("Copy", {}, Copia)
        .Orden("ScaleHeight", escala, Escala("Height", "Top"))
        .Orden("ScaleWidth", escala, Escala("Width", "Left"))
        .Describe("caja", Medidas({"Left", "Top", "Width", "Height"}))
        .Describe("original", Medidas({"_originalWidth", "_originalHeight"}))
        .Describe("dibujo", DescribeImagen)
        .Describe("flecha", DescribeFlecha)
        .Describe("texto", [](Nodo& forma, const Dato& texto) {
            forma.Hijo("TextFrame2").Hijo("TextRange")["Text"] = texto.valor;
        });
    modelo["TextFrame2"].Hijo("TextRange", "TextRange2");
    modelo["TextRange2"].Propiedades({{"Text", ""}}).Predeterminado("Text");

    // What Selection gives for a shape.
    modelo["DrawingObject"]
        .Delega({"Name", "Left", "Top", "Width", "Height", "Copy", "Delete", "Select"},
                [](Nodo& objeto) { return objeto.Padre().Ref(); })
        .Calculada("ShapeRange", [](Nodo& objeto) {
            Nodo& forma = objeto.Padre();
            // One level further up than above: the parent of the shape is the collection that the
            // range is made from.
            return RangoDeFormas(forma.Padre(), {forma.shared_from_this()})->Ref();
        });
    modelo["DrawingObjects"]
        .Calculada("Count", [](Nodo& objetos) { return objetos.elementos.size(); })
        .Calculada("ShapeRange", [](Nodo& objetos) {
            // Here the parent is already the collection, because FormaOCeldas takes this view from
            // it.
            return RangoDeFormas(objetos.Padre(), objetos.elementos)->Ref();
        });
    modelo["ShapeRange"].Orden("Select", {"Replace"}, SeleccionaRango);
}

}  // namespace

bool HayFormaCopiada(Nodo& nodo) { return nodo.App()["_formaCopiada"] != ""; }

void PegaForma(Nodo& hoja, const Objeto& celda) {
    Nodo& forma = hoja.Hijo("Shapes").Agrega();
    // Restored before the place is set, since the copy brings its own Left and Top and would undo
    // it.
    forma.Restaura(hoja.App()["_formaCopiada"]);
    forma.Guarda("Left", celda("Left"));
    forma.Guarda("Top", celda("Top"));
    // Without arguments Replace counts as True, so the pasted shape becomes the whole selection.
    // The sheet has to be the active one, or this throws.
    Selecciona(forma, Llamada({}, {}));
}

Nodos FormasSeleccionadas(Nodo& hoja) {
    Nodos formas;
    // Until a first selection is made the field holds no list, which counts as nothing selected.
    if (!hoja["_forma"].Es<Matriz>()) return formas;
    for (const Valor& nombre : hoja["_forma"].Elementos()) {
        // Shapes are found again by name at each call. One deleted or renamed since it was
        // selected is left out without an error.
        if (Nodo* forma = BuscaPorNombre(hoja.Hijo("Shapes"), nombre)) {
            formas.push_back(forma->shared_from_this());
        }
    }
    return formas;
}

// Null both for no shape and for several. The pointer does not own the shape, which lives as long
// as the sheet's collection keeps it.
Nodo* FormaSeleccionada(Nodo& hoja) {
    const Nodos formas = FormasSeleccionadas(hoja);
    return formas.size() == 1 ? formas.front().get() : nullptr;
}

void DefineFormas(Modelo& modelo) {
    // Office's own drawing classes come first, as DefineForma adds to them.
    DefineDibujo(modelo);
    DefineForma(modelo);

    Clase& app = modelo["Application"];
    // Application must already have its Selection, which becomes the answer for cells inside the
    // new one.
    app.Metodo("Selection", {}, FormaOCeldas(app.miembros.at("Selection").lee));
    modelo["Worksheet"].Hijo("Shapes", "Shapes").Orden("CircleInvalid", {}, RodeaNoValidos);
    modelo["Range"].Calculada("Top", ArribaDe).Calculada("Left", IzquierdaDe);
    modelo["Candidato"].Metodo("DibujaFlecha", {"BeginX", "BeginY", "EndX", "EndY"}, DibujaFlecha);
}

}  // namespace velmora::office::excel
