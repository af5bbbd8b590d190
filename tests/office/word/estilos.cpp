// Styles. Every document starts with those of resources/textprobe/estilos.toml.
#include <algorithm>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

// The included text must expand to a string literal, since it is the whole initializer of the
// array. AgregaEstilosIntegrados parses it as TOML.
constexpr char kIntegrados[] =
#include "estilos_de_word.inc"
    ;

// Named once because the table below and NuevoEstilo must agree on it: the base that a new
// character style gets has to be the same style that -66 finds.
constexpr char kFuenteDeParrafo[] = "Fuente de párrafo predeter.";

// The WdBuiltinStyle of each of those that every document has.
const std::map<int, std::string> kNumerosDeIntegrados{{-1, "Normal"},
                                                      {-2, "Título 1"},
                                                      {-3, "Título 2"},
                                                      {-4, "Título 3"},
                                                      {-20, "TDC 1"},
                                                      {-21, "TDC 2"},
                                                      {-22, "TDC 3"},
                                                      {-63, "Título"},
                                                      {-66, kFuenteDeParrafo},
                                                      {-75, "Subtítulo"},
                                                      {-86, "Hipervínculo"},
                                                      {-95, "Normal (Web)"},
                                                      {-180, "Párrafo de lista"}};

// Word's own, in the gallery's order; each of the modern ones comes plain and in six accents.
Nombres EstilosDeTablaIntegrados() {
    // These six have no accents. The loop then adds 14 families of seven names, a plain one and
    // six accents, which makes 104 in all.
    Nombres nombres{"Tabla normal",    "Tabla con cuadrícula", "Tabla clásica 1",
                    "Tabla clásica 2", "Tabla clásica 3",      "Tabla clásica 4"};
    for (const char* familia :
         {"Sombreado claro", "Lista clara", "Cuadrícula clara", "Sombreado medio 1",
          "Sombreado medio 2", "Lista media 1", "Lista media 2", "Cuadrícula media 1",
          "Cuadrícula media 2", "Cuadrícula media 3", "Lista oscura", "Sombreado vistoso",
          "Lista vistosa", "Cuadrícula vistosa"}) {
        nombres.push_back(familia);
        for (int enfasis = 1; enfasis <= 6; ++enfasis) {
            nombres.push_back(Formato("{} - Énfasis {}", familia, enfasis));
        }
    }
    return nombres;
}

// Works from any node below a document and from the document itself, which is what DescribeEstilos
// and AgregaEstilosIntegrados pass.
Nodo& EstilosDe(Nodo& nodo) { return nodo.Ancestro("Document").Hijo("Styles"); }

// Looks for the exact spelling through the whole list before it tries again without regard to
// case, so of two styles that differ only in case the one asked for wins. Gives null when neither
// pass finds it; callers that need a style go through EstiloLlamado, which throws instead.
Nodo* BuscaEstilo(Nodo& nodo, const std::string& nombre) {
    const Nodos& estilos = EstilosDe(nodo).elementos;
    for (const auto& estilo : estilos) {
        if ((*estilo)["NameLocal"] == nombre) return estilo.get();
    }
    for (const auto& estilo : estilos) {
        if (IgualesSinCaja((*estilo)["NameLocal"], nombre)) return estilo.get();
    }
    return nullptr;
}

// A name, a position, or a WdBuiltinStyle.
Nodo& EstiloDelIndice(Nodo& estilos, const Valor& indice) {
    if (indice.Es<std::string>()) return EstiloLlamado(estilos, indice);
    const int numero = indice;
    // Positions count from 1 and are tried before the table, whose numbers are all negative, so
    // the two can't clash. With 20 styles, 20 is the last one, 0 and 21 throw, and -2 goes on to
    // look up "Título 1" by name, which throws too if the document no longer has it.
    const bool esPosicion = numero > 0 && numero <= std::ssize(estilos.elementos);
    if (esPosicion) return *estilos.elementos[numero - 1];
    if (!kNumerosDeIntegrados.contains(numero)) throw ElementoInexistente();
    return EstiloLlamado(estilos, kNumerosDeIntegrados.at(numero));
}

// Doesn't look for a style of the same name: callers that can meet one search first. A new style
// is followed by itself until NextParagraphStyle is changed.
Nodo& AgregaEstilo(Nodo& estilos, const std::string& nombre) {
    Nodo& estilo = estilos.Agrega();
    estilo["NameLocal"] = nombre;
    estilo["NextParagraphStyle"] = nombre;
    return estilo;
}

// Each key is a style's name. A style that the document already has is changed in place and keeps
// its position; any other is added at the end.
void DescribeEstilos(Nodo& documento, const Dato& estilos) {
    for (const Dato& dato : estilos.hijos) {
        Nodo* estilo = BuscaEstilo(documento, dato.clave);
        (estilo ? *estilo : AgregaEstilo(EstilosDe(documento), dato.clave)).Describe(dato);
    }
}

Valor NuevoEstilo(Nodo& estilos, const Llamada& llamada) {
    // The search ignores case, so "normal" is refused while "Normal" exists. This comes before
    // AgregaEstilo so that a refused call leaves no half-made style behind.
    if (BuscaEstilo(estilos, llamada["Name"])) {
        throw Error(5173, "El nombre del estilo ya existe o está reservado.");
    }
    const int tipo = llamada.O("Type", wdStyleTypeParagraph);
    Nodo& estilo = AgregaEstilo(estilos, llamada["Name"]);
    // A linked style, and one for paragraphs only, are paragraph styles all the same.
    const bool deParrafo = tipo == wdStyleTypeLinked || tipo == wdStyleTypeParagraphOnly;
    // Linked keeps what the mapping of the type loses: a linked style reads back with the
    // paragraph type and Linked true.
    estilo["Linked"] = tipo == wdStyleTypeLinked;
    estilo["Type"] = deParrafo ? wdStyleTypeParagraph : tipo;
    // Tests the stored type, not the requested one, so that linked styles are based on Normal too.
    // Table and list styles keep an empty BaseStyle, where CapasDelEstilo stops.
    if (estilo["Type"] == wdStyleTypeParagraph) estilo["BaseStyle"] = "Normal";
    if (estilo["Type"] == wdStyleTypeCharacter) estilo["BaseStyle"] = kFuenteDeParrafo;
    return estilo.Ref();
}

// Answers for a sample of the range: the first stretch there with a character style decides, and
// without one the paragraph's style does.
Valor LeeEstilo(Nodo& objeto) {
    const Rango rango = RangoDe(objeto);
    for (const auto& tramo : AnclasEn(MuestraDe(rango), "Tramo")) {
        // A Paragraph object gives its paragraph style even when its text carries a character
        // style.
        if (tramo->Tiene("_estilo") && objeto.clase().nombre != "Paragraph") {
            return EstiloDe(*tramo).Ref();
        }
    }
    return EstiloDe(ParrafoEn(rango)).Ref();
}

void AplicaEstilo(Nodo& objeto, const Valor& nombre) {
    // A number that finds nothing throws inside EstiloDelIndice; a name that finds nothing comes
    // back as null and gets the error below.
    Nodo* estilo = nombre.Es<int>() ? &EstiloDelIndice(EstilosDe(objeto), nombre)
                                    : BuscaEstilo(objeto, nombre);
    if (!estilo) throw Error(5834, "No existe el elemento con el nombre especificado.");
    const Rango rango = RangoDe(objeto);
    // A character style goes on stretches of text and leaves the paragraphs' own style alone.
    // Styles of the other types go on each paragraph that the range touches.
    const bool deCaracter = (*estilo)["Type"] == wdStyleTypeCharacter;
    // What is stored is the style's name in its own spelling, not the node, so the text refers to
    // a style that EstiloDe has to look up again each time.
    for (const auto& capa : deCaracter ? TramosPara(rango) : AnclasEn(rango, "Paragraph")) {
        (*capa)["_estilo"] = (*estilo)["NameLocal"];
    }
}

std::string NombreDeColor(int color) {
    const std::map<int, std::string> nombres{{wdColorAutomatic, "Automático"},
                                             {wdColorBlack, "Negro"},
                                             {wdColorRed, "Rojo"},
                                             {wdColorYellow, "Amarillo"}};
    if (nombres.contains(color)) return nombres.at(color);
    // Red is in the lowest byte and blue in the third: 0x804020 is written as RGB(32,64,128). The
    // shifts bind tighter than the masks, so no parentheses are needed.
    return Formato("Color personalizado(RGB({},{},{}))", color & 0xFF, color >> 8 & 0xFF,
                   color >> 16 & 0xFF);
}

// The line under a style's preview: what it changes in the style that it is based on. A value that
// the style sets to what its base already has is no change.
Valor Descripcion(Nodo& estilo) {
    // Without a base, Resuelve falls through to the initial values, so a style that sets Size to
    // 11 shows no change there.
    Nodo* const basado = BuscaEstilo(estilo, estilo["BaseStyle"]);
    const Capas base = basado ? CapasDelEstilo(*basado) : Capas{};
    const auto cambia = [&](const std::string& propiedad) {
        // Looks at the style's own value alone; what it inherits is never a change.
        return estilo.Tiene("_" + propiedad) &&
               estilo["_" + propiedad] != Resuelve(base, propiedad);
    };
    // For effects that are listed by name when they are on. A style that turns off its base's bold
    // does change it, but adds nothing to the text.
    const auto activa = [&](const std::string& propiedad) {
        return cambia(propiedad) && estilo["_" + propiedad].Logico();
    };
    Nombres partes;
    // An empty group is left out together with its title.
    const auto agrupa = [&](const std::string& titulo, const Nombres& grupo) {
        if (!grupo.empty()) partes.push_back(titulo + Une(grupo, ", "));
    };

    Nombres fuente;
    // The order of these steps is the order of the text. A style based on Normal that adds bold
    // and italic and is in the quick gallery reads "Fuente: Negrita, Cursiva, Estilo: Estilo
    // rápido, Basado en: Normal".
    if (cambia("Name")) fuente.push_back(Formato("(Predeterminado) {}", estilo["_Name"]));
    if (cambia("Size")) fuente.push_back(Formato("{} pto", estilo["_Size"]));
    if (activa("Bold")) fuente.push_back("Negrita");
    if (activa("Italic")) fuente.push_back("Cursiva");
    agrupa("Fuente: ", fuente);
    if (activa("Underline")) partes.push_back("Subrayado");
    if (cambia("Color")) partes.push_back("Color de fuente: " + NombreDeColor(estilo["_Color"]));
    if (activa("Shadow")) partes.push_back("Sombra");
    if (activa("SmallCaps")) partes.push_back("Versales");
    if (activa("AllCaps")) partes.push_back("Mayúsculas");
    if (cambia("LineSpacing")) {
        partes.push_back(Formato("Interlineado:  {} pto", estilo["_LineSpacing"]));
    }

    Nombres clase;
    if (estilo["Linked"].Logico()) clase.push_back("Vinculado");
    if (estilo["QuickStyle"].Logico()) clase.push_back("Estilo rápido");
    agrupa("Estilo: ", clase);
    if (estilo["BaseStyle"] != "") partes.push_back(Formato("Basado en: {}", estilo["BaseStyle"]));
    return Une(partes, ", ");
}

// What the Formato button of Nuevo estilo and Modificar estilo records, past font and paragraph.
void DefineFormatoDelDialogo(Modelo& modelo) {
    modelo["Style"]
        .Propiedades({{"NoProofing", 0},
                      {"LanguageID", wdSpanishModernSort},
                      {"LanguageIDFarEast", wdSpanishModernSort}})
        .Hijo("Borders", "Borders")
        .Hijo("Shading", "Shading")
        .Hijo("Frame", "Frame");
    // A style's frame is its paragraphs' position on the page; Delete takes it away.
    modelo["Frame"]
        .Propiedades({{"TextWrap", true},
                      {"WidthRule", wdFrameAuto},
                      {"HeightRule", wdFrameAuto},
                      {"Width", 0.0f},
                      {"Height", 0.0f},
                      {"HorizontalPosition", 0.0f},
                      {"VerticalPosition", 0.0f},
                      {"RelativeHorizontalPosition", wdRelativeHorizontalPositionColumn},
                      {"RelativeVerticalPosition", wdRelativeVerticalPositionParagraph},
                      {"HorizontalDistanceFromText", 0.0f},
                      {"VerticalDistanceFromText", 0.0f},
                      {"LockAnchor", false}})
        .Orden("Delete", {}, [](Nodo& marco, const Llamada&) {
            // Forgets the values instead of retiring the node, so the style keeps its Frame child
            // and can be given a frame again. It walks the class's own list, so a property added
            // above is covered without a change here.
            for (const auto& [nombre, valor] : marco.clase().iniciales) marco.Olvida(nombre);
        });
}

}  // namespace

// The throwing form of BuscaEstilo, for callers that can't go on without the style.
Nodo& EstiloLlamado(Nodo& nodo, const std::string& nombre) {
    Nodo* estilo = BuscaEstilo(nodo, nombre);
    if (!estilo) throw ElementoInexistente();
    return *estilo;
}

// The table styles aren't in a new document's list unless its TOML names them; each is added to
// Styles when it is first asked for.
Nodo& EstiloDeTabla(Nodo& nodo, const std::string& nombre) {
    // Built once for all documents. Inside this function the name hides the TOML array declared
    // above.
    static const Nombres kIntegrados = EstilosDeTablaIntegrados();
    Nodo* estilo = BuscaEstilo(nodo, nombre);
    const auto integrado = std::ranges::find_if(
        kIntegrados, [&](const std::string& otro) { return IgualesSinCaja(otro, nombre); });
    // A style that the document has wins over the list. A new one takes the list's spelling, not
    // the caller's: asking for "lista CLARA" adds "Lista clara", and the next request finds it.
    if (!estilo && integrado != kIntegrados.end()) {
        estilo = &AgregaEstilo(EstilosDe(nodo), *integrado);
        (*estilo)["Type"] = wdStyleTypeTable;
    }
    // A name that belongs to a style of another type is refused just like one that doesn't exist.
    if (!estilo || (*estilo)["Type"] != wdStyleTypeTable) {
        throw Error(5834, "No existe el elemento con el nombre especificado.");
    }
    return *estilo;
}

// Text whose style is gone falls back on Normal, the first.
Nodo& EstiloDe(Nodo& parrafo) {
    // Takes a paragraph or a stretch of text. The fallback goes by position, not by name, so
    // Styles must hold at least one style and Normal must stay first.
    Nodo* estilo = parrafo.Tiene("_estilo") ? BuscaEstilo(parrafo, parrafo["_estilo"]) : nullptr;
    return estilo ? *estilo : *EstilosDe(parrafo).elementos.front();
}

// Lists the style first and then its bases, from nearest to furthest, which is the order that
// Resuelve needs for the nearest value to win. The walk ends at a style with an empty BaseStyle,
// and a base that is named but missing throws. The pointers don't own the nodes.
Capas CapasDelEstilo(Nodo& estilo) {
    Capas capas{&estilo};
    while ((*capas.back())["BaseStyle"] != "") {
        capas.push_back(&EstiloLlamado(estilo, (*capas.back())["BaseStyle"]));
    }
    return capas;
}

void AgregaEstilosIntegrados(Nodo& documento) {
    // Parsed on the first call and reused; every document still gets nodes of its own.
    static const Dato kEstilos = LeeToml(kIntegrados);
    for (const Dato& dato : kEstilos.hijos) {
        // The order of the TOML entries becomes the order of Styles, on which numeric lookup and
        // EstiloDe's fallback both depend.
        AgregaEstilo(EstilosDe(documento), dato.clave).Describe(dato);
    }
}

void DefineEstilos(Modelo& modelo) {
    modelo["Document"].Hijo("Styles", "Styles").Describe("estilos", DescribeEstilos);
    modelo["Styles"]
        .ColeccionDe("Style")
        .Metodo("Item", {"Index"},
                [](Nodo& estilos, const Llamada& llamada) {
                    return Valor(EstiloDelIndice(estilos, llamada["Index"]).Ref());
                })
        .Metodo("Add", {"Name", "Type"}, NuevoEstilo);
    // NameLocal, Type and Linked are declared as constants, yet AgregaEstilo, NuevoEstilo and
    // EstiloDeTabla fill them in through the node.
    modelo["Style"]
        .Constantes({{"NameLocal", ""}, {"Type", wdStyleTypeParagraph}, {"Linked", false}})
        .Propiedades({{"BaseStyle", ""},
                      {"NextParagraphStyle", ""},
                      {"QuickStyle", false},
                      {"AutomaticallyUpdate", false},
                      {"NoSpaceBetweenParagraphsOfSameStyle", false}})
        .AlEscribir("BaseStyle",
                    [](Nodo& estilo, const Valor& base) {
                        // Stored as a name, because the chain of bases is followed by name:
                        // writing -1 keeps "Normal".
                        estilo.Guarda("BaseStyle",
                                      base.Es<int>()
                                          ? EstiloDelIndice(EstilosDe(estilo), base)["NameLocal"]
                                          : base);
                    })
        .Predeterminado("NameLocal")
        .Calculada("Description", Descripcion)
        .Orden("Delete", {}, [](Nodo& estilo, const Llamada&) { estilo.Retira(); });
    DefineFormatoDelDialogo(modelo);

    for (const char* clase : {"Range", "Selection", "Paragraph"}) {
        modelo[clase].Calculada("Style", LeeEstilo, AplicaEstilo);
    }
    // Works on the object that owns the format. Reading gives the paragraph's style and passes
    // over character styles, unlike LeeEstilo; writing follows the same path as the classes above.
    modelo["ParagraphFormat"].Calculada(
        "Style",
        [](Nodo& formato) { return Valor(EstiloDe(ParrafoEn(RangoDe(formato.Padre()))).Ref()); },
        [](Nodo& formato, const Valor& nombre) { AplicaEstilo(formato.Padre(), nombre); });
}

}  // namespace velmora::office::word
