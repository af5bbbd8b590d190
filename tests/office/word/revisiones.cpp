// Tracked changes, and the protection that forces or forbids them. Text that is deleted while
// changes are tracked leaves an empty revision behind.
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"

namespace velmora::office::word {
namespace {

void Protege(Nodo& documento, const Llamada& llamada) {
    if (documento["ProtectionType"] != wdNoProtection) {
        throw NoDisponible("El documento ya está protegido.");
    }
    // Rights management needs a server that no exam workstation has.
    if (llamada.O("UseIRM", false).Logico()) throw NoDisponible();
    documento.Guarda("ProtectionType", llamada["Type"]);
    if (llamada.Tiene("EnforceStyleLock")) {
        documento.Guarda("EnforceStyle", llamada["EnforceStyleLock"]);
    }
    documento["_clave"] = llamada.O("Password", "").Texto();
    if (llamada["Type"] == wdAllowOnlyRevisions) documento["TrackRevisions"] = true;
}

// Where there is no password, any will do.
void Desprotege(Nodo& documento, const Llamada& llamada) {
    if (documento["ProtectionType"] == wdNoProtection) {
        throw NoDisponible("El documento no está protegido.");
    }
    if (documento["_clave"] != "" && documento["_clave"] != llamada.O("Password", "").Texto()) {
        throw Error(kContrasenaIncorrecta, "La contraseña no es correcta.");
    }
    documento["ProtectionType"] = wdNoProtection;
}

void AceptaTodas(Nodo& revisiones, const Llamada&) {
    for (const Valor& revision : revisiones.Elementos()) revision("Accept");
}

}  // namespace

void DefineRevisiones(Modelo& modelo) {
    DefineAncla(modelo, "Revision", Agarre::Objeto)
        .Constantes({{"Type", wdRevisionInsert}, {"FormatDescription", ""}})
        .Orden("Accept", {}, [](Nodo& revision, const Llamada&) { revision.Retira(); });
    DefineColeccion(modelo, "Revisions", "Revision", Alcance::Range, {"Document", "Range"})
        .Orden("AcceptAll", {}, AceptaTodas);
    modelo["Document"]
        .Propiedades({{"TrackRevisions", false}, {"EnforceStyle", false}})
        .Constantes({{"ProtectionType", wdNoProtection}})
        .Orden("Protect", {"Type", "NoReset", "Password", "UseIRM", "EnforceStyleLock"}, Protege)
        .Orden("Unprotect", {"Password"}, Desprotege)
        .Orden("AcceptAllRevisions", {},
               [](Nodo& documento, const Llamada&) { documento.Ref()("Revisions")("AcceptAll"); });
}

}  // namespace velmora::office::word
