#include "tests/office/dibujo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/formato.h"
#include "tests/office/comun.h"

namespace velmora::office {
namespace {

constexpr int kArgumentoRechazado = -2147024809;  // E_INVALIDARG

// What a ShapeRange passes on to each of its shapes: the members of Office's ShapeRange that a
// shape of Excel, Word or PowerPoint has here. Those a shape lacks, it refuses as a shape does.
const Nombres kDeCadaForma = {"AlternativeText",
                              "AutoShapeType",
                              "Chart",
                              "Connector",
                              "ConnectorFormat",
                              "Delete",
                              "Diagram",
                              "Fill",
                              "GroupItems",
                              "Height",
                              "IncrementLeft",
                              "IncrementTop",
                              "IncrementRotation",
                              "Left",
                              "Line",
                              "LockAspectRatio",
                              "Name",
                              "PictureFormat",
                              "Rotation",
                              "ScaleHeight",
                              "ScaleWidth",
                              "Shadow",
                              "ShapeStyle",
                              "TextEffect",
                              "TextFrame",
                              "TextFrame2",
                              "ThreeD",
                              "Top",
                              "Type",
                              "Ungroup",
                              "Visible",
                              "Width",
                              "ZOrder",
                              "ZOrderPosition"};
constexpr int kBlanco = 0xFFFFFF;

// The Office theme, by MsoThemeColorIndex from 1.
constexpr std::array kColoresDelTema = {0x000000, 0xFFFFFF, 0x7D491F, 0xE1ECEE, 0xBD814F, 0x4D50C0,
                                        0x59BB9B, 0xA26480, 0xC6AC4B, 0x4696F7, 0xFF0000, 0x800080,
                                        0x000000, 0xFFFFFF, 0x7D491F, 0xE1ECEE};

void PonColor(Nodo& color, const Valor& rgb) {
    color.Guarda("RGB", rgb);
    color["ObjectThemeColor"] = msoNotThemeColor;
}

void PonColorDelTema(Nodo& color, const Valor& indice) {
    color["RGB"] = ColorDelTema(indice);
    color.Guarda("ObjectThemeColor", indice);
}

Procedimiento RellenoDeTipo(int tipo) {
    return [tipo](Nodo& relleno, const Llamada&) {
        relleno["Type"] = tipo;
        relleno["Visible"] = msoTrue;
    };
}

void DefineRellenoYLinea(Modelo& modelo) {
    Clase& color = modelo["ColorFormat"];
    color
        .Propiedades({{"RGB", kBlanco},
                      {"ObjectThemeColor", msoNotThemeColor},
                      {"TintAndShade", 0.0f},
                      {"Brightness", 0.0f}})
        .Predeterminado("RGB");
    color.AlEscribir("RGB", PonColor);
    color.AlEscribir("ObjectThemeColor", PonColorDelTema);

    modelo["FillFormat"]
        .Propiedades({{"Visible", msoTrue}, {"Transparency", 0.0f}})
        .Constantes({{"Type", msoFillSolid}})
        .Hijo("ForeColor", "ColorFormat")
        .Hijo("BackColor", "ColorFormat")
        .Orden("Solid", {}, RellenoDeTipo(msoFillSolid))
        .Orden("Patterned", {"Pattern"}, RellenoDeTipo(msoFillPatterned))
        .Orden("PresetTextured", {"PresetTexture"}, RellenoDeTipo(msoFillTextured))
        .Orden("OneColorGradient", {"Style", "Variant", "Degree"}, RellenoDeTipo(msoFillGradient))
        .Orden("TwoColorGradient", {"Style", "Variant"}, RellenoDeTipo(msoFillGradient));

    modelo["LineFormat"]
        .Propiedades({{"Visible", msoTrue},
                      {"Weight", 0.75f},
                      {"Style", msoLineSingle},
                      {"DashStyle", msoLineSolid},
                      {"InsetPen", msoFalse},
                      {"BeginArrowheadStyle", msoArrowheadNone},
                      {"EndArrowheadStyle", msoArrowheadNone}})
        .Hijo("ForeColor", "ColorFormat");
}

void DefineEfectos(Modelo& modelo) {
    Clase& sombra = modelo["ShadowFormat"];
    sombra.Propiedades({{"Visible", msoFalse}, {"Type", msoShadowMixed}});
    sombra.AlEscribir("Type", [](Nodo& nodo, const Valor& tipo) {
        nodo.Guarda("Type", tipo);
        nodo["Visible"] = msoTrue;
    });

    modelo["ThreeDFormat"].Propiedades(
        {{"BevelTopType", msoBevelNone}, {"BevelBottomType", msoBevelNone}});
    modelo["PictureFormat"].Propiedades({{"Brightness", 0.5f},
                                         {"Contrast", 0.5f},
                                         {"ColorType", msoPictureAutomatic},
                                         {"TransparentBackground", msoFalse},
                                         {"TransparencyColor", 0}});
    modelo["TextEffectFormat"].Propiedades({{"Text", ""},
                                            {"FontName", ""},
                                            {"FontSize", 0.0f},
                                            {"FontBold", msoFalse},
                                            {"FontItalic", msoFalse},
                                            {"NormalizedHeight", msoFalse},
                                            {"Alignment", msoTextEffectAlignmentCentered},
                                            {"PresetTextEffect", 0},
                                            {"PresetShape", msoTextEffectShapePlainText}});
    modelo["OLEFormat"].Constantes({{"ProgID", ""}});
}

// `extremo` is "Begin" or "End". The connected shape is remembered by its name.
void DefineExtremo(Clase& conector, const std::string& extremo) {
    const std::string conectado = extremo + "Connected";
    const std::string forma = conectado + "Shape";
    conector.Constantes({{conectado, msoFalse}})
        .Orden(extremo + "Connect", {"ConnectedShape", "ConnectionSite"},
               [=](Nodo& nodo, const Llamada& llamada) {
                   nodo["_" + forma] = llamada["ConnectedShape"]("Name");
                   nodo[conectado] = msoTrue;
               })
        .Orden(extremo + "Disconnect", {},
               [=](Nodo& nodo, const Llamada&) { nodo[conectado] = msoFalse; })
        .Calculada(forma, [=](Nodo& nodo) {
            if (!nodo[conectado]) throw FueraDeIntervalo();
            return nodo.Ancestro("Shapes").Ref()("Item", nodo["_" + forma]);
        });
}

Escritor Redimensiona(const std::string& lado, const std::string& otroLado) {
    return [=](Nodo& forma, const Valor& medida) {
        const double anterior = forma[lado];
        if (forma["LockAspectRatio"] && anterior > 0) {
            forma.Guarda(otroLado, forma[otroLado].Numero() * medida.Numero() / anterior);
        }
        forma.Guarda(lado, medida);
    };
}

void Gira(Nodo& forma, double grados) {
    forma.Guarda("Rotation", grados - 360 * std::floor(grados / 360));
}

void Reordena(Nodo& forma, const Llamada& llamada) {
    Nodo& formas = forma.Padre();
    const int ultima = std::ssize(formas.elementos);
    const int orden = llamada["ZOrderCmd"];
    int posicion = forma.Indice() + (orden == msoBringForward ? 1 : -1);
    if (orden == msoBringToFront) posicion = ultima;
    if (orden == msoSendToBack) posicion = 1;
    formas.Inserta(forma.Retira(), std::clamp(posicion, 1, ultima));
}

Valor Desagrupa(Nodo& grupo, const Llamada&) {
    if (grupo["Type"] != msoGroup) throw Error(kPermisoDenegado);
    Nodo& formas = grupo.Padre();
    const Nodos miembros = grupo.Hijo("GroupItems").elementos;
    for (const auto& miembro : miembros) formas.Inserta(miembro->Retira(), grupo.Indice());
    grupo.Retira();
    return RangoDeFormas(formas, miembros)->Ref();
}

void DefineForma(Modelo& modelo) {
    Clase& forma = modelo["Shape"];
    forma
        .Propiedades({{"Name", ""},
                      {"AlternativeText", ""},
                      {"AutoShapeType", msoShapeRectangle},
                      {"Visible", msoTrue},
                      {"Left", 0.0f},
                      {"Top", 0.0f},
                      {"Width", 0.0f},
                      {"Height", 0.0f},
                      {"Rotation", 0.0f},
                      {"LockAspectRatio", msoFalse}})
        .Constantes({{"Type", msoAutoShape}, {"Connector", msoFalse}})
        .Hijo("Fill", "FillFormat")
        .Hijo("Line", "LineFormat")
        .Hijo("Shadow", "ShadowFormat")
        .Hijo("ThreeD", "ThreeDFormat")
        .Hijo("PictureFormat", "PictureFormat")
        .Hijo("TextEffect", "TextEffectFormat")
        .Hijo("ConnectorFormat", "ConnectorFormat")
        .Hijo("OLEFormat", "OLEFormat")
        .Hijo("GroupItems", "GroupShapes")
        .Calculada("ZOrderPosition", [](Nodo& nodo) { return nodo.Indice(); })
        .Orden("Delete", {}, [](Nodo& nodo, const Llamada&) { nodo.Retira(); })
        .Orden("ZOrder", {"ZOrderCmd"}, Reordena)
        .Metodo("Ungroup", {}, Desagrupa)
        .Orden("IncrementRotation", {"Increment"}, [](Nodo& nodo, const Llamada& llamada) {
            Gira(nodo, nodo["Rotation"].Numero() + llamada["Increment"].Numero());
        });
    for (const std::string lado : {"Left", "Top"}) {
        forma.Orden("Increment" + lado, {"Increment"}, [lado](Nodo& nodo, const Llamada& llamada) {
            nodo.Guarda(lado, nodo[lado].Numero() + llamada["Increment"].Numero());
        });
    }
    forma.AlEscribir("Width", Redimensiona("Width", "Height"));
    forma.AlEscribir("Height", Redimensiona("Height", "Width"));
    forma.AlEscribir("Rotation", [](Nodo& nodo, const Valor& grados) { Gira(nodo, grados); });

    const auto esConector = [](Nodo& nodo) { return nodo["Connector"].Logico(); };
    const auto tieneMiembros = [](Nodo& nodo) {
        return !nodo.Hijo("GroupItems").elementos.empty();
    };
    const auto esObjeto = [](Nodo& nodo) { return nodo.Hijo("OLEFormat")["ProgID"] != ""; };
    forma.Condiciona("ConnectorFormat", esConector, FueraDeIntervalo())
        .Condiciona("GroupItems", tieneMiembros, Error(kPermisoDenegado))
        .Condiciona("OLEFormat", esObjeto, FueraDeIntervalo());
}

void Encuadra(Nodo& forma, const Caja& caja) {
    forma.Guarda("Left", caja.izquierda);
    forma.Guarda("Top", caja.arriba);
    forma.Guarda("Width", caja.ancho);
    forma.Guarda("Height", caja.alto);
}

Valor Agrupa(Nodo& rango, const Llamada& llamada) {
    if (rango.elementos.size() < 2) throw Error(kPermisoDenegado);
    Nodo& grupo = AgregaForma(rango.Padre(), msoGroup, "Group", llamada);
    grupo["AutoShapeType"] = msoShapeMixed;
    Encuadra(grupo, CajaDe(rango.elementos));
    for (const auto& forma : rango.elementos) grupo.Hijo("GroupItems").Inserta(forma->Retira());
    return grupo.Ref();
}

// Index is a position, a name or an array of them. Without it, every shape.
Valor EligeFormas(Nodo& formas, const Llamada& llamada) {
    if (!llamada.Tiene("Index")) return RangoDeFormas(formas, formas.elementos)->Ref();
    const Valor& indices = llamada["Index"];
    Nodos elegidas;
    for (const Valor& indice : indices.Es<Matriz>() ? indices.Elementos() : Matriz{indices}) {
        elegidas.push_back(NodoDe(formas.Ref()("Item", indice)).shared_from_this());
    }
    return RangoDeFormas(formas, elegidas)->Ref();
}

Valor AgregaAutoforma(Nodo& formas, const Llamada& llamada) {
    const int figura = llamada["Type"];
    const char* nombre = figura == msoShapeRectangle ? "Rectangle"
                         : figura == msoShapeOval    ? "Oval"
                                                     : "AutoShape";
    Nodo& forma = AgregaForma(formas, msoAutoShape, nombre, llamada);
    forma["AutoShapeType"] = figura;
    PonColorDelTema(forma.Hijo("Fill").Hijo("ForeColor"), msoThemeColorAccent1);
    PonColorDelTema(forma.Hijo("Line").Hijo("ForeColor"), msoThemeColorAccent1);
    forma.Hijo("Line")["Weight"] = 2.0f;
    return forma.Ref();
}

Valor AgregaImagen(Nodo& formas, const Llamada& llamada) {
    const std::string ruta = RutaCompleta(formas, llamada["FileName"]);
    if (!formas.anfitrion().archivos.ExisteArchivo(ruta)) throw Error(kArchivoNoEncontrado);
    const int tipo = llamada.O("LinkToFile", false) ? msoLinkedPicture : msoPicture;
    Nodo& forma = AgregaForma(formas, tipo, "Picture", llamada);
    forma["AlternativeText"] = NombreDe(ruta);
    forma["LockAspectRatio"] = msoTrue;
    return forma.Ref();
}

Valor AgregaWordArt(Nodo& formas, const Llamada& llamada) {
    Nodo& forma = AgregaForma(formas, msoTextEffect, "WordArt", llamada);
    for (const char* dato :
         {"PresetTextEffect", "Text", "FontName", "FontSize", "FontBold", "FontItalic"}) {
        forma.Hijo("TextEffect").Ref().Pon(dato, llamada[dato]);
    }
    return forma.Ref();
}

Valor AgregaConector(Nodo& formas, const Llamada& llamada) {
    const int tipo = llamada["Type"];
    if (tipo < msoConnectorStraight || tipo > msoConnectorCurve) throw FueraDeIntervalo();
    // Named by its kind. It has no arrowhead: only the gallery's Arrow is "Straight Arrow
    // Connector".
    const char* nombre = tipo == msoConnectorStraight ? "Straight Connector"
                         : tipo == msoConnectorElbow  ? "Elbow Connector"
                                                      : "Curved Connector";
    Nodo& forma = AgregaForma(formas, msoAutoShape, nombre, llamada);
    const double x = llamada["BeginX"], y = llamada["BeginY"];
    const double xFinal = llamada["EndX"], yFinal = llamada["EndY"];
    Encuadra(forma, {std::min(x, xFinal), std::min(y, yFinal), std::abs(xFinal - x),
                     std::abs(yFinal - y)});
    forma["AutoShapeType"] = msoShapeMixed;
    forma["Connector"] = msoTrue;
    forma.Hijo("ConnectorFormat").Guarda("Type", llamada["Type"]);
    PonColorDelTema(forma.Hijo("Line").Hijo("ForeColor"), msoThemeColorAccent1);
    return forma.Ref();
}

void DefineColecciones(Modelo& modelo) {
    modelo["Shapes"]
        .ColeccionDe("Shape", FueraDeIntervalo())
        .Metodo("Range", {"Index"}, EligeFormas)
        .Metodo("AddShape", {"Type", "Left", "Top", "Width", "Height"}, AgregaAutoforma)
        .Metodo("AddConnector", {"Type", "BeginX", "BeginY", "EndX", "EndY"}, AgregaConector)
        .Metodo("AddPicture",
                {"FileName", "LinkToFile", "SaveWithDocument", "Left", "Top", "Width", "Height"},
                AgregaImagen)
        .Metodo("AddTextEffect",
                {"PresetTextEffect", "Text", "FontName", "FontSize", "FontBold", "FontItalic",
                 "Left", "Top"},
                AgregaWordArt)
        .Metodo("AddTextbox", {"Orientation", "Left", "Top", "Width", "Height"},
                [](Nodo& formas, const Llamada& llamada) {
                    return AgregaForma(formas, msoTextBox, "TextBox", llamada).Ref();
                });

    modelo["GroupShapes"]
        .ColeccionDe("Shape", FueraDeIntervalo())
        .Metodo("Range", {"Index"}, EligeFormas);

    modelo["ShapeRange"]
        .ColeccionDe("Shape", FueraDeIntervalo())
        .Delega(kDeCadaForma, FormasDe)
        .Metodo("Group", {}, Agrupa)
        .Orden("Align", {"AlignCmd", "RelativeTo"}, [](Nodo& rango, const Llamada& llamada) {
            Alinea(rango.elementos, llamada["AlignCmd"], CajaDe(rango.elementos));
        });
}

int ColorDe(const Canales& canales) {
    int color = 0;
    for (int i = 0; i < 3; ++i) color |= static_cast<int>(std::lround(canales[i] * 255)) << 8 * i;
    return color;
}

}  // namespace

Error FueraDeIntervalo() {
    return Error(kArgumentoRechazado, "El valor especificado está fuera del intervalo.");
}

Nodo& AgregaForma(Nodo& formas, int tipo, const std::string& nombre, const Llamada& llamada) {
    // Numbers are not reused after a deletion.
    const int numero = std::max<int>(formas["_numeradas"], std::ssize(formas.elementos)) + 1;
    formas["_numeradas"] = numero;
    Nodo& forma = formas.Agrega();
    forma["Type"] = tipo;
    forma["Name"] = Formato("{} {}", nombre, numero);
    const auto medida = [&](const char* lado) {
        const double pedida = llamada.O(lado, -1);
        return pedida < 0 ? 144 : pedida;  // -1 leaves the size to Office.
    };
    Encuadra(forma, {llamada.O("Left", 0), llamada.O("Top", 0), medida("Width"), medida("Height")});
    return forma;
}

std::shared_ptr<Nodo> RangoDeFormas(Nodo& formas, Nodos elegidas) {
    auto rango = formas.Vista("ShapeRange");
    rango->elementos = std::move(elegidas);
    return rango;
}

Valor FormasDe(Nodo& rango) {
    if (rango.elementos.empty()) throw FueraDeIntervalo();
    if (rango.elementos.size() == 1) return rango.elementos.front()->Ref();
    std::vector<Objeto> formas;
    for (const auto& forma : rango.elementos) formas.push_back(forma->Ref());
    return Conjunto(formas, ValorMixto);
}

Caja CajaDe(const Nodos& formas) {
    double izquierda = HUGE_VAL, arriba = HUGE_VAL, derecha = -HUGE_VAL, abajo = -HUGE_VAL;
    for (const auto& nodo : formas) {
        Nodo& forma = *nodo;
        izquierda = std::min(izquierda, forma["Left"].Numero());
        arriba = std::min(arriba, forma["Top"].Numero());
        derecha = std::max(derecha, forma["Left"].Numero() + forma["Width"].Numero());
        abajo = std::max(abajo, forma["Top"].Numero() + forma["Height"].Numero());
    }
    return {izquierda, arriba, derecha - izquierda, abajo - arriba};
}

void Alinea(const Nodos& formas, int orden, const Caja& referencia) {
    if (orden < msoAlignLefts || orden > msoAlignBottoms) throw FueraDeIntervalo();
    const double parteLibre = orden % 3 / 2.0;  // None of the spare room, half of it, or all.
    for (const auto& forma : formas) {
        Caja caja = CajaDe({forma});
        if (orden < msoAlignTops) {
            caja.izquierda = referencia.izquierda + (referencia.ancho - caja.ancho) * parteLibre;
        } else {
            caja.arriba = referencia.arriba + (referencia.alto - caja.alto) * parteLibre;
        }
        Encuadra(*forma, caja);
    }
}

Canales CanalesDe(int color) {
    return {(color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0};
}

int Matizado(int color, double matiz) {
    if (matiz == 0) return color;
    const Canales c = CanalesDe(color);
    const double mayor = std::ranges::max(c), menor = std::ranges::min(c);
    const double luz = (mayor + menor) / 2;
    const double nuevaLuz = matiz < 0 ? luz * (1 + matiz) : luz * (1 - matiz) + matiz;
    if (mayor == menor) return ColorDe({nuevaLuz, nuevaLuz, nuevaLuz});
    // Each channel keeps its place between the lightest and the darkest, which move together.
    const double croma = mayor - menor;
    const double nuevoCroma =
        croma * (1 - std::abs(2 * nuevaLuz - 1)) / (1 - std::abs(2 * luz - 1));
    Canales nuevo;
    for (int i = 0; i < 3; ++i) {
        nuevo[i] = nuevaLuz + (c[i] - luz) * nuevoCroma / croma;
    }
    return ColorDe(nuevo);
}

int ColorDelTema(int indice) {
    if (indice < 1 || indice > std::ssize(kColoresDelTema)) throw FueraDeIntervalo();
    return kColoresDelTema[indice - 1];
}

void DefineDibujo(Modelo& modelo) {
    DefineRellenoYLinea(modelo);
    DefineEfectos(modelo);
    Clase& conector = modelo["ConnectorFormat"].Propiedades({{"Type", msoConnectorStraight}});
    DefineExtremo(conector, "Begin");
    DefineExtremo(conector, "End");
    DefineForma(modelo);
    DefineColecciones(modelo);
}

}  // namespace velmora::office
