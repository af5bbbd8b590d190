// One object of the Office stand-in. All of a document's state lives in its tree of nodes, as
// plain values, so a document can be described, copied, saved and reopened without knowing what
// it is. A node refers to another by name or number, never by pointer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/equipo.h"
#include "tests/office/modelo.h"

namespace velmora::office {

// What one running stand-in gets from the workstation, real or fake.
struct Anfitrion {
    Archivos& archivos;
    Registro& registro;
    Reloj& reloj;
    Sistema& sistema;
    // The TOML description from which a stored document's bytes were made.
    std::function<std::string(const std::string& bytes)> descripcionDe;
    IdVentana ventana = 0;
    Accion alSalir;  // Quit: the process is to end once the call returns.
};

struct Instancia;

class Nodo : public Despachador, public std::enable_shared_from_this<Nodo> {
public:
    // The application object of a new instance.
    static std::shared_ptr<Nodo> Arranca(const Modelo& modelo, Anfitrion anfitrion);

    Nodo(std::shared_ptr<Instancia> instancia, const std::string& clase);

    // As a client sees it.
    Objeto Ref() { return Objeto(shared_from_this()); }
    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override;
    void Escribe(const std::string& miembro, const Argumentos& indices,
                 const Valor& valor) override;
    Matriz Elementos() override;

    // Stored state, past any behaviour. Names that start with "_" are private and start empty.
    Valor& operator[](const std::string& propiedad);
    bool Tiene(const std::string& propiedad) const;                 // It has been set.
    void Guarda(const std::string& propiedad, const Valor& valor);  // In the declared type.
    void Olvida(const std::string& miembro);  // A property or a child, back to its default.
    Nodo& Hijo(const std::string& miembro);

    // The elements of a collection. Positions start at 1; 0 is after the last.
    Nodo& Agrega(int posicion = 0);
    Nodo& Inserta(std::shared_ptr<Nodo> elemento, int posicion = 0);
    std::shared_ptr<Nodo> Retira();  // Takes this node out of its collection.
    int Indice();
    Nodos elementos;

    const Clase& clase() const { return clase_; }
    Nodo& Padre();  // Error 424 once the node or its parent has been deleted.
    Nodo& Ancestro(const std::string& clase);  // Itself, if it is of that class.
    Nodo& App();
    Anfitrion& anfitrion();

    // A node that has this one as its parent but is no part of the tree: a Range, a search.
    std::shared_ptr<Nodo> Vista(const std::string& clase);

    // Keys are members (a table for a child, a list of tables for a collection) or descriptors,
    // applied in the order written.
    void Describe(const Dato& descripcion);
    std::string Serializa() const;
    void Restaura(const std::string& serializado);
    std::shared_ptr<Nodo> Clona() const;

private:
    const std::string& NombreReal(const std::string& miembro) const;
    const Miembro& MiembroDe(const std::string& nombre) const;
    std::shared_ptr<Nodo> CreaHijo(const std::string& clase);
    void DescribeMiembro(const Dato& dato);
    void RestauraDe(std::string_view& resto);

    std::shared_ptr<Instancia> instancia_;
    const Clase& clase_;
    std::weak_ptr<Nodo> padre_;
    std::shared_ptr<Nodo> ancla_;  // A view keeps its parent alive.
    PorNombre<Valor> valores_;
    PorNombre<std::shared_ptr<Nodo>> hijos_;
};

// The node behind an object that was passed as an argument.
Nodo& NodoDe(const Valor& objeto);

// Several objects as one, like the Font of a range: a write or a call reaches them all, and a
// read gives their common value, or what `mezcla` says for that member when they differ.
using Mezcla = std::function<Valor(const std::string& miembro, const Valor& primero)>;
Objeto Conjunto(std::vector<Objeto> objetos, Mezcla mezcla);

}  // namespace velmora::office
