// Steps that the rules of several themes share.
#pragma once

#include "engine/revision.h"

namespace velmora::word {

// Word keeps its measures in single precision, so 21.6 never reads back as 21.6.
bool CasiIgual(double puntos, double esperados);

// For a document changed so much that the task cannot be judged.
Veredicto DocumentoAlterado();

// Word's own PointsToCentimeters is known to fail when it is called late-bound.
float EnCentimetros(double puntos);

// For a task that ends in a saved file: closes the active document without saving and deletes
// its file, if that lies in the work folder.
void CierraYBorra(Revision& r);

// A selected text without the mark that ends it, to be quoted.
std::string SinUltimo(const std::string& texto);

struct EstiloRapido {
    std::string nombre;
    bool (*tieneElFormato)(const std::string& descripcion);
};

// A new quick style. Nothing of it is left: a right one is deleted, and otherwise the document is
// closed. After an error, Word is restarted.
Veredicto CreaEstiloRapido(Revision& r, const EstiloRapido& pedido);

Veredicto ValorDeAutocorreccion(const Objeto& entrada, const std::string& nombre,
                                const std::string& pedido, const std::string& sinAcento);

Veredicto ResultadoDeFormula(const Objeto& campo, const std::string& esperado);

}  // namespace velmora::word
