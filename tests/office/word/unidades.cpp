/*
 * Divides a story into units by listing the positions where they start, followed by the story's
 * end. CortesEn cuts that list down to the units a range touches, and Avanza walks along it by a
 * count of steps. Both search the list by halves, so it has to be in ascending order. A unit that
 * Cortes doesn't handle ends in ParametroIncorrecto.
 */
#include "tests/office/word/unidades.h"

#include <algorithm>
#include <numeric>

#include "platform/texto.h"

namespace velmora::office::word {
namespace {

bool EsCifra(char32_t caracter) { return caracter >= '0' && caracter <= '9'; }

// A word takes its trailing blanks; a run of punctuation is a word, and so is each mark.
bool EmpiezaPalabra(const std::u32string& texto, size_t i) {
    const auto esDePalabra = [&](size_t j) {
        // A point or comma between two digits belongs to the number, so "1,200.50" is a single
        // word, while the point after "word." is one of its own.
        const bool decimal = (texto[j] == '.' || texto[j] == ',') && j > 0 &&
                             EsCifra(texto[j - 1]) && EsCifra(texto[j + 1]);
        return decimal || EsDePalabra(texto[j]);
    };
    // A character below the blank is a mark: it starts a word, and so does whatever follows it.
    if (i == 0 || texto[i] < ' ' || texto[i - 1] < ' ') return true;
    if (texto[i] == ' ') return false;
    // In "Hola, mundo" the cuts fall at 0, at 4 where the comma ends the letters, and at 6 after
    // the blank.
    return texto[i - 1] == ' ' || esDePalabra(i) != esDePalabra(i - 1);
}

std::vector<int> Cortes(Nodo& historia, int unidad) {
    const Rango todo = Todo(historia);
    std::vector<int> cortes;
    if (unidad == wdCharacter) {
        cortes.resize(todo.fin);
        std::iota(cortes.begin(), cortes.end(), 0);
    } else if (unidad == wdWord) {
        const std::u32string texto = CaracteresDe(todo);
        for (int i = 0; i < todo.fin; ++i) {
            if (EmpiezaPalabra(texto, i)) cortes.push_back(i);
        }
    } else if (unidad == wdParagraph) {
        for (const auto& parrafo : AnclasDe(historia, "Paragraph")) {
            cortes.push_back(LugarDe(*parrafo).inicio);
        }
    } else if (unidad == wdLine) {
        for (const Linea& linea : LineasDe(historia)) cortes.push_back(linea.inicio);
    } else if (unidad == wdStory) {
        cortes.push_back(0);
    } else {
        throw ParametroIncorrecto();
    }
    // The end closes the last unit, which is why a whole story gives two cuts, 0 and its end.
    cortes.push_back(todo.fin);
    return cortes;
}

}  // namespace

std::vector<int> CortesEn(const Rango& rango, int unidad) {
    const std::vector<int> cortes = Cortes(*rango.historia, unidad);
    // A point at the story's end is moved into the last unit, and an empty range is widened by one
    // character so that it touches the unit it stands in.
    const int inicio = std::min(rango.inicio, cortes.back() - 1);
    const int fin = std::clamp(rango.fin, inicio + 1, cortes.back());
    // With cuts 0, 4, 6 and 11, the range from 5 to 7 gives 4, 6 and 11: the start of the unit
    // holding 5, and on to the first cut at or after 7.
    return {std::ranges::upper_bound(cortes, inicio) - 1,
            std::ranges::lower_bound(cortes, fin) + 1};
}

int Avanza(const Rango& punto, int unidad, int cuantas) {
    if (cuantas == 0) return punto.inicio;
    std::vector<int> cortes = Cortes(*punto.historia, unidad);
    if (unidad == wdCharacter || unidad == wdWord) {
        // A field is one step.
        for (const auto& campo : AnclasDe(*punto.historia, "Field")) {
            const Rango lugar = LugarDe(*campo);
            // Only the cuts strictly inside the field go; its start and end remain as places to
            // stop.
            std::erase_if(cortes,
                          [&](int corte) { return lugar.inicio < corte && corte < lugar.fin; });
        }
    }
    // From inside a unit, one step back reaches its own start and one step forward the next
    // unit's. With cuts 0, 4, 6 and 11, the point 5 goes back to 4 or forward to 6.
    const auto origen = cuantas > 0 ? std::ranges::upper_bound(cortes, punto.inicio) - 1
                                    : std::ranges::lower_bound(cortes, punto.inicio);
    const int destino = static_cast<int>(origen - cortes.begin()) + cuantas;
    // Too many steps end at the first or the last cut instead of failing.
    return cortes[std::clamp(destino, 0, static_cast<int>(cortes.size()) - 1)];
}

bool EsDePalabra(char32_t caracter) {
    const bool latina = (caracter | 0x20) >= 'a' && (caracter | 0x20) <= 'z';
    return latina || EsCifra(caracter) || (caracter >= U'À' && caracter <= U'ÿ');
}

}  // namespace velmora::office::word
