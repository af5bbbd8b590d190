// Find and replace, by text, by font or both.
#include <algorithm>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

// Execute's parameters, in its order, and the property that each one sets.
const std::vector<std::pair<std::string, std::string>> kOpciones{
    {"FindText", "Text"},
    {"MatchCase", "MatchCase"},
    {"MatchWholeWord", "MatchWholeWord"},
    {"MatchWildcards", "MatchWildcards"},
    {"MatchSoundsLike", "MatchSoundsLike"},
    {"MatchAllWordForms", "MatchAllWordForms"},
    {"Forward", "Forward"},
    {"Wrap", "Wrap"},
    {"Format", "Format"},
};

// Execute's last parameters, after ReplaceWith and Replace: they only tell apart what right-to-left
// scripts write, so Spanish text matches alike.
const Nombres kOpcionesBidi{"MatchKashida", "MatchDiacritics", "MatchAlefHamza", "MatchControl"};

// Turns Word's codes for a paragraph mark and a tab into the characters that the document's text
// holds. This has to come before any change of case, because "^p" in capitals would no longer be
// recognised.
std::string SinCodigos(const Valor& texto) {
    return Reemplaza(Reemplaza(texto, "^p", "\r"), "^t", "\t");
}

// Compares just the font properties that the search itself sets. With none set the loop has
// nothing to reject, so a search by text alone passes.
bool TieneElFormato(Nodo& busqueda, const Rango& rango) {
    const Valor fuente = NuevoRange(rango)("Font");
    for (const Inicial& pedida : FuentePropiaDe(busqueda)) {
        if (fuente(pedida.nombre) != pedida.valor) return false;
    }
    return true;
}

// With no text to look for, each stretch that has the font is a match.
std::vector<Rango> CoincidenciasDeFormato(Nodo& busqueda, const Rango& ambito) {
    std::vector<Rango> coincidencias;
    // With neither text nor font there is nothing to look for. The empty result makes Execute
    // return False instead of matching everything.
    if (FuentePropiaDe(busqueda).empty()) return coincidencias;
    for (const Rango& trozo : TrozosUniformes(ambito)) {
        if (TieneElFormato(busqueda, trozo)) coincidencias.push_back(trozo);
    }
    return coincidencias;
}

std::vector<Rango> Coincidencias(Nodo& busqueda, const Rango& ambito) {
    // Both sides go through this, in capitals unless the case is to match. The result is in whole
    // characters rather than bytes, since what `find` returns is used as a position in the
    // document. Mayusculas must therefore keep the number of characters.
    const auto comparable = [&](const std::string& texto) {
        return ACaracteres(busqueda["MatchCase"].Logico() ? texto : Mayusculas(texto));
    };
    const std::u32string buscado = comparable(SinCodigos(busqueda["Text"]));
    if (buscado.empty()) return CoincidenciasDeFormato(busqueda, ambito);

    // The whole story is read even for a narrower scope. Indexes then equal document positions,
    // and the whole-word test can see the characters just outside the scope.
    const std::u32string texto = comparable(DeCaracteres(CaracteresDe(Todo(*ambito.historia))));
    std::vector<Rango> coincidencias;
    // The search resumes after the end of each occurrence, so matches never overlap: "aa" in
    // "aaaa" is found at 0 and 2.
    for (size_t i = texto.find(buscado, ambito.inicio); i != texto.npos;
         i = texto.find(buscado, i + buscado.size())) {
        const Rango rango = ambito.Entre(static_cast<int>(i), static_cast<int>(i + buscado.size()));
        // Occurrences come in ascending order, so once one runs past the end of the scope the
        // later ones do too.
        if (rango.fin > ambito.fin) break;
        // At the end of the story `rango.fin` equals the size of the string, where a const
        // std::u32string gives a null character.
        const bool entera =
            (i == 0 || !EsDePalabra(texto[i - 1])) && !EsDePalabra(texto[rango.fin]);
        if ((entera || !busqueda["MatchWholeWord"].Logico()) && TieneElFormato(busqueda, rango)) {
            coincidencias.push_back(rango);
        }
    }
    return coincidencias;
}

// Unless the case is to match, the replacement takes that of the text that it replaces.
std::string ConLaCajaDe(const std::string& hallado, const std::string& texto) {
    if (texto.empty() || hallado == Minusculas(hallado)) return texto;
    // Replacing with "piso", "CASA" gives "PISO", "Casa" gives "Piso" and "casa" leaves it alone.
    // The test for all capitals comes before that of the initial, so a lone "A" counts as all
    // capitals. Text without letters equals its lowercase form and changes nothing.
    if (hallado == Mayusculas(hallado)) return Mayusculas(texto);
    const std::string inicial = Izquierda(hallado, 1);
    if (inicial == Minusculas(inicial)) return texto;
    return Mayusculas(Izquierda(texto, 1)) + Extrae(texto, 2);
}

Rango Cambia(Nodo& busqueda, Rango rango) {
    Nodo& reemplazo = busqueda.Hijo("Replacement");
    const std::vector<Inicial> formato = FuentePropiaDe(reemplazo);
    const std::string texto = SinCodigos(reemplazo["Text"]);
    // An empty replacement deletes the match, unless a font was asked for: then the text stays and
    // just its format changes.
    if (!texto.empty() || formato.empty()) {
        const bool literal = busqueda["MatchCase"];
        rango = Edita(rango, literal ? texto : ConLaCajaDe(TextoDe(rango), texto));
    }
    // The font is fetched after the edit, from the range that Edita returned, so that it covers
    // the new text.
    const Valor fuente = NuevoRange(rango)("Font");
    for (const Inicial& propiedad : formato) fuente.Pon(propiedad.nombre, propiedad.valor);
    return rango;
}

// What lies ahead of the Selection or inside a Range, and then the rest if the search wraps.
std::vector<Rango> Halla(Nodo& busqueda, bool reemplaza) {
    Nodo& dueno = busqueda.Padre();
    const Rango actual = RangoDe(dueno);
    const Rango todo = Todo(*actual.historia);
    // A Selection that is not empty limits a replacement but not a plain search, which goes on
    // from its end. An empty Range or Selection is searched from its position to the end of the
    // story.
    const bool dentro = !actual.Vacio() && (reemplaza || dueno.clase().nombre == "Range");
    std::vector<Rango> hallados =
        Coincidencias(busqueda, dentro ? actual : todo.Entre(actual.fin, todo.fin));
    if (busqueda["Wrap"] == wdFindContinue) {
        // The second pass stops where the first hit begins, so that none is listed twice. With the
        // cursor at 50 and hits at 10, 60 and 80, the list is 60, 80, 10, and its first entry is
        // the next match from the cursor.
        const Rango anterior = hallados.empty() ? todo : todo.Entre(0, hallados[0].inicio);
        for (const Rango& rango : Coincidencias(busqueda, anterior)) hallados.push_back(rango);
    }
    return hallados;
}

Valor Ejecuta(Nodo& busqueda, const Llamada& llamada) {
    for (const auto& [parametro, propiedad] : kOpciones) {
        // The arguments given are stored in the Find object and stay there for later calls. Those
        // left out keep the value they had.
        if (llamada.Tiene(parametro)) busqueda.Guarda(propiedad, llamada[parametro]);
    }
    for (const std::string& opcion : kOpcionesBidi) {
        if (llamada.Tiene(opcion)) busqueda.Guarda(opcion, llamada[opcion]);
    }
    if (llamada.Tiene("ReplaceWith")) {
        busqueda.Hijo("Replacement").Guarda("Text", llamada["ReplaceWith"]);
    }
    const int modo = llamada.O("Replace", wdReplaceNone);
    std::vector<Rango> hallados = Halla(busqueda, modo != wdReplaceNone);
    if (hallados.empty()) return false;

    if (modo == wdReplaceAll) {
        // Goes from the last match to the first, because an edit shifts what follows it. With
        // matches at 3 and 10, changing the one at 10 leaves position 3 valid.
        std::ranges::sort(hallados, std::greater(), &Rango::inicio);
        for (const Rango& rango : hallados) Cambia(busqueda, rango);
    } else {
        // The owner moves to the match or to the text that replaced it, which lets the next
        // Execute go on from there. Replacing all does not move it here.
        Redefine(busqueda.Padre(),
                 modo == wdReplaceOne ? Cambia(busqueda, hallados[0]) : hallados[0]);
    }
    return true;
}

void QuitaFormato(Nodo& nodo, const Llamada&) { QuitaFuente(nodo); }

}  // namespace

void DefineBusqueda(Modelo& modelo) {
    // The order of these names is that of Execute's positional arguments, so kOpciones must keep
    // its order too.
    Nombres parametros;
    for (const auto& opcion : kOpciones) parametros.push_back(opcion.first);
    parametros.insert(parametros.end(), {"ReplaceWith", "Replace"});
    parametros.insert(parametros.end(), kOpcionesBidi.begin(), kOpcionesBidi.end());

    for (const char* clase : kClasesDeRango) modelo[clase].Hijo("Find", "Find");
    modelo["Find"]
        .Propiedades({{"Text", ""},
                      {"Forward", true},
                      {"Wrap", wdFindStop},
                      {"Format", false},
                      {"MatchCase", false},
                      {"MatchWholeWord", false},
                      {"MatchWildcards", false},
                      {"MatchSoundsLike", false},
                      {"MatchAllWordForms", false},
                      {"MatchKashida", false},
                      {"MatchDiacritics", false},
                      {"MatchAlefHamza", false},
                      {"MatchControl", false}})
        .Hijo("Replacement", "Replacement")
        .Orden("ClearFormatting", {}, QuitaFormato)
        .Metodo("Execute", parametros, Ejecuta);
    modelo["Replacement"].Propiedades({{"Text", ""}}).Orden("ClearFormatting", {}, QuitaFormato);
    DefineVista(modelo, {"Find", "Replacement"}, "Font", "Font");
}

}  // namespace velmora::office::word
