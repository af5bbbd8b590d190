#include "lockdown/politicas.h"

#include "core/consulta_registro.h"
#include "core/eventos.h"

namespace velmora {
namespace {

TipoDeDato TipoDe(const Valor& dato) {
    if (dato.Es<int>()) return TipoDeDato::Dword;
    return dato.Es<Binario>() ? TipoDeDato::Binario : TipoDeDato::Texto;
}

// A key that refuses is passed over: the rest of the set still protects the exam.
void Aplica(cQueryReg& registro, const ClaveDePoliticas& clave) {
    if (clave.valores.empty()) registro.CreateKey(clave.ruta);
    for (const auto& [nombre, dato] : clave.valores) {
        if (dato.Es<Nulo>()) {
            registro.DeleteValue(clave.ruta, nombre);
        } else {
            registro.SetReg(clave.ruta, nombre, dato, Raiz::UsuarioActual, TipoDe(dato), true);
        }
    }
}

}  // namespace

void MSOPolicies(Contexto& ctx) {
    Protege(ctx, {.modulo = "Policies", .procedimiento = "MSOPolicies"}, [&] {
        cQueryReg registro(ctx.equipo.registro);
        for (const ClaveDePoliticas& clave : TablaPoliticas(ctx.producto)) Aplica(registro, clave);
    });
}

void EliminaPoliticas(Contexto& ctx) {
    Protege(ctx, {.procedimiento = "EliminaPoliticas"}, [&] {
        cQueryReg registro(ctx.equipo.registro);
        // One key that fails keeps all its parents, and Office stays crippled: worth a second try.
        if (registro.DeleteKey(kArbolDePoliticas) != kRegistroCorrecto) {
            registro.DeleteKey(kArbolDePoliticas);
        }
    });
}

}  // namespace velmora
