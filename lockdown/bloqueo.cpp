/*
 * Sets the user's registry settings for an exam and writes defaults back afterwards. Activa marks
 * the exam as under way and changes the settings; Libera undoes this, whether called directly,
 * through `liberaEquipo` in the context, which the crash handler also uses, or by the destructor.
 * The flag `enCurso` ties these together, for it decides how much Libera has to undo.
 */
#include "lockdown/bloqueo.h"

#include "core/carpetas.h"
#include "core/consulta_registro.h"
#include "core/estacion.h"
#include "core/eventos.h"
#include "lockdown/politicas.h"
#include "platform/texto.h"

namespace velmora {
namespace {

void PonCarpetasDelUsuario(Contexto& ctx, const std::string& documentos,
                           const std::string& imagenes) {
    const Clave carpetas{
        Raiz::UsuarioActual,
        R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)"};
    // Expandible, because the defaults written by RegresaLlaves contain %USERPROFILE%, which has
    // to be expanded when the value is read.
    SaveValue(ctx, carpetas, "Personal", documentos, TipoDeDato::Expandible);
    SaveValue(ctx, carpetas, "My Pictures", imagenes, TipoDeDato::Expandible);
}

void PonOpcionesDeOffice(Contexto& ctx, bool accesoAMacros) {
    const Clave seguridad{Raiz::UsuarioActual, ctx.producto.ClaveDeOffice() + "\\Security"};
    const Clave opciones{Raiz::UsuarioActual, ctx.producto.ClaveDeOffice() + "\\Settings"};
    SaveValue(ctx, seguridad, "VBAWarnings", "2", TipoDeDato::Dword);
    SaveValue(ctx, seguridad, "AccessVBOM", accesoAMacros ? "1" : "0", TipoDeDato::Dword);
    SaveValue(ctx, opciones, "Size of MRU File List", "0", TipoDeDato::Dword);
}

}  // namespace

Bloqueo::Bloqueo(Contexto& ctx) : ctx_(ctx) {
    ctx_.liberaEquipo = [this] { Libera(); };
    ctx_.equipo.sistema.AlFallar([this] { ctx_.liberaEquipo(); });
}

Bloqueo::~Bloqueo() {
    if (ctx_.examen.enCurso) Libera();
    // Both callbacks hold `this`, so they are replaced by empty ones before the object is gone.
    ctx_.liberaEquipo = [] {};
    ctx_.equipo.sistema.AlFallar([] {});
}

void Bloqueo::Activa() {
    // Set before the first write, so that a crash halfway through CambiaLlaves still makes Libera
    // put the settings back.
    ctx_.examen.enCurso = true;
    CambiaLlaves(ctx_);
}

void Bloqueo::Libera() {
    const bool activo = ctx_.examen.enCurso;
    if (activo) RegresaLlaves(ctx_);
    // Not tied to `activo`: policies may be in the registry before Activa has run.
    EliminaPoliticas(ctx_);
    if (activo) Protege(ctx_, {}, [&] { PonBarraDeTareas(ctx_.equipo.escritorio, true); });
    // Cleared last, once the steps that depend on it are over. A second call then only deletes the
    // policies again.
    ctx_.examen.enCurso = false;
}

void CambiaLlaves(Contexto& ctx) {
    Protege(ctx, {.procedimiento = "CambiaLlaves"}, [&] {
        PonCarpetasDelUsuario(ctx, ctx.estacion.RutaTrabajo,
                              ctx.estacion.EnTrabajo(kCarpetaDeImagenes));
        PonOpcionesDeOffice(ctx, ctx.producto.LeeMacros());
        const Clave comun{Raiz::UsuarioActual, R"(Software\Microsoft\Office\Common)"};
        SaveValue(ctx, comun, "UserInitials", "VL", TipoDeDato::Texto);
        SaveValue(ctx, comun, "UserName", "VELMORA Evolución", TipoDeDato::Texto);
    });
}

// Windows' defaults, not what was found: that may be the work folder of a run that lost power.
void RegresaLlaves(Contexto& ctx) {
    Protege(ctx, {.procedimiento = "RegresaLlaves"}, [&] {
        PonOpcionesDeOffice(ctx, false);
        if (Contiene(Mayusculas(NombreSistemaOperativo(ctx.equipo.sistema)), "WINDOWS XP")) {
            PonCarpetasDelUsuario(ctx, R"(%USERPROFILE%\Mis documentos)",
                                  R"(%USERPROFILE%\Mis documentos\Mis imágenes)");
        } else {
            PonCarpetasDelUsuario(ctx, R"(%USERPROFILE%\Documents)", R"(%USERPROFILE%\Pictures)");
        }
    });
}

}  // namespace velmora
