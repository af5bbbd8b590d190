// Steps that the rules of several themes share.
#pragma once

#include "engine/revision.h"

namespace velmora::word {

// Word keeps its measures in single precision, so 21.6 never reads back as 21.6.
bool CasiIgual(double puntos, double esperados);

// A length typed in centimetres is no whole number of twips, which is what Word keeps: 1.5 cm reads
// 42.5 or 42.55, as the centimetres were turned into points.
bool CasiEntre(double puntos, double desde, double hasta);

// A selected text without the mark that ends it, to be quoted.
std::string SinUltimo(const std::string& texto);

// Word names a document that was never saved "Documento1".
bool EsDocumentoNuevo(const std::string& nombre);

// Each decides both sub-items of an item.
Veredicto NingunoResuelto(Revision& r);
Veredicto FallaElPrimero(Revision& r, const std::string& mensaje);

// For a document changed so much that the task cannot be judged.
Veredicto DocumentoAlterado();

// For a scenario whose one bookmark leads the rule to the task.
Veredicto ConUnSoloMarcador(const Objeto& app);

Veredicto ResultadoDeFormula(const Objeto& campo, const std::string& esperado);

}  // namespace velmora::word
