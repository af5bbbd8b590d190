/*
 * Builds the classes that the imitated Office objects follow: for each name, its members, starting
 * values and child classes, and where its elements come from. A class holds functions and
 * defaults, while the values themselves live in each Nodo, which is passed to every function. The
 * methods of Clase return the class so that calls can be chained. Most definitions end in Metodo,
 * which replaces the whole entry of that name, so the last one wins and the order of the chain
 * matters. Modelo creates a class when it is first named for definition, whereas Busca refuses a
 * name that was never defined.
 */
#include "tests/office/modelo.h"

#include <algorithm>

#include "platform/texto.h"
#include "tests/office/nodo.h"

namespace velmora::office {
namespace {

Nodo* BuscaElemento(const Nodos& elementos, const Valor& indice) {
    // Whatever is not text is taken as a position counting from 1, and one outside the list gives
    // nullptr rather than an error, leaving the caller to choose which to throw.
    if (!indice.Es<std::string>()) {
        const int posicion = indice;
        const bool existe = posicion >= 1 && posicion <= std::ssize(elementos);
        return existe ? elementos[posicion - 1].get() : nullptr;
    }
    for (const auto& elemento : elementos) {
        // Names are compared without regard to case, and the first match wins.
        if (IgualesSinCaja(elemento->Lee("Name", {}), indice)) return elemento.get();
    }
    return nullptr;
}

}  // namespace

Clase& Clase::Propiedades(std::initializer_list<Inicial> propiedades) {
    for (const Inicial& propiedad : propiedades) {
        // The starting value is kept apart from the accessors, so redefining the member later with
        // Calculada or AlEscribir does not lose it.
        iniciales[propiedad.nombre] = propiedad.valor;
        Calculada(
            propiedad.nombre, [clave = propiedad.nombre](Nodo& n) { return n[clave]; },
            [clave = propiedad.nombre](Nodo& n, const Valor& valor) { n.Guarda(clave, valor); });
    }
    return *this;
}

Clase& Clase::Constantes(std::initializer_list<Inicial> constantes) {
    Propiedades(constantes);
    // Without a writer the member is read-only to callers, though code that holds the node can
    // still set the value, as CargaColores does with _acento.
    for (const Inicial& constante : constantes) miembros[constante.nombre].escribe = nullptr;
    return *this;
}

Clase& Clase::Hijo(const std::string& miembro, const std::string& clase) {
    // Records which class the child has, and the reader then hands out the node's child under the
    // same name.
    clasesHijas[miembro] = clase;
    return Calculada(miembro, [miembro](Nodo& n) { return n.Hijo(miembro).Ref(); });
}

Clase& Clase::Calculada(const std::string& miembro, Lector lee, Escritor escribe) {
    // A property is stored as a method without parameters. Metodo also clears any earlier writer,
    // so leaving out escribe makes a property read-only even if it could be written before.
    Metodo(miembro, {}, [lee = std::move(lee)](Nodo& n, const Llamada&) { return lee(n); });
    if (escribe) {
        miembros[miembro].escribe = [escribe = std::move(escribe)](
                                        Nodo& n, const Llamada&, const Valor& v) { escribe(n, v); };
    }
    return *this;
}

Clase& Clase::AlEscribir(const std::string& propiedad, Escritor escribe) {
    return Calculada(
        propiedad, [propiedad](Nodo& n) { return n[propiedad]; }, std::move(escribe));
}

Clase& Clase::Metodo(const std::string& miembro, Nombres parametros, Funcion funcion,
                     Asignacion escribe) {
    miembros[miembro] = {std::move(parametros), std::move(funcion), std::move(escribe)};
    return *this;
}

Clase& Clase::Orden(const std::string& miembro, Nombres parametros, Procedimiento procedimiento) {
    return Metodo(miembro, std::move(parametros),
                  [procedimiento = std::move(procedimiento)](Nodo& n, const Llamada& llamada) {
                      procedimiento(n, llamada);
                      return Valor();
                  });
}

Clase& Clase::SinEfecto(const Nombres& metodos) {
    for (const std::string& metodo : metodos) Orden(metodo, {}, [](Nodo&, const Llamada&) {});
    return *this;
}

Clase& Clase::Delega(const Nombres& delegados, const Lector& destino) {
    // The entry gets neither reader nor writer of its own, just the function that finds who
    // answers for it.
    for (const std::string& miembro : delegados) miembros[miembro] = {.delegado = destino};
    return *this;
}

Clase& Clase::Predeterminado(const std::string& miembro) {
    predeterminado = miembro;
    return *this;
}

Clase& Clase::Condiciona(const std::string& miembro, std::function<bool(Nodo&)> condicion,
                         const Error& error) {
    // Throws if the member is not defined yet, so the condition has to be added after it.
    Miembro& definido = miembros.at(miembro);
    const auto condicionada = [&]<class F>(const F& original) -> F {
        // A function that is absent stays absent; otherwise a read-only member would seem to have
        // a writer.
        if (!original) return nullptr;
        // Copies the condition, the error and the original function, because the wrapper outlives
        // this call. The condition is tested at each use, so it follows the node's current state.
        return [=](Nodo& n, const auto&... resto) {
            if (!condicion(n)) throw error;
            return original(n, resto...);
        };
    };
    definido.lee = condicionada(definido.lee);
    definido.escribe = condicionada(definido.escribe);
    definido.delegado = condicionada(definido.delegado);
    return *this;
}

Clase& Clase::ColeccionDe(const std::string& clase, const Error& siFalta, Listado listado) {
    // Without a listing of its own, a collection consists of the node's stored elements. Count and
    // Item both go through the listing, so they agree on what is in it.
    if (!listado) listado = [](Nodo& n) { return n.elementos; };
    claseDeElementos = clase;
    elementos = listado;
    Calculada("Count", [listado](Nodo& n) { return listado(n).size(); });
    Metodo("Item", {"Index"}, [listado, siFalta](Nodo& n, const Llamada& llamada) {
        const Nodos todos = listado(n);
        Nodo* const elemento = BuscaElemento(todos, llamada["Index"].Escalar());
        if (!elemento) throw siFalta;
        return elemento->Ref();
    });
    return Predeterminado("Item");
}

Clase& Clase::Describe(const std::string& clave, Descriptor descriptor) {
    descriptores[clave] = std::move(descriptor);
    return *this;
}

Clase& Modelo::operator[](const std::string& clase) {
    // An existing class is returned as it is, which lets several files add members to the same
    // one.
    const auto [entrada, esNueva] = clases_.try_emplace(clase);
    if (esNueva) {
        entrada->second.nombre = clase;
        // Each class gets Application and Parent at birth, before the caller's own definitions,
        // which can therefore replace them.
        entrada->second.Calculada("Application", [](Nodo& n) { return n.App().Ref(); })
            .Calculada("Parent", [](Nodo& n) {
                // As in Office, the parent of an element is the owner of its collection.
                Nodo& padre = n.Padre();
                // A Pane hangs from Panes, whose elements are of class Pane, so its Parent skips
                // the collection and gives the window.
                const bool esColeccion = padre.clase().claseDeElementos == n.clase().nombre;
                return (esColeccion ? padre.Padre() : padre).Ref();
            });
    }
    return entrada->second;
}

const Clase& Modelo::Busca(const std::string& clase) const {
    const auto entrada = clases_.find(clase);
    // Unlike operator[], this never creates a class, so a misspelt name is reported instead of
    // yielding an empty one.
    if (entrada == clases_.end()) throw Error(kErrorInterno, "undefined class '" + clase + "'");
    return entrada->second;
}

}  // namespace velmora::office
