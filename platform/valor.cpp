/*
 * Carries out the conversions and comparisons of Valor and passes the calls on an Objeto to its
 * Despachador. A value that holds an object is first reduced by Escalar, which reads the default
 * member, so converting or comparing one may itself make a call. Numero is the common route to
 * integers, truth values, date serials and numeric comparisons. What cannot be converted throws
 * instead of yielding a default.
 */
#include "platform/valor.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/texto.h"

namespace velmora {
namespace {

constexpr int kCifrasDeSingle = 7;
constexpr int kCifrasDeDouble = 15;

// Limiting the digits hides binary noise: 0.1 + 0.2 comes out as "0.3". The upper case is for the
// exponent, as in "1E+20".
std::string ConCifras(double numero, int cifras) {
    if (numero == 0) return "0";  // Never "-0".
    char texto[32];
    const auto [fin, error] =
        std::to_chars(texto, std::end(texto), numero, std::chars_format::general, cifras);
    return Mayusculas({texto, fin});
}

// The double that was meant: 85.05, not 85.0500030517578.
double Ensancha(float sencillo) {
    char texto[32];
    const auto [fin, error] = std::to_chars(texto, std::end(texto), sencillo);
    // Without a precision, to_chars writes the shortest text that identifies the float, and
    // reading that back gives the intended double. Infinities and NaN, which LeeNumero refuses,
    // are widened directly.
    return LeeNumero({texto, fin}).value_or(sencillo);
}

std::string TextoDeFecha(const Fecha& f) {
    const std::string dia = Une({ConCeros(f.dia, 2), ConCeros(f.mes, 2), ConCeros(f.anio, 4)}, "/");
    // Midnight counts as having no time. Otherwise the last nine characters of the ISO form, a
    // blank and the time, are appended.
    return f == f.SinHora() ? dia : dia + Derecha(f.Iso(), Largo(" 00:00:00"));
}

[[noreturn]] void NoSeConvierte(const Valor& valor) {
    throw Error(valor.Es<Nulo>() ? kUsoNoValidoDeNulo : kTiposNoCoinciden);
}

std::partial_ordering ComparaNumeros(const Valor& a, const Valor& b) {
    if (a.Es<float>() || b.Es<float>()) {
        return static_cast<float>(a.Numero()) <=> static_cast<float>(b.Numero());
    }
    return a.Numero() <=> b.Numero();
}

}  // namespace

Objeto::Objeto(std::shared_ptr<Despachador> despachador) : despachador_(std::move(despachador)) {}

// The reference lasts only while some Objeto still shares the dispatcher.
Despachador& Objeto::Destino() const {
    if (EsNada()) throw Error(kObjetoNulo);
    return *despachador_;
}

// Each call works on a copy: events run while it waits, and one of them may release this object.
Valor Objeto::Lee(const std::string& miembro, const Argumentos& argumentos) const {
    // The temporary lives until the full expression ends, so its share keeps the dispatcher alive
    // throughout the call.
    return Objeto(*this).Destino().Lee(miembro, argumentos);
}

void Objeto::Pon(const std::string& propiedad, const Valor& valor) const {
    Objeto(*this).Destino().Escribe(propiedad, {}, valor);
}

void Objeto::Pon(const std::string& propiedad, const Valor& indice, const Valor& valor) const {
    Objeto(*this).Destino().Escribe(propiedad, {Argumento(indice)}, valor);
}

Matriz Objeto::Elementos() const { return Objeto(*this).Destino().Elementos(); }

// Holds Vacio, the variant's first alternative; reordering Contenido would change what a default
// value is.
Valor::Valor() = default;
Valor::Valor(const char* texto) : contenido_(std::string(texto)) {}
Valor::Valor(const Valor&) = default;
Valor::Valor(Valor&&) noexcept = default;
Valor& Valor::operator=(const Valor&) = default;
Valor& Valor::operator=(Valor&&) noexcept = default;
Valor::~Valor() = default;

// Recursive, because a default member may be another object.
Valor Valor::Escalar() const { return Es<Objeto>() ? Como<Objeto>()("").Escalar() : *this; }

std::string Valor::Texto() const {
    if (Es<std::string>()) return Como<std::string>();
    if (Es<Objeto>()) return Escalar().Texto();
    if (Es<Vacio>()) return "";
    if (Es<bool>()) return Como<bool>() ? "Verdadero" : "Falso";
    if (Es<int>()) return std::to_string(Como<int>());
    if (Es<float>()) return ConCifras(Como<float>(), kCifrasDeSingle);
    if (Es<double>()) return ConCifras(Como<double>(), kCifrasDeDouble);
    if (Es<Fecha>()) return TextoDeFecha(Como<Fecha>());
    NoSeConvierte(*this);
}

double Valor::Numero() const {
    if (Es<int>()) return Como<int>();
    if (Es<double>()) return Como<double>();
    if (Es<float>()) return Ensancha(Como<float>());
    if (Es<Objeto>()) return Escalar().Numero();
    if (Es<Vacio>()) return 0;
    if (Es<bool>()) return Como<bool>() ? -1 : 0;
    if (Es<Fecha>()) return Como<Fecha>().Serie();
    if (Es<std::string>()) {
        if (const auto numero = LeeNumero(Como<std::string>())) return *numero;
    }
    NoSeConvierte(*this);
}

int Valor::Entero() const {
    const double numero = Redondea(Numero());
    using Limites = std::numeric_limits<int>;
    // Written as a negation so that NaN, which fails every comparison, is rejected too. Rounding
    // comes first, so 2147483647.4 still fits.
    if (!(numero >= Limites::min() && numero <= Limites::max())) throw Error(kDesbordamiento);
    return static_cast<int>(numero);
}

bool Valor::Logico() const {
    const Valor valor = Escalar();
    if (valor.Es<std::string>()) {
        const std::string palabra = Normaliza(valor.Texto());
        if (palabra == "TRUE" || palabra == "VERDADERO") return true;
        if (palabra == "FALSE" || palabra == "FALSO") return false;
    }
    // Other texts must be numeric: "0" is false, "2" is true, and a word that is neither throws.
    return valor.Numero() != 0;
}

Fecha Valor::ComoFecha() const {
    const Valor valor = Escalar();
    if (valor.Es<Fecha>()) return valor.Como<Fecha>();
    if (valor.Es<std::string>()) {
        if (const auto fecha = Fecha::DeTexto(valor.Texto())) return *fecha;
    }
    // Text that is no date gets a second chance as a serial number.
    return Fecha::DeSerie(valor.Numero());
}

Objeto Valor::ComoObjeto() const {
    if (!Es<Objeto>()) throw Error(kSeRequiereObjeto);
    return Como<Objeto>();
}

Matriz Valor::Elementos() const { return Es<Matriz>() ? Como<Matriz>() : ComoObjeto().Elementos(); }

std::partial_ordering Valor::ComparaCon(const Valor& otro) const {
    const Valor a = Escalar();
    const Valor b = otro.Escalar();
    if (a.Es<Nulo>() || b.Es<Nulo>()) return std::partial_ordering::unordered;
    if (!a.Es<std::string>() && !b.Es<std::string>()) return ComparaNumeros(a, b);

    const auto comoTextos = a.Texto() <=> b.Texto();  // An error value fails here too.
    // At least one side is text by now. Vacio is left out so that it compares as "" instead of
    // ranking before every text as a number does.
    const auto esNumero = [](const Valor& v) { return !v.Es<std::string>() && !v.Es<Vacio>(); };
    if (esNumero(a)) return std::partial_ordering::less;
    return esNumero(b) ? std::partial_ordering::greater : comoTextos;
}

std::partial_ordering Valor::ComparaConLiteral(const Valor& literal) const {
    const Valor valor = Escalar();
    if (valor.Es<Nulo>()) return std::partial_ordering::unordered;
    // The literal's type decides, unlike in ComparaCon: a text "10" is greater than the number 9
    // but less than the text "9".
    if (literal.Es<std::string>()) return valor.Texto() <=> literal.Texto();
    return ComparaNumeros(valor, literal);
}

Argumento Arg(const std::string& nombre, const Valor& valor) {
    Argumento argumento(valor);
    argumento.nombre = nombre;
    return argumento;
}

double Redondea(double numero, int decimales) {
    const double escala = std::pow(10.0, decimales);
    // nearbyint follows the current rounding mode, by default to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return std::nearbyint(numero * escala) / escala;
}

}  // namespace velmora
