#include "engine/recorrido.h"

#include <algorithm>
#include <map>
#include <random>

#include "core/bases.h"
#include "platform/texto.h"

namespace velmora {
namespace {

// How many items of each category an exam takes. A category listed twice counts once.
std::map<std::string, int> LeeDistribucion(BaseDeDatos& base) {
    std::map<std::string, int> distribucion;
    for (const Fila& fila : base.Ejecuta("SELECT * FROM TDF LIMIT ?", {kMaximoDeCategorias})) {
        distribucion.emplace(Recorta(fila["Categoria"]), fila["Apariciones"].Entero());
    }
    return distribucion;
}

Reactivo ReactivoDe(const Fila& fila) {
    return {.ID = fila["ID"],
            .No = fila["No"],
            .Incisos = fila["Incisos"],
            .Archivo = fila["Archivo"],
            .Recurso = fila["Recurso"],
            .QUEST = fila["QUEST"]};
}

}  // namespace

void Recorrido::Sortea() {
    BaseDeDatos& base = BaseDeReactivos(ctx_);
    std::map<std::string, int> faltan = LeeDistribucion(base);
    base.Ejecuta("UPDATE Preg SET No = 0, Aciertos = 0, Cont = 0, Ini = 0");

    Filas banco = base.Ejecuta("SELECT ID, categoria FROM Preg WHERE ID <> ?",
                               {ctx_.producto.reactivoNoSorteable});
    std::ranges::shuffle(banco, std::mt19937(ctx_.equipo.reloj.Semilla()));
    for (const Fila& fila : banco) {
        if (faltan[Recorta(fila["categoria"])]-- <= 0) continue;
        base.Ejecuta("UPDATE Preg SET Ini = 1, No = ? WHERE ID = ?",
                     {numUltimoReactivo_ + 1, fila["ID"]});
        ++numUltimoReactivo_;
    }
    if (numUltimoReactivo_ == 0) throw Error(kSinRegistroActual, "No se sorteó ningún reactivo");
}

std::vector<Reactivo> Recorrido::SinCalificar() {
    std::vector<Reactivo> reactivos;
    for (const Fila& fila : BaseDeReactivos(ctx_).Ejecuta(
             "SELECT * FROM Preg WHERE Ini = 1 AND Cont <> ? ORDER BY Cont, No",
             {EstadoReactivo::Calificado})) {
        reactivos.push_back(ReactivoDe(fila));
    }
    return reactivos;
}

std::optional<Reactivo> Recorrido::Siguiente() {
    const std::vector<Reactivo> reactivos = SinCalificar();
    if (reactivos.empty()) return std::nullopt;
    return reactivos.front();
}

Conteo Recorrido::Cuenta() {
    Conteo conteo;
    for (const Fila& fila : BaseDeReactivos(ctx_).Ejecuta("SELECT Cont FROM Preg WHERE Ini = 1")) {
        ++(fila["Cont"] == EstadoReactivo::Calificado ? conteo.resueltos : conteo.restantes);
        if (fila["Cont"] == EstadoReactivo::Omitido) ++conteo.omitidos;
    }
    return conteo;
}

void Recorrido::MarcaCalificado(const Reactivo& reactivo) {
    BaseDeReactivos(ctx_).Ejecuta(
        "UPDATE Preg SET Cont = ?, Aciertos = "
        "(SELECT COUNT(*) FROM Res WHERE IdPregunta = ID AND Status = 'Correcto') WHERE ID = ?",
        {EstadoReactivo::Calificado, reactivo.ID});
    if (reactivo.No == numUltimoReactivo_) enRevision_ = true;
}

void Recorrido::Omite(const Reactivo& reactivo) {
    if (reactivo.No == numUltimoReactivo_) {
        enRevision_ = true;
    } else {
        BaseDeReactivos(ctx_).Ejecuta("UPDATE Preg SET Cont = ? WHERE ID = ?",
                                      {EstadoReactivo::Omitido, reactivo.ID});
    }
}

}  // namespace velmora
