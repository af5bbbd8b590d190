// What Excel adds to Office's drawing classes: selecting, pasting, a shape's text and a picture's
// original size.
#include "tests/office/excel/formas.h"

#include "tests/office/dibujo.h"
#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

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
        if (!columna["Hidden"]) pixeles += Redondea(columna["ColumnWidth"].Numero() * 7 + 5);
    }
    return pixeles * 0.75;
}

void Selecciona(Nodo& forma, const Llamada&) {
    Nodo& hoja = HojaDe(forma);
    if (&hoja != &HojaActiva(LibroActivo(hoja))) throw ErrorEnMetodo("Select", "Shape");
    hoja["_forma"] = forma["Name"];
}

Funcion FormaOCeldas(const Funcion& celdas) {
    return [celdas](Nodo& app, const Llamada& llamada) -> Valor {
        const Objeto hoja = app.Ref()("ActiveSheet");
        Nodo* forma = hoja.EsNada() ? nullptr : FormaSeleccionada(NodoDe(hoja));
        return forma ? Valor(forma->Vista("DrawingObject")->Ref()) : celdas(app, llamada);
    };
}

void Copia(Nodo& forma, const Llamada&) { forma.App()["_formaCopiada"] = forma.Serializa(); }

// The copy lands on the active cell, and keeps its name.
void Pega(Nodo& hoja, const Llamada& llamada) {
    const Valor copiada = hoja.App()["_formaCopiada"];
    if (copiada == "") throw ErrorEnMetodo("Paste", "Worksheet");
    Nodo& forma = hoja.Hijo("Shapes").Agrega();
    forma.Restaura(copiada);
    const Objeto celda = hoja.App().Ref()("ActiveCell");
    forma.Guarda("Left", celda("Left"));
    forma.Guarda("Top", celda("Top"));
    Selecciona(forma, llamada);
}

Procedimiento Escala(const std::string& lado) {
    return [lado](Nodo& forma, const Llamada& llamada) {
        const std::string base = llamada["RelativeToOriginalSize"] ? "_original" + lado : lado;
        if (!forma.Tiene(base)) throw FueraDeIntervalo();
        forma.Guarda(lado, forma[base].Numero() * llamada["Factor"].Numero());
    };
}

bool AdmiteTexto(Nodo& forma) { return forma["Type"] != msoPicture && !forma["Connector"]; }

// It knows only the rules that ask for a number between two others.
void RodeaNoValidos(Nodo& hoja, const Llamada&) {
    for (const Lugar lugar : AreaUsada(hoja).Lugares()) {
        const Objeto celda = RefDeRango(hoja, {lugar});
        const Objeto regla = celda("Validation");
        if (!TieneContenido(hoja, lugar) || Intenta([&] { regla("Type"); })) continue;
        const Valor valor = celda("Value");
        if (valor.Es<double>() && valor >= regla("Formula1").Numero() &&
            valor <= regla("Formula2").Numero()) {
            continue;
        }
        const double ancho = celda("Next")("Left").Numero() - celda("Left").Numero();
        hoja.Ref()("Shapes")("AddShape", msoShapeOval, celda("Left"), celda("Top"), ancho,
                             celda("RowHeight"));
    }
}

Descriptor Medidas(const Nombres& lados) {
    return [lados](Nodo& forma, const Dato& medidas) {
        for (size_t i = 0; i < lados.size(); ++i) forma.Guarda(lados[i], medidas.hijos.at(i).valor);
    };
}

void DescribeImagen(Nodo& forma, const Dato&) {
    forma["Type"] = msoPicture;
    forma["LockAspectRatio"] = msoTrue;
}

void DescribeFlecha(Nodo& forma, const Dato& extremos) {
    forma["AutoShapeType"] = msoShapeMixed;
    forma["Connector"] = msoTrue;
    const auto extremo = [&](int i) {
        return forma.Padre().Ref()("Item", extremos.hijos.at(i).valor);
    };
    forma.Ref()("ConnectorFormat")("BeginConnect", extremo(0));
    forma.Ref()("ConnectorFormat")("EndConnect", extremo(1));
}

void DefineForma(Modelo& modelo) {
    const Nombres escala = {"Factor", "RelativeToOriginalSize"};
    modelo["Shape"]
        .Hijo("TextFrame2", "TextFrame2")
        .Condiciona("TextFrame2", AdmiteTexto, FueraDeIntervalo())
        .Orden("Select", {"Replace"}, Selecciona)
        .Orden("Copy", {}, Copia)
        .Orden("ScaleHeight", escala, Escala("Height"))
        .Orden("ScaleWidth", escala, Escala("Width"))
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
        .Delega({"Name", "Left", "Top", "Width", "Height"},
                [](Nodo& objeto) { return objeto.Padre().Ref(); })
        .Calculada("ShapeRange", [](Nodo& objeto) {
            Nodo& forma = objeto.Padre();
            return RangoDeFormas(forma.Padre(), {forma.shared_from_this()})->Ref();
        });
}

}  // namespace

Nodo* FormaSeleccionada(Nodo& hoja) {
    return hoja["_forma"] == "" ? nullptr : BuscaPorNombre(hoja.Hijo("Shapes"), hoja["_forma"]);
}

void DefineFormas(Modelo& modelo) {
    DefineDibujo(modelo);
    DefineForma(modelo);

    Clase& app = modelo["Application"];
    app.Metodo("Selection", {}, FormaOCeldas(app.miembros.at("Selection").lee));
    modelo["Worksheet"]
        .Hijo("Shapes", "Shapes")
        .Orden("Paste", {}, Pega)
        .Orden("CircleInvalid", {}, RodeaNoValidos);
    modelo["Range"].Calculada("Top", ArribaDe).Calculada("Left", IzquierdaDe);
}

}  // namespace velmora::office::excel
