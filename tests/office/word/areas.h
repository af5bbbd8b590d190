// The areas of Word's object model, a file each.
#pragma once

#include "tests/office/modelo.h"

namespace velmora::office::word {

// Looks up Templates and Documents when a member is called, not while defining, so it needs them
// in the finished model and not before its own turn.
void DefineAtajos(Modelo& modelo);
// Call it once Application has its Quit. It fetches that member with at() and puts in its place
// one that runs it first and then, if the changes are to be saved, writes the user's templates.
void DefineBloques(Modelo& modelo);
void DefineBloquesDeCeldas(Modelo& modelo);  // After every member of the Selection.
void DefineBordes(Modelo& modelo);
void DefineBusqueda(Modelo& modelo);
void DefineCampos(Modelo& modelo);
void DefineCombinacion(Modelo& modelo);
void DefineComentarios(Modelo& modelo);
void DefineComparacion(Modelo& modelo);
void DefineDocumentos(Modelo& modelo);
void DefineEfectosDeTexto(Modelo& modelo);
void DefineEscenario(Modelo& modelo);
void DefineEstilos(Modelo& modelo);
void DefineEtiquetas(Modelo& modelo);
void DefineFormas(Modelo& modelo);
void DefineFormato(Modelo& modelo);
void DefineFormularios(Modelo& modelo);
void DefineHistorias(Modelo& modelo);
void DefineListas(Modelo& modelo);
void DefineMacros(Modelo& modelo);
void DefineMarcadores(Modelo& modelo);
void DefineMovimientos(Modelo& modelo);
void DefineObjetos(Modelo& modelo);
void DefineOpciones(Modelo& modelo);
void DefineOrdenacion(Modelo& modelo);
void DefineRangos(Modelo& modelo);
void DefineReferencias(Modelo& modelo);
void DefineRevisiones(Modelo& modelo);
void DefineSecciones(Modelo& modelo);
void DefineSmartArt(Modelo& modelo);
void DefineSubdocumentos(Modelo& modelo);
void DefineTablas(Modelo& modelo);
void DefineTabuladores(Modelo& modelo);
void DefineVentanas(Modelo& modelo);

}  // namespace velmora::office::word
