// A tree of nodes as the bytes of a saved file: a run of pieces, each its length, ":" and itself.
#include <charconv>

#include "tests/office/nodo.h"

namespace velmora::office {
namespace {

// The length counts bytes, so the text may itself hold colons, digits or whole pieces: "a:b"
// becomes "3:a:b".
std::string Pieza(const std::string& texto) { return std::to_string(texto.size()) + ":" + texto; }
std::string Cuenta(size_t cuenta) { return Pieza(std::to_string(cuenta)); }

// Cuts one piece off the front of `resto` and leaves the view at the next. In "3:abc2:xy" the
// number ends at index 1, the content starts at 2, and five bytes go.
std::string TomaPieza(std::string_view& resto) {
    size_t largo = 0;
    const auto [dosPuntos, error] =
        std::from_chars(resto.data(), resto.data() + resto.size(), largo);
    const size_t inicio = dosPuntos - resto.data() + 1;
    // Covers a length that is absent or too big for `size_t`, and content cut short.
    if (error != std::errc() || inicio + largo > resto.size()) throw Error(kErrorDeDispositivo);
    const std::string pieza(resto.substr(inicio, largo));
    resto.remove_prefix(inicio + largo);
    return pieza;
}

int TomaCuenta(std::string_view& resto) { return Valor(TomaPieza(resto)); }

// `to_chars` writes the shortest digits that read back as the same double, which fit well within
// 32 characters. A float arrives widened to double, so narrowing it again in `Decodifica` restores
// it exactly.
std::string Exacto(double numero) {
    char texto[32];
    return {texto, std::to_chars(texto, std::end(texto), numero).ptr};
}

// A letter for the type, then the content.
std::string Codifica(const Valor& valor) {
    if (valor.Es<Vacio>()) return "v";
    if (valor.Es<Nulo>()) return "n";
    if (valor.Es<bool>()) return "l" + valor.Texto();
    if (valor.Es<int>()) return "i" + valor.Texto();
    if (valor.Es<float>()) return "s" + Exacto(valor.Numero());
    if (valor.Es<double>()) return "d" + Exacto(valor.Numero());
    if (valor.Es<Fecha>()) return "f" + valor.ComoFecha().Iso();
    if (valor.Es<ErrorDeCelda>()) return "e" + std::to_string(valor.Como<ErrorDeCelda>().codigo);
    if (!valor.Es<Matriz>()) return "t" + valor.Como<std::string>();
    std::string piezas = "m";
    // Elements are framed as pieces because they may be texts or matrices themselves: 1 and "a"
    // give "m2:i12:ta".
    for (const Valor& elemento : valor.Como<Matriz>()) piezas += Pieza(Codifica(elemento));
    return piezas;
}

Valor Decodifica(const std::string& codigo) {
    // For an empty code `substr` throws here, before `codigo[0]` is looked at.
    const Valor contenido = codigo.substr(1);
    switch (codigo[0]) {
        case 'v': return {};
        case 'n': return Nulo{};
        case 'l': return contenido.Logico();
        case 'i': return contenido.Entero();
        case 's': return static_cast<float>(contenido.Numero());
        case 'd': return contenido.Numero();
        case 'f': return contenido.ComoFecha();
        case 'e': return ErrorDeCelda{contenido.Entero()};
        case 't': return contenido;
        default: break;
    }
    // What `Codifica` marks with "m" gets here. A matrix stores no count; its pieces run to the
    // end of the content.
    Matriz matriz;
    for (std::string_view resto = contenido.Como<std::string>(); !resto.empty();) {
        matriz.push_back(Decodifica(TomaPieza(resto)));
    }
    return matriz;
}

}  // namespace

// Writes values, named children and elements, in that order and each group after its count.
// `RestauraDe` reads by position, so the two must change together. A child's bytes need no length
// of their own, since its counts tell where it ends.
std::string Nodo::Serializa() const {
    std::string bytes = Cuenta(valores_.size());
    for (const auto& [nombre, valor] : valores_) bytes += Pieza(nombre) + Pieza(Codifica(valor));
    bytes += Cuenta(hijos_.size());
    for (const auto& [nombre, hijo] : hijos_) bytes += Pieza(nombre) + hijo->Serializa();
    bytes += Cuenta(elementos.size());
    for (const auto& elemento : elementos) {
        // Elements carry their class name because `RestauraDe` needs it to create them again.
        bytes += Pieza(elemento->clase_.nombre) + elemento->Serializa();
    }
    return bytes;
}

void Nodo::Restaura(const std::string& serializado) {
    std::string_view resto = serializado;
    RestauraDe(resto);
}

// `resto` is shared by reference through the recursion: each node takes exactly its own bytes and
// leaves the view at its next sibling.
void Nodo::RestauraDe(std::string_view& resto) {
    valores_.clear();
    hijos_.clear();
    elementos.clear();
    for (int i = TomaCuenta(resto); i > 0; --i) {
        // Taken in a statement of its own: in an assignment the right side is evaluated first,
        // which would read the value's piece as the name.
        const std::string nombre = TomaPieza(resto);
        valores_[nombre] = Decodifica(TomaPieza(resto));
    }
    for (int i = TomaCuenta(resto); i > 0; --i) Hijo(TomaPieza(resto)).RestauraDe(resto);
    for (int i = TomaCuenta(resto); i > 0; --i) {
        Inserta(CreaHijo(TomaPieza(resto))).RestauraDe(resto);
    }
}

}  // namespace velmora::office
