/*
 * Runs an item's rule and turns whatever comes of it into one verdict per sub-item.
 * CalificaReactivo finds the rule by ID, lets it add verdicts to a Revision, logs an error that
 * escapes it, then evens out the list and tidies the messages. The other functions serve the
 * rules: they join them, find them, delete files and probe a protection.
 */
#include "engine/revision.h"

#include <algorithm>

#include "core/eventos.h"

namespace velmora {
namespace {

// The event log names a grading procedure for each block of fifty item IDs.
std::string NombreDelProcedimiento(int id) {
    // IDs 1 to 50 fall in block 1, whose name has no number; 51 gives (51 - 1) / 50 + 1 = 2, hence
    // "CalificaReactivo2".
    const int bloque = (id - 1) / 50 + 1;
    return bloque > 1 ? Formato("CalificaReactivo{}", bloque) : "CalificaReactivo";
}

// Word's end-of-cell marks, apostrophes and line breaks have no place in a result row.
std::string Limpia(const std::string& mensaje) {
    return Recorta(Reemplaza(Quita(Quita(mensaje, "\a"), "'"), "\r\n", "{ENTER}"));
}

}  // namespace

void Revision::Registra(const Error& error) const {
    RegistraEvento(ctx, error, EnSilencio(NombreDelProcedimiento(reactivo.ID)));
}

void Revision::BorraDelTrabajo(const std::string& ruta) const {
    if (EstaDentroDe(ruta, ctx.estacion.RutaTrabajo)) ctx.equipo.archivos.BorraSiExiste(ruta);
}

Limpieza::~Limpieza() {
    // An exception that left a destructor would end the program, so Intenta hands it over as a
    // value.
    if (const auto error = Intenta(pasos_)) revision_.Registra(*error);
}

Reglas Reune(std::initializer_list<Reglas> temas) {
    Reglas todas;
    for (const Reglas& tema : temas) todas.insert(todas.end(), tema.begin(), tema.end());
    return todas;
}

const Regla* BuscaRegla(const Reglas& reglas, int id) {
    // The first match wins. The pointer returned leads into `reglas` and holds only while that
    // vector lives unchanged.
    const auto regla = std::ranges::find(reglas, id, &Regla::id);
    return regla == reglas.end() ? nullptr : &*regla;
}

bool ProtegidoSinContrasena(const Objeto& protegido, const std::string& contrasena) {
    return !Intenta([&] { protegido("Unprotect", contrasena + "~"); });
}

Veredicto FallaPorError(const Error& error) {
    return Falla("Se provocó el error No. ({} {} ). Por lo tanto el ejercicio no se evalúa.",
                 error.Numero(), error.what());
}

std::vector<Veredicto> CalificaReactivo(Contexto& ctx, Variante& variante, const Reglas& reglas,
                                        const Reactivo& reactivo) {
    ctx.ProcedimientoActual = NombreDelProcedimiento(reactivo.ID);
    Revision r{ctx, ctx.AppOffice, variante, reactivo};
    std::optional<Error> error;
    if (const Regla* regla = BuscaRegla(reglas, reactivo.ID)) {
        error = Intenta([&] { r.Anota(regla->revisa(r)); });
    }
    if (error) r.Registra(*error);

    // With three sub-items and an error after the first verdict, the first stands and the other
    // two get the error's sentence. Surplus verdicts are cut off, and a negative count is taken as
    // none.
    r.veredictos.resize(std::max(0, reactivo.Incisos),
                        error ? FallaPorError(*error) : NoResuelto());
    for (Veredicto& veredicto : r.veredictos) {
        veredicto.mensaje = Limpia(veredicto.mensaje);
        if (!veredicto.correcto && veredicto.mensaje.empty()) {
            veredicto.mensaje = variante.costumbres.mensajeSinResolver;
        }
    }
    return r.veredictos;
}

}  // namespace velmora
