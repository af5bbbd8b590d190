// A Windows file system in memory: names keep their case and match without it.
#pragma once

#include <map>

#include "platform/archivos.h"
#include "tests/fakes/averias.h"

namespace velmora {

class ArchivosFalsos : public Archivos {
public:
    explicit ArchivosFalsos(const Averias& averias);

    std::optional<Entrada> Consulta(const std::string& ruta) override;
    std::vector<Entrada> Lista(const std::string& carpeta) override;
    std::string Lee(const std::string& ruta) override;
    void Escribe(const std::string& ruta, const std::string& bytes) override;
    void Anexa(const std::string& ruta, const std::string& bytes) override;
    void Renombra(const std::string& origen, const std::string& destino) override;
    void Borra(const std::string& ruta) override;
    void CreaCarpeta(const std::string& ruta) override;

    void CreaEnlace(const std::string& ruta, const std::string& destino);  // A junction.

    std::vector<std::string> soloLectura;  // Nothing in or below these paths can change.
    // Bytes left on the disk. A write that needs more keeps what fits, as Windows does, and fails.
    std::optional<size_t> espacioLibre;

private:
    struct Nodo {
        Entrada entrada;
        std::string contenido;  // For a link, where it points.
    };

    std::string Ubica(const std::string& ruta) const;
    std::string UbicaSiguiendo(const std::string& ruta) const;
    std::string UbicaParaCambiar(const std::string& ruta) const;
    std::vector<Entrada> Contenido(const std::string& ubicacion) const;
    std::string& AbreParaEscribir(const std::string& ruta);
    void Ocupa(std::string& contenido, const std::string& bytes);

    const Averias& averias_;
    std::map<std::string, Nodo> nodos_;  // By upper-cased path.
};

}  // namespace velmora
