// How the Office stand-in declares an object model. A Clase lists the real members of one Office
// class with their real types and defaults; a Nodo is one object of it. Whatever is not declared
// is error 438, never an empty value.
//
//     modelo["Tab"].Propiedades({{"ColorIndex", xlColorIndexNone}});
//     modelo["Worksheet"].Hijo("Tab", "Tab").Orden("Select", {"Replace"}, Selecciona);
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/llamada.h"
#include "tools/dato.h"

namespace velmora::office {

class Nodo;
using Nodos = std::vector<std::shared_ptr<Nodo>>;

using Lector = std::function<Valor(Nodo&)>;
using Escritor = std::function<void(Nodo&, const Valor&)>;
using Funcion = std::function<Valor(Nodo&, const Llamada&)>;
using Procedimiento = std::function<void(Nodo&, const Llamada&)>;
using Asignacion = std::function<void(Nodo&, const Llamada&, const Valor&)>;
using Listado = std::function<Nodos(Nodo&)>;
using Descriptor = std::function<void(Nodo&, const Dato&)>;

struct Miembro {
    Nombres parametros;  // With none, arguments go to the default member of the result.
    Funcion lee;
    Asignacion escribe;
    Lector delegado;  // The object that really has this member.
};

struct Inicial {
    std::string nombre;
    Valor valor;
};

// A later definition of a member replaces an earlier one, so each application can refine the
// classes that they share.
struct Clase {
    // Stored properties. A written value takes the type of the initial one (0.0f is a Single);
    // an empty initial value is a Variant. Only a description or a behaviour sets a constant.
    Clase& Propiedades(std::initializer_list<Inicial> propiedades);
    Clase& Constantes(std::initializer_list<Inicial> constantes);
    Clase& Hijo(const std::string& miembro, const std::string& clase);

    Clase& Calculada(const std::string& miembro, Lector lee, Escritor escribe = nullptr);
    // A stored property whose writing does more than store it, or refuses some values.
    Clase& AlEscribir(const std::string& propiedad, Escritor escribe);
    Clase& Metodo(const std::string& miembro, Nombres parametros, Funcion funcion,
                  Asignacion escribe = nullptr);
    Clase& Orden(const std::string& miembro, Nombres parametros, Procedimiento procedimiento);
    Clase& SinEfecto(const Nombres& metodos);  // What only a screen would show.
    Clase& Delega(const Nombres& delegados, const Lector& destino);
    Clase& Predeterminado(const std::string& miembro);

    // A member already defined fails with `error` unless the object meets the condition.
    Clase& Condiciona(const std::string& miembro, std::function<bool(Nodo&)> condicion,
                      const Error& error);

    // A 1-based collection: Count, Item by position or by Name, and For Each. Its elements are
    // the node's own unless `listado` computes them.
    Clase& ColeccionDe(const std::string& clase, const Error& siFalta = Error(9),
                       Listado listado = nullptr);

    // A key of a scenario description that is shorthand rather than a member.
    Clase& Describe(const std::string& clave, Descriptor descriptor);

    std::string nombre;
    PorNombre<Miembro> miembros;
    PorNombre<Valor> iniciales;
    PorNombre<std::string> clasesHijas;
    PorNombre<Descriptor> descriptores;
    std::string predeterminado;
    std::string claseDeElementos;
    Listado elementos;
};

class Modelo {
public:
    Clase& operator[](const std::string& clase);  // A new class has Application and Parent.
    const Clase& Busca(const std::string& clase) const;

private:
    std::map<std::string, Clase> clases_;
};

}  // namespace velmora::office
