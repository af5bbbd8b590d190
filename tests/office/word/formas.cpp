/*
 * Models pictures and shapes in their two forms, in line with the text and floating over it, and
 * the conversions between them. An inline shape is anchored to an object mark in the text, while a
 * floating one belongs to the document's Shapes and keeps in _ancla the position where its
 * paragraph starts. Each conversion creates the new form, copies the picture's data, removes the
 * old form and carries the selection over. A selected floating shape is remembered by its position
 * in Shapes, in the selection's _forma. DefineFormas registers all this on the model, and the
 * handlers run later, as calls or scenario descriptions reach the nodes.
 */
#include "tests/office/word/formas.h"

#include "tests/office/dibujo.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

void SeleccionaForma(Nodo& forma, const Llamada&) {
    Muestra(CuerpoDe(forma));
    // A position counted from 1, which FormasSeleccionadas uses to find the shape again.
    SeleccionDe(forma)["_forma"] = forma.Indice();
}

Valor FormasSeleccionadas(Nodo& seleccion) {
    Nodo& formas = seleccion.Ancestro("Document").Hijo("Shapes");
    const int indice = seleccion["_forma"];
    // The position may no longer fit the list, for instance after shapes were removed, so it is
    // checked before it is used as an index.
    if (indice < 1 || indice > std::ssize(formas.elementos)) throw FueraDeIntervalo();
    return RangoDeFormas(formas, {formas.elementos[indice - 1]})->Ref();
}

// A floating shape is anchored to a paragraph, at its start.
void AnclaAlParrafo(Nodo& forma, const Rango& lugar) {
    forma["_ancla"] = LugarDe(ParrafoEn(lugar.En(lugar.inicio))).inicio;
}

void DescribeFlotante(Nodo& range, const Dato& dato) {
    Nodo& formas = range.Ancestro("Document").Hijo("Shapes");
    Nodo& forma = AgregaForma(formas, msoPicture, "Imagen", Llamada({}, {}));
    // The range stays as it was, because a floating shape puts no character into the text;
    // DescribeEnLinea has to redefine its own.
    AnclaAlParrafo(forma, RangoDe(range));
    forma.Describe(dato);
}

// Where Word anchors a shape that was added without one is not known.
Rango AnclaDe(Nodo& forma) {
    if (!forma.Tiene("_ancla")) throw NoDisponible();
    // What is stored is a position, so the paragraph around it is looked up on each read, and the
    // result covers that whole paragraph.
    return LugarDe(ParrafoEn(Todo(CuerpoDe(forma)).En(forma["_ancla"])));
}

// What a picture keeps between the line and the drawing layer, with the size that it came in
// with.
void CopiaImagen(Nodo& origen, Nodo& destino) {
    for (const char* propiedad :
         {"Width", "Height", "_Width", "_Height", "LockAspectRatio", "AlternativeText", "Title"}) {
        // The underscored sizes are copied only where the source has them, since Original fills
        // them in on first use. With them the scale survives: a picture at 144 points that came in
        // at 288 still reads 50 after conversion.
        if (origen.Tiene(propiedad) || propiedad[0] != '_') destino[propiedad] = origen[propiedad];
    }
}

// Word 2010 puts the picture in front of the text, at the start of its paragraph's column, and
// keeps it selected if it was.
Valor ConvierteEnForma(Nodo& enLinea, const Llamada& llamada) {
    const int tipo = enLinea["Type"];
    if (tipo != wdInlineShapePicture && tipo != wdInlineShapeLinkedPicture) throw NoDisponible();
    // Taken before the edit below, while the picture still has a place in the text.
    const Rango lugar = LugarDe(enLinea);
    Nodo& formas = enLinea.Ancestro("Document").Hijo("Shapes");
    const int tipoDeForma = tipo == wdInlineShapePicture ? msoPicture : msoLinkedPicture;
    Nodo& forma = AgregaForma(formas, tipoDeForma, "Imagen", Llamada({}, {}));
    CopiaImagen(enLinea, forma);
    AnclaAlParrafo(forma, lugar);
    forma.Hijo("WrapFormat")["Type"] = wdWrapFront;
    // Read before the edit, which removes the text that the selection may cover.
    const Rango elegido = RangoDe(SeleccionDe(enLinea));
    // Emptying its place takes the inline picture out. From here on the code works with the copied
    // ranges and the new shape.
    Edita(lugar, "");
    // The picture counts as selected only if the selection covers it exactly, in the same story; a
    // longer selection around it doesn't carry over.
    if (elegido.historia == lugar.historia && elegido.inicio == lugar.inicio &&
        elegido.fin == lugar.fin) {
        SeleccionaForma(forma, llamada);
    }
    return forma.Ref();
}

// Only a picture goes into the line, at the start of its anchor's paragraph.
Valor ConvierteEnLinea(Nodo& forma, const Llamada&) {
    const int tipo = forma["Type"];
    if (tipo != msoPicture && tipo != msoLinkedPicture) throw NoDisponible();
    // Throws for a shape with no anchor, before anything has changed.
    const Rango ancla = AnclaDe(forma);
    Nodo& enLinea =
        InsertaEnLinea(ancla.En(ancla.inicio),
                       tipo == msoPicture ? wdInlineShapePicture : wdInlineShapeLinkedPicture);
    CopiaImagen(forma, enLinea);
    Nodo& seleccion = SeleccionDe(forma);
    // Worked out before Retira, while the shape still has its position in Shapes to compare with.
    const bool elegida = seleccion.Tiene("_forma") && seleccion["_forma"] == forma.Indice();
    forma.Retira();
    if (elegida) Selecciona(LugarDe(enLinea));
    return enLinea.Ref();
}

void DescribeEnLinea(Nodo& range, const Dato& dato) {
    Nodo& imagen = InsertaEnLinea(RangoDe(range), wdInlineShapePicture);
    imagen.Describe(dato);
    // The insertion replaced the range's text, so the range is set again to cover the new picture.
    Redefine(range, LugarDe(imagen));
}

void DescribeWordArt(Nodo& range, const Dato& dato) {
    // WordArt described in a range is an inline picture whose TextEffect child holds the
    // description.
    Nodo& forma = InsertaEnLinea(RangoDe(range), wdInlineShapePicture);
    forma.Hijo("TextEffect").Describe(dato);
    Redefine(range, LugarDe(forma));
}

// The page colour is the fill of a shape behind everything, which starts with none.
Valor FondoDe(Nodo& documento) {
    Nodo& relleno = documento.Hijo("Background").Hijo("Fill");
    // Fills in the value only while there is none, so a later read doesn't hide a page colour that
    // was made visible.
    if (!relleno.Tiene("Visible")) relleno["Visible"] = msoFalse;
    return documento.Hijo("Background").Ref();
}

// Word numbers the theme's colours from 0, and puts the first background before the first text.
int ColorDelTemaDeWord(int indice) {
    // This check also keeps the index into the four-entry table below within bounds.
    if (indice < 0 || indice > wdThemeColorText2) throw FueraDeIntervalo();
    constexpr int kOrdenDeOffice[] = {14, 13, 16, 15};
    // Below the first background the numbers just move up by one, so 0 becomes 1. From there on
    // the table decides: wdThemeColorBackground1 gives 14, and the number after it gives 13.
    return ColorDelTema(indice < wdThemeColorBackground1
                            ? indice + 1
                            : kOrdenDeOffice[indice - wdThemeColorBackground1]);
}

// A theme colour reads back as the RGB that it shows.
void PintaDelTema(Nodo& color) {
    const int tema = color["ObjectThemeColor"];
    // Without a theme colour the RGB stays as it was set, whatever the tint.
    if (tema == wdNotThemeColor) return;
    // Written straight to the node: the RGB property's writer would forget the theme colour that
    // is being painted.
    color["RGB"] = Matizado(ColorDelTemaDeWord(tema), color["TintAndShade"].Numero());
}

void DefineFondo(Modelo& modelo) {
    modelo["Document"].Hijo("Background", "Shape").Calculada("Background", FondoDe);
    modelo["ColorFormat"]
        .Propiedades({{"ObjectThemeColor", wdNotThemeColor}})
        .Calculada(
            "RGB", [](Nodo& color) { return color["RGB"]; },
            [](Nodo& color, const Valor& rgb) {
                color.Guarda("RGB", rgb);
                // An explicit RGB cuts the tie to the theme, so a later change of TintAndShade
                // leaves it alone.
                color.Olvida("ObjectThemeColor");
            })
        .Calculada(
            "ObjectThemeColor", [](Nodo& color) { return color["ObjectThemeColor"]; },
            [](Nodo& color, const Valor& tema) {
                // Called just for its range check; it throws before the bad value is stored.
                if (tema != wdNotThemeColor) ColorDelTemaDeWord(tema);
                color.Guarda("ObjectThemeColor", tema);
                PintaDelTema(color);
            })
        .Calculada(
            "TintAndShade", [](Nodo& color) { return color["TintAndShade"]; },
            [](Nodo& color, const Valor& matiz) {
                // Stored first, because PintaDelTema reads it from the node. The tint is applied
                // to the theme's colour and not to the current RGB, so setting 0.5 twice gives the
                // same as setting it once.
                color.Guarda("TintAndShade", matiz);
                PintaDelTema(color);
            });
}

// A picture's scale is of the size that it came in with.
double Original(Nodo& forma, const std::string& lado) {
    // The first call records the current size as the original, so it must run before the side is
    // first changed. Later calls return what was recorded.
    if (forma["_" + lado].Es<Vacio>()) forma["_" + lado] = forma[lado];
    return forma["_" + lado].Numero();
}

// The sides of a picture in line with the text keep their ratio while it is locked.
Escritor Redimensiona(const std::string& lado, const std::string& otroLado) {
    return [=](Nodo& forma, const Valor& medida) {
        // Both originals are fixed before either side changes, since the lock can alter the other
        // side too.
        Original(forma, lado);
        Original(forma, otroLado);
        const double anterior = forma[lado];
        if (forma["LockAspectRatio"] == msoTrue && anterior > 0) {
            // A locked picture of 144 by 72 whose width is set to 288 gets a height of 72 * 288 /
            // 144 = 144. Guarda stores it without going through the other side's writer, which
            // would resize this side in turn. The test for a previous size above zero avoids the
            // division by zero.
            forma.Guarda(otroLado, forma[otroLado].Numero() * medida.Numero() / anterior);
        }
        forma.Guarda(lado, medida);
    };
}

void DefineEscala(Clase& clase, const std::string& lado, const std::string& otroLado) {
    clase.AlEscribir(lado, Redimensiona(lado, otroLado))
        .Calculada(
            "Scale" + lado,
            [lado](Nodo& forma) {
                return static_cast<float>(100 * forma[lado].Numero() / Original(forma, lado));
            },
            [=](Nodo& forma, const Valor& escala) {
                // The scale is of the original and not of the current size: 50 on a picture that
                // came in at 288 gives 144, however often it is set. Going through Redimensiona
                // lets a locked picture scale both sides.
                Redimensiona(lado, otroLado)(forma, Original(forma, lado) * escala.Numero() / 100);
            });
}

// Más opciones de diseño. A shape goes into the line of text by ConvertToInlineShape, not by its
// wrapping, which refuses to become inline.
void DefineDiseno(Modelo& modelo) {
    DefineMedidas(modelo["WrapFormat"], {{"DistanceTop", 0.0f},
                                         {"DistanceBottom", 0.0f},
                                         {"DistanceLeft", 9.05f},
                                         {"DistanceRight", 9.05f}})
        .Propiedades({{"Type", wdWrapSquare}, {"Side", wdWrapBoth}, {"AllowOverlap", -1}})
        .AlEscribir("Type", [](Nodo& ajuste, const Valor& tipo) {
            // Tested before the range so that inline wrapping gets an error of its own.
            if (tipo == wdWrapInline) throw NoDisponible();
            if (tipo.Entero() < wdWrapSquare || tipo.Entero() > wdWrapBehind) {
                throw ValorFueraDeIntervalo();
            }
            ajuste.Guarda("Type", tipo);
        });
    constexpr float kSinRelativa = wdShapePositionRelativeNone;
    // Repeats the names given to Shape below; a layout property added there must be added here too
    // for ShapeRange to pass it on.
    const Nombres diseno{
        "WrapFormat",          "LockAnchor",    "LayoutInCell",   "LeftRelative",
        "TopRelative",         "WidthRelative", "HeightRelative", "RelativeHorizontalSize",
        "RelativeVerticalSize"};
    modelo["Shape"]
        .Hijo("WrapFormat", "WrapFormat")
        .Propiedades({{"LockAnchor", 0},
                      {"LayoutInCell", -1},
                      {"LeftRelative", kSinRelativa},
                      {"TopRelative", kSinRelativa},
                      {"WidthRelative", kSinRelativa},
                      {"HeightRelative", kSinRelativa},
                      {"RelativeHorizontalSize", wdRelativeHorizontalSizePage},
                      {"RelativeVerticalSize", wdRelativeVerticalSizePage}});
    modelo["ShapeRange"].Delega(diseno, FormasDe);
    modelo["InlineShape"].Propiedades(
        {{"LockAspectRatio", msoTrue}, {"AlternativeText", ""}, {"Title", ""}});
    // A scenario gives a picture the size that it came in with.
    for (const std::string lado : {"Width", "Height"}) {
        DefineEscala(modelo["InlineShape"], lado, lado == "Width" ? "Height" : "Width");
        // Stores the side without the resizing writer, so a scenario can give both sides in any
        // order without one changing the other.
        modelo["InlineShape"].Describe(
            lado, [lado](Nodo& forma, const Dato& dato) { forma.Guarda(lado, dato.valor); });
    }
}

// Word binds a new shape to the first paragraph of its Anchor.
void DefineAnclas(Clase& formas) {
    for (const char* metodo : {"AddShape", "AddPicture", "AddTextEffect", "AddTextbox"}) {
        // The lookup throws if a method is missing, so Shapes must have all four before this runs.
        Miembro& definido = formas.miembros.at(metodo);
        definido.parametros.push_back("Anchor");
        // Keeps a copy of the method's first body and calls it from the new one. The copy is made
        // before the assignment, so the lambda doesn't end up calling itself.
        definido.lee = [original = definido.lee](Nodo& nodo, const Llamada& llamada) {
            const Valor forma = original(nodo, llamada);
            // Without this argument _ancla isn't set here, and until something sets it both Anchor
            // and ConvertToInlineShape throw.
            if (llamada.Tiene("Anchor")) {
                AnclaAlParrafo(NodoDe(forma), RangoDe(llamada["Anchor"]));
            }
            return forma;
        };
    }
}

void DefineFlotantes(Modelo& modelo) {
    modelo["Document"].Hijo("Shapes", "Shapes");
    modelo["Shape"]
        .Propiedades({{"RelativeHorizontalPosition", wdRelativeHorizontalPositionColumn},
                      {"RelativeVerticalPosition", wdRelativeVerticalPositionParagraph},
                      {"Title", ""}})
        .Orden("Select", {"Replace"}, SeleccionaForma)
        .Calculada("Anchor", [](Nodo& forma) { return NuevoRange(AnclaDe(forma)); })
        .Metodo("ConvertToInlineShape", {}, ConvierteEnLinea);
    modelo["ShapeRange"].Metodo("ConvertToInlineShape", {},
                                [](Nodo& rango, const Llamada& llamada) {
                                    // Converts a single shape; a range of none or of several is
                                    // refused.
                                    if (rango.elementos.size() != 1) throw NoDisponible();
                                    return ConvierteEnLinea(*rango.elementos.front(), llamada);
                                });
    modelo["ShapeRange"].Delega({"RelativeHorizontalPosition", "RelativeVerticalPosition"},
                                FormasDe);
    // Word names the first argument as no other application does.
    modelo["ShapeRange"].Orden(
        "Align", {"Align", "RelativeTo"}, [](Nodo& rango, const Llamada& llamada) {
            Alinea(rango.elementos, llamada["Align"], CajaDe(rango.elementos));
        });
    modelo["Selection"].Calculada("ShapeRange", FormasSeleccionadas);
    DefineAnclas(modelo["Shapes"]);
}

}  // namespace

// Edita replaces the range's text with the object mark and returns the place of that mark, to
// which the shape is then anchored. Text that the range held is gone, so callers that mean to
// insert pass an empty range.
Nodo& InsertaEnLinea(const Rango& rango, int tipo) {
    Nodo& forma = Ancla(Edita(rango, kMarcaDeObjeto), "InlineShape");
    forma["Type"] = tipo;
    return forma;
}

void DefineFormas(Modelo& modelo) {
    DefineFlotantes(modelo);
    DefineFondo(modelo);
    DefineColeccion(modelo, "InlineShapes", "InlineShape", Alcance::RangeYSelect);
    DefineAncla(modelo, "InlineShape", Agarre::Objeto)
        .Constantes({{"Type", wdInlineShapePicture}})
        .Propiedades({{"Width", 144.0f}, {"Height", 144.0f}})
        .Hijo("TextEffect", "TextEffectFormat")
        .Metodo("ConvertToShape", {}, ConvierteEnForma)
        .Orden("Delete", {}, [](Nodo& forma, const Llamada&) { Edita(LugarDe(forma), ""); });

    modelo["Range"]
        .Describe("imagen", DescribeEnLinea)
        .Describe("flotante", DescribeFlotante)
        .Describe("wordart", DescribeWordArt);
    // Only the real document has the picture's pixels.
    for (const char* clase : {"Shape", "InlineShape"}) {
        modelo[clase].Describe("dibujo", [](Nodo&, const Dato&) {});
    }
    // Comes after InlineShape has been given Width and Height, whose writers and scales it sets
    // up.
    DefineDiseno(modelo);
}

}  // namespace velmora::office::word
