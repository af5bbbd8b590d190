#include "platform/archivos.h"

#include "platform/texto.h"

namespace velmora {

bool Archivos::ExisteArchivo(const std::string& ruta) {
    const auto entrada = Consulta(ruta);
    return entrada && !entrada->esCarpeta;
}

bool Archivos::ExisteCarpeta(const std::string& ruta) {
    const auto entrada = Consulta(ruta);
    return entrada && entrada->esCarpeta;
}

void Archivos::BorraSiExiste(const std::string& ruta) {
    if (ExisteArchivo(ruta)) Borra(ruta);
}

void Archivos::AseguraCarpeta(const std::string& ruta) {
    const std::string superior = CarpetaDe(ruta);
    if (superior.empty() || ExisteCarpeta(ruta)) return;
    AseguraCarpeta(superior);
    CreaCarpeta(ruta);
}

std::string EnLineaPropia(std::optional<char> ultimo, const std::string& bytes) {
    if (!ultimo || *ultimo == '\n' || bytes.empty()) return bytes;
    return (*ultimo == '\r' ? "\n" : "\r\n") + bytes;
}

std::string CarpetaDe(const std::string& ruta) {
    const size_t barra = ruta.rfind('\\');
    return barra == std::string::npos ? "" : ruta.substr(0, barra);
}

std::string NombreDe(const std::string& ruta) { return ruta.substr(ruta.rfind('\\') + 1); }

bool EstaDentroDe(const std::string& ruta, const std::string& carpeta) {
    const std::string conBarra = Mayusculas(ruta) + "\\";
    return conBarra.starts_with(Mayusculas(carpeta) + "\\") && !Contiene(conBarra, "\\..\\");
}

}  // namespace velmora
