// How cells look. Where the cells of a range differ, the range answers Null.
#include <algorithm>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/colores.h"

namespace velmora::office::excel {
namespace {

// The built-in styles that are nothing but a number format, with the Mexican settings.
const PorNombre<std::string> kFormatoDeEstilo = {
    {"Normal", "General"},
    {"Comma", R"(_-* #,##0.00_-;-* #,##0.00_-;_-* "-"??_-;_-@_-)"},
    {"Currency", R"(_-$* #,##0.00_-;-$* #,##0.00_-;_-$* "-"??_-;_-@_-)"},
    {"Percent", "0%"},
};

// The colour of a font, Automatic until one is given.
const Colorido kColorDeLinea{"Color",      "ColorIndex",     "TintAndShade",
                             "ThemeColor", double{rgbBlack}, xlColorIndexAutomatic};
// Whether a cell has a fill at all is read from this colour: DefineInterior asks TieneColor about
// it and keeps no flag of its own.
const Colorido kRelleno{"Color",      "ColorIndex",     "TintAndShade",
                        "ThemeColor", double{rgbWhite}, xlColorIndexNone};
// The pattern's colour has member names of its own, so both colours fit in one Interior without
// overwriting each other.
const Colorido kColorDeTrama{"PatternColor",      "PatternColorIndex", "PatternTintAndShade",
                             "PatternThemeColor", double{rgbBlack},    xlColorIndexAutomatic};

// A cell without fill has no pattern either, and a colour gives it a solid one.
void DefineInterior(Clase& interior) {
    DefineColor(interior, kRelleno);
    DefineColor(interior, kColorDeTrama);
    // The stored pattern is solid from the start, so giving a colour is enough for a solid fill.
    // The getter hides that stored value for as long as there is no colour.
    interior.Propiedades({{"Pattern", xlPatternSolid}})
        .Calculada(
            "Pattern",
            [](Nodo& n) { return TieneColor(n, kRelleno) ? n["Pattern"] : Valor(xlPatternNone); },
            [](Nodo& n, const Valor& trama) {
                // Taking the pattern away takes the fill colour with it. The stored pattern is
                // forgotten too, or a hatch set earlier would come back with the next colour.
                if (trama == xlPatternNone) {
                    QuitaColor(n, kRelleno);
                    return n.Olvida("Pattern");
                }
                // Without a fill colour the getter would go on answering xlPatternNone, so a
                // pattern set on an unfilled cell first gets a white one.
                if (!TieneColor(n, kRelleno)) n.Ref().Pon("Color", rgbWhite);
                n.Guarda("Pattern", trama);
            });
}

// Builds the getter of a Range member that is a part of each cell, such as Font. It gathers that
// part from every cell into one Conjunto, and the inner function answers for the members on which
// the parts differ. `parte` is captured by value because the getter is called long after this
// function has returned.
Lector DeTodasLasCeldas(const std::string& parte) {
    return [parte](Nodo& rango) {
        std::vector<Objeto> partes;
        for (const auto& celda : CeldasDe(rango)) partes.push_back(celda->Hijo(parte).Ref());
        // The one exception to Null: a mixed fill reads as black.
        return Conjunto(partes, [parte](const std::string& miembro, const Valor&) {
            // Only the Color of an Interior gets the zero. With A1 red and B1 blue, Interior.Color
            // reads 0 while a Font.Color that differs reads Null. The member is compared without
            // regard to case, as a macro may write it either way.
            const bool esRelleno = parte == "Interior" && IgualesSinCaja(miembro, "Color");
            return esRelleno ? Valor(0.0) : Valor(Nulo{});
        });
    };
}

// Spanish Excel names the styles in Spanish, also in a macro.
const Nombres kEstilosDeFuente = {"Normal", "Negrita", "Cursiva", "Negrita Cursiva"};

// The index into the names is 1 for bold plus 2 for italic, so bold italic gives 3, "Negrita
// Cursiva". The order of kEstilosDeFuente must keep to this sum, here and in PonEstiloDeFuente.
Valor EstiloDeFuente(Nodo& fuente) {
    return kEstilosDeFuente[fuente["Bold"].Logico() + 2 * fuente["Italic"].Logico()];
}

// Undoes the sum of EstiloDeFuente. "Cursiva" is at index 2: the remainder by 2 is 0, so bold goes
// off, and 2 >= 2 turns italic on. Both flags are written, so the style replaces the old one
// instead of adding to it.
void PonEstiloDeFuente(Nodo& fuente, const Valor& estilo) {
    // Both sides are put in upper case, so "negrita" is found as well. An unknown name throws
    // before either flag has changed.
    const auto cual = std::ranges::find(kEstilosDeFuente, Mayusculas(estilo), Mayusculas);
    if (cual == kEstilosDeFuente.end()) throw ErrorAlAsignar("FontStyle", "Font");
    const auto i = cual - kEstilosDeFuente.begin();
    fuente.Guarda("Bold", i % 2 == 1);
    fuente.Guarda("Italic", i >= 2);
}

constexpr int xlThemeFontNone = 0;
constexpr int xlThemeFontMajor = 1;
constexpr int xlThemeFontMinor = 2;

// The Office theme's fonts. A font named by hand belongs to no theme.
void DefineFuenteDelTema(Clase& fuente) {
    // The minor font as the starting value agrees with the Calibri that DefineFormatos gives to
    // Name; the two defaults have to change together.
    fuente.Propiedades({{"ThemeFont", xlThemeFontMinor}})
        .Calculada(
            "Name", [](Nodo& n) { return n["Name"]; },
            [](Nodo& n, const Valor& nombre) {
                // Guarda stores the value without calling the member's setter. Pon here would
                // enter this same function again.
                n.Guarda("Name", nombre);
                n.Guarda("ThemeFont", xlThemeFontNone);
            })
        .Calculada(
            "ThemeFont", [](Nodo& n) { return n["ThemeFont"]; },
            [](Nodo& n, const Valor& tema) {
                // Choosing a theme font also changes the name, while xlThemeFontNone leaves the
                // name as it is. An unknown value matches neither line, so it reaches the error
                // below with nothing stored.
                if (tema == xlThemeFontMajor) n.Guarda("Name", "Cambria");
                if (tema == xlThemeFontMinor) n.Guarda("Name", "Calibri");
                if (tema != xlThemeFontNone && tema != xlThemeFontMajor &&
                    tema != xlThemeFontMinor) {
                    throw ErrorAlAsignar("ThemeFont", "Font");
                }
                n.Guarda("ThemeFont", tema);
            });
}

// Takes True and False as well as the style constants: True gives a single underline and False
// none. The booleans are turned into constants first, so that one check against the list serves
// both kinds.
void PonSubrayado(Nodo& fuente, const Valor& subrayado) {
    const int estilo = subrayado.Es<bool>()
                           ? (subrayado.Logico() ? xlUnderlineStyleSingle : xlUnderlineStyleNone)
                           : subrayado.Entero();
    constexpr int kEstilos[] = {xlUnderlineStyleNone, xlUnderlineStyleSingle, -4119, 4, 5};
    if (std::ranges::find(kEstilos, estilo) == std::end(kEstilos)) {
        throw ErrorAlAsignar("Underline", "Font");
    }
    fuente.Guarda("Underline", estilo);
}

constexpr int kTextoApilado = 255;  // In degrees, what xlVertical stands for.

// Text at 0, 90 and -90 degrees, or stacked, reads as the constant of that name.
void DefineOrientacion(Clase& clase) {
    // The node stores degrees, and this table is read in both directions: the setter turns a
    // constant into degrees and the getter turns degrees into a constant. Setting 90 or xlUpward
    // stores 90 and reads back as xlUpward, while 45 stays 45 both ways. Being static, it can be
    // used by the two functions without capturing it.
    static const std::vector<std::pair<int, int>> kNombradas = {
        {0, xlHorizontal}, {90, xlUpward}, {-90, xlDownward}, {kTextoApilado, xlVertical}};
    clase.Propiedades({{"Orientation", 0}})
        .Calculada(
            "Orientation",
            [](Nodo& n) -> Valor {
                for (const auto& [grados, constante] : kNombradas) {
                    if (n["Orientation"] == grados) return constante;
                }
                return n["Orientation"];
            },
            [](Nodo& n, const Valor& valor) {
                int grados = valor.Entero();
                for (const auto& [enGrados, constante] : kNombradas) {
                    if (grados == constante) grados = enGrados;
                }
                // The limits are tested after the translation, because the constants themselves
                // lie outside them. Both -90 and 90 are allowed, 91 is an error, and the stacked
                // text's 255 is let through by name.
                if ((grados < -90 || grados > 90) && grados != kTextoApilado) {
                    throw ErrorAlAsignar("Orientation", "Range");
                }
                n.Guarda("Orientation", grados);
            });
}

constexpr int xlVAlignBottom = -4107;
constexpr int xlContext = -5002;

// What the Formato de celdas dialog sets on a cell, past its font, fill and borders.
const Nombres kDeLaCelda = {"NumberFormat", "HorizontalAlignment", "VerticalAlignment",
                            "WrapText",     "Orientation",         "AddIndent",
                            "IndentLevel",  "ShrinkToFit",         "ReadingOrder",
                            "Locked",       "FormulaHidden"};

// Celda and CellFormat both get these members from here, so a format to search for has the same
// names, defaults and limits as the cell it is compared with.
void DefineAspecto(Clase& clase) {
    clase
        .Propiedades({{"NumberFormat", "General"},
                      {"HorizontalAlignment", xlHAlignGeneral},
                      {"VerticalAlignment", xlVAlignBottom},
                      {"WrapText", false},
                      {"AddIndent", false},
                      {"IndentLevel", 0},
                      {"ShrinkToFit", false},
                      {"Locked", true},
                      {"FormulaHidden", false}})
        .Calculada(
            "NumberFormatLocal", [](Nodo& n) { return n["NumberFormat"]; },
            [](Nodo& n, const Valor& formato) { n.Guarda("NumberFormat", formato); })
        .Calculada(
            "IndentLevel", [](Nodo& n) { return n["IndentLevel"]; },
            [](Nodo& n, const Valor& sangria) {
                // Both ends are valid: 0 and 15 are stored, -1 and 16 are errors.
                if (sangria < 0 || sangria > 15) throw ErrorAlAsignar("IndentLevel", "Range");
                n.Guarda("IndentLevel", sangria);
            })
        .Hijo("Font", "Font")
        .Hijo("Interior", "Interior");
    DefineOrientacion(clase);
}

// Of a CellFormat, the members that were set, by the part of the cell that has them.
const std::vector<std::pair<std::string, Nombres>> kPartesBuscadas = {
    {"", kDeLaCelda},
    {"Font",
     {"Name", "Size", "Bold", "Italic", "Strikethrough", "Subscript", "Superscript", "Underline",
      "OutlineFont", "Shadow", "Color", "TintAndShade"}},
    {"Interior", {"Pattern", "Color", "TintAndShade", "PatternColor", "PatternTintAndShade"}},
};

// Walks the members that were set in `formato` and calls `accion` with the node that holds the
// value, the matching part of the cell and the member's name. CumpleFormato compares with it and
// AplicaFormato writes with it, so a member added to kPartesBuscadas reaches both.
template <class Accion>
void PorCadaAjuste(Nodo& formato, const Objeto& celda, const Accion& accion) {
    for (const auto& [parte, miembros] : kPartesBuscadas) {
        // An empty part name stands for the cell itself, whose members hang directly from the
        // format.
        Nodo& dado = parte.empty() ? formato : formato.Hijo(parte);
        const Objeto destino = parte.empty() ? celda : celda(parte).ComoObjeto();
        for (const std::string& miembro : miembros) {
            if (dado.Tiene(miembro)) accion(dado, destino, miembro);
        }
    }
    // MergeCells is kept out of kDeLaCelda because that list is also what a Range delegates to its
    // cells, and a Range has its own MergeCells.
    if (formato.Tiene("MergeCells")) accion(formato, celda, "MergeCells");
}

// The name has to be common to all the cells, otherwise the answer is Null. What comes back is a
// Style object, whose default member is Name, so a macro can also read it as text.
Valor Estilo(Nodo& rango) {
    const Valor nombre = Comun(CeldasDe(rango), [](Nodo& celda) { return celda["Style"]; });
    if (nombre.Es<Nulo>()) return nombre;
    const auto estilo = rango.Vista("Style");
    (*estilo)["Name"] = nombre;
    return estilo->Ref();
}

// A style brings only its number format: "Percent" stores that name and "0%" in each cell and
// leaves font and fill alone. An unknown style throws before a cell is touched.
void PonEstilo(Nodo& rango, const Valor& nombre) {
    const auto estilo = kFormatoDeEstilo.find(nombre);
    if (estilo == kFormatoDeEstilo.end()) throw Error(kErrorDeAplicacion);
    for (const auto& celda : CeldasEditables(rango)) {
        (*celda)["Style"] = estilo->first;
        (*celda)["NumberFormat"] = estilo->second;
    }
}

Valor EstaCombinado(Nodo& rango) {
    return Comun(CeldasDe(rango), [](Nodo& celda) { return celda["_combinada"]; });
}

// A merge is kept as a flag on each cell of the range. Taking it off only lowers the flag and
// brings no contents back.
void Combina(Nodo& rango, const Valor& combinar) {
    for (const auto& celda : CeldasEditables(rango)) {
        (*celda)["_combinada"] = combinar.Logico();
        // Merging keeps the contents of the first cell only: over A1:B2, the cells B1, A2 and B2
        // are emptied.
        if (combinar && LugarDe(*celda) != AreaDe(rango).inicio) Teclea(*celda, {});
    }
}

// Each cell gets its own copy of every condition, so two conditions described on a range of three
// cells make six nodes.
void DescribeCondiciones(Nodo& rango, const Dato& condiciones) {
    for (const auto& celda : CeldasDe(rango)) {
        for (const Dato& dato : condiciones.hijos) {
            celda->Hijo("FormatConditions").Agrega().Describe(dato);
        }
    }
}

// The conditions belong to the cells; a Range has none of its own and gathers them when asked.
// Delete on the collection empties it, and on a single condition it removes just that one.
void DefineCondiciones(Modelo& modelo) {
    modelo["Celda"].Hijo("FormatConditions", "FormatConditions");
    modelo["Range"]
        .Calculada("FormatConditions", DeTodasLasCeldas("FormatConditions"))
        .Describe("FormatConditions", DescribeCondiciones);
    modelo["FormatConditions"]
        .ColeccionDe("FormatCondition")
        .Orden("Delete", {}, [](Nodo& todas, const Llamada&) { todas.elementos.clear(); });
    modelo["FormatCondition"]
        .Constantes({{"Operator", 0}, {"Formula1", ""}})
        .Hijo("Font", "Font")
        .Orden("Delete", {}, Retira);
}

// Forgets the values instead of writing the defaults, since PorCadaAjuste goes by whether a member
// was set. Storing the default would make the search demand it.
void LimpiaFormato(Nodo& formato, const Llamada&) {
    for (const auto& [parte, miembros] : kPartesBuscadas) {
        if (parte.empty()) {
            for (const std::string& miembro : miembros) formato.Olvida(miembro);
        } else {
            // Font and Interior go as a whole, with whatever was set in them.
            formato.Olvida(parte);
        }
    }
    formato.Olvida("MergeCells");
}

void DefineFormatosBuscados(Modelo& modelo) {
    modelo["Application"].Hijo("FindFormat", "CellFormat").Hijo("ReplaceFormat", "CellFormat");
    Clase& formato = modelo["CellFormat"];
    DefineAspecto(formato);
    formato.Propiedades({{"MergeCells", false}}).Orden("Clear", {}, LimpiaFormato);
}

}  // namespace

// Members that were not set are not compared, so a format with nothing set is met by any cell.
bool CumpleFormato(Nodo& formato, const Objeto& celda) {
    bool cumple = true;
    PorCadaAjuste(formato, celda, [&](Nodo& dado, const Objeto& destino, const std::string& m) {
        cumple = cumple && destino(m) == dado.Lee(m, {});
    });
    return cumple;
}

// Pattern comes before Color in kPartesBuscadas, so the white that a pattern puts on an unfilled
// cell gives way to the colour of the format.
void AplicaFormato(Nodo& formato, const Objeto& celda) {
    PorCadaAjuste(formato, celda, [](Nodo& dado, const Objeto& destino, const std::string& m) {
        destino.Pon(m, dado[m]);
    });
}

void DefineFormatos(Modelo& modelo) {
    DefineCondiciones(modelo);
    DefineFormatosBuscados(modelo);
    Clase& celda = modelo["Celda"];
    DefineAspecto(celda);
    // A CellFormat, which the search dialog fills, has no reading order.
    celda.Propiedades({{"Style", "Normal"}, {"ReadingOrder", xlContext}, {"_combinada", false}});
    // The local name is added to a copy because kDeLaCelda also lists what a CellFormat is
    // searched by, and there NumberFormat already covers the same stored value.
    Nombres delegados = kDeLaCelda;
    delegados.push_back("NumberFormatLocal");
    DelegaEnCeldas(modelo, delegados);

    modelo["Range"]
        .Calculada("Font", DeTodasLasCeldas("Font"))
        .Calculada("Interior", DeTodasLasCeldas("Interior"))
        .Calculada("Style", Estilo, PonEstilo)
        .Calculada("MergeCells", EstaCombinado, Combina)
        .Orden("Merge", {"Across"}, [](Nodo& rango, const Llamada&) { Combina(rango, true); });

    // One Font class serves cells, search formats and conditions, so a change to these defaults
    // shows in all three.
    Clase& fuente = modelo["Font"];
    fuente
        .Propiedades({{"Name", "Calibri"},
                      {"Size", 11.0},
                      {"Bold", false},
                      {"Italic", false},
                      {"Strikethrough", false},
                      {"Subscript", false},
                      {"Superscript", false},
                      {"OutlineFont", false},
                      {"Shadow", false},
                      {"Underline", xlUnderlineStyleNone}})
        .Calculada("FontStyle", EstiloDeFuente, PonEstiloDeFuente)
        .Calculada(
            "Underline", [](Nodo& n) { return n["Underline"]; }, PonSubrayado);
    DefineFuenteDelTema(fuente);
    DefineColor(fuente, kColorDeLinea);
    DefineInterior(modelo["Interior"]);
    modelo["Style"].Constantes({{"Name", ""}}).Predeterminado("Name");
}

}  // namespace velmora::office::excel
