/*
 * Puts a proxy in front of an object, reporting reads, writes and enumerations to a callback
 * before passing them on. Objects that come back are wrapped in turn with a longer path, so
 * watching spreads as the program moves through the tree, while proxies handed in as arguments or
 * values are swapped for the objects they hide. The proxies made from one `Vigila` call share one
 * callback. `Traza` stands apart and only appends text to a file.
 */
#include "tests/office/vigia.h"

#include <cstdlib>
#include <fstream>

#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora::office {
namespace {

class Vigilado : public Despachador {
public:
    Vigilado(Objeto objeto, std::string ruta, std::shared_ptr<Vigia> vigia)
        : objeto_(std::move(objeto)), ruta_(std::move(ruta)), vigia_(std::move(vigia)) {}

    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        const std::string ruta = RutaDe(miembro, argumentos);
        (*vigia_)(ruta);
        return Envuelve(objeto_.Destino().Lee(miembro, Desenvuelve(argumentos)), ruta);
    }

    void Escribe(const std::string& miembro, const Argumentos& indices,
                 const Valor& valor) override {
        (*vigia_)(RutaDe(miembro, indices) + " = " + Literal(valor));
        objeto_.Destino().Escribe(miembro, Desenvuelve(indices), Desenvuelve(valor));
    }

    // Reported once, as `_NewEnum`; the elements are named by position from 1, so the first in
    // `Sheets` has the path `Sheets(1)`.
    Matriz Elementos() override {
        (*vigia_)(RutaDe("_NewEnum", {}));
        Matriz elementos = objeto_.Elementos();
        for (size_t i = 0; i < elementos.size(); ++i) {
            elementos[i] = Envuelve(elementos[i], RutaDe("", {i + 1}));
        }
        return elementos;
    }

private:
    static const Vigilado* Detras(const Valor& valor) {
        // `EsNada` is tested first, since Nothing has no target to inspect.
        if (!valor.Es<Objeto>() || valor.ComoObjeto().EsNada()) return nullptr;
        return dynamic_cast<const Vigilado*>(&valor.ComoObjeto().Destino());
    }

    // Gives the real object back one of its own kind; otherwise it would receive a `Vigilado`
    // where it expects its own class.
    static Valor Desenvuelve(const Valor& valor) {
        const Vigilado* vigilado = Detras(valor);
        return vigilado ? Valor(vigilado->objeto_) : valor;
    }

    static Argumentos Desenvuelve(Argumentos argumentos) {
        for (Argumento& argumento : argumentos) argumento.valor = Desenvuelve(argumento.valor);
        return argumentos;
    }

    // As a statement would spell it.
    static std::string Literal(const Valor& valor) {
        if (valor.Es<Objeto>()) return Detras(valor) ? Detras(valor)->ruta_ : "Nothing";
        if (valor.Es<Matriz>()) {
            const Matriz& matriz = valor.Como<Matriz>();
            // The elements are passed as unnamed arguments, so `Lista` spells them too: `Array(1,
            // 2)`.
            return "Array" + Lista({matriz.begin(), matriz.end()});
        }
        if (valor.Es<std::string>()) {
            const std::string escapado = Reemplaza(valor, "\"", "\"\"");
            // Line breaks are written as `\r` and `\n` to keep each call on a single line.
            return '"' + Reemplaza(Reemplaza(escapado, "\r", "\\r"), "\n", "\\n") + '"';
        }
        if (valor.Es<bool>()) return valor ? "True" : "False";
        if (valor.Es<ErrorDeCelda>())
            return Formato("CVErr({})", valor.Como<ErrorDeCelda>().codigo);
        // An omitted argument leaves its place blank, so the list still shows the position of the
        // rest: `(, 2)`.
        return valor.Es<Omitido>() ? "" : Formato("{}", valor);
    }

    static std::string Lista(const Argumentos& argumentos) {
        std::vector<std::string> textos;
        for (const auto& [valor, nombre] : argumentos) {
            textos.push_back((nombre.empty() ? "" : nombre + ":=") + Literal(valor));
        }
        return "(" + Une(textos, ", ") + ")";
    }

    std::string RutaDe(const std::string& miembro, const Argumentos& argumentos) const {
        // No dot at the root, nor where arguments follow a value directly: `Sheets(1)` with an
        // empty member and 2 gives `Sheets(1)(2)`.
        const std::string punto = ruta_.empty() || miembro.empty() ? "" : ".";
        return ruta_ + punto + miembro + (argumentos.empty() ? "" : Lista(argumentos));
    }

    Valor Envuelve(const Valor& valor, const std::string& ruta) const {
        // Plain values and Nothing have no calls to watch and go back as they are.
        if (!valor.Es<Objeto>() || valor.ComoObjeto().EsNada()) return valor;
        return Objeto(std::make_shared<Vigilado>(valor.ComoObjeto(), ruta, vigia_));
    }

    Objeto objeto_;
    std::string ruta_;
    std::shared_ptr<Vigia> vigia_;
};

}  // namespace

Objeto Vigila(const Objeto& app, Vigia vigia) {
    // The callback is moved into shared ownership, so a counter it holds by value is common to all
    // the proxies.
    return Objeto(std::make_shared<Vigilado>(app, "", std::make_shared<Vigia>(std::move(vigia))));
}

void Traza(const std::string& linea) {
    if (const char* archivo = std::getenv("VELMORA_TRAZA")) {
        // The temporary stream closes at the end of the statement, so the line is written out
        // before `Traza` returns. Binary mode keeps the line end a bare "\n".
        std::ofstream(archivo, std::ios::app | std::ios::binary) << linea << '\n';
    }
}

}  // namespace velmora::office
