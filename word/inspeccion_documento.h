// Questions about the active document as a whole. An error in any of them never favours the
// candidate.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/revision.h"
#include "word/preparacion.h"

namespace velmora::word {

// Sorted from Z to A.
constexpr std::array<const char*, 6> ListaMeses = {"SEPTIEMBRE", "OCTUBRE",   "NOVIEMBRE",
                                                   "JULIO",      "DICIEMBRE", "AGOSTO"};

// Word does not tell which cover page was inserted; its shapes and tables give it away.
std::string DescribePortada(const Objeto& app);

// The first tracked changes, if the document has any.
std::optional<std::string> DeVerdadNoHizoNada(const Objeto& app);

bool EsLaTablaOriginal(const Objeto& tabla, const Escenario& escenario);
bool EstaOrdenada(const Objeto& tabla, const Escenario& escenario);
bool EsElDocumentoOriginal(const Objeto& app, const Escenario& escenario);

std::string AnchoDeBorde(int nAncho);  // From eighths of a point.

// Whether a document shows the revised recipe: `resultado`, or without one the first window's.
// It is left active.
bool SeRealizoLaCombinacion(Contexto& ctx, const Objeto& resultado = {});

// Whether the first inline shape is a Microsoft Graph chart of the record sales.
Veredicto MSGraphObjectBearbeiten(Contexto& ctx);

}  // namespace velmora::word
