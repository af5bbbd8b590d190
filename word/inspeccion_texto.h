// Questions about the text and the paragraphs of the active document, each with its diagnosis.
#pragma once

#include <string>

#include "engine/revision.h"

namespace velmora::word {

struct Busqueda {
    int instancias = 0;
    std::string falla;  // Empty when all were there and in the right format.
};

// These two stop at the first instance in a wrong format, and move the selection.
// Fifteen instances in plain Arial 11. One in a wrong format is counted.
Busqueda BuscaTexto(const Objeto& app, const std::string& sTxt);
// Six whole words, each the first match of its paragraph. One in a wrong format is not counted.
Busqueda BuscaTextoFormato(const Objeto& app, const std::string& sTxt, bool IsBold, bool IsItalic,
                           int IsUnLn);

// An error in these four only answers no.
bool ParrafoConFormatoTitulo(const Objeto& app, int nParrafo);
Veredicto ParrafoSinFormato(const Objeto& app, int nParrafo);
Veredicto ParrafoDuplicado(const Objeto& app);
Veredicto ParrafoEnDosColumnas(const Objeto& app);

}  // namespace velmora::word
