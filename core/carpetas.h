// The program's folder tree and the documents stored inside the program.
#pragma once

#include <string>

#include "core/contexto.h"

namespace velmora {

constexpr char kCarpetaDeImagenes[] = "Mis imágenes";
constexpr int kBaseDeReactivos = 101;
constexpr int kComponentePdf = 107;

struct DocumentoGuardado {
    std::string tipo;
    int id;
};

// Where a document id is stored; an id outside the known ranges is error 326.
DocumentoGuardado UbicaDocumento(int id);

// Writes a stored document unless the file exists. A failure is reported, not thrown.
void GeneraRecursos(Contexto& ctx, int id, const std::string& ruta);

void CreaCarpetasPersonales(Contexto& ctx);

// The cleaning procedures ignore every error and never follow a link.
void VaciaCarpetasPersonales(Contexto& ctx);
void LimpiaArchivosDeTrabajo(Contexto& ctx);

// Deletes all that it can, and then throws the first error, if there was one.
void BorraCarpeta(Archivos& archivos, const std::string& carpeta);

// Through a temporary file, so that a failure leaves the old content or none, never half.
void EscribeCompleto(Archivos& archivos, const std::string& ruta, const std::string& bytes);

// An outside text made safe as a file name, one for each text. An ordinary voucher id is unchanged.
std::string NombreDeArchivoSeguro(const std::string& texto);

void InstalaLibrerias(Contexto& ctx);
void RegistraComponente(Contexto& ctx, const std::string& biblioteca, int esperaMs);

}  // namespace velmora
