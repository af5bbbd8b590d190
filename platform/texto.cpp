/*
 * Converts UTF-8 text to and from other encodings and offers the string operations the rest of the
 * program builds on. ACaracteres and DeCaracteres are the hub: whatever counts characters, changes
 * case or changes encoding decodes to 32-bit characters, works there and encodes again. Searching,
 * splitting, joining and trimming stay on the raw bytes, because in well-formed UTF-8 one
 * character's bytes never match inside another's. The functions keep no state; undecodable bytes
 * become a replacement character, while bad positions or lengths throw.
 */
#include "platform/texto.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace velmora {
namespace {

constexpr char32_t kIlegible = 0xFFFD;
constexpr char32_t kSaltoDeCaja = 'a' - 'A';
constexpr std::string_view kCifrasHexadecimales = "0123456789ABCDEF";

// UTF-16 writes the characters from here on as two halves of ten bits.
constexpr char32_t kPrimeroConPareja = 0x10000;
constexpr char32_t kMitadAlta = 0xD800;
constexpr char32_t kMitadBaja = 0xDC00;

// Codes 0x80 to 0x9F, the only ones where Windows-1252 departs from Latin-1.
constexpr char32_t kPrimerCodigoPropio = 0x80;
// The index is the code minus 0x80, so "…" at index 5 is byte 0x85. The five codes that
// Windows-1252 leaves undefined stand for themselves, which lets them survive a round trip.
constexpr std::u32string_view kCodigosPropios = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

// Below 0x80 the unsigned subtraction wraps to a huge value, so one comparison checks both ends of
// the range.
bool EsCodigoPropio(char32_t c) { return c - kPrimerCodigoPropio < kCodigosPropios.size(); }

bool EsMayuscula(char32_t c) {
    // The multiplication sign sits among the capitals, but adding 32 to it would give the division
    // sign.
    return (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
}

bool EsContinuacion(char byte) { return (byte & 0xC0) == 0x80; }

// A stray continuation byte also yields 0 here; ACaracteres is what rejects it.
int BytesQueSiguen(unsigned char inicial) {
    if (inicial >= 0xF0) return 3;
    if (inicial >= 0xE0) return 2;
    return inicial >= 0xC0 ? 1 : 0;
}

}  // namespace

std::u32string ACaracteres(const std::string& texto) {
    std::u32string caracteres;
    caracteres.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        const auto inicial = static_cast<unsigned char>(texto[i++]);
        int faltan = BytesQueSiguen(inicial);
        // The mask keeps the payload bits of the lead byte. For "ñ", C3 B1, one byte follows: C3 &
        // 1F is 3, and 3 << 6 | 31 gives F1.
        char32_t c = faltan == 0 ? inicial : inicial & (0x3F >> faltan);
        // Stops before a byte that does not continue the sequence, so C3 41 gives one replacement
        // character and then "A" instead of swallowing the letter.
        for (; faltan > 0 && i < texto.size() && EsContinuacion(texto[i]); --faltan) {
            c = c << 6 | (texto[i++] & 0x3F);
        }
        const bool roto = faltan > 0 || EsContinuacion(static_cast<char>(inicial));
        caracteres += roto ? kIlegible : c;
    }
    return caracteres;
}

std::string DeCaracteres(const std::u32string& caracteres) {
    constexpr unsigned char kInicial[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string texto;
    texto.reserve(caracteres.size());
    for (const char32_t c : caracteres) {
        // Each threshold passed adds a byte. "€", 20AC, passes two, so it becomes E0 | 2, then 80
        // | 02 and 80 | 2C: E2 82 AC.
        const int siguen = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        texto += static_cast<char>(kInicial[siguen] | c >> (6 * siguen));
        for (int i = siguen - 1; i >= 0; --i) {
            texto += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
        }
    }
    return texto;
}

std::string AAnsi(const std::string& texto) {
    std::string bytes;
    for (const char32_t c : ACaracteres(texto)) {
        const size_t propio = kCodigosPropios.find(c);
        if (propio != std::u32string_view::npos) {
            bytes += static_cast<char>(kPrimerCodigoPropio + propio);
        } else {
            // A character from 0x80 to 0x9F that is not in the table cannot keep its value: U+0085
            // written as byte 0x85 would read back as "…".
            bytes += c <= 0xFF && !EsCodigoPropio(c) ? static_cast<char>(c) : '?';
        }
    }
    return bytes;
}

std::string DeAnsi(const std::string& bytes) {
    std::u32string caracteres;
    for (const unsigned char c : bytes) {
        caracteres += EsCodigoPropio(c) ? kCodigosPropios[c - kPrimerCodigoPropio] : c;
    }
    return DeCaracteres(caracteres);
}

std::string AUtf16(const std::string& texto) {
    std::string bytes;
    const auto agrega = [&](char32_t unidad) {
        bytes += {static_cast<char>(unidad & 0xFF), static_cast<char>(unidad >> 8)};
    };
    for (const char32_t c : ACaracteres(texto)) {
        // For U+1F600 the difference is F600: its upper ten bits, 3D, give D83D, and the lower
        // ten, 200, give DE00. The low half can mask c directly because 0x10000 has no bits there.
        if (c >= kPrimeroConPareja) agrega(kMitadAlta + ((c - kPrimeroConPareja) >> 10));
        agrega(c >= kPrimeroConPareja ? kMitadBaja + (c & 0x3FF) : c);
    }
    return bytes;
}

std::string DeUtf16(const std::string& bytes) {
    std::u32string caracteres;
    // A last odd byte is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unidad = (bytes[i] & 0xFF) | (bytes[i + 1] & 0xFF) << 8;
        const char32_t alta = caracteres.empty() ? 0 : caracteres.back();
        // Dropping the ten payload bits leaves the mark of each half. A joined character is at
        // least 0x10000, so it can never pass for a high half again.
        if (alta >> 10 == kMitadAlta >> 10 && unidad >> 10 == kMitadBaja >> 10) {
            caracteres.back() = kPrimeroConPareja + ((alta & 0x3FF) << 10 | (unidad & 0x3FF));
        } else {
            caracteres += unidad;
        }
    }
    return DeCaracteres(caracteres);
}

std::string Mayusculas(const std::string& texto) {
    std::u32string caracteres = ACaracteres(texto);
    for (char32_t& c : caracteres) {
        // Tests whether the character 32 places lower is a capital. So "ß" and "ÿ", whose capitals
        // are not at that distance, stay unchanged.
        if (EsMayuscula(c - kSaltoDeCaja)) c -= kSaltoDeCaja;
    }
    return DeCaracteres(caracteres);
}

std::string Minusculas(const std::string& texto) {
    std::u32string caracteres = ACaracteres(texto);
    for (char32_t& c : caracteres) {
        if (EsMayuscula(c)) c += kSaltoDeCaja;
    }
    return DeCaracteres(caracteres);
}

std::string Recorta(const std::string& texto) {
    const size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return "";
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

std::string Normaliza(const std::string& texto) { return Mayusculas(Recorta(texto)); }

std::string Reemplaza(const std::string& texto, const std::string& viejo,
                      const std::string& nuevo) {
    // One pass only: inserted text is not searched again, and an empty viejo leaves the text as it
    // was.
    return Une(Divide(texto, viejo), nuevo);
}

std::string Quita(const std::string& texto, const std::string& parte) {
    return Reemplaza(texto, parte, "");
}

bool Contiene(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
}

bool EsUnoDe(const std::string& texto, const std::vector<std::string>& opciones) {
    return std::ranges::find(opciones, texto) != opciones.end();
}

bool IgualesSinCaja(const std::string& a, const std::string& b) {
    // The size check loses no match in well-formed text, since the case changes made here keep the
    // number of bytes.
    return a.size() == b.size() && (a == b || Mayusculas(a) == Mayusculas(b));
}

int Largo(const std::string& texto) { return static_cast<int>(ACaracteres(texto).size()); }

int Posicion(const std::string& texto, const std::string& parte, int desde) {
    if (desde < 1) throw Error(kArgumentoNoValido);
    // Both sides are decoded so that the result counts characters: "o" in "año" is at 3, though it
    // is the fourth byte. A start past the end finds nothing and gives 0.
    const size_t posicion = ACaracteres(texto).find(ACaracteres(parte), desde - 1);
    return posicion == std::u32string::npos ? 0 : static_cast<int>(posicion) + 1;
}

std::string Izquierda(const std::string& texto, int largo) { return Extrae(texto, 1, largo); }

std::string Derecha(const std::string& texto, int largo) {
    // The last 3 of "Ventas" start at 6 - 3 + 1 = 4. Asking for more than there is clamps the
    // start to 1 and returns the whole text.
    return Extrae(texto, std::max(1, Largo(texto) - largo + 1), largo);
}

std::string Extrae(const std::string& texto, int desde) {
    return Extrae(texto, desde, Largo(texto));
}

std::string Extrae(const std::string& texto, int desde, int largo) {
    if (desde < 1 || largo < 0) throw Error(kArgumentoNoValido);
    const std::u32string caracteres = ACaracteres(texto);
    // substr throws when it starts past the end, so the start is clamped and the result is empty;
    // an excessive length is cut by substr itself.
    return DeCaracteres(caracteres.substr(std::min<size_t>(desde - 1, caracteres.size()), largo));
}

std::vector<std::string> Divide(const std::string& texto, const std::string& separador) {
    // An empty separator would match at the same place forever.
    if (separador.empty()) return {texto};
    std::vector<std::string> partes;
    size_t inicio = 0;
    for (size_t fin = texto.find(separador); fin != std::string::npos;
         fin = texto.find(separador, inicio)) {
        partes.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + separador.size();
    }
    // Always adds the remainder, so n separators give n + 1 parts, empty ones included: "a//b"
    // split by "/" gives "a", "" and "b".
    partes.push_back(texto.substr(inicio));
    return partes;
}

std::string Une(const std::vector<std::string>& partes, const std::string& separador) {
    std::string texto;
    for (size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) texto += separador;
        texto += partes[i];
    }
    return texto;
}

std::optional<double> LeeNumero(const std::string& texto) {
    const std::string cifras = Recorta(texto);
    // from_chars does not accept a leading plus sign.
    const char* const inicio = cifras.data() + (cifras.starts_with('+') ? 1 : 0);
    const char* const fin = cifras.data() + cifras.size();
    double numero = 0;
    const auto [resto, error] = std::from_chars(inicio, fin, numero);
    // The whole text must be a number: "12 km" and "3,5" are refused. from_chars also reads "inf"
    // and "nan", hence the finiteness test.
    if (error != std::errc() || resto != fin || !std::isfinite(numero)) return std::nullopt;
    return numero;
}

std::string ConCeros(int numero, int cifras) {
    const std::string texto = std::to_string(numero);
    return std::string(std::max(0, cifras - Largo(texto)), '0') + texto;
}

std::string Hexadecimal(unsigned numero, int cifras) {
    std::string texto;
    // Yields exactly that many digits and drops higher ones: 0x1FF with 2 digits is "FF".
    for (; cifras > 0; --cifras, numero /= 16) {
        texto.insert(0, 1, kCifrasHexadecimales[numero % 16]);
    }
    return texto;
}

double ValorHexadecimal(const std::string& cifras) {
    // A double, so that more than eight digits do not overflow: "1F" gives 1 * 16 + 15 = 31.
    double valor = 0;
    for (const char cifra : Mayusculas(cifras)) {
        const size_t peso = kCifrasHexadecimales.find(cifra);
        if (peso == std::string_view::npos) return 0;
        valor = valor * 16 + static_cast<double>(peso);
    }
    return valor;
}

}  // namespace velmora
