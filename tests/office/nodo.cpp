#include "tests/office/nodo.h"

#include <algorithm>

#include "platform/formato.h"

namespace velmora::office {

struct Instancia {
    const Modelo& modelo;
    Anfitrion anfitrion;
    std::weak_ptr<Nodo> app;
};

namespace {

Valor DelTipoDe(const Valor& inicial, const Valor& valor) {
    if (inicial.Es<bool>()) return valor.Logico();
    if (inicial.Es<int>()) return valor.Entero();
    if (inicial.Es<float>()) return static_cast<float>(valor.Numero());
    if (inicial.Es<double>()) return valor.Numero();
    if (inicial.Es<std::string>()) return valor.Texto();
    if (inicial.Es<Fecha>()) return valor.ComoFecha();
    return valor.Escalar();
}

Error SinMiembro(const Clase& clase, const std::string& miembro) {
    return {kMiembroInexistente,
            Formato("{} ({}.{})", Error(kMiembroInexistente).what(), clase.nombre, miembro)};
}

Valor Indexa(const Valor& resultado, const Argumentos& indices) {
    if (resultado.Es<Objeto>()) return resultado.ComoObjeto().Destino().Lee("", indices);
    if (!resultado.Es<Matriz>()) throw Error(kArgumentosIncorrectos);
    const Matriz& matriz = resultado.Como<Matriz>();
    const int posicion = indices[0].valor;
    if (posicion < 1 || posicion > std::ssize(matriz)) throw Error(kIndiceFueraDeIntervalo);
    return matriz[posicion - 1];
}

// A description reaches what is not a node, such as a Conjunto, through its members alone.
void DescribeObjeto(const Objeto& objeto, const Dato& descripcion) {
    if (auto* nodo = dynamic_cast<Nodo*>(&objeto.Destino())) return nodo->Describe(descripcion);
    for (const Dato& dato : descripcion.hijos) {
        if (dato.tipo == Dato::Tipo::Tabla) {
            DescribeObjeto(objeto(dato.clave), dato);
        } else {
            objeto.Pon(dato.clave, dato.valor);
        }
    }
}

class Varios : public Despachador {
public:
    Varios(std::vector<Objeto> objetos, Mezcla mezcla)
        : objetos_(std::move(objetos)), mezcla_(std::move(mezcla)) {}

    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        if (objetos_.empty()) throw Error(kErrorDeAplicacion);
        Matriz valores;
        for (const Objeto& o : objetos_) valores.push_back(o.Destino().Lee(miembro, argumentos));

        const Valor& primero = valores.front();
        if (primero.Es<Objeto>()) {
            std::vector<Objeto> hijos;
            for (const Valor& valor : valores) hijos.push_back(valor.ComoObjeto());
            return Conjunto(std::move(hijos), mezcla_);
        }
        const bool coinciden = std::all_of(valores.begin() + 1, valores.end(),
                                           [&](const Valor& valor) { return valor == primero; });
        return coinciden ? primero : mezcla_(miembro, primero);
    }

    void Escribe(const std::string& miembro, const Argumentos& indices,
                 const Valor& valor) override {
        for (const Objeto& objeto : objetos_) objeto.Destino().Escribe(miembro, indices, valor);
    }

    Matriz Elementos() override { return {objetos_.begin(), objetos_.end()}; }

private:
    std::vector<Objeto> objetos_;
    Mezcla mezcla_;
};

}  // namespace

std::shared_ptr<Nodo> Nodo::Arranca(const Modelo& modelo, Anfitrion anfitrion) {
    const auto instancia = std::make_shared<Instancia>(Instancia{modelo, std::move(anfitrion)});
    auto app = std::make_shared<Nodo>(instancia, "Application");
    instancia->app = app;
    return app;
}

Nodo::Nodo(std::shared_ptr<Instancia> instancia, const std::string& clase)
    : instancia_(std::move(instancia)), clase_(instancia_->modelo.Busca(clase)) {}

const std::string& Nodo::NombreReal(const std::string& miembro) const {
    return miembro.empty() ? clase_.predeterminado : miembro;
}

const Miembro& Nodo::MiembroDe(const std::string& nombre) const {
    const auto miembro = clase_.miembros.find(nombre);
    if (miembro == clase_.miembros.end()) throw SinMiembro(clase_, nombre);
    return miembro->second;
}

Valor Nodo::Lee(const std::string& miembro, const Argumentos& argumentos) {
    const auto vivo = shared_from_this();  // The call may be this node's Delete.
    const std::string& nombre = NombreReal(miembro);
    const Miembro& m = MiembroDe(nombre);
    if (m.delegado) return m.delegado(*this).ComoObjeto().Destino().Lee(nombre, argumentos);
    if (m.parametros.empty() && !argumentos.empty()) return Indexa(Lee(nombre, {}), argumentos);
    return m.lee(*this, Llamada(m.parametros, argumentos));
}

void Nodo::Escribe(const std::string& miembro, const Argumentos& indices, const Valor& valor) {
    const auto vivo = shared_from_this();
    const std::string& nombre = NombreReal(miembro);
    const Miembro& m = MiembroDe(nombre);
    if (m.delegado) return m.delegado(*this).ComoObjeto().Destino().Escribe(nombre, indices, valor);
    if (m.escribe && indices.size() <= m.parametros.size()) {
        return m.escribe(*this, Llamada(m.parametros, indices), valor);
    }
    // Range("A1") = 5 writes the default member of what the read gives.
    const Valor leido = Lee(nombre, indices);
    if (!leido.Es<Objeto>()) throw Error(kArgumentosIncorrectos);
    leido.Pon("", valor);
}

Matriz Nodo::Elementos() {
    if (!clase_.elementos) throw SinMiembro(clase_, "_NewEnum");
    Matriz todos;
    for (const auto& elemento : clase_.elementos(*this)) todos.emplace_back(elemento->Ref());
    return todos;
}

Valor& Nodo::operator[](const std::string& propiedad) {
    if (const auto valor = valores_.find(propiedad); valor != valores_.end()) return valor->second;
    const auto inicial = clase_.iniciales.find(propiedad);
    if (inicial != clase_.iniciales.end()) return valores_[propiedad] = inicial->second;
    if (!propiedad.starts_with('_')) throw SinMiembro(clase_, propiedad);
    return valores_[propiedad];
}

bool Nodo::Tiene(const std::string& propiedad) const { return valores_.contains(propiedad); }

void Nodo::Guarda(const std::string& propiedad, const Valor& valor) {
    const auto inicial = clase_.iniciales.find(propiedad);
    const bool declarada = inicial != clase_.iniciales.end();
    (*this)[propiedad] = DelTipoDe(declarada ? inicial->second : Valor(), valor);
}

void Nodo::Olvida(const std::string& miembro) {
    valores_.erase(miembro);
    hijos_.erase(miembro);
}

std::shared_ptr<Nodo> Nodo::CreaHijo(const std::string& clase) {
    auto hijo = std::make_shared<Nodo>(instancia_, clase);
    hijo->padre_ = weak_from_this();
    return hijo;
}

Nodo& Nodo::Hijo(const std::string& miembro) {
    if (const auto hijo = hijos_.find(miembro); hijo != hijos_.end()) return *hijo->second;
    const auto clase = clase_.clasesHijas.find(miembro);
    if (clase == clase_.clasesHijas.end()) throw SinMiembro(clase_, miembro);
    return *hijos_.emplace(miembro, CreaHijo(clase->second)).first->second;
}

Nodo& Nodo::Agrega(int posicion) { return Inserta(CreaHijo(clase_.claseDeElementos), posicion); }

Nodo& Nodo::Inserta(std::shared_ptr<Nodo> elemento, int posicion) {
    if (posicion < 0 || posicion > std::ssize(elementos) + 1) throw Error(kIndiceFueraDeIntervalo);
    elemento->padre_ = weak_from_this();
    elemento->ancla_ = nullptr;
    const auto lugar = posicion == 0 ? elementos.end() : elementos.begin() + (posicion - 1);
    return **elementos.insert(lugar, std::move(elemento));
}

std::shared_ptr<Nodo> Nodo::Retira() {
    auto yo = shared_from_this();
    std::erase(Padre().elementos, yo);
    padre_.reset();
    return yo;
}

int Nodo::Indice() {
    const Nodos& hermanos = Padre().elementos;
    const auto yo = std::ranges::find(hermanos, shared_from_this());
    return yo == hermanos.end() ? 0 : static_cast<int>(yo - hermanos.begin()) + 1;
}

Nodo& Nodo::Padre() {
    if (padre_.expired()) throw Error(kSeRequiereObjeto);
    return *padre_.lock();
}

Nodo& Nodo::Ancestro(const std::string& clase) {
    return clase_.nombre == clase ? *this : Padre().Ancestro(clase);
}

Nodo& Nodo::App() {
    if (instancia_->app.expired()) throw Error(kServidorCaido);
    return *instancia_->app.lock();
}

Anfitrion& Nodo::anfitrion() { return instancia_->anfitrion; }

std::shared_ptr<Nodo> Nodo::Vista(const std::string& clase) {
    auto vista = CreaHijo(clase);
    vista->ancla_ = shared_from_this();
    return vista;
}

void Nodo::Describe(const Dato& descripcion) {
    for (const Dato& dato : descripcion.hijos) {
        if (const auto error = Intenta([&] { DescribeMiembro(dato); })) {
            throw Error(error->Numero(), Formato("{}: {}", dato.clave, error->what()));
        }
    }
}

void Nodo::DescribeMiembro(const Dato& dato) {
    const auto descriptor = clase_.descriptores.find(dato.clave);
    if (descriptor != clase_.descriptores.end()) return descriptor->second(*this, dato);

    const auto objeto = [&]() -> Objeto {
        if (clase_.clasesHijas.contains(dato.clave)) return Hijo(dato.clave).Ref();
        return Lee(dato.clave, {});
    };
    if (dato.tipo == Dato::Tipo::Tabla) return DescribeObjeto(objeto(), dato);
    if (!dato.hijos.empty() && dato.hijos.front().tipo == Dato::Tipo::Tabla) {
        const Objeto coleccion = objeto();
        for (const Dato& elemento : dato.hijos) NodoDe(coleccion).Agrega().Describe(elemento);
    } else if (clase_.iniciales.contains(dato.clave) && !MiembroDe(dato.clave).escribe) {
        Guarda(dato.clave, dato.valor);
    } else {
        Escribe(dato.clave, {}, dato.valor);
    }
}

std::shared_ptr<Nodo> Nodo::Clona() const {
    auto copia = std::make_shared<Nodo>(instancia_, clase_.nombre);
    copia->valores_ = valores_;
    for (const auto& [nombre, hijo] : hijos_) {
        (copia->hijos_[nombre] = hijo->Clona())->padre_ = copia;
    }
    for (const auto& elemento : elementos) copia->Inserta(elemento->Clona());
    return copia;
}

Nodo& NodoDe(const Valor& objeto) {
    auto* const nodo = dynamic_cast<Nodo*>(&objeto.ComoObjeto().Destino());
    if (!nodo) throw Error(kTiposNoCoinciden);
    return *nodo;
}

Objeto Conjunto(std::vector<Objeto> objetos, Mezcla mezcla) {
    return Objeto(std::make_shared<Varios>(std::move(objetos), std::move(mezcla)));
}

}  // namespace velmora::office
