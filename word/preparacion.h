// What some items need besides their scenario document: files, folders, options, and a record of
// how things stood before the candidate began.
#pragma once

#include <string>

#include "engine/variante.h"
#include "word/instantaneas.h"

namespace velmora::word {

struct Escenario {
    std::string RutaEscenario;
    std::string RutaDocumento;  // Its folder; for item 67, Word's documents folder as it was.

    std::string RutaBloques;  // The file may not exist yet.
    int NumBloques = 0;
    std::string UsuarioOffice;
    std::string InicialesOffice;
    Tabla TablaOriginal;
    Tabla TablaOrdenada;
    FormatoDeEstilo FormatoTitulo2;
    Propiedades PropiedadesOriginales;

    Accion deshace;  // For an item that has the candidate change Word itself.
};

// With the scenario open and not yet converted.
void PreparaReactivo(Contexto& ctx, Reactivo& reactivo, Escenario& escenario);
// With the scenario as the candidate gets it.
void ConcluyePreparacion(Contexto& ctx, const Reactivo& reactivo, Escenario& escenario);

// The entry of that name in any letter case, or Nothing.
Objeto BuscaAutocorreccion(const Objeto& app, const std::string& nombre);

// The user's own "Building Blocks.dotx". A profile from Word 2007 has it a folder higher.
std::string RutaDeBloques(Contexto& ctx);

// After the running one has quit or been ended.
void IniciaOtroWord(Contexto& ctx);

}  // namespace velmora::word
