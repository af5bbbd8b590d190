// Files and folders, by Windows paths.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct Entrada {
    std::string nombre;
    bool esCarpeta = false;
    bool esEnlace = false;      // A junction or symbolic link.
    bool paraArchivar = false;  // The archive attribute.
};

class Archivos {
public:
    virtual ~Archivos() = default;

    virtual std::optional<Entrada> Consulta(const std::string& ruta) = 0;
    virtual std::vector<Entrada> Lista(const std::string& carpeta) = 0;  // Without "." and "..".
    virtual std::string Lee(const std::string& ruta) = 0;
    virtual void Escribe(const std::string& ruta, const std::string& bytes) = 0;
    // All or nothing: bytes that cannot all be written leave the file as it was. They land at the
    // end the file has as they are written, on a line of their own (see EnLineaPropia).
    virtual void Anexa(const std::string& ruta, const std::string& bytes) = 0;
    // Replaces the target, read-only or not.
    virtual void Renombra(const std::string& origen, const std::string& destino) = 0;
    // A file (read-only or not), an empty folder, or a link without what it points to.
    virtual void Borra(const std::string& ruta) = 0;
    virtual void CreaCarpeta(const std::string& ruta) = 0;  // One level.

    bool ExisteArchivo(const std::string& ruta);
    bool ExisteCarpeta(const std::string& ruta);
    void BorraSiExiste(const std::string& ruta);
    void AseguraCarpeta(const std::string& ruta);  // With any missing parents.
};

// What to append after `ultimo`, a file's last byte (none when it is empty), for `bytes` to begin
// a line: a file left without its last line end would have them glued to that line.
std::string EnLineaPropia(std::optional<char> ultimo, const std::string& bytes);

std::string CarpetaDe(const std::string& ruta);
std::string NombreDe(const std::string& ruta);

// The folder itself or anything below it: whole names, in any letter case.
bool EstaDentroDe(const std::string& ruta, const std::string& carpeta);

}  // namespace velmora
