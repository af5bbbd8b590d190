/*
 * Inserts fields and hyperlinks into a document and works out the text that they show. A field's
 * code, such as a formula, a date or a page number, goes to InsertaCodigo, which picks the kind by
 * its first word and computes the result. InsertaCampo then puts that result in the text and
 * anchors a Field node over it, with the code kept in the node. The result is computed at
 * insertion, before the text is changed, from the table, the page or the host's clock. Hyperlinks
 * take their own path, with a Field and a Hyperlink anchored over the same text.
 */
#include "tests/office/word/campos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/formato.h"
#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/tablas.h"
#include "tests/office/word/unidades.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

constexpr std::array kMeses{"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                            "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// Formats one run of equal letters. "MMM" gives the first three letters of the month, and a longer
// run its full name, as 10 is the length of "septiembre". For 'h', hour 0 gives 12 and hour 13
// gives 1. A character that is no date letter, such as a slash, is repeated as it stands.
std::string ParteDeFecha(const Fecha& fecha, char letra, int veces) {
    if (letra == 'M' && veces > 2) return Izquierda(kMeses[fecha.mes - 1], veces == 3 ? 3 : 10);
    if (letra == 'y') return veces > 2 ? ConCeros(fecha.anio, 4) : ConCeros(fecha.anio % 100, 2);
    const std::map<char, int> cifras{{'d', fecha.dia},    {'M', fecha.mes},
                                     {'H', fecha.hora},   {'h', (fecha.hora + 11) % 12 + 1},
                                     {'m', fecha.minuto}, {'s', fecha.segundo}};
    return cifras.contains(letra) ? ConCeros(cifras.at(letra), veces) : std::string(veces, letra);
}

// `modelo` is a date picture, such as "d' de 'MMMM".
std::string FechaSegun(Nodo& nodo, const std::string& modelo) {
    // The clock is read once, so that all the parts of the picture belong to the same moment.
    const Fecha ahora = nodo.anfitrion().reloj.Ahora();
    std::string texto;
    bool literal = false;
    // Each turn takes a run of equal characters, and a quote switches between literal text and
    // date letters. On 5 March "d' de 'MMMM" gives "5", then " de " copied as it is, then "marzo".
    for (size_t i = 0, fin; i < modelo.size(); i = fin) {
        // The last run has no different character after it, so `npos` is cut down to the size,
        // which also ends the loop.
        fin = std::min(modelo.find_first_not_of(modelo[i], i), modelo.size());
        if (modelo[i] == '\'') {
            literal = !literal;
        } else {
            const int veces = static_cast<int>(fin - i);
            texto += literal ? modelo.substr(i, veces) : ParteDeFecha(ahora, modelo[i], veces);
        }
    }
    return texto;
}

// Rows and columns count from 1 and both ends are included. A last row or column below the first
// makes the block empty: ABOVE in row 1 runs from 1 to 0.
struct Bloque {
    int primeraFila;
    int primeraColumna;
    int ultimaFila;
    int ultimaColumna;
};

// Gives nothing when the place is in no cell or the reference cannot be read. ABOVE and LEFT stop
// just short of the cell itself, so a formula does not take in its own cell.
std::optional<Bloque> BloqueDe(const Rango& lugar, const std::string& referencia) {
    const Nodos celdas = AnclasEn(lugar, "Cell");
    if (celdas.empty()) return std::nullopt;
    const int fila = celdas[0]->Ref()("RowIndex");
    const int columna = celdas[0]->Ref()("ColumnIndex");
    if (referencia == "ABOVE") return Bloque{1, columna, fila - 1, columna};
    if (referencia == "LEFT") return Bloque{fila, 1, fila, columna - 1};

    char izquierda, derecha;
    int arriba, abajo;
    if (std::sscanf(referencia.c_str(), "%c%d:%c%d", &izquierda, &arriba, &derecha, &abajo) != 4) {
        return std::nullopt;
    }
    // The letters are column numbers: "B2:C9" gives rows 2 to 9 and columns 2 to 3. Calcula has
    // already put the reference in capitals, which the subtraction of 'A' relies on.
    return Bloque{arriba, izquierda - 'A' + 1, abajo, derecha - 'A' + 1};
}

std::vector<double> Operandos(Nodo& tabla, const Bloque& bloque) {
    std::vector<double> numeros;
    for (int fila = bloque.primeraFila; fila <= bloque.ultimaFila; ++fila) {
        for (int columna = bloque.primeraColumna; columna <= bloque.ultimaColumna; ++columna) {
            const Rango celda = LugarDe(CeldaDe(tabla, fila, columna)).SinMarca();
            // Cells that hold no number are left out rather than taken as 0, so they affect
            // neither COUNT nor AVERAGE.
            if (const auto numero = NumeroDeCelda(TextoDe(celda))) numeros.push_back(*numero);
        }
    }
    return numeros;
}

// A number, or one function of ABOVE, LEFT or a block such as B2:B9.
std::string Calcula(const Rango& lugar, const std::string& codigo) {
    // Spaces and case do not matter, and the leading equals sign is dropped: "= sum(above)"
    // becomes "SUM(ABOVE)", which is then split into "SUM" and "ABOVE". The caller guarantees the
    // sign.
    const std::string formula = Mayusculas(Quita(codigo, " ")).substr(1);
    if (LeeNumero(formula)) return formula;
    const Nombres partes = Divide(Quita(formula, ")"), "(");
    const auto bloque = partes.size() == 2 ? BloqueDe(lugar, partes[1]) : std::nullopt;
    if (!bloque) return "!Error de sintaxis";
    const std::vector<double> numeros = Operandos(TablaEn(lugar), *bloque);
    // Has to come before the table of functions, which computes every entry at once: without
    // numbers AVERAGE would divide by zero and MAX and MIN would have no element to return.
    if (numeros.empty()) return "0";
    const double suma = std::accumulate(numeros.begin(), numeros.end(), 0.0);
    const std::map<std::string, double> funciones{{"SUM", suma},
                                                  {"COUNT", numeros.size()},
                                                  {"AVERAGE", suma / numeros.size()},
                                                  {"MAX", std::ranges::max(numeros)},
                                                  {"MIN", std::ranges::min(numeros)}};
    if (!funciones.contains(partes[0])) return "!Error de sintaxis";
    return Valor(Redondea(funciones.at(partes[0]), 2)).Texto();
}

// A numeric picture (\#): 0 is a digit, # a digit or a blank, a comma groups the thousands,
// and what comes before or after the digits is copied.
std::string SegunModelo(double numero, const std::string& picture) {
    const Nombres partes = Divide(picture, ";");
    // A picture may have up to three parts, split by semicolons, for positive, negative and zero.
    // A part that is missing falls back to the first one.
    std::string modelo = partes[numero < 0 && partes.size() > 1 ? 1 : 0];
    if (numero == 0 && partes.size() > 2) modelo = partes[2];
    const size_t primera = modelo.find_first_of("0#,."), ultima = modelo.find_last_of("0#,.");
    if (primera == modelo.npos) return modelo;
    const std::string cifras = modelo.substr(primera, ultima - primera + 1);
    const size_t punto = std::min(cifras.find('.'), cifras.size());
    const std::string entera = cifras.substr(0, punto);
    // "#,##0.00" has 8 characters and its point at 5, which leaves 2 decimals. Without a point
    // `punto` is the size, and the maximum keeps the unsigned subtraction from going below zero.
    const int decimales = static_cast<int>(std::max<size_t>(cifras.size(), punto + 1) - punto - 1);

    char cifrado[64];
    // Halves are rounded away from zero before printing, since printf alone may round 2.5 to 2.
    // The sign is put back later.
    const double escala = std::pow(10, decimales);
    std::snprintf(cifrado, sizeof cifrado, "%.*f", decimales,
                  std::round(std::abs(numero) * escala) / escala);
    const std::string texto = cifrado;
    std::string digitos = texto.substr(0, texto.find('.'));
    // A lone zero before the point is shown just if the picture has a 0 there: 0.5 gives ".50"
    // with "#.00" and "0.50" with "0.00".
    if (digitos == "0" && !Contiene(entera, "0")) digitos.clear();
    while (std::ssize(digitos) < std::ranges::count(entera, '0')) digitos = "0" + digitos;
    if (Contiene(entera, ",")) {
        // Works from the right, so that each comma leaves the positions still to come in place:
        // "1234567" becomes "1234,567" and then "1,234,567".
        for (int i = static_cast<int>(digitos.size()) - 3; i > 0; i -= 3) digitos.insert(i, ",");
    }
    // With more than one part in the picture no minus is added, because the part for negatives
    // carries its own signs, such as parentheses.
    if (numero < 0 && partes.size() == 1) digitos = "-" + digitos;
    // Pads to the width of the picture's whole part, counting the commas and the minus: 12 with
    // "#,##0" gets three blanks in front.
    if (digitos.size() < entera.size()) digitos.insert(0, entera.size() - digitos.size(), ' ');
    const std::string fraccion = decimales ? texto.substr(texto.find('.')) : "";
    return modelo.substr(0, primera) + digitos + fraccion + modelo.substr(ultima + 1);
}

// An expression, and the picture that its switch may give the result.
std::string Evalua(const Rango& lugar, const std::string& codigo) {
    const Nombres partes = Divide(codigo, "\\#");
    const std::string resultado = Calcula(lugar, partes[0]);
    const auto numero = LeeNumero(resultado);
    // An error message is not a number, so it comes back as it is, even when a picture was given.
    if (partes.size() < 2 || !numero) return resultado;
    return SegunModelo(*numero, Quita(Recorta(partes[1]), "\""));
}

// Replaces `rango` with the field that `codigo` describes. An unknown name throws before the
// document is touched.
Nodo& InsertaCodigo(const Rango& rango, const std::string& codigo) {
    const std::string nombre = Mayusculas(Divide(codigo, " ")[0]);
    // Formulas are told by their first character, since the name may follow the sign without a
    // space. Evalua runs as an argument, so it reads the table before the edit.
    if (codigo.starts_with('=')) {
        return InsertaCampo(rango, wdFieldExpression, codigo, Evalua(rango, codigo));
    }
    if (nombre == "PAGE") {
        return InsertaCampo(rango, wdFieldPage, codigo, Valor(PaginaEn(rango)).Texto());
    }
    if (nombre == "GREETINGLINE") {
        return InsertaCampo(rango, wdFieldGreetingLine, codigo, "«GreetingLine»");
    }
    if (nombre != "TIME" && nombre != "DATE") throw ParametroIncorrecto();
    // The picture is what stands between the first pair of quotes. Without quotes there is one
    // part, and the usual picture for the kind of field applies.
    const Nombres partes = Divide(codigo, "\"");
    const std::string normal = nombre == "TIME" ? "HH:mm" : "dd/MM/yyyy";
    return InsertaCampo(rango, nombre == "TIME" ? wdFieldTime : wdFieldDate, codigo,
                        FechaSegun(*rango.historia, partes.size() > 1 ? partes[1] : normal));
}

Valor AgregaCampo(Nodo&, const Llamada& llamada) {
    const std::map<int, std::string> nombres{
        {wdFieldEmpty, ""}, {wdFieldDate, "DATE"}, {wdFieldTime, "TIME"}, {wdFieldPage, "PAGE"}};
    const auto nombre = nombres.find(llamada.O("Type", wdFieldEmpty));
    if (nombre == nombres.end()) throw ParametroIncorrecto();
    // With type wdFieldDate and text "\@ "yyyy"" the code is "DATE \@ "yyyy"". With wdFieldEmpty
    // the name is blank, so the text has to be the whole code; trimming removes the space left in
    // front.
    const std::string codigo = Recorta(Formato("{} {}", nombre->second, llamada.O("Text", "")));
    const Rango lugar = RangoDe(llamada["Range"]);
    Nodo& campo = InsertaCodigo(lugar, codigo);
    // `lugar` is still the place as it was before the insertion, which is what the cursor is
    // compared with.
    SaltaElCampo(lugar, campo);
    return campo.Ref();
}

// Only Spanish month names, Western digits and the Gregorian calendar are known here.
void ExigeFechaEnEspanol(const Llamada& llamada) {
    constexpr int kEspanol = 0x0A;  // The primary language of every Spanish LANGID.
    // The low ten bits of a LANGID are the primary language and the rest the regional variant. The
    // default, 0x0C0A, gives 0x0A, as does Mexico's 0x080A, while 0x0409, United States English,
    // gives 0x09 and is refused.
    const bool espanol =
        (llamada.O("DateLanguage", wdSpanishModernSort).Entero() & 0x3FF) == kEspanol;
    if (!espanol || llamada.O("InsertAsFullWidth", false).Logico() ||
        llamada.O("CalendarType", wdCalendarWestern) != wdCalendarWestern) {
        throw ParametroIncorrecto();
    }
}

// The Date and Time box makes a TIME field whatever the picture.
void InsertaFecha(Nodo& objeto, const Llamada& llamada) {
    // Checked first, so that a refused call leaves the document as it was.
    ExigeFechaEnEspanol(llamada);
    const std::string modelo = llamada.O("DateTimeFormat", "dd/MM/yyyy");
    const Rango rango = RangoDe(objeto);
    const Rango fecha = llamada.O("InsertAsField", true).Logico()
                            ? LugarDe(InsertaCodigo(rango, "TIME \\@ \"" + modelo + "\""))
                            : Edita(rango, FechaSegun(objeto, modelo));
    // The object ends up empty, just after the date, so that what is inserted next follows it.
    Redefine(objeto, fecha.En(fecha.fin));
}

// Without a formula, Word proposes the sum of the numbers above the cell, or else to its left.
std::string FormulaPropuesta(const Rango& lugar) {
    // A block counts if it holds at least one number, so a cell in the first row goes on to LEFT.
    // Outside a table there is no block, TablaEn is not reached and the call is refused.
    for (const char* referencia : {"ABOVE", "LEFT"}) {
        const auto bloque = BloqueDe(lugar, referencia);
        if (bloque && !Operandos(TablaEn(lugar), *bloque).empty()) {
            return Formato("=SUM({})", referencia);
        }
    }
    throw ParametroIncorrecto();
}

// `formato` is the name of the argument with the picture, which differs between Cell.Formula and
// Selection.InsertFormula. The picture "0.00" turns "=SUM(ABOVE)" into "=SUM(ABOVE) \# "0.00"",
// the form that Evalua takes apart.
std::string CodigoDeFormula(const Rango& lugar, const Llamada& llamada,
                            const std::string& formato) {
    const std::string formula =
        llamada.Tiene("Formula") ? llamada["Formula"].Texto() : FormulaPropuesta(lugar);
    if (llamada.O(formato, "").Texto().empty()) return formula;
    return Formato("{} \\# \"{}\"", formula, llamada[formato].Texto());
}

void InsertaFormula(Nodo& seleccion, const Llamada& llamada) {
    const Rango rango = Editable(seleccion);
    const Rango campo =
        LugarDe(InsertaCodigo(rango, CodigoDeFormula(rango, llamada, "NumberFormat")));
    Redefine(seleccion, campo.En(campo.fin));
}

// A hyperlink is a field as well.
Nodo& Vincula(const Rango& rango) {
    Nodo& campo = Ancla(rango, "Field");
    campo["Type"] = wdFieldHyperlink;
    campo["_codigo"] = " HYPERLINK ";
    NuevoRange(rango).Pon("Style", "Hipervínculo");
    return Ancla(rango, "Hyperlink");
}

// Takes away the link, the fields in its place and the character style, but leaves the text. The
// place is read before anything is removed.
void Desvincula(Nodo& vinculo) {
    const Rango lugar = LugarDe(vinculo);
    for (const auto& campo : AnclasEn(lugar, "Field")) campo->Retira();
    for (const auto& tramo : TramosPara(lugar)) tramo->Olvida("_estilo");
    vinculo.Retira();
}

// Word completes the address of a site as it stores it.
void PonDireccion(Nodo& vinculo, const Valor& valor) {
    std::string direccion = valor;
    if (direccion.starts_with("www.")) direccion = "http://" + direccion;
    // Two slashes mean that the address ends at the host, so the root's slash is added. The scheme
    // has to be put in front first, as its slashes are counted too.
    if (direccion.starts_with("http") && std::ranges::count(direccion, '/') == 2) direccion += '/';
    vinculo["Address"] = direccion;
}

Valor AgregaVinculo(Nodo&, const Llamada& llamada) {
    Rango rango = RangoDe(llamada["Anchor"]);
    // An empty anchor has nothing to click on, so the text to display, or else the address, is
    // written there. An anchor with text keeps its text.
    if (rango.Vacio()) rango = Edita(rango, llamada.O("TextToDisplay", llamada["Address"]));
    // Earlier links go first, so that the range does not end up with two over the same text.
    for (const auto& anterior : AnclasEn(rango, "Hyperlink")) Desvincula(*anterior);
    const Objeto vinculo = Vincula(rango).Ref();
    for (const char* dato : {"Address", "SubAddress", "ScreenTip", "Target"}) {
        // Writing through the property lets the address pass through PonDireccion. What was not
        // given is stored as empty.
        vinculo.Pon(dato, llamada.O(dato, ""));
    }
    return vinculo;
}

void DefineVinculos(Modelo& modelo) {
    DefineAncla(modelo, "Hyperlink", Agarre::Objeto)
        .Propiedades({{"Address", ""}, {"SubAddress", ""}, {"ScreenTip", ""}, {"Target", ""}})
        .Calculada(
            "Address", [](Nodo& vinculo) { return vinculo["Address"]; }, PonDireccion)
        .Calculada("Name", [](Nodo& vinculo) { return vinculo["Address"]; })
        .Orden("Delete", {}, [](Nodo& vinculo, const Llamada&) { Desvincula(vinculo); });
    DefineColeccion(modelo, "Hyperlinks", "Hyperlink")
        .Metodo("Add", {"Anchor", "Address", "SubAddress", "ScreenTip", "TextToDisplay", "Target"},
                AgregaVinculo);
    modelo["Range"].Describe("hipervinculo", [](Nodo& range, const Dato& dato) {
        Vincula(RangoDe(range)).Describe(dato);
    });
}

Valor CodigoDe(Nodo& campo) {
    const Rango todo = Todo(HistoriaDe(campo, "_historia"));
    // The code is kept as a plain value, so each reading writes it into the field's own story and
    // returns a Range over it there.
    return NuevoRange(Sustituye(todo, campo["_codigo"]));
}

}  // namespace

Nodo& InsertaCampo(const Rango& rango, int tipo, const std::string& codigo,
                   const std::string& resultado) {
    // The field is anchored over the range that Edita returns, the new result, and not over the
    // text that it replaced.
    Nodo& campo = Ancla(Edita(rango, resultado), "Field");
    campo["Type"] = tipo;
    // The code is stored with a space on each side, as in " PAGE ".
    campo["_codigo"] = " " + codigo + " ";
    return campo;
}

// Moves the cursor past a new field if it stood, with nothing selected, exactly where the field
// was inserted. A selection of text, another story or another position is left alone.
void SaltaElCampo(const Rango& lugar, Nodo& campo) {
    Nodo& seleccion = SeleccionDe(*lugar.historia);
    const Rango cursor = RangoDe(seleccion);
    if (!lugar.Vacio() || !cursor.Vacio() || cursor.historia != lugar.historia ||
        cursor.inicio != lugar.inicio) {
        return;
    }
    const Rango nuevo = LugarDe(campo);
    Redefine(seleccion, nuevo.En(nuevo.fin));
}

void DefineCampos(Modelo& modelo) {
    DefineColeccion(modelo, "Fields", "Field", Alcance::Select)
        .Metodo("Add", {"Range", "Type", "Text", "PreserveFormatting"}, AgregaCampo);
    DefineAncla(modelo, "Field", Agarre::Objeto)
        .Constantes({{"Type", wdFieldEmpty}})
        .Hijo("_historia", "Historia")
        .Calculada("Code", CodigoDe)
        .Calculada("Result", [](Nodo& campo) { return NuevoRange(LugarDe(campo)); })
        .Orden("Delete", {}, [](Nodo& campo, const Llamada&) { Edita(LugarDe(campo), ""); });
    for (const char* clase : kClasesDeRango) {
        modelo[clase].Orden("InsertDateTime",
                            {"DateTimeFormat", "InsertAsField", "InsertAsFullWidth", "DateLanguage",
                             "CalendarType"},
                            InsertaFecha);
    }
    modelo["Cell"].Orden("Formula", {"Formula", "NumFormat"},
                         [](Nodo& celda, const Llamada& llamada) {
                             // The end-of-cell mark is left out, so that the formula replaces the
                             // cell's contents and not the mark.
                             const Rango lugar = LugarDe(celda).SinMarca();
                             InsertaCodigo(lugar, CodigoDeFormula(lugar, llamada, "NumFormat"));
                         });
    modelo["Selection"].Orden("InsertFormula", {"Formula", "NumberFormat"}, InsertaFormula);
    modelo["Range"].Describe("campo", [](Nodo& range, const Dato& codigo) {
        // The range is set to the place of the new field, so it covers the result and not what was
        // there before.
        Redefine(range, LugarDe(InsertaCodigo(RangoDe(range), codigo.valor)));
    });
    DefineVinculos(modelo);
}

}  // namespace velmora::office::word
