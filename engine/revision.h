// What a grading rule is: a function that inspects the candidate's work and cannot end without a
// verdict. An error that it lets through fails every sub-item not yet decided.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/variante.h"
#include "platform/formato.h"
#include "platform/texto.h"

namespace velmora {

struct [[nodiscard]] Veredicto {
    bool correcto;
    std::string mensaje;  // Why not. Left empty, it is the program's untouched message.
};

inline Veredicto Resuelto() { return {true, ""}; }
inline Veredicto NoResuelto() { return {false, ""}; }
inline Veredicto Falla(std::string mensaje) { return {false, std::move(mensaje)}; }

template <class A, class... B>
Veredicto Falla(Plantilla<1 + sizeof...(B)> plantilla, const A& valor, const B&... valores) {
    return Falla(Formato(plantilla, valor, valores...));
}

// For a rule that names every fault it finds: solved when it has named none.
inline Veredicto SegunFallas(std::string fallas) { return {fallas.empty(), std::move(fallas)}; }

// One grading of one item.
struct Revision {
    Contexto& ctx;
    Objeto& App;
    Variante& variante;
    const Reactivo& reactivo;
    std::vector<Veredicto> veredictos;

    // Decides the next sub-item. A rule returns the verdict of its last one.
    void Anota(Veredicto veredicto) { veredictos.push_back(std::move(veredicto)); }

    // Writes an error to the event log; the candidate sees nothing.
    void Registra(const Error& error) const;

    // Deletes a file that the candidate saved, but never one outside the work folder.
    void BorraDelTrabajo(const std::string& ruta) const;
};

// Tidies up when a rule ends, however it ends. A failure is logged and changes no verdict.
class Limpieza {
public:
    Limpieza(Revision& r, Accion pasos) : revision_(r), pasos_(std::move(pasos)) {}
    Limpieza(const Limpieza&) = delete;
    Limpieza& operator=(const Limpieza&) = delete;
    ~Limpieza();

private:
    Revision& revision_;
    Accion pasos_;
};

struct Regla {
    int id;
    std::function<Veredicto(Revision&)> revisa;
    int incisos = 1;
};

using Reglas = std::vector<Regla>;

// One of several rules that differ only in their cells, values or texts.
template <class Datos>
auto Con(Veredicto (*regla)(Revision&, const Datos&), std::type_identity_t<Datos> datos) {
    return [regla, datos = std::move(datos)](Revision& r) { return regla(r, datos); };
}

Reglas Reune(std::initializer_list<Reglas> temas);
const Regla* BuscaRegla(const Reglas& reglas, int id);

// Office lifts a protection set without a password whatever password it is given, so only one
// that cannot be the right one tells it from a protection with the right one. Lifts the former.
bool ProtegidoSinContrasena(const Objeto& protegido, const std::string& contrasena);

// The sentence for an error that ended a rule.
Veredicto FallaPorError(const Error& error);

// The grading frame: exactly one verdict per sub-item, each failure with a message.
std::vector<Veredicto> CalificaReactivo(Contexto& ctx, Variante& variante, const Reglas& reglas,
                                        const Reactivo& reactivo);

}  // namespace velmora
