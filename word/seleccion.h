// The moves of Word's selection with which rules find the text that they judge.
#pragma once

#include <string>

#include "platform/valor.h"

namespace velmora::word {

// Each returns the selection, to be read on.
Objeto IrAMarcador(const Objeto& app, const std::string& nombre);  // A missing one is an error.
Objeto IrALinea(const Objeto& app, int linea);
Objeto IrAlInicio(const Objeto& app);
Objeto IrAlPie(const Objeto& app);  // To its start, even if the candidate was still typing there.
Objeto SeleccionaTodo(const Objeto& app);

void VuelveAlCuerpo(const Objeto& app);  // From a header or a footer.

void Avanza(const Objeto& seleccion, int unidad, int cuenta);
void Extiende(const Objeto& seleccion, int unidad, int cuenta);  // To the right.
void ExtiendeLineas(const Objeto& seleccion, int lineas);        // Downwards.

// Selects and reads so many characters of the line above a selection that starts its own line.
std::string InicioDeLaLineaAnterior(const Objeto& seleccion, int caracteres);

// The selection's Find, ready to execute: a plain search, whatever the last one was, that replaces
// with nothing.
Objeto PreparaBusqueda(const Objeto& app, const std::string& texto);

Objeto Vista(const Objeto& app);  // The active pane's.

}  // namespace velmora::word
