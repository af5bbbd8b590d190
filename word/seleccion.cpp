/*
 * Moves the selection of the Word application it is given and mostly hands it back, so that the
 * caller reads the text where the move left it. No function restores the earlier selection or
 * view, so each call starts from what the last one left, and the order of calls matters. The Ir
 * functions jump to a place, and the Avanza and Extiende ones then work from there.
 */
#include "word/seleccion.h"

#include "word/constantes.h"

namespace velmora::word {

Objeto IrAMarcador(const Objeto& app, const std::string& nombre) {
    const Objeto seleccion = app("Selection");
    seleccion("GoTo", Arg("What", wdGoToBookmark), Arg("Name", nombre));
    return seleccion;
}

Objeto IrALinea(const Objeto& app, int linea) {
    const Objeto seleccion = app("Selection");
    seleccion("GoTo", Arg("What", wdGoToLine), Arg("Which", wdGoToAbsolute), Arg("Count", linea),
              Arg("Name", ""));
    return seleccion;
}

Objeto IrAlInicio(const Objeto& app) {
    const Objeto seleccion = app("Selection");
    seleccion("HomeKey", Arg("Unit", wdStory));
    return seleccion;
}

Objeto IrAlPie(const Objeto& app) {
    const Objeto vista = Vista(app);
    // SeekView can be set only in print layout, so the view type has to change first.
    vista.Pon("Type", wdPrintView);
    vista.Pon("SeekView", wdSeekCurrentPageFooter);
    // The selection is in the footer by now, so the start of the story is the footer's start and
    // not the document's.
    return IrAlInicio(app);
}

Objeto SeleccionaTodo(const Objeto& app) {
    const Objeto seleccion = app("Selection");
    seleccion("WholeStory");
    return seleccion;
}

void VuelveAlCuerpo(const Objeto& app) { Vista(app).Pon("SeekView", wdSeekMainDocument); }

void Avanza(const Objeto& seleccion, int unidad, int cuenta) {
    seleccion("MoveRight", Arg("Unit", unidad), Arg("Count", cuenta));
}

void Extiende(const Objeto& seleccion, int unidad, int cuenta) {
    seleccion("MoveRight", Arg("Unit", unidad), Arg("Count", cuenta), Arg("Extend", wdExtend));
}

void ExtiendeLineas(const Objeto& seleccion, int lineas) {
    seleccion("MoveDown", Arg("Unit", wdLine), Arg("Count", lineas), Arg("Extend", wdExtend));
}

std::string InicioDeLaLineaAnterior(const Objeto& seleccion, int caracteres) {
    // Moving up keeps the column, so a selection at the start of its line lands at the start of
    // the one above. With caracteres at 3, the first three characters there end up selected, and
    // the selection stays on them.
    seleccion("MoveUp", Arg("Unit", wdLine), Arg("Count", 1));
    Extiende(seleccion, wdCharacter, caracteres);
    return seleccion("Text");
}

Objeto PreparaBusqueda(const Objeto& app, const std::string& texto) {
    const Objeto busqueda = app("Selection")("Find");
    const Objeto reemplazo = busqueda("Replacement");
    // Word keeps Find settings from one search to the next, so each one that could narrow the
    // match is reset here.
    busqueda("ClearFormatting");
    reemplazo("ClearFormatting");
    busqueda.Pon("Text", texto);
    reemplazo.Pon("Text", "");
    busqueda.Pon("Forward", true);
    // The search goes on from the other end of the document, so text before the selection is found
    // too. For the same reason, repeating it until nothing is found would not end while a match
    // remains.
    busqueda.Pon("Wrap", wdFindContinue);
    for (const char* opcion : {"Format", "MatchCase", "MatchWholeWord", "MatchWildcards",
                               "MatchSoundsLike", "MatchAllWordForms"}) {
        busqueda.Pon(opcion, false);
    }
    return busqueda;
}

Objeto Vista(const Objeto& app) { return app("ActiveWindow")("ActivePane")("View"); }

}  // namespace velmora::word
