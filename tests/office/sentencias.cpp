/*
 * Interprets a small statement language, running each line while it is still being parsed.
 * `EjecutaSentencias` builds a new `Sentencia` for each line it runs and keeps the stack of With
 * blocks outside it, so a block opened on one line serves the following ones. Within a line the
 * methods eat `resto_` from the left, and a path is followed by reading one step after another on
 * live objects. Its last step stays pending in a `Paso` until the text after it shows whether to
 * read or write. Syntax errors and errors from the objects alike stop the run at that line.
 */
#include "tests/office/sentencias.h"

#include <cctype>

#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora::office {
namespace {

constexpr int kErrorDeSintaxis = 2;

// The last step of a path, not yet taken: it may turn out to be read or written.
struct Paso {
    Objeto objeto;
    // Empty when the arguments apply to the value of the step before, as the second list in
    // `a(1)(2)` does.
    std::string miembro;
    Argumentos argumentos;

    Valor Lee() const { return objeto.Destino().Lee(miembro, argumentos); }
};

// Runs one line as it parses it.
class Sentencia {
public:
    Sentencia(std::string_view linea, const Objeto& app, std::vector<Objeto>& bloques)
        : resto_(linea), app_(app), bloques_(bloques) {}

    Valor Ejecuta() {
        Valor resultado;
        if (Toma("With ")) {
            // The expression is evaluated before the push, so a nested `With .Font` still resolves
            // against the outer block.
            bloques_.push_back(Expresion());
        } else if (Toma("End With")) {
            Exige(!bloques_.empty());
            bloques_.pop_back();
        } else if (const Paso paso = Ruta(); Toma("=")) {
            paso.objeto.Destino().Escribe(paso.miembro, paso.argumentos, Expresion());
        } else {
            // Checked before reading, so that a line with stray text after its path fails without
            // taking the last step.
            Exige(resto_.empty());
            resultado = paso.Lee();
        }
        // `Sigue("")` matches whatever is left and is called to drop trailing spaces.
        Exige(Sigue("") && resto_.empty());
        return resultado;
    }

private:
    void Exige(bool condicion) const {
        if (!condicion) throw Error(kErrorDeSintaxis, "Error de sintaxis");
    }

    // Drops leading spaces even when the answer is false, so callers may look at `resto_[0]` right
    // afterwards.
    bool Sigue(std::string_view texto) {
        while (resto_.starts_with(' ')) resto_.remove_prefix(1);
        return resto_.starts_with(texto);
    }

    bool Toma(std::string_view texto) {
        if (!Sigue(texto)) return false;
        resto_.remove_prefix(texto.size());
        return true;
    }

    template <class Condicion>
    std::string TomaMientras(Condicion condicion) {
        Sigue("");
        size_t largo = 0;
        // The cast matters for bytes above 127: the `<cctype>` functions are undefined for a
        // negative char.
        while (largo < resto_.size() && condicion(static_cast<unsigned char>(resto_[largo])))
            ++largo;
        const std::string tomado(resto_.substr(0, largo));
        resto_.remove_prefix(largo);
        return tomado;
    }

    std::string Nombre() {
        return TomaMientras([](unsigned char c) { return std::isalnum(c) || c == '_'; });
    }

    // Reads a step only once another follows it. In `Sheets("Ventas").Tab.ColorIndex`, the first
    // dot reads `Sheets("Ventas")`, the second reads `Tab`, and `ColorIndex` is returned unread.
    Paso Ruta() {
        const bool enBloque = Toma(".");
        Exige(!enBloque || !bloques_.empty());
        Paso paso = PasoDe(enBloque ? bloques_.back() : app_, Nombre());
        while (true) {
            if (Toma(".")) {
                const Objeto objeto = paso.Lee();
                paso = PasoDe(objeto, Nombre());
            } else if (Sigue("(")) {
                // `PasoDe` has already taken the list next to the name, so a parenthesis here
                // opens a further one. Braces evaluate from left to right: the pending step is
                // read before the new arguments are.
                paso = {paso.Lee(), "", Lista()};
            } else {
                return paso;
            }
        }
    }

    Paso PasoDe(const Objeto& objeto, const std::string& miembro) {
        Exige(!miembro.empty());
        return {objeto, miembro, Lista()};
    }

    Argumentos Lista() {
        Argumentos argumentos;
        // No parenthesis at all and an empty pair both give an empty list.
        if (!Toma("(") || Toma(")")) return argumentos;
        do {
            argumentos.push_back(UnArgumento());
        } while (Toma(","));
        Exige(Toma(")"));
        return argumentos;
    }

    Argumento UnArgumento() {
        // Only a comma marks an omitted argument: `f(,2)` has two, the first left out, while
        // `f(1,)` ends in a syntax error because the closing parenthesis starts no expression.
        if (Sigue(",")) return Omitido{};
        const std::string_view antes = resto_;
        if (const std::string nombre = Nombre(); Toma(":=")) return Arg(nombre, Expresion());
        // The word was not an argument's name, so it goes back to be parsed as part of the value.
        resto_ = antes;
        return Expresion();
    }

    Valor Expresion() {
        // A lone term keeps its type; only "&" turns it into text, from left to right: `1 & 2 & 3`
        // gives "12", then "123".
        Valor valor = Termino();
        while (Toma("&")) valor = Formato("{}{}", valor, Termino());
        return valor;
    }

    Valor Termino() {
        if (Sigue("\"")) return Texto();
        if (Sigue("-") || (!resto_.empty() && std::isdigit(resto_[0] & 0xFF))) return Numero();

        const std::string_view antes = resto_;
        const std::string nombre = Nombre();
        if (nombre == "True" || nombre == "False") return nombre == "True";
        if (nombre == "Empty") return {};
        if (EsUnoDe(nombre, {"Array", "Chr", "RGB"})) return Integrada(nombre);
        // The reserved words are tried first; any other word is put back for `Ruta`. A leading dot
        // yields an empty name, so `.Array` is still read as a member.
        resto_ = antes;
        return Ruta().Lee();
    }

    Valor Texto() {
        std::string texto;
        // Tests `resto_` directly, not through `Sigue`, because a space between two quoted pieces
        // must end the text. For `"a""b"` the pieces are `a` and `"b`, which join as `a"b`.
        for (bool primero = true; resto_.starts_with('"'); primero = false) {
            const size_t cierre = resto_.find('"', 1);
            Exige(cierre != std::string_view::npos);
            // A piece that follows another at once began with a doubled quote, and keeps one.
            texto += primero ? resto_.substr(1, cierre - 1) : resto_.substr(0, cierre);
            resto_.remove_prefix(cierre + 1);
        }
        return texto;
    }

    Valor Numero() {
        const std::string cifras =
            TomaMientras([](unsigned char c) { return std::isdigit(c) || c == '-' || c == '.'; });
        const Valor numero = Valor(cifras).Numero();
        // Without a decimal point the value becomes an integer, so `39` and `39.0` differ in type.
        return Contiene(cifras, ".") ? numero : Valor(numero.Entero());
    }

    Valor Integrada(const std::string& funcion) {
        Matriz valores;
        for (const Argumento& argumento : Lista()) valores.push_back(argumento.valor);
        if (funcion == "Array") return valores;
        Exige(valores.size() == (funcion == "Chr" ? 1 : 3));
        if (funcion == "Chr") return DeAnsi(std::string(1, static_cast<char>(valores[0].Entero())));
        // Red goes in the low byte: `RGB(1, 2, 3)` is 1 + 512 + 196608 = 197121.
        return valores[0].Entero() | valores[1].Entero() << 8 | valores[2].Entero() << 16;
    }

    // A view into the caller's line, which must outlive this object.
    std::string_view resto_;
    const Objeto& app_;
    std::vector<Objeto>& bloques_;  // The open With blocks.
};

}  // namespace

Valor EjecutaSentencias(const Objeto& app, const std::string& sentencias) {
    std::vector<Objeto> bloques;
    Valor ultimo;
    for (const std::string& cruda : Divide(Quita(sentencias, "\r"), "\n")) {
        const std::string linea = Recorta(cruda);
        // Skipped lines leave `ultimo` alone, whereas a With, an End With or a write resets it to
        // an empty value.
        if (linea.empty() || linea.starts_with('\'')) continue;
        if (const auto error =
                Intenta([&] { ultimo = Sentencia(linea, app, bloques).Ejecuta(); })) {
            // Keeps the error's number for the caller and puts the line before its message. What
            // earlier lines did stays done.
            throw Error(error->Numero(), Formato("{}: {}", linea, error->what()));
        }
    }
    return ultimo;
}

}  // namespace velmora::office
