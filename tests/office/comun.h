// What the three stand-ins share: the application object's basics and documents as files.
#pragma once

#include <string>

#include "tests/office/nodo.h"

namespace velmora::office {

constexpr char kCarpetaDeOffice[] = R"(C:\Program Files\Microsoft Office\Office14)";

// The classes "Application" (Version, Path, Visible, its window's place, CommandBars, Quit),
// "DocumentProperties" (the built-in ones; see CreaPropiedadesIntegradas) and "Candidato".
//
// Application.Candidato is no part of Office. It holds what a person does through the user
// interface and no macro can, such as CreaCarpeta("RESPALDOS"), and `Vista`, the text that the
// stand-in's window shows: a line per row, a tab between cells.
void DefineComunes(Modelo& modelo);
void CreaPropiedadesIntegradas(Nodo& propiedades);

// Gives a document class its Name, Path, FullName and Saved.
Clase& DefineArchivo(Clase& documento);

std::string CarpetaDeDocumentos(Anfitrion& anfitrion);  // The user's.

// An option that the application keeps in the registry: what is stored there, read as a Boolean
// where the default is one, or else the default.
Valor LeeDelRegistro(Nodo& nodo, const Clave& clave, const std::string& nombre,
                     const Valor& deFabrica);

// "UserName" or "UserInitials" as Office signs with them: a policy's, or else the user's own.
Valor DatoDelUsuario(Nodo& nodo, const std::string& dato);

// A path as the application reads it. A relative one starts at Application's "_carpeta" if that
// is set, and otherwise at the user's documents folder.
std::string RutaCompleta(Nodo& nodo, const std::string& ruta);

// The description of a stored document, whose key `formato` ("xls", "docx") is what it really is.
Dato DescripcionDe(Nodo& nodo, const std::string& ruta);

// Fills a new document from a stored or a saved file; "_formato" is the description's `formato`.
void AbreArchivo(Nodo& documento, const std::string& ruta);
// Writes the document, which takes that path as its own.
void GuardaArchivo(Nodo& documento, const std::string& ruta);

}  // namespace velmora::office
