// What belongs to Word rather than to a document, and so outlives the instance: its options and
// user, in the registry, and the AutoCorrect list, in a file of the user's.
#include <algorithm>
#include <cmath>

#include "platform/texto.h"
#include "tests/office/comun.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

constexpr char kClaveDeOpciones[] = R"(Software\Microsoft\Office\14.0\Word\Options)";
constexpr char kClaveDeUsuario[] = R"(Software\Microsoft\Office\Common\UserInfo)";
constexpr char kAutocorreccionInicial[] = "(c)\t©\n(r)\t®\nademas\tademás\nqeu\tque\n";

struct Unidad {
    const char* nombre;
    // Points in one such unit, so converting to points multiplies and converting from them
    // divides: 2 inches are 144 points.
    double puntos;
};

// A pixel is of a screen at 96 dots an inch, across and down alike.
constexpr Unidad kUnidades[] = {{"Centimeters", 72 / 2.54}, {"Inches", 72}, {"Lines", 12},
                                {"Millimeters", 72 / 25.4}, {"Picas", 12},  {"Pixels", 0.75}};

// The option's initial value goes along as the default, and GuardaOpcion counts on that when it
// deletes a value instead of writing it.
Valor LeeOpcion(Nodo& nodo, const char* ruta, const Inicial& opcion) {
    return LeeDelRegistro(nodo, {Raiz::UsuarioActual, ruta}, opcion.nombre, opcion.valor);
}

// An option that is as it came leaves no trace.
void GuardaOpcion(Nodo& nodo, const char* ruta, const Inicial& opcion, const Valor& valor) {
    Registro& registro = nodo.anfitrion().registro;
    const Clave clave{Raiz::UsuarioActual, ruta};
    // CheckSpellingAsYouType starts as true: setting it to false writes a value, and setting it
    // back to true deletes that value.
    if (valor == opcion.valor) {
        registro.BorraValor(clave, opcion.nombre);
        return;
    }
    // The key may not exist yet on a fresh registry, so it is created before the value is written.
    registro.CreaClave(clave);
    // The type of the initial value, not that of the new one, decides how it is stored: UserName
    // as text, and booleans and enumerated values as a Dword.
    registro.Escribe(clave, opcion.nombre,
                     opcion.valor.Es<std::string>()
                         ? DatoDeRegistro{TipoDeDato::Texto, valor.Texto()}
                         : DatoDeRegistro{TipoDeDato::Dword, valor.Entero()});
}

// Turns each option into a calculated property of the same name as its registry value, so nothing
// is cached in the node. Options and View share one key, and a name used in both would be one and
// the same setting.
void DefineOpcionesEn(Clase& clase, const char* ruta, std::initializer_list<Inicial> opciones) {
    for (const Inicial& opcion : opciones) {
        // Captured by value because the list of options is gone once this function returns. Of
        // ruta only the pointer is copied, so it must point to something that lasts, as the
        // constants above do.
        clase.Calculada(
            opcion.nombre, [=](Nodo& nodo) { return LeeOpcion(nodo, ruta, opcion); },
            [=](Nodo& nodo, const Valor& valor) { GuardaOpcion(nodo, ruta, opcion, valor); });
    }
}

// Builds the option at each call, because its default, the documents folder, depends on the
// machine and is not known when the model is defined. Any Path other than wdDocumentsPath throws,
// both on reading and on writing, before the registry is touched.
Inicial CarpetaPredeterminada(Nodo& nodo, const Llamada& llamada) {
    if (llamada["Path"] != wdDocumentsPath) throw ParametroIncorrecto();
    return {"DOC-PATH", CarpetaDeDocumentos(nodo.anfitrion())};
}

std::string ArchivoDeAutocorreccion(Nodo& nodo) {
    return nodo.anfitrion().sistema.CarpetaDeDatosDeAplicacion() +
           R"(\Microsoft\Office\MSO3082.acl)";
}

// The file has a line per entry, with a tab between its name and its value.
Nodos Entradas(Nodo& entradas) {
    Archivos& archivos = entradas.anfitrion().archivos;
    const std::string ruta = ArchivoDeAutocorreccion(entradas);
    // The initial list stands in only while there is no file. Once one exists it is the whole
    // list, even if empty, so an initial entry that was deleted does not come back.
    const std::string lista =
        archivos.ExisteArchivo(ruta) ? archivos.Lee(ruta) : kAutocorreccionInicial;
    Nodos nodos;
    for (const std::string& linea : Divide(lista, "\n")) {
        const Nombres partes = Divide(linea, "\t");
        // A line without exactly one tab is not an entry; this also passes over any empty piece
        // after the last line break.
        if (partes.size() != 2) continue;
        // The nodes are built again from the file at each listing. Changing one does not change
        // the list; that takes PonEntrada.
        Nodo& entrada = *nodos.emplace_back(entradas.Vista("AutoCorrectEntry"));
        entrada["Name"] = partes[0];
        entrada["Value"] = partes[1];
    }
    return nodos;
}

// An empty value removes the entry.
void PonEntrada(Nodo& entradas, const std::string& nombre, const std::string& valor) {
    std::map<std::string, std::string> lista;
    for (const auto& entrada : Entradas(entradas)) {
        lista[(*entrada)["Name"]] = (*entrada)["Value"].Texto();
    }
    // Set after the current entries are loaded, so that it replaces a namesake. Adding "qeu" again
    // with another value leaves one line for it, with the new value.
    lista[nombre] = valor;
    std::string texto;
    for (const auto& [abreviatura, expansion] : lista) {
        // This is how an entry is deleted: with an empty value it is in the map but never reaches
        // the file. Removing a name that was not in the list therefore changes no other entry.
        if (!expansion.empty()) texto += abreviatura + "\t" + expansion + "\n";
    }
    const std::string ruta = ArchivoDeAutocorreccion(entradas);
    // The folder has to be there before the file can be written, and the first change may be what
    // creates both.
    entradas.anfitrion().archivos.AseguraCarpeta(CarpetaDe(ruta));
    entradas.anfitrion().archivos.Escribe(ruta, texto);
}

void DefineAutocorreccion(Modelo& modelo) {
    modelo["Application"].Hijo("AutoCorrect", "AutoCorrect");
    modelo["AutoCorrect"].Hijo("Entries", "AutoCorrectEntries");
    modelo["AutoCorrectEntries"]
        .ColeccionDe("AutoCorrectEntry", ElementoInexistente(), Entradas)
        .Orden("Add", {"Name", "Value"}, [](Nodo& entradas, const Llamada& llamada) {
            PonEntrada(entradas, llamada["Name"], llamada["Value"]);
        });
    modelo["AutoCorrectEntry"]
        .Constantes({{"Name", ""}, {"Value", ""}})
        .Orden("Apply", {"Range"},
               [](Nodo& entrada, const Llamada& llamada) {
                   Edita(RangoDe(llamada["Range"]), entrada["Value"]);
               })
        .Orden("Delete", {}, [](Nodo& entrada, const Llamada&) {
            // The entry is a view whose parent is the collection, and that is the node PonEntrada
            // needs to list the rest.
            PonEntrada(entrada.Padre(), entrada["Name"], "");
        });
}

// What the "Revisión" tab of the options records. The marks of the errors belong to a document.
void DefineRevisionDeTexto(Modelo& modelo) {
    DefineOpcionesEn(modelo["Options"], kClaveDeOpciones,
                     {{"CheckSpellingAsYouType", true},
                      {"CheckGrammarAsYouType", true},
                      {"CheckGrammarWithSpelling", true},
                      {"ContextualSpeller", true},
                      {"SuggestSpellingCorrections", true},
                      {"SuggestFromMainDictionaryOnly", false},
                      {"IgnoreUppercase", true},
                      {"IgnoreMixedDigits", true},
                      {"IgnoreInternetAndFileAddresses", true},
                      {"AllowAccentedUppercase", false},
                      {"AllowCombinedAuxiliaryForms", true},
                      {"AllowCompoundNounProcessing", true},
                      {"EnableMisusedWordsDictionary", true},
                      {"UseGermanSpellingReform", true}});
    // These two are plain properties of each document and do not go to the registry, unlike the
    // options above.
    modelo["Document"].Propiedades({{"ShowSpellingErrors", true}, {"ShowGrammaticalErrors", true}});
}

// Each answers in single precision.
void DefineConversiones(Clase& aplicacion) {
    for (const auto& [nombre, puntos] : kUnidades) {
        // The name serves three times: in "InchesToPoints", in "PointsToInches" and as the
        // parameter "Inches" of the first. A copy is captured because the method reads its
        // argument by that name later.
        const std::string unidad = nombre;
        Nombres aPuntos{unidad}, dePuntos{"Points"};
        // FVertical is accepted so that calls may pass it, but it is not read: 100 pixels are 75
        // points either way.
        if (unidad == "Pixels") {
            aPuntos.push_back("FVertical");
            dePuntos.push_back("FVertical");
        }
        aplicacion
            .Metodo(unidad + "ToPoints", aPuntos,
                    [unidad, puntos](Nodo&, const Llamada& llamada) {
                        // The product is worked out in double and narrowed only at the end, so
                        // 2.54 centimeters give 72 points.
                        return static_cast<float>(llamada[unidad].Numero() * puntos);
                    })
            .Metodo("PointsTo" + unidad, dePuntos, [puntos](Nodo&, const Llamada& llamada) {
                return static_cast<float>(llamada["Points"].Numero() / puntos);
            });
    }
}

// What Opciones de control de cambios records: Word's own marks and colours, the balloons of its
// windows, and what a document tracks.
void DefineControlDeCambios(Modelo& modelo) {
    DefineOpcionesEn(modelo["Options"], kClaveDeOpciones,
                     {{"InsertedTextMark", wdInsertedTextMarkUnderline},
                      {"InsertedTextColor", wdByAuthor},
                      {"DeletedTextMark", wdDeletedTextMarkStrikeThrough},
                      {"DeletedTextColor", wdByAuthor},
                      {"RevisedPropertiesMark", wdRevisedPropertiesMarkNone},
                      {"RevisedPropertiesColor", wdByAuthor},
                      {"RevisedLinesMark", wdRevisedLinesMarkOutsideBorder},
                      {"RevisedLinesColor", wdAuto},
                      {"CommentsColor", wdByAuthor},
                      {"MoveFromTextMark", wdMoveFromTextMarkDoubleStrikeThrough},
                      {"MoveFromTextColor", wdGreen},
                      {"MoveToTextMark", wdMoveToTextMarkDoubleUnderline},
                      {"MoveToTextColor", wdGreen},
                      {"InsertedCellColor", wdCellColorLightBlue},
                      {"DeletedCellColor", wdCellColorPink},
                      {"MergedCellColor", wdCellColorLightYellow},
                      {"SplitCellColor", wdCellColorLightOrange},
                      {"RevisionsBalloonPrintOrientation", wdBalloonPrintOrientationPreserve}});
    // Although read from a View, these are kept under the same registry key as the options, so
    // every window shares them. The properties set on View at the end of this function do not go
    // there.
    DefineOpcionesEn(modelo["View"], kClaveDeOpciones,
                     {{"RevisionsBalloonShowConnectingLines", true},
                      {"RevisionsBalloonSide", wdRightMargin},
                      {"MarkupMode", wdMixedRevisions},
                      {"RevisionsBalloonWidthType", wdBalloonWidthPoints}});
    // A whole number in the registry: the width in twentieths of a point, from 9.4 cm.
    const Inicial ancho{"RevisionsBalloonWidth", 5329};
    // The width is converted on both sides: setting 200.5 points stores 4010, which reads back as
    // 200.5. RevisionsMode stores nothing itself: it reads and sets MarkupMode, so the two cannot
    // differ.
    modelo["View"]
        .Calculada(
            "RevisionsBalloonWidth",
            [=](Nodo& vista) {
                return static_cast<float>(LeeOpcion(vista, kClaveDeOpciones, ancho).Numero() / 20);
            },
            [=](Nodo& vista, const Valor& puntos) {
                // Rounded, not truncated: 266.45 times 20 may come out just under 5329, and
                // truncating would store 5328 instead of recognising the initial width and
                // deleting the value.
                GuardaOpcion(vista, kClaveDeOpciones, ancho,
                             static_cast<int>(std::lround(puntos.Numero() * 20)));
            })
        // The older name of the same setting.
        .Calculada(
            "RevisionsMode", [](Nodo& vista) { return vista.Ref()("MarkupMode"); },
            [](Nodo& vista, const Valor& modo) { vista.Ref().Pon("MarkupMode", modo); });
    modelo["Document"].Propiedades({{"TrackMoves", true}, {"TrackFormatting", true}});
    // What Mostrar marcas and Mostrar para revisión choose, for each window.
    modelo["View"].Propiedades({{"ShowRevisionsAndComments", true},
                                {"RevisionsView", wdRevisionsViewFinal},
                                {"ShowInsertionsAndDeletions", true},
                                {"ShowFormatChanges", true},
                                {"ShowComments", true},
                                {"ShowMarkupAreaHighlight", false}});
}

}  // namespace

void DefineOpciones(Modelo& modelo) {
    modelo["Application"]
        .Constantes({{"Name", "Microsoft Word"}})
        .Propiedades({{"DefaultSaveFormat", ""}, {"DisplayRecentFiles", true}})
        .Hijo("Options", "Options");
    DefineConversiones(modelo["Application"]);
    // The user's name and initials go under a key of their own, apart from Word's options, and are
    // written as text because their initial values are.
    DefineOpcionesEn(modelo["Application"], kClaveDeUsuario,
                     {{"UserName", "Usuario"}, {"UserInitials", "U"}});
    // DefineOpcionesEn can be called several times for one class; the two functions below add
    // their own options to the same key.
    DefineOpcionesEn(modelo["Options"], kClaveDeOpciones, {{"ShowReadabilityStatistics", false}});
    DefineRevisionDeTexto(modelo);
    // The borders button's last choice, kept for the session.
    modelo["Options"].Propiedades({{"DefaultBorderLineStyle", wdLineStyleSingle},
                                   {"DefaultBorderLineWidth", wdLineWidth050pt},
                                   {"DefaultBorderColor", wdColorAutomatic}});
    DefineControlDeCambios(modelo);
    // A method with a getter and a setter, since the folder is chosen by an argument. Setting the
    // path to the documents folder itself deletes the stored value, as with any option set to its
    // default.
    modelo["Options"].Metodo(
        "DefaultFilePath", {"Path"},
        [](Nodo& nodo, const Llamada& llamada) {
            return LeeOpcion(nodo, kClaveDeOpciones, CarpetaPredeterminada(nodo, llamada));
        },
        [](Nodo& nodo, const Llamada& llamada, const Valor& ruta) {
            GuardaOpcion(nodo, kClaveDeOpciones, CarpetaPredeterminada(nodo, llamada), ruta);
        });
    DefineAutocorreccion(modelo);
}

}  // namespace velmora::office::word
