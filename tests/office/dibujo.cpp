/*
 * Defines the drawing objects that the simulated applications share: shapes, their collections and
 * ranges, and the fills, lines and effects hanging from them. DefineDibujo registers the classes
 * in the model; afterwards the work happens in the handlers given for writes, methods and computed
 * members. Handlers check their arguments before storing, and state that depends on other state,
 * such as a colour and its theme index, is updated together. Conditions on members refuse those
 * that do not apply to the current kind of fill or shape. Positions and sizes are in points, and
 * indexes start at 1.
 */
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
                              "Glow",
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
                              "Reflection",
                              "Rotation",
                              "ScaleHeight",
                              "ScaleWidth",
                              "Shadow",
                              "ShapeStyle",
                              "SoftEdge",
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

constexpr int msoArrowheadLengthMedium = 2;
constexpr int msoArrowheadWidthMedium = 2;
// Office's value for a mixed state, used here as the default of a line that was given no pattern.
constexpr int msoPatternMixed = -2;
constexpr int msoShadowStyleMixed = -2;
constexpr int msoSoftEdgeTypeNone = 0;
constexpr int msoSoftEdgeType6 = 6;
constexpr int msoReflectionTypeNone = 0;
constexpr int msoReflectionType9 = 9;
constexpr int msoExtrusionColorCustom = 2;

// Both ends of the interval are accepted. Guarda stores the value without running the property's
// writer; if it did run it, this writer would call itself without end.
Escritor EnIntervalo(const std::string& propiedad, double menor, double mayor) {
    return [=](Nodo& nodo, const Valor& valor) {
        if (valor.Numero() < menor || valor.Numero() > mayor) throw FueraDeIntervalo();
        nodo.Guarda(propiedad, valor);
    };
}

// An extrusion follows the fill's colour until it is given one of its own.
void MarcaColorPropio(Nodo& color) {
    Nodo& duenio = color.Padre();
    // ContourColor has the same class and the same parent as ExtrusionColor, so the node's address
    // is what tells them apart. Colours of fills, lines and shadows are ruled out by the parent's
    // class.
    if (duenio.clase().nombre == "ThreeDFormat" && &duenio.Hijo("ExtrusionColor") == &color) {
        duenio["ExtrusionColorType"] = msoExtrusionColorCustom;
    }
}

// A colour given as RGB stops following the theme, so the theme index is cleared along with it.
// PonColorDelTema does the reverse and fills RGB from the index, which keeps the two in agreement.
void PonColor(Nodo& color, const Valor& rgb) {
    color.Guarda("RGB", rgb);
    color["ObjectThemeColor"] = msoNotThemeColor;
    MarcaColorPropio(color);
}

void PonColorDelTema(Nodo& color, const Valor& indice) {
    // The lookup comes first because it throws for an index outside the table, and the colour then
    // stays as it was. Index 5 stores 0xBD814F in RGB and 5 in ObjectThemeColor.
    color["RGB"] = ColorDelTema(indice);
    color.Guarda("ObjectThemeColor", indice);
    MarcaColorPropio(color);
}

// Any change of kind goes through here. It clears the gradient mark and the stops, so that a later
// gradient starts from an empty list and a solid fill does not answer with what the last one left.
Procedimiento RellenoDeTipo(int tipo) {
    return [tipo](Nodo& relleno, const Llamada&) {
        relleno["Type"] = tipo;
        relleno["Visible"] = msoTrue;
        relleno["_degradado"] = false;
        relleno.Olvida("GradientStops");
    };
}

constexpr int msoGradientOneColor = 1;
constexpr int msoGradientTwoColors = 2;
constexpr int msoGradientPresetColors = 3;
constexpr int msoGradientMultiColor = 4;
constexpr int msoGradientHorizontal = 1;
constexpr int msoGradientDiagonalDown = 4;
constexpr int msoGradientFromCenter = 7;
constexpr int msoGradientSapphire = 24;

// Made by one of the gradient methods: a shape style's gradient is the theme's, not modelled.
bool EsDegradado(Nodo& relleno) {
    // The type alone is not enough: a fill may have the gradient type without having been through
    // PonDegradado, and then its stops and style here would be mere defaults.
    return relleno["Type"] == msoFillGradient && relleno["_degradado"];
}

// A preset's stops are Office's own and not known, so what would read them is refused.
bool ConParadasConocidas(Nodo& relleno) {
    return EsDegradado(relleno) && relleno["GradientColorType"] != msoGradientPresetColors;
}

// The bands run across the shape: horizontal ones change colour from top to bottom.
bool EsLineal(Nodo& relleno) {
    return EsDegradado(relleno) && relleno["GradientStyle"].Entero() <= msoGradientDiagonalDown;
}

void AgregaParada(Nodo& relleno, int rgb, double posicion, double transparencia = 0) {
    Nodo& parada = relleno.Hijo("GradientStops").Agrega();
    parada.Hijo("Color")["RGB"] = rgb;
    parada["Position"] = static_cast<float>(posicion);
    parada["Transparency"] = static_cast<float>(transparencia);
}

// Variant 1 runs from the first colour to the second and 2 the other way round; 3 and 4 put the
// second, or the first, in the middle. A gradient from the centre has only the first two.
void PonDegradado(Nodo& relleno, const Llamada& llamada, int tipoDeColor, int primero,
                  int segundo) {
    const int estilo = llamada["Style"], variante = llamada["Variant"];
    const int variantes = estilo == msoGradientFromCenter ? 2 : 4;
    // Style and variant are checked before the fill is touched, so a refused call leaves the
    // former fill whole. Style 7 accepts variants 1 and 2, and the others 1 to 4.
    if (estilo < msoGradientHorizontal || estilo > msoGradientFromCenter || variante < 1 ||
        variante > variantes) {
        throw FueraDeIntervalo();
    }
    RellenoDeTipo(msoFillGradient)(relleno, llamada);
    relleno["_degradado"] = true;
    relleno["GradientColorType"] = tipoDeColor;
    relleno["GradientStyle"] = estilo;
    relleno["GradientVariant"] = variante;
    constexpr float kAngulos[] = {90, 0, 45, 135};
    // The table covers styles 1 to 4: horizontal is 90 degrees, vertical 0 and the diagonals 45
    // and 135. The other styles store 0, which cannot be read because EsLineal refuses the angle
    // for them.
    relleno["GradientAngle"] = estilo <= msoGradientDiagonalDown ? kAngulos[estilo - 1] : 0.0f;
    // With red first and blue second, variant 1 gives red, blue; 2 gives blue, red; 3 gives red,
    // blue, red; and 4 gives blue, red, blue. The even variants swap the colours, and those above
    // 2 add the middle stop at 0.5.
    if (variante % 2 == 0) std::swap(primero, segundo);
    AgregaParada(relleno, primero, 0);
    if (variante > 2) {
        AgregaParada(relleno, segundo, 0.5);
        AgregaParada(relleno, primero, 1);
    } else {
        AgregaParada(relleno, segundo, 1);
    }
}

// Degree runs from the darkest (0) to the lightest (1) of the one colour.
void DegradadoDeUnColor(Nodo& relleno, const Llamada& llamada) {
    const double grado = llamada["Degree"];
    if (grado < 0 || grado > 1) throw FueraDeIntervalo();
    const int color = relleno.Hijo("ForeColor")["RGB"];
    // The degree, from 0 to 1, is stretched to a tint from -1 to 1. Degree 0 makes the second
    // colour black, 0.5 repeats the fore colour, and 1 makes it white.
    PonDegradado(relleno, llamada, msoGradientOneColor, color, Matizado(color, 2 * grado - 1));
    relleno["GradientDegree"] = static_cast<float>(grado);
}

void DegradadoDeDosColores(Nodo& relleno, const Llamada& llamada) {
    PonDegradado(relleno, llamada, msoGradientTwoColors, relleno.Hijo("ForeColor")["RGB"],
                 relleno.Hijo("BackColor")["RGB"]);
}

void DegradadoPreestablecido(Nodo& relleno, const Llamada& llamada) {
    const int preestablecido = llamada["PresetGradientType"];
    if (preestablecido < 1 || preestablecido > msoGradientSapphire) throw FueraDeIntervalo();
    // PonDegradado is called for its checks and for the style, variant and angle. The two black
    // stops it adds are placeholders and are dropped at once, and ConParadasConocidas refuses to
    // show the list while the preset lasts.
    PonDegradado(relleno, llamada, msoGradientPresetColors, 0, 0);
    relleno.Olvida("GradientStops");
    relleno["PresetGradientType"] = preestablecido;
}

// The pane keeps the stops in the order of their positions; Index -1 puts one in its place.
void InsertaParada(Nodo& paradas, const Llamada& llamada) {
    const double posicion = llamada["Position"];
    const double transparencia = llamada.O("Transparency", 0);
    const int indice = llamada.O("Index", -1);
    const int cuantas = std::ssize(paradas.elementos);
    // An index one past the last stop is valid and appends. Everything is checked before the new
    // stop is added, so a refused call leaves the list alone.
    if (posicion < 0 || posicion > 1 || transparencia < 0 || transparencia > 1 ||
        (indice != -1 && (indice < 1 || indice > cuantas + 1))) {
        throw FueraDeIntervalo();
    }
    Nodo& relleno = paradas.Padre();
    // The stop is created at the end of the list and then moved to its place. The count was taken
    // before, so the search below looks at the older stops and not at the new one.
    AgregaParada(relleno, llamada["RGB"], posicion, transparencia);
    Nodo& nueva = *paradas.elementos.back();
    int lugar = indice;
    if (lugar == -1) {
        lugar = 1;
        // A stop at an equal position goes after the existing ones. With stops at 0, 0.5 and 1, a
        // new one at 0.5 gets place 3, between the old 0.5 and the 1.
        while (lugar <= cuantas &&
               (*paradas.elementos[lugar - 1])["Position"].Numero() <= posicion) {
            ++lugar;
        }
    }
    // Retira hands the node over to Inserta, so the reference to it is still good for the
    // brightness below.
    paradas.Inserta(nueva.Retira(), lugar);
    if (llamada.Tiene("Brightness")) {
        nueva.Hijo("Color").Ref().Pon("Brightness", llamada["Brightness"]);
    }
    // Once its stops are edited, the gradient no longer counts as one of one or two colours, and
    // GradientDegree is refused from then on.
    relleno["GradientColorType"] = msoGradientMultiColor;
}

// A gradient keeps two stops at least, as the pane does.
void BorraParada(Nodo& paradas, const Llamada& llamada) {
    const int indice = llamada.O("Index", -1);
    const int cuantas = std::ssize(paradas.elementos);
    // Index -1, which is also the default, means the last stop; 0 and anything below -1 are
    // refused.
    if (cuantas <= 2 || indice < -1 || indice == 0 || indice > cuantas) throw FueraDeIntervalo();
    paradas.elementos[(indice == -1 ? cuantas : indice) - 1]->Retira();
    paradas.Padre()["GradientColorType"] = msoGradientMultiColor;
}

void DefineDegradados(Modelo& modelo) {
    const Nombres insercion = {"RGB", "Position", "Transparency", "Index"};
    // Insert and Insert2 share a handler. Since Insert does not declare Brightness, the handler
    // finds it absent and skips it.
    Nombres insercion2 = insercion;
    insercion2.push_back("Brightness");
    modelo["GradientStops"]
        .ColeccionDe("GradientStop", FueraDeIntervalo())
        .Orden("Insert", insercion, InsertaParada)
        .Orden("Insert2", insercion2, InsertaParada)
        .Orden("Delete", {"Index"}, BorraParada);
    Clase& parada = modelo["GradientStop"]
                        .Propiedades({{"Position", 0.0f}, {"Transparency", 0.0f}})
                        .Hijo("Color", "ColorFormat");
    for (const char* fraccion : {"Position", "Transparency"}) {
        parada.AlEscribir(fraccion, [fraccion](Nodo& nodo, const Valor& valor) {
            if (valor.Numero() < 0 || valor.Numero() > 1) throw FueraDeIntervalo();
            nodo.Guarda(fraccion, valor);
        });
    }

    Clase& relleno = modelo["FillFormat"];
    relleno
        .Constantes({{"GradientColorType", msoGradientOneColor},
                     {"GradientStyle", msoGradientHorizontal},
                     {"GradientVariant", 1},
                     {"GradientDegree", 0.0f},
                     {"PresetGradientType", 1}})
        .Propiedades({{"GradientAngle", 0.0f}})
        .Hijo("GradientStops", "GradientStops")
        .Orden("OneColorGradient", {"Style", "Variant", "Degree"}, DegradadoDeUnColor)
        .Orden("TwoColorGradient", {"Style", "Variant"}, DegradadoDeDosColores)
        .Orden("PresetGradient", {"Style", "Variant", "PresetGradientType"},
               DegradadoPreestablecido)
        .AlEscribir("GradientAngle", [](Nodo& nodo, const Valor& grados) {
            // Brings any angle into the range from 0 up to, but not including, 360: 450 becomes 90
            // and -90 becomes 270. Taking the floor is what makes negative angles come out right.
            nodo.Guarda("GradientAngle", grados.Numero() - 360 * std::floor(grados.Numero() / 360));
        });
    const Error noEsDegradado = FueraDeIntervalo();
    for (const char* miembro : {"GradientColorType", "GradientStyle", "GradientVariant"}) {
        // The defaults above exist so that the members have a value, but while the fill is no
        // gradient these conditions answer with an error instead of them.
        relleno.Condiciona(miembro, EsDegradado, noEsDegradado);
    }
    relleno.Condiciona("GradientAngle", EsLineal, noEsDegradado)
        .Condiciona("GradientStops", ConParadasConocidas, noEsDegradado)
        .Condiciona(
            "GradientDegree",
            [](Nodo& nodo) {
                return EsDegradado(nodo) && nodo["GradientColorType"] == msoGradientOneColor;
            },
            noEsDegradado)
        .Condiciona(
            "PresetGradientType",
            [](Nodo& nodo) {
                return EsDegradado(nodo) && nodo["GradientColorType"] == msoGradientPresetColors;
            },
            noEsDegradado);
}

constexpr int msoFillPicture = 6;
constexpr int msoTextureMediumWood = 24;
constexpr int msoTexturePreset = 1;
constexpr int msoTextureUserDefined = 2;
constexpr int msoTextureTopLeft = 0;
constexpr int msoTextureBottomRight = 8;

const Nombres kAjustesDeTextura = {"TextureTile",          "TextureOffsetX",
                                   "TextureOffsetY",       "TextureHorizontalScale",
                                   "TextureVerticalScale", "TextureAlignment"};

// Each program reports a missing file as it does when opening one.
Error ArchivoInexistente(Nodo& nodo, const std::string& ruta) {
    const std::string programa = nodo.App()["Name"];
    if (programa == "Microsoft Excel") {
        return Error(kErrorDeAplicacion, Formato("No se encontró '{}'.", ruta));
    }
    if (programa == "Microsoft Word") {
        return Error(5174, "No se encontró el archivo. (" + ruta + ")");
    }
    return Error(kArchivoNoEncontrado);
}

std::string ArchivoExistente(Nodo& relleno, const std::string& archivo) {
    // Callers run this before they change the fill, so a missing file raises the program's error
    // and leaves the previous fill in place.
    const std::string ruta = RutaCompleta(relleno, archivo);
    if (!relleno.anfitrion().archivos.ExisteArchivo(ruta)) throw ArchivoInexistente(relleno, ruta);
    return ruta;
}

// A texture is tiled from the top left at its own size; a picture is stretched over the shape.
void PonTextura(Nodo& relleno, const Llamada& llamada, int tipo) {
    RellenoDeTipo(tipo)(relleno, llamada);
    // Forgetting the settings returns them to their defaults, so offsets, scales or alignment from
    // an earlier texture do not carry over to the new one.
    for (const std::string& ajuste : kAjustesDeTextura) relleno.Olvida(ajuste);
    relleno.Olvida("TextureName");
    relleno.Olvida("RotateWithObject");
    // Tiling is on by default, as a texture needs, so a picture has to turn it off explicitly.
    if (tipo == msoFillPicture) relleno["TextureTile"] = msoFalse;
}

void TexturaPreestablecida(Nodo& relleno, const Llamada& llamada) {
    const int textura = llamada["PresetTexture"];
    if (textura < 1 || textura > msoTextureMediumWood) throw FueraDeIntervalo();
    PonTextura(relleno, llamada, msoFillTextured);
    relleno["TextureType"] = msoTexturePreset;
    relleno["PresetTexture"] = textura;
}

void TexturaDeArchivo(Nodo& relleno, const Llamada& llamada) {
    const std::string ruta = ArchivoExistente(relleno, llamada["TextureFile"]);
    PonTextura(relleno, llamada, msoFillTextured);
    relleno["TextureType"] = msoTextureUserDefined;
    relleno["TextureName"] = ruta;
}

void ImagenDeArchivo(Nodo& relleno, const Llamada& llamada) {
    // The path is checked but not kept: TextureName is refused for a picture fill, because
    // EsTextura accepts textures alone.
    ArchivoExistente(relleno, llamada["PictureFile"]);
    PonTextura(relleno, llamada, msoFillPicture);
}

bool EsTextura(Nodo& relleno) { return relleno["Type"] == msoFillTextured; }

void DefineTexturas(Modelo& modelo) {
    Clase& relleno = modelo["FillFormat"];
    relleno
        .Constantes({{"TextureType", msoTexturePreset}, {"PresetTexture", 1}, {"TextureName", ""}})
        .Propiedades({{"TextureTile", msoTrue},
                      {"TextureOffsetX", 0.0f},
                      {"TextureOffsetY", 0.0f},
                      {"TextureHorizontalScale", 1.0f},
                      {"TextureVerticalScale", 1.0f},
                      {"TextureAlignment", msoTextureTopLeft},
                      {"RotateWithObject", msoTrue}})
        .Orden("PresetTextured", {"PresetTexture"}, TexturaPreestablecida)
        .Orden("UserTextured", {"TextureFile"}, TexturaDeArchivo)
        .Orden("UserPicture", {"PictureFile"}, ImagenDeArchivo)
        .AlEscribir("TextureAlignment",
                    EnIntervalo("TextureAlignment", msoTextureTopLeft, msoTextureBottomRight))
        // The artistic effects of a picture fill are not modelled.
        .Calculada("PictureEffects", [](Nodo&) -> Valor { throw FueraDeIntervalo(); });
    for (const char* escala : {"TextureHorizontalScale", "TextureVerticalScale"}) {
        relleno.AlEscribir(escala, [escala](Nodo& nodo, const Valor& valor) {
            // Zero is refused along with negative scales. EnIntervalo accepts its lower limit, so
            // it cannot express this rule.
            if (valor.Numero() <= 0) throw FueraDeIntervalo();
            nodo.Guarda(escala, valor);
        });
    }
    const Error noEsTextura = FueraDeIntervalo();
    // Tiling, offsets, scales and alignment apply to textures and pictures alike; the type, preset
    // and name below belong to textures.
    const auto conTextura = [](Nodo& nodo) {
        return EsTextura(nodo) || nodo["Type"] == msoFillPicture;
    };
    for (const std::string& ajuste : kAjustesDeTextura) {
        relleno.Condiciona(ajuste, conTextura, noEsTextura);
    }
    relleno.Condiciona("TextureType", EsTextura, noEsTextura)
        .Condiciona(
            "PresetTexture",
            [](Nodo& nodo) { return EsTextura(nodo) && nodo["TextureType"] == msoTexturePreset; },
            noEsTextura)
        .Condiciona(
            "TextureName",
            [](Nodo& nodo) {
                return EsTextura(nodo) && nodo["TextureType"] == msoTextureUserDefined;
            },
            noEsTextura);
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
        .Orden("Patterned", {"Pattern"}, RellenoDeTipo(msoFillPatterned));
    // These two calls add members to the same FillFormat class begun above, which is why they
    // fetch it again by name from the model.
    DefineDegradados(modelo);
    DefineTexturas(modelo);

    modelo["LineFormat"]
        .Propiedades({{"Visible", msoTrue},
                      {"Weight", 0.75f},
                      {"Style", msoLineSingle},
                      {"DashStyle", msoLineSolid},
                      {"InsetPen", msoFalse},
                      {"BeginArrowheadStyle", msoArrowheadNone},
                      {"EndArrowheadStyle", msoArrowheadNone},
                      {"BeginArrowheadLength", msoArrowheadLengthMedium},
                      {"EndArrowheadLength", msoArrowheadLengthMedium},
                      {"BeginArrowheadWidth", msoArrowheadWidthMedium},
                      {"EndArrowheadWidth", msoArrowheadWidthMedium},
                      {"Pattern", msoPatternMixed},
                      {"Transparency", 0.0f}})
        .Hijo("ForeColor", "ColorFormat")
        .Hijo("BackColor", "ColorFormat")
        .AlEscribir("Transparency", EnIntervalo("Transparency", 0, 1));
}

constexpr int msoBevelArtDeco = 13;
constexpr int msoExtrusionColorAutomatic = 1;
constexpr int msoMaterialWarmMatte = 8;
constexpr int msoMaterialSoftMetal = 15;
constexpr int msoLightRigThreePoint = 13;
constexpr int msoLightRigBrightRoom = 27;
constexpr int msoLightingTop = 2;
constexpr int msoLightingNormal = 2;
constexpr int msoCameraOrthographicFront = 19;
constexpr int msoCameraPerspectiveRelaxedModerately = 62;
constexpr int msoPresetThreeDFormatMixed = -2;
constexpr int msoExtrusionNone = 5;
constexpr double kMayorMedida = 1584;  // What the pane takes, in points.

// Choosing a bevel in the pane gives it 6 points of width and height; none takes them away.
Escritor Bisel(const std::string& cara) {
    // Runs the range check first, so an unknown bevel changes nothing.
    return [=](Nodo& relieve, const Valor& tipo) {
        EnIntervalo(cara + "Type", msoBevelNone, msoBevelArtDeco)(relieve, tipo);
        const bool ninguno = tipo == msoBevelNone;
        for (const std::string medida : {"Inset", "Depth"}) {
            // A measure already set is respected: after Inset was set to 10, choosing a bevel
            // leaves 10 and gives Depth 6 if it was 0. Choosing none resets both to 0 but leaves
            // Visible as it is.
            if (ninguno || relieve[cara + medida] == 0.0f) {
                relieve[cara + medida] = ninguno ? 0.0f : 6.0f;
            }
        }
        if (!ninguno) relieve["Visible"] = msoTrue;
    };
}

// Shared by direct writes and increments, so both keep the angle from 0 up to 360. Increasing 350
// by 20 stores 10, and writing -30 stores 330.
void GiraEnEje(Nodo& relieve, const std::string& eje, double grados) {
    relieve.Guarda("Rotation" + eje, grados - 360 * std::floor(grados / 360));
}

void DefineRelieve(Modelo& modelo) {
    Clase& relieve = modelo["ThreeDFormat"];
    relieve
        .Propiedades({{"Visible", msoFalse},
                      {"BevelTopType", msoBevelNone},
                      {"BevelTopInset", 0.0f},
                      {"BevelTopDepth", 0.0f},
                      {"BevelBottomType", msoBevelNone},
                      {"BevelBottomInset", 0.0f},
                      {"BevelBottomDepth", 0.0f},
                      {"Depth", 0.0f},
                      {"ContourWidth", 0.0f},
                      {"PresetMaterial", msoMaterialWarmMatte},
                      {"PresetLighting", msoLightRigThreePoint},
                      {"PresetLightingDirection", msoLightingTop},
                      {"PresetLightingSoftness", msoLightingNormal},
                      {"LightAngle", 0.0f},
                      {"RotationX", 0.0f},
                      {"RotationY", 0.0f},
                      {"RotationZ", 0.0f},
                      {"FieldOfView", 0.0f},
                      {"Z", 0.0f},
                      {"Perspective", msoFalse},
                      {"ProjectText", msoFalse}})
        .Constantes({{"ExtrusionColorType", msoExtrusionColorAutomatic},
                     {"PresetCamera", msoCameraOrthographicFront},
                     {"PresetThreeDFormat", msoPresetThreeDFormatMixed},
                     {"PresetExtrusionDirection", msoExtrusionNone}})
        .Hijo("ExtrusionColor", "ColorFormat")
        .Hijo("ContourColor", "ColorFormat")
        .AlEscribir("BevelTopType", Bisel("BevelTop"))
        .AlEscribir("BevelBottomType", Bisel("BevelBottom"))
        .AlEscribir("PresetMaterial", EnIntervalo("PresetMaterial", 1, msoMaterialSoftMetal))
        .AlEscribir("PresetLighting", EnIntervalo("PresetLighting", 1, msoLightRigBrightRoom))
        .AlEscribir("FieldOfView", EnIntervalo("FieldOfView", 0, 120))
        .AlEscribir("Z", EnIntervalo("Z", -kMayorMedida, kMayorMedida))
        .Orden("SetPresetCamera", {"PresetCamera"},
               [](Nodo& nodo, const Llamada& llamada) {
                   const int camara = llamada["PresetCamera"];
                   if (camara < 1 || camara > msoCameraPerspectiveRelaxedModerately) {
                       throw FueraDeIntervalo();
                   }
                   // PresetCamera is listed among the constants, and this method is what changes
                   // it.
                   nodo["PresetCamera"] = camara;
               })
        .Orden("ResetRotation", {}, [](Nodo& nodo, const Llamada&) {
            for (const char* eje : {"X", "Y", "Z"}) nodo[std::string("Rotation") + eje] = 0.0f;
        });
    for (const std::string medida : {"BevelTopInset", "BevelTopDepth", "BevelBottomInset",
                                     "BevelBottomDepth", "Depth", "ContourWidth"}) {
        // These measures share one rule: 0 is allowed, negative values are not, and 1584 is the
        // largest.
        relieve.AlEscribir(medida, EnIntervalo(medida, 0, kMayorMedida));
    }
    for (const std::string eje : {"X", "Y", "Z"}) {
        relieve
            .AlEscribir("Rotation" + eje,
                        [eje](Nodo& nodo, const Valor& grados) { GiraEnEje(nodo, eje, grados); })
            .Orden("IncrementRotation" + eje, {"Increment"},
                   [eje](Nodo& nodo, const Llamada& llamada) {
                       GiraEnEje(nodo, eje,
                                 nodo["Rotation" + eje].Numero() + llamada["Increment"].Numero());
                   });
    }
    relieve.AlEscribir("LightAngle", [](Nodo& nodo, const Valor& grados) {
        nodo.Guarda("LightAngle", grados.Numero() - 360 * std::floor(grados.Numero() / 360));
    });
    // The legacy 3-D settings and their extrusion direction have no place in the pane.
    relieve.Orden("SetThreeDFormat", {"PresetThreeDFormat"},
                  [](Nodo&, const Llamada&) { throw FueraDeIntervalo(); });
    relieve.Orden("SetExtrusionDirection", {"PresetExtrusionDirection"},
                  [](Nodo&, const Llamada&) { throw FueraDeIntervalo(); });
    relieve.Orden("IncrementRotationHorizontal", {"Increment"},
                  [](Nodo&, const Llamada&) { throw FueraDeIntervalo(); });
    relieve.Orden("IncrementRotationVertical", {"Increment"},
                  [](Nodo&, const Llamada&) { throw FueraDeIntervalo(); });
}

void DefineEfectos(Modelo& modelo) {
    Clase& sombra = modelo["ShadowFormat"];
    sombra
        .Propiedades({{"Visible", msoFalse},
                      {"Type", msoShadowMixed},
                      {"Style", msoShadowStyleMixed},
                      {"OffsetX", 0.0f},
                      {"OffsetY", 0.0f},
                      {"Blur", 0.0f},
                      {"Size", 100.0f},
                      {"Transparency", 0.0f},
                      {"Obscured", msoFalse},
                      {"RotateWithShape", msoFalse}})
        .Hijo("ForeColor", "ColorFormat")
        // A shadow is black until it is given a colour.
        .Calculada("ForeColor",
                   [](Nodo& nodo) {
                       Nodo& color = nodo.Hijo("ForeColor");
                       // ColorFormat starts out white, so black has to be stored on the first
                       // read, when no RGB has been written yet. Later reads find a value and
                       // leave it alone, whether it is this black or a colour given since.
                       if (!color.Tiene("RGB")) color["RGB"] = 0;
                       return color.Ref();
                   })
        .AlEscribir("Transparency", EnIntervalo("Transparency", 0, 1));
    for (const std::string eje : {"X", "Y"}) {
        sombra.Orden("IncrementOffset" + eje, {"Increment"},
                     [eje](Nodo& nodo, const Llamada& llamada) {
                         // The offset has no limits, so increments can take it below zero, which
                         // puts the shadow on the other side.
                         nodo.Guarda("Offset" + eje,
                                     nodo["Offset" + eje].Numero() + llamada["Increment"].Numero());
                     });
    }
    modelo["GlowFormat"]
        .Propiedades({{"Radius", 0.0f}, {"Transparency", 0.0f}})
        .Hijo("Color", "ColorFormat")
        .AlEscribir("Radius", EnIntervalo("Radius", 0, 150))
        .AlEscribir("Transparency", EnIntervalo("Transparency", 0, 1));
    modelo["SoftEdgeFormat"]
        .Propiedades({{"Type", msoSoftEdgeTypeNone}, {"Radius", 0.0f}})
        .AlEscribir("Type", EnIntervalo("Type", msoSoftEdgeTypeNone, msoSoftEdgeType6))
        .AlEscribir("Radius", EnIntervalo("Radius", 0, 100));
    modelo["ReflectionFormat"]
        .Propiedades({{"Type", msoReflectionTypeNone},
                      {"Blur", 0.0f},
                      {"Offset", 0.0f},
                      {"Size", 0.0f},
                      {"Transparency", 0.0f}})
        .AlEscribir("Type", EnIntervalo("Type", msoReflectionTypeNone, msoReflectionType9))
        .AlEscribir("Size", EnIntervalo("Size", 0, 100))
        .AlEscribir("Transparency", EnIntervalo("Transparency", 0, 1));
    // Choosing a type of shadow also shows it, as the default is hidden.
    sombra.AlEscribir("Type", [](Nodo& nodo, const Valor& tipo) {
        nodo.Guarda("Type", tipo);
        nodo["Visible"] = msoTrue;
    });

    DefineRelieve(modelo);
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
            // The shape is looked up by name on each read, in the nearest Shapes collection above
            // the connector.
            return nodo.Ancestro("Shapes").Ref()("Item", nodo["_" + forma]);
        });
}

// Makes the writer for Width or Height; `lado` is the side being written and `otroLado` the one
// that may follow it.
Escritor Redimensiona(const std::string& lado, const std::string& otroLado) {
    return [=](Nodo& forma, const Valor& medida) {
        const double anterior = forma[lado];
        // With the ratio locked, a shape of 200 by 100 whose width becomes 300 gets a height of
        // 100 * 300 / 200 = 150. A former size of 0 has no ratio to keep, and the check also
        // avoids dividing by it. The other side is stored with Guarda, so its own writer does not
        // scale this one back.
        if (forma["LockAspectRatio"] && anterior > 0) {
            forma.Guarda(otroLado, forma[otroLado].Numero() * medida.Numero() / anterior);
        }
        forma.Guarda(lado, medida);
    };
}

void Gira(Nodo& forma, double grados) {
    // Full turns are dropped: 370 is stored as 10 and -45 as 315.
    forma.Guarda("Rotation", grados - 360 * std::floor(grados / 360));
}

// The order in the collection is the stacking order, with position 1 at the back and the last at
// the front.
void Reordena(Nodo& forma, const Llamada& llamada) {
    Nodo& formas = forma.Padre();
    const int ultima = std::ssize(formas.elementos);
    const int orden = llamada["ZOrderCmd"];
    int posicion = forma.Indice() + (orden == msoBringForward ? 1 : -1);
    if (orden == msoBringToFront) posicion = ultima;
    if (orden == msoSendToBack) posicion = 1;
    // The count was taken with the shape still in the list, so the last position is right again
    // once it is reinserted. The clamp lets a shape that is already in front be brought forward,
    // or one at the back be sent backward, without effect.
    formas.Inserta(forma.Retira(), std::clamp(posicion, 1, ultima));
}

Valor Desagrupa(Nodo& grupo, const Llamada&) {
    if (grupo["Type"] != msoGroup) throw Error(kPermisoDenegado);
    Nodo& formas = grupo.Padre();
    // The list is copied because Retira takes each member out of the original while the loop runs,
    // and because the copy is needed for the range returned at the end.
    const Nodos miembros = grupo.Hijo("GroupItems").elementos;
    // Each member goes in just below the group, which moves up by one. With the group at 3 and
    // members A and B, A lands at 3 and B at 4, with the group then at 5. Their stacking order is
    // kept, and removing the group leaves no gap.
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
        .Hijo("Glow", "GlowFormat")
        .Hijo("SoftEdge", "SoftEdgeFormat")
        .Hijo("Reflection", "ReflectionFormat")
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
    // The two sides have mirrored writers, so either can lead when the ratio is locked.
    forma.AlEscribir("Width", Redimensiona("Width", "Height"));
    forma.AlEscribir("Height", Redimensiona("Height", "Width"));
    forma.AlEscribir("Rotation", [](Nodo& nodo, const Valor& grados) { Gira(nodo, grados); });

    // Each shape carries all the child objects, whatever its kind. The conditions below make a
    // plain shape refuse those that belong to connectors, groups and embedded objects.
    const auto esConector = [](Nodo& nodo) { return nodo["Connector"].Logico(); };
    const auto tieneMiembros = [](Nodo& nodo) {
        return !nodo.Hijo("GroupItems").elementos.empty();
    };
    const auto esObjeto = [](Nodo& nodo) { return nodo.Hijo("OLEFormat")["ProgID"] != ""; };
    forma.Condiciona("ConnectorFormat", esConector, FueraDeIntervalo())
        .Condiciona("GroupItems", tieneMiembros, Error(kPermisoDenegado))
        .Condiciona("OLEFormat", esObjeto, FueraDeIntervalo());
}

// Places a shape exactly. Guarda bypasses the writers of Width and Height; through them a locked
// ratio would change one side while the other was being set.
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
    // The box is measured while the shapes are still in place, and it replaces the default frame
    // that AgregaForma gave the group.
    Encuadra(grupo, CajaDe(rango.elementos));
    // The shapes move out of the collection and into the group in the order of the range, so they
    // stop being counted among the top-level shapes.
    for (const auto& forma : rango.elementos) grupo.Hijo("GroupItems").Inserta(forma->Retira());
    return grupo.Ref();
}

// Index is a position, a name or an array of them. Without it, every shape.
Valor EligeFormas(Nodo& formas, const Llamada& llamada) {
    if (!llamada.Tiene("Index")) return RangoDeFormas(formas, formas.elementos)->Ref();
    const Valor& indices = llamada["Index"];
    Nodos elegidas;
    // A single index is wrapped in a list of one, so the loop serves both cases. Item does the
    // lookup, so positions, names and wrong indexes are treated as they are when one shape is
    // asked for.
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
    // A new shape takes its fill and line from the theme's first accent. PonColorDelTema sets both
    // RGB and the theme index, so either can be read afterwards.
    PonColorDelTema(forma.Hijo("Fill").Hijo("ForeColor"), msoThemeColorAccent1);
    PonColorDelTema(forma.Hijo("Line").Hijo("ForeColor"), msoThemeColorAccent1);
    // Thicker than the 0.75 that LineFormat gives by default.
    forma.Hijo("Line")["Weight"] = 2.0f;
    return forma.Ref();
}

Valor AgregaImagen(Nodo& formas, const Llamada& llamada) {
    const std::string ruta = RutaCompleta(formas, llamada["FileName"]);
    // Checked before a shape is added, so a failed call leaves the collection, and its numbering,
    // as they were.
    if (!formas.anfitrion().archivos.ExisteArchivo(ruta)) throw Error(kArchivoNoEncontrado);
    const int tipo = llamada.O("LinkToFile", false) ? msoLinkedPicture : msoPicture;
    Nodo& forma = AgregaForma(formas, tipo, "Picture", llamada);
    forma["AlternativeText"] = NombreDe(ruta);
    // Set after AgregaForma has given the size, so from here on changing one side scales the
    // other.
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
    // A connector is given by its ends, which may run in any direction. From (100, 80) to (40, 20)
    // the frame is left 40, top 20, width 60 and height 60; the smaller coordinates and the
    // absolute differences keep the size from being negative.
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
                    // A text box has no dedicated function: AgregaForma reads its place and size
                    // from the call.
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
            // The reference is the box that the shapes fill together, so aligning to the left
            // moves them to the leftmost edge among them.
            Alinea(rango.elementos, llamada["AlignCmd"], CajaDe(rango.elementos));
        });
}

int ColorDe(const Canales& canales) {
    int color = 0;
    // Channel 0 is red and goes in the lowest byte, then green, then blue. Red 1, green 0.5 and
    // blue 0 give 255, 128 and 0, that is 0x0080FF.
    for (int i = 0; i < 3; ++i) color |= static_cast<int>(std::lround(canales[i] * 255)) << 8 * i;
    return color;
}

}  // namespace

Error FueraDeIntervalo() {
    return Error(kArgumentoRechazado, "El valor especificado está fuera del intervalo.");
}

// The new number is one more than the larger of the last number used and the shapes present. After
// three shapes and one deletion the next is still 4, and shapes that came in without passing here
// are counted too.
Nodo& AgregaForma(Nodo& formas, int tipo, const std::string& nombre, const Llamada& llamada) {
    // Numbers are not reused after a deletion.
    const int numero = std::max<int>(formas["_numeradas"], std::ssize(formas.elementos)) + 1;
    formas["_numeradas"] = numero;
    Nodo& forma = formas.Agrega();
    forma["Type"] = tipo;
    forma["Name"] = Formato("{} {}", nombre, numero);
    const auto medida = [&](const char* lado) {
        // A size that is missing or negative becomes 144 points, which is two inches. An explicit
        // 0 is kept.
        const double pedida = llamada.O(lado, -1);
        return pedida < 0 ? 144 : pedida;  // -1 leaves the size to Office.
    };
    Encuadra(forma, {llamada.O("Left", 0), llamada.O("Top", 0), medida("Width"), medida("Height")});
    return forma;
}

// The range lists the shapes without taking them out of their collection, so a change made through
// the range reaches the shapes themselves.
std::shared_ptr<Nodo> RangoDeFormas(Nodo& formas, Nodos elegidas) {
    auto rango = formas.Vista("ShapeRange");
    rango->elementos = std::move(elegidas);
    return rango;
}

Valor FormasDe(Nodo& rango) {
    if (rango.elementos.empty()) throw FueraDeIntervalo();
    // A range of one answers as its shape would. With several, the call goes to all of them as a
    // set, and ValorMixto settles what is answered when they differ.
    if (rango.elementos.size() == 1) return rango.elementos.front()->Ref();
    std::vector<Objeto> formas;
    for (const auto& forma : rango.elementos) formas.push_back(forma->Ref());
    return Conjunto(formas, ValorMixto);
}

Caja CajaDe(const Nodos& formas) {
    // The infinities let the first shape set all four edges. A shape at (10, 10) of 20 by 20 and
    // another at (50, 40) of 10 by 10 give left 10, top 10, width 50 and height 40. Rotation is
    // not considered. An empty list would leave infinite values, which is why Agrupa asks for two
    // shapes first.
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
    // The orders come in two groups of three, so the remainder is 0, 1 or 2 and the share 0, 0.5
    // or 1. Middles is 4: the remainder 1 gives half, and a shape 50 high in a reference at top
    // 100 and 200 high moves to 100 + 150 * 0.5 = 175.
    const double parteLibre = orden % 3 / 2.0;  // None of the spare room, half of it, or all.
    for (const auto& forma : formas) {
        Caja caja = CajaDe({forma});
        // The first three orders move shapes sideways and the rest up or down; the other
        // coordinate and the size are written back unchanged.
        if (orden < msoAlignTops) {
            caja.izquierda = referencia.izquierda + (referencia.ancho - caja.ancho) * parteLibre;
        } else {
            caja.arriba = referencia.arriba + (referencia.alto - caja.alto) * parteLibre;
        }
        Encuadra(*forma, caja);
    }
}

Canales CanalesDe(int color) {
    // Splits a colour into red, green and blue from 0 to 1, red being the lowest byte; ColorDe
    // puts them together again.
    return {(color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0};
}

// Lightens or darkens by moving the lightness, halfway between the highest and the lowest channel,
// and keeping the hue. A tint of -1 gives black, 1 gives white, and 0 returns the colour
// untouched, without rounding.
int Matizado(int color, double matiz) {
    if (matiz == 0) return color;
    const Canales c = CanalesDe(color);
    const double mayor = std::ranges::max(c), menor = std::ranges::min(c);
    const double luz = (mayor + menor) / 2;
    const double nuevaLuz = matiz < 0 ? luz * (1 + matiz) : luz * (1 - matiz) + matiz;
    // Greys leave here because their chroma is 0 and would be a divisor below. Black and white are
    // greys too, so the lightness further down is neither 0 nor 1 and the other divisor is not 0
    // either.
    if (mayor == menor) return ColorDe({nuevaLuz, nuevaLuz, nuevaLuz});
    // Each channel keeps its place between the lightest and the darkest, which move together.
    const double croma = mayor - menor;
    const double nuevoCroma =
        croma * (1 - std::abs(2 * nuevaLuz - 1)) / (1 - std::abs(2 * luz - 1));
    Canales nuevo;
    for (int i = 0; i < 3; ++i) {
        // Pure red, 0x0000FF, with a tint of 0.5: the lightness goes from 0.5 to 0.75 and the
        // chroma from 1 to 0.5. Red becomes 0.75 + 0.25 = 1, and green and blue 0.75 - 0.25 = 0.5,
        // which gives 0x8080FF.
        nuevo[i] = nuevaLuz + (c[i] - luz) * nuevoCroma / croma;
    }
    return ColorDe(nuevo);
}

int ColorDelTema(int indice) {
    // Theme indexes start at 1 and the array at 0. The check also turns away msoNotThemeColor, so
    // it cannot be written as if it were a colour of the theme.
    if (indice < 1 || indice > std::ssize(kColoresDelTema)) throw FueraDeIntervalo();
    return kColoresDelTema[indice - 1];
}

void DefineDibujo(Modelo& modelo) {
    DefineRellenoYLinea(modelo);
    DefineEfectos(modelo);
    // Both ends are added to the same class, each with its own flag and its own remembered shape,
    // so one can be connected while the other is free.
    Clase& conector = modelo["ConnectorFormat"].Propiedades({{"Type", msoConnectorStraight}});
    DefineExtremo(conector, "Begin");
    DefineExtremo(conector, "End");
    DefineForma(modelo);
    DefineColecciones(modelo);
}

}  // namespace velmora::office
