/*
 * Answers grading questions by reading the active document through Word's object model. Two
 * searches walk the paragraphs, select each match and check the font of the selection, so they
 * depend on the cursor and move it. The paragraph checks leave the selection alone: they compare a
 * list of expected font properties, count the copies of a known line, or look for a section whose
 * whole text is known. Wordings are compared in upper case. In the paragraph checks an Error
 * becomes a negative answer, while the searches let it through to their caller.
 */
#include "word/inspeccion_texto.h"

#include <algorithm>

#include "word/constantes.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

constexpr char kFaltanPalabras[] = "No cambió todas las palabras del texto solicitado. ";
constexpr char kParrafoPerdido[] = "El párrafo a evaluar fue eliminado o modificado";

// As it stands in the scenario "waterloo".
constexpr char kFinalDeLaBatalla[] =
    "Al caer la tarde, la Guardia Imperial subió por última vez la pendiente, convencida de que "
    "nadie podría detenerla. Los soldados aliados, que esperaban tendidos entre el trigo, se "
    "levantaron de pronto y abrieron fuego a muy corta distancia. Por primera vez en su larga "
    "historia la Guardia retrocedió, y la noticia corrió de boca en boca por todo el frente. Casi "
    "al mismo tiempo, las columnas prusianas rompieron el flanco derecho y ocuparon el camino de "
    "regreso. La retirada se convirtió entonces en una huida desordenada que duró toda la noche. "
    "Así terminó, entre el barro y el humo de los cañones, la carrera militar del más brillante "
    "general que ha dado la historia, y con ella más de veinte años de guerras en Europa.";

// One font property with the value it must have, kept as data so that a check is just a list.
// falla stays empty where only yes or no is wanted.
struct Rasgo {
    const char* propiedad;
    Valor valor;
    const char* falla = "";  // A "{}" takes the value found.
};

// What the first trait that the paragraph lacks has to say.
std::optional<std::string> PrimeraDiferencia(const Objeto& app, int nParrafo,
                                             std::initializer_list<Rasgo> rasgos) {
    // The order of the list decides which message is given, since the first mismatch ends the
    // search. With Arial where Calibri is expected, "La fuente es {}" comes back as "La fuente es
    // Arial". A difference with an empty falla still returns a value, and ParrafoConFormatoTitulo
    // tests for that value, not for its text.
    const Objeto fuente = app("ActiveDocument")("Paragraphs", nParrafo)("Range")("Font");
    for (const Rasgo& rasgo : rasgos) {
        const Valor valor = fuente(rasgo.propiedad);
        if (valor != rasgo.valor) return Reemplaza(rasgo.falla, "{}", valor);
    }
    return std::nullopt;
}

Veredicto OSinResolver(const std::function<Veredicto()>& inspeccion) {
    try {
        return inspeccion();
    } catch (const Error&) {
        return NoResuelto();
    }
}

// Text positions start at 1, so the cursor goes to the start of the paragraph and moves on by
// posicion - 1 characters: a match at 5 takes 4 steps. The result is Word's live selection, which
// the next call moves.
Objeto SeleccionaEnParrafo(const Objeto& app, const Objeto& parrafo, int posicion, int unidad,
                           int cuenta) {
    parrafo("Select");
    const Objeto seleccion = app("Selection");
    seleccion("MoveUp", Arg("Unit", wdParagraph), Arg("Count", 1));
    Avanza(seleccion, wdCharacter, posicion - 1);
    Extiende(seleccion, unidad, cuenta);
    return seleccion;
}

std::string EnUnaInstancia(const std::string& falla, const std::string& palabra) {
    return Formato("{} a una de las instancias del texto '{}'.", falla, palabra);
}

// Empty for plain Arial 11.
std::string CambioDeFuente(const Objeto& fuente, const std::string& palabra) {
    // The checks run from size to underline and the first change found gives the message, so bold
    // text of 14 points is reported for its size only.
    if (const Valor puntos = fuente("Size"); puntos != 11) {
        return Formato("Cambió el tamaño de fuente '{} puntos' de una instancia del texto '{}'.",
                       puntos, palabra);
    }
    if (fuente("Italic")) return EnUnaInstancia("Aplicó formato de fuente cursiva", palabra);
    if (const std::string nombre = fuente("Name"); !IgualesSinCaja(nombre, "Arial")) {
        return EnUnaInstancia(Formato("Cambió la fuente 'Arial' por '{}'", nombre), palabra);
    }
    if (fuente("Bold")) return EnUnaInstancia("Aplicó un formato de negrita", palabra);
    if (fuente("Underline")) return EnUnaInstancia("Aplicó un formato de subrayado", palabra);
    return "";
}

// Only plain spaces go; paragraph marks and section breaks stay, and ParrafoEnDosColumnas relies
// on them.
std::string SinBlancos(const std::string& texto) { return Mayusculas(Quita(texto, " ")); }

}  // namespace

Busqueda BuscaTexto(const Objeto& app, const std::string& sTxt) {
    constexpr int kEsperadas = 15;
    // The fifteen instances are expected in fourteen paragraphs: the eleventh shares its paragraph
    // with the twelfth.
    constexpr int kConOtraEnSuParrafo = 11;
    const std::string palabra = Mayusculas(sTxt);
    int cuenta = 0;
    for (const Valor& parrafo : app("ActiveDocument")("Paragraphs").Elementos()) {
        const Objeto rango = parrafo("Range");
        const std::string texto = Mayusculas(rango("Text"));
        for (int posicion = Posicion(texto, palabra); posicion > 0;) {
            // Counting comes before the font check, so a faulty instance is included in cuenta. A
            // sixteenth ends the search at once with cuenta at 16.
            if (++cuenta > kEsperadas) {
                return {cuenta,
                        Formato("Se encontraron más de 15 instancias del texto '{}'.", palabra)};
            }
            const Objeto seleccion =
                SeleccionaEnParrafo(app, rango, posicion, wdCharacter, Largo(palabra));
            const std::string falla = CambioDeFuente(seleccion("Font"), palabra);
            if (!falla.empty()) return {cuenta, falla};
            Avanza(seleccion, wdCharacter, 1);
            // One match per paragraph is enough, except at the eleventh, where the search resumes
            // behind the match to find the twelfth, which then breaks off. Without a second match
            // posicion becomes 0 and the loop ends.
            if (cuenta != kConOtraEnSuParrafo) break;
            posicion = Posicion(texto, palabra, posicion + Largo(palabra) + 1);
        }
    }
    return {cuenta, cuenta == kEsperadas ? "" : kFaltanPalabras};
}

Busqueda BuscaTextoFormato(const Objeto& app, const std::string& sTxt, bool IsBold, bool IsItalic,
                           int IsUnLn) {
    constexpr int kEsperadas = 6;
    const std::string palabra = Mayusculas(sTxt);
    const Rasgo rasgos[] = {{"Italic", IsItalic, "Aplicó formato de fuente cursiva"},
                            {"Bold", IsBold, "No aplicó un formato de negrita"},
                            {"Underline", IsUnLn, "No aplicó un formato de subrayado"}};
    int cuenta = 0;
    for (const Valor& parrafo : app("ActiveDocument")("Paragraphs").Elementos()) {
        const Objeto rango = parrafo("Range");
        const int posicion = Posicion(Mayusculas(rango("Text")), palabra);
        if (posicion == 0) continue;
        // Selecting a whole word from the match leaves out longer words that merely begin with the
        // text. Such a paragraph is passed over, without trying a later match in it.
        const Objeto seleccion = SeleccionaEnParrafo(app, rango, posicion, wdWord, 1);
        if (Mayusculas(seleccion("Text")) != palabra) continue;

        const Objeto fuente = seleccion("Font");
        // Italic is tested before bold and underline. The count grows only after all three agree,
        // so a fault in the third word returns 2.
        for (const auto& [propiedad, valor, falla] : rasgos) {
            if (fuente(propiedad) != valor) return {cuenta, EnUnaInstancia(falla, palabra)};
        }
        ++cuenta;
        Avanza(seleccion, wdCharacter, 1);
    }
    return {cuenta, cuenta == kEsperadas ? "" : kFaltanPalabras};
}

bool ParrafoConFormatoTitulo(const Objeto& app, int nParrafo) {
    // clang-format off
    const std::initializer_list<Rasgo> titulo = {
        {"Name", "Arial"}, {"Size", 15}, {"Bold", true}, {"Italic", false},
        {"Underline", wdUnderlineNone}, {"UnderlineColor", wdColorAutomatic},
        {"StrikeThrough", false}, {"DoubleStrikeThrough", false}, {"Outline", false},
        {"Emboss", false}, {"Shadow", false}, {"Hidden", false}, {"SmallCaps", false},
        {"AllCaps", true}, {"Color", 0xA45D1C}, {"Engrave", false}, {"Superscript", false},
        {"Subscript", false}, {"Spacing", 0}, {"Scaling", 100}, {"Position", 0}, {"Kerning", 0},
        {"Animation", wdAnimationNone}};
    // clang-format on
    bool loConserva = false;
    // An error leaves loConserva false, the same as a difference.
    Intenta([&] { loConserva = !PrimeraDiferencia(app, nParrafo, titulo); });
    return loConserva;
}

Veredicto ParrafoSinFormato(const Objeto& app, int nParrafo) {
    const std::initializer_list<Rasgo> sinFormato = {
        {"Name", "Calibri", "La fuente es {}"},
        {"Size", 11, "El tamaño de la fuente es de{}pts."},
        {"Bold", false, "Aplicó un formato Negrita al párrafo"},
        {"Italic", false, "Aplicó un formato cursiva al párrafo"},
        {"Underline", wdUnderlineNone, "Aplicó un formato Subrayado al párrafo"},
        {"UnderlineColor", wdColorAutomatic, "El color del texto es diferente a Automatico"},
        {"StrikeThrough", false, "Aplicó un formato Tachado al párrafo"},
        {"DoubleStrikeThrough", false, "Aplicó un formato Doble tachado al párrafo"},
        {"Outline", false, "Aplicó un formato Contorno al párrafo"},
        {"Emboss", false, "Aplicó un formato Relieve al párrafo"},
        {"Shadow", false, "Aplicó un formato Sombra al párrafo"},
        {"Hidden", false, "El texto se encuentra oculto"},
        {"SmallCaps", false, "Aplicó un formato de minúsculas al párrafo"},
        {"AllCaps", false, "Aplicó un formato de Mayúsculas al párrafo"},
        {"Color", wdColorAutomatic, "El color de la fuente no es Automatico"},
        {"Engrave", false, "Aplicó un formato de Gravado al párrafo"},
        {"Superscript", false, "Aplicó formato superíndice al párrafo "},
        {"Subscript", false, "Aplicó formato subíndice al párrafo "},
        {"Spacing", 0, "Modificó el espacio entre caractéres"},
        {"Scaling", 100, "Modificó la escala de los caractéres"},
        {"Position", 0, "Modificó la posición del texto con relación a la linea de base"},
        {"Kerning", 0,
         "El tamaño de fuente mínimo para el que Word ajustará el espacio de texto no es de 12 "
         "pts."},
        {"Animation", wdAnimationNone, "Aplicó una animación al texto"},
    };
    return OSinResolver(
        [&] { return SegunFallas(PrimeraDiferencia(app, nParrafo, sinFormato).value_or("")); });
}

Veredicto ParrafoDuplicado(const Objeto& app) {
    return OSinResolver([&] {
        // The final \r is the paragraph mark, so the paragraph must hold nothing else. Two copies
        // resolve the item, none means that the paragraph is lost, and 1 or 3 are reported as a
        // number.
        const int veces = std::ranges::count_if(
            app("ActiveDocument")("Paragraphs").Elementos(), [](const Valor& parrafo) {
                return Mayusculas(parrafo("Range")) == "PROCURADURÍA FEDERAL DEL CONSUMIDOR\r";
            });
        if (veces == 2) return Resuelto();
        if (veces == 0) return Falla(kParrafoPerdido);
        return Falla("Se encontro {} veces el párrafo a evaluar", veces);
    });
}

Veredicto ParrafoEnDosColumnas(const Objeto& app) {
    // A section's text ends with its last paragraph mark and the section break, hence the \r\f.
    // The paragraph must therefore be alone in a section with a break after it; if it shares the
    // section with other text, the loop finds nothing and the answer is kParrafoPerdido.
    const std::string soloEnSuSeccion = SinBlancos(kFinalDeLaBatalla) + "\r\f";
    return OSinResolver([&] {
        for (const Valor& seccion : app("ActiveDocument")("Sections").Elementos()) {
            if (SinBlancos(seccion("Range")("Text")) != soloEnSuSeccion) continue;
            const int columnas = seccion("PageSetup")("TextColumns")("Count");
            if (columnas == 2) return Resuelto();
            if (columnas < 2) return Falla("No aplicó formato a dos columnas al párrafo");
            return Falla("Aplicó {} columnas al párrafo", columnas);
        }
        return Falla(kParrafoPerdido);
    });
}

}  // namespace velmora::word
