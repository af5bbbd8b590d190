// How cells look. Where the cells of a range differ, the range answers Null.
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

// The colour of a font or a border, Automatic until one is given.
const Colorido kColorDeLinea{"Color", "ColorIndex", "TintAndShade", double{rgbBlack},
                             xlColorIndexAutomatic};
const Colorido kRelleno{"Color", "ColorIndex", "TintAndShade", double{rgbWhite}, xlColorIndexNone};
const Colorido kColorDeTrama{"PatternColor", "PatternColorIndex", "PatternTintAndShade",
                             double{rgbBlack}, xlColorIndexAutomatic};

// A cell without fill has no pattern either, and a colour gives it a solid one.
void DefineInterior(Clase& interior) {
    DefineColor(interior, kRelleno);
    DefineColor(interior, kColorDeTrama);
    interior.Propiedades({{"Pattern", xlPatternSolid}})
        .Calculada(
            "Pattern",
            [](Nodo& n) { return TieneColor(n, kRelleno) ? n["Pattern"] : Valor(xlPatternNone); },
            [](Nodo& n, const Valor& trama) {
                if (trama == xlPatternNone) {
                    QuitaColor(n, kRelleno);
                    return n.Olvida("Pattern");
                }
                if (!TieneColor(n, kRelleno)) n.Ref().Pon("Color", rgbWhite);
                n.Guarda("Pattern", trama);
            });
}

Lector DeTodasLasCeldas(const std::string& parte) {
    return [parte](Nodo& rango) {
        std::vector<Objeto> partes;
        for (const auto& celda : CeldasDe(rango)) partes.push_back(celda->Hijo(parte).Ref());
        // The one exception to Null: a mixed fill reads as black.
        return Conjunto(partes, [parte](const std::string& miembro, const Valor&) {
            const bool esRelleno = parte == "Interior" && IgualesSinCaja(miembro, "Color");
            return esRelleno ? Valor(0.0) : Valor(Nulo{});
        });
    };
}

Valor EstiloDeFuente(Nodo& fuente) {
    if (fuente["Bold"]) return fuente["Italic"] ? "Negrita Cursiva" : "Negrita";
    return fuente["Italic"] ? "Cursiva" : "Normal";
}

Valor Estilo(Nodo& rango) {
    const Valor nombre = Comun(CeldasDe(rango), [](Nodo& celda) { return celda["Style"]; });
    if (nombre.Es<Nulo>()) return nombre;
    const auto estilo = rango.Vista("Style");
    (*estilo)["Name"] = nombre;
    return estilo->Ref();
}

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

void Combina(Nodo& rango, const Valor& combinar) {
    for (const auto& celda : CeldasEditables(rango)) {
        (*celda)["_combinada"] = combinar.Logico();
        if (combinar && LugarDe(*celda) != AreaDe(rango).inicio) Teclea(*celda, {});
    }
}

void DescribeCondiciones(Nodo& rango, const Dato& condiciones) {
    for (const auto& celda : CeldasDe(rango)) {
        for (const Dato& dato : condiciones.hijos) {
            celda->Hijo("FormatConditions").Agrega().Describe(dato);
        }
    }
}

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

}  // namespace

void DefineFormatos(Modelo& modelo) {
    DefineCondiciones(modelo);
    modelo["Celda"]
        .Propiedades({{"NumberFormat", "General"},
                      {"Style", "Normal"},
                      {"HorizontalAlignment", xlHAlignGeneral},
                      {"WrapText", false},
                      {"Locked", true},
                      {"_combinada", false}})
        .Hijo("Font", "Font")
        .Hijo("Interior", "Interior")
        .Hijo("Borders", "Borders");
    DelegaEnCeldas(modelo, {"NumberFormat", "HorizontalAlignment", "WrapText", "Locked"});

    modelo["Range"]
        .Calculada("Font", DeTodasLasCeldas("Font"))
        .Calculada("Interior", DeTodasLasCeldas("Interior"))
        .Calculada("Borders", DeTodasLasCeldas("Borders"))
        .Calculada("Style", Estilo, PonEstilo)
        .Calculada("MergeCells", EstaCombinado, Combina)
        .Orden("Merge", {"Across"}, [](Nodo& rango, const Llamada&) { Combina(rango, true); });

    Clase& fuente = modelo["Font"];
    fuente
        .Propiedades({{"Name", "Calibri"},
                      {"Size", 11.0},
                      {"Bold", false},
                      {"Italic", false},
                      {"Strikethrough", false},
                      {"Subscript", false},
                      {"Superscript", false}})
        .Calculada("FontStyle", EstiloDeFuente);
    DefineColor(fuente, kColorDeLinea);
    DefineInterior(modelo["Interior"]);
    Clase& bordes = modelo["Borders"];
    bordes.Propiedades({{"LineStyle", xlLineStyleNone}, {"Weight", xlThin}})
        .Constantes({{"Count", 6}})
        .Calculada("Value", [](Nodo& n) { return n["LineStyle"]; });
    DefineColor(bordes, kColorDeLinea);
    modelo["Style"].Constantes({{"Name", ""}}).Predeterminado("Name");
}

}  // namespace velmora::office::excel
