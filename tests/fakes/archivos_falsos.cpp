/*
 * Keeps files, folders and links in one flat map, keyed by the upper-cased path with the links on
 * the way resolved. A folder holds no list of its children; they are found by comparing the parent
 * part of the keys. Queries turn a path into its key with Ubica or UbicaSiguiendo, while changes
 * go through UbicaParaCambiar, which also applies the rules on protected paths, names and parents.
 * The overrides of Archivos report to averias_ before they look at or change anything, so a
 * simulated failure leaves the disk as it was.
 */
#include "tests/fakes/archivos_falsos.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/texto.h"

namespace velmora {

// The root has to be put in by hand: UbicaParaCambiar accepts a new entry only under a folder that
// is already in the map.
ArchivosFalsos::ArchivosFalsos(const Averias& averias) : averias_(averias) {
    nodos_["C:"] = {{.nombre = "C:", .esCarpeta = true}};
}

// The key of a path, through any links on the way to it but not through the last one.
std::string ArchivosFalsos::Ubica(const std::string& ruta) const {
    // With a link C:\A to C:\B, "C:\a\x.txt" becomes "C:\B\X.TXT", but "C:\a" itself stays "C:\A".
    // An empty name or "." means the folder itself, and ".." is taken from the folder's resolved
    // place, not from the path as written.
    const std::string carpeta = CarpetaDe(ruta);
    if (carpeta.empty()) return Mayusculas(ruta);
    const std::string superior = UbicaSiguiendo(carpeta);
    const std::string nombre = Mayusculas(NombreDe(ruta));
    if (nombre.empty() || nombre == ".") return superior;
    return nombre == ".." ? CarpetaDe(superior) : superior + "\\" + nombre;
}

// Goes on through link after link until it reaches an ordinary entry or a path that is not in the
// map.
std::string ArchivosFalsos::UbicaSiguiendo(const std::string& ruta) const {
    const std::string ubicacion = Ubica(ruta);
    const auto nodo = nodos_.find(ubicacion);
    const bool esEnlace = nodo != nodos_.end() && nodo->second.entrada.esEnlace;
    return esEnlace ? UbicaSiguiendo(nodo->second.contenido) : ubicacion;
}

// The order of the checks decides which error a caller sees when several apply: protection first,
// then the name, then the parent. The parent must be a folder, not just an existing entry.
std::string ArchivosFalsos::UbicaParaCambiar(const std::string& ruta) const {
    for (const std::string& protegida : soloLectura) {
        if (EstaDentroDe(ruta, protegida)) throw Error(kPermisoDenegado);
    }
    if (NombreDe(ruta).find_first_of("<>:\"/|?*") != std::string::npos) throw Error(kErrorDeAcceso);
    const std::string ubicacion = Ubica(ruta);
    const auto superior = nodos_.find(CarpetaDe(ubicacion));
    if (superior == nodos_.end() || !superior->second.entrada.esCarpeta) {
        throw Error(kRutaNoEncontrada);
    }
    return ubicacion;
}

std::vector<Entrada> ArchivosFalsos::Contenido(const std::string& ubicacion) const {
    std::vector<Entrada> entradas;
    for (const auto& [ruta, nodo] : nodos_) {
        // Comparing the whole parent, not a prefix, keeps deeper levels out: C:\A\B\C.TXT is not
        // listed for C:\A. The argument must already be a resolved key.
        if (CarpetaDe(ruta) == ubicacion) entradas.push_back(nodo.entrada);
    }
    return entradas;
}

std::string& ArchivosFalsos::AbreParaEscribir(const std::string& ruta) {
    const Nodo nuevo{{.nombre = NombreDe(ruta), .paraArchivar = true}};
    // An existing file keeps its contents and the case of its name; the new node is used only if
    // the key is free. The returned reference stays valid while other entries are added, as
    // std::map does not move its nodes.
    Nodo& nodo = nodos_.try_emplace(UbicaParaCambiar(ruta), nuevo).first->second;
    if (nodo.entrada.esCarpeta) throw Error(kErrorDeAcceso);
    return nodo.contenido;
}

std::optional<Entrada> ArchivosFalsos::Consulta(const std::string& ruta) {
    averias_.Pasa("archivos.Consulta " + ruta);
    // Does not follow a last link, so a link is reported as itself; Lista does follow it and shows
    // the target's entries.
    const auto nodo = nodos_.find(Ubica(ruta));
    if (nodo == nodos_.end()) return std::nullopt;
    return nodo->second.entrada;
}

std::vector<Entrada> ArchivosFalsos::Lista(const std::string& carpeta) {
    averias_.Pasa("archivos.Lista " + carpeta);
    const std::string ubicacion = UbicaSiguiendo(carpeta);
    if (!nodos_.contains(ubicacion)) throw Error(kRutaNoEncontrada);
    return Contenido(ubicacion);
}

std::string ArchivosFalsos::Lee(const std::string& ruta) {
    averias_.Pasa("archivos.Lee " + ruta);
    const auto nodo = nodos_.find(Ubica(ruta));
    // Links count as folders too, so the target path kept in their contents is never handed out as
    // file data.
    if (nodo == nodos_.end() || nodo->second.entrada.esCarpeta) throw Error(kArchivoNoEncontrado);
    return nodo->second.contenido;
}

void ArchivosFalsos::Ocupa(std::string& contenido, const std::string& bytes) {
    // Without a limit everything fits. With 4 bytes free, a write of 10 stores 4, leaves 0 free
    // and throws.
    const size_t caben = std::min(bytes.size(), espacioLibre.value_or(bytes.size()));
    contenido.append(bytes, 0, caben);
    if (espacioLibre) *espacioLibre -= caben;
    if (caben < bytes.size()) throw Error(kErrorDeDispositivo);
}

void ArchivosFalsos::Escribe(const std::string& ruta, const std::string& bytes) {
    averias_.Pasa("archivos.Escribe " + ruta);
    std::string& contenido = AbreParaEscribir(ruta);
    // The old contents give back their room first: with 2 bytes free, a file of 8 can be replaced
    // by one of 10. If the new bytes do not fit, the old ones are lost all the same.
    if (espacioLibre) *espacioLibre += contenido.size();
    contenido.clear();
    Ocupa(contenido, bytes);
}

void ArchivosFalsos::Anexa(const std::string& ruta, const std::string& bytes) {
    averias_.Pasa("archivos.Anexa " + ruta);
    std::string& contenido = AbreParaEscribir(ruta);
    const size_t fin = contenido.size();
    const auto ultimo = contenido.empty() ? std::nullopt : std::optional(contenido.back());
    try {
        Ocupa(contenido, EnLineaPropia(ultimo, bytes));
    } catch (const Error&) {
        // Unlike Escribe, a failed append puts back both the old text and the free space. A file
        // that this call created stays, empty.
        if (espacioLibre) *espacioLibre += contenido.size() - fin;
        contenido.resize(fin);
        throw;
    }
}

void ArchivosFalsos::Renombra(const std::string& origen, const std::string& destino) {
    averias_.Pasa("archivos.Renombra " + destino);
    const auto nodo = nodos_.find(UbicaParaCambiar(origen));
    if (nodo == nodos_.end()) throw Error(kArchivoNoEncontrado);
    // Replaces the contents of an existing destination. The source is erased last, so a refused
    // destination leaves it in place; its iterator survives the insertion that AbreParaEscribir
    // may make.
    AbreParaEscribir(destino) = nodo->second.contenido;
    nodos_.erase(nodo);
}

void ArchivosFalsos::Borra(const std::string& ruta) {
    averias_.Pasa("archivos.Borra " + ruta);
    const std::string ubicacion = UbicaParaCambiar(ruta);
    // Only an empty folder can go. A link can always pass this test, because what is reached
    // through it is stored under the target's key.
    if (!Contenido(ubicacion).empty()) throw Error(kErrorDeAcceso);
    const auto nodo = nodos_.find(ubicacion);
    if (nodo == nodos_.end()) throw Error(kArchivoNoEncontrado);
    const Nodo& borrado = nodo->second;
    // A link's contents are a path that never took up space, so nothing is returned for it. This
    // must come before the erase, which ends the life of borrado.
    if (espacioLibre && !borrado.entrada.esEnlace) *espacioLibre += borrado.contenido.size();
    nodos_.erase(nodo);
}

void ArchivosFalsos::CreaCarpeta(const std::string& ruta) {
    averias_.Pasa("archivos.CreaCarpeta " + ruta);
    const Nodo carpeta{{.nombre = NombreDe(ruta), .esCarpeta = true}};
    // Fails if the name is taken by anything, be it a file, a folder or a link.
    if (!nodos_.try_emplace(UbicaParaCambiar(ruta), carpeta).second) throw Error(kErrorDeAcceso);
}

void ArchivosFalsos::CreaEnlace(const std::string& ruta, const std::string& destino) {
    // Replaces whatever had that key, and does not check that the target exists. Being marked as a
    // folder keeps the link from being read or written as a file.
    nodos_[UbicaParaCambiar(ruta)] = {
        {.nombre = NombreDe(ruta), .esCarpeta = true, .esEnlace = true}, destino};
}

}  // namespace velmora
