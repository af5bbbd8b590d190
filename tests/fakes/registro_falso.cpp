/*
 * Keeps a registry in a sorted map from a key's location to its values, with locations and value
 * names in upper case so that lookups ignore case. The program's calls first pass through Falla,
 * which may refuse them, and then work on the map. Pon and ValorDe go through those same calls,
 * while Existe and CuentaValores read the map directly.
 */
#include "tests/fakes/registro_falso.h"

#include "platform/archivos.h"
#include "platform/texto.h"

namespace velmora {
namespace {

// The low four bits of the root start the location: "Software\Abc" under a root ending in 1 is
// kept as "1\SOFTWARE\ABC".
std::string Ubica(const Clave& clave) {
    const std::string raiz = std::to_string(static_cast<uint32_t>(clave.raiz) & 0xF);
    return clave.ruta.empty() ? raiz : raiz + "\\" + Mayusculas(clave.ruta);
}

Clave DelUsuario(const std::string& ruta) { return {Raiz::UsuarioActual, ruta}; }

}  // namespace

bool RegistroFalso::Falla(const std::string& llamada, const Clave& clave) const {
    return Intenta([&] { averias_.Pasa("registro." + llamada + " " + clave.ruta); }).has_value();
}

std::vector<std::string> RegistroFalso::Hijas(const std::string& ubicacion) const {
    std::vector<std::string> nombres;
    // The map is sorted, so whatever starts with this location follows it in one run.
    for (auto clave = claves_.upper_bound(ubicacion);
         clave != claves_.end() && clave->first.starts_with(ubicacion); ++clave) {
        // The run also holds deeper keys and neighbours such as "1\AB" beside "1\A"; comparing the
        // parent folder drops both.
        if (CarpetaDe(clave->first) == ubicacion) nombres.push_back(NombreDe(clave->first));
    }
    return nombres;
}

std::optional<DatoDeRegistro> RegistroFalso::Lee(const Clave& clave, const std::string& nombre) {
    const auto valores = claves_.find(Ubica(clave));
    if (Falla("Lee", clave) || valores == claves_.end()) return std::nullopt;
    const auto dato = valores->second.find(Mayusculas(nombre));
    if (dato == valores->second.end()) return std::nullopt;
    return dato->second;
}

std::vector<std::string> RegistroFalso::Subclaves(const Clave& clave) {
    if (Falla("Subclaves", clave)) return {};
    return Hijas(Ubica(clave));
}

int RegistroFalso::CreaClave(const Clave& clave) {
    if (Falla("CreaClave", clave)) return kRegistroDenegado;
    std::string ubicacion = Ubica(clave);
    // Adds the key and then its missing ancestors, stopping at the first that exists, since that
    // one's own ancestors were added with it.
    while (!ubicacion.empty() && claves_.try_emplace(ubicacion).second) {
        ubicacion = CarpetaDe(ubicacion);
    }
    return kRegistroCorrecto;
}

int RegistroFalso::Escribe(const Clave& clave, const std::string& nombre,
                           const DatoDeRegistro& dato) {
    if (Falla("Escribe", clave)) return kRegistroDenegado;
    const auto valores = claves_.find(Ubica(clave));
    if (valores == claves_.end()) return kRegistroAusente;
    valores->second[Mayusculas(nombre)] = dato;
    return kRegistroCorrecto;
}

int RegistroFalso::BorraValor(const Clave& clave, const std::string& nombre) {
    if (Falla("BorraValor", clave)) return kRegistroDenegado;
    const auto valores = claves_.find(Ubica(clave));
    const bool borrado = valores != claves_.end() && valores->second.erase(Mayusculas(nombre)) > 0;
    return borrado ? kRegistroCorrecto : kRegistroAusente;
}

int RegistroFalso::BorraClave(const Clave& clave) {
    // Refusing a key that still has sub-keys keeps every parent in place, which the climb in
    // CreaClave relies on.
    if (Falla("BorraClave", clave) || !Hijas(Ubica(clave)).empty()) return kRegistroDenegado;
    return claves_.erase(Ubica(clave)) > 0 ? kRegistroCorrecto : kRegistroAusente;
}

void RegistroFalso::Pon(const std::string& ruta, const std::string& nombre,
                        const Valor& textoOEntero) {
    CreaClave(DelUsuario(ruta));
    const TipoDeDato tipo = textoOEntero.Es<int>() ? TipoDeDato::Dword : TipoDeDato::Texto;
    Escribe(DelUsuario(ruta), nombre, {tipo, textoOEntero});
}

Valor RegistroFalso::ValorDe(const std::string& ruta, const std::string& nombre) {
    const auto dato = Lee(DelUsuario(ruta), nombre);
    return dato ? dato->valor : Valor();
}

bool RegistroFalso::Existe(const std::string& ruta) const {
    return claves_.contains(Ubica(DelUsuario(ruta)));
}

int RegistroFalso::CuentaValores(const std::string& ruta) const {
    size_t total = 0;
    for (const auto& [ubicacion, valores] : claves_) {
        if (EstaDentroDe(ubicacion, Ubica(DelUsuario(ruta)))) total += valores.size();
    }
    return static_cast<int>(total);
}

}  // namespace velmora
