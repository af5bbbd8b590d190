// Lists: their numbering, tab stops and order.
#include <algorithm>

#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/inspeccion_documento.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// Checks on outline numbering, a numbered list, tab stops and the order of the months. They go to
// text by bookmark and read its formatting back from Word, telling an untouched starting state
// from a wrong answer where the two can be told apart. The outline check runs one table of
// expectations twice, first with no indents and then with the numbered ones. The tab stop and
// month checks work through the live selection, so their steps depend on what was selected just
// before.
struct Apartado {
    const char* marcador;
    const char* estilo;
    double sangria;  // Once it is numbered.
};

// The styles hold before and after numbering; the indents, in points, tell the two states apart.
constexpr Apartado kEsquema[] = {
    {"e1", "Título 1", 21.6}, {"e2", "Título 2", 28.8}, {"e3", "Título 3", 36},
    {"e4", "Normal", 0},      {"e5", "Título 3", 36},   {"e6", "Normal", 0},
    {"e7", "Título 2", 28.8}, {"e8", "Normal", 0},      {"e9", "Título 2", 28.8},
    {"e10", "Normal", 0},
};

bool SigueElEsquema(const Objeto& app, bool numerado) {
    return std::ranges::all_of(kEsquema, [&](const Apartado& apartado) {
        const Objeto texto = IrAMarcador(app, apartado.marcador)("FormattedText");
        return texto("ParagraphFormat")("Style") == apartado.estilo &&
               CasiIgual(texto("Paragraphs")("Format")("LeftIndent"),
                         numerado ? apartado.sangria : 0);
    });
}

Veredicto EsquemaNumerado(Revision& r) {
    if (SigueElEsquema(r.App, false)) return NoResuelto();
    if (SigueElEsquema(r.App, true)) return Resuelto();
    return Falla("No aplicó correctamente el esquema numerado. ");
}

Veredicto ListaNumerada(Revision& r) {
    const int tipo = IrAMarcador(r.App, "Lista")("Range")("ListFormat")("ListType");
    if (tipo == wdListSimpleNumbering) return Resuelto();
    if (tipo == wdListBullet) return NoResuelto();
    return Falla("No cambió la lista con viñetas por una lista numerada");
}

Veredicto SegunTabuladores(const Objeto& tabuladores) {
    // The checks below read stops 1 to 3, but the paragraphs must keep all six.
    if (tabuladores("Count") != 6) return DocumentoAlterado();
    const int primero = tabuladores("Item", 1)("Alignment");
    const int segundo = tabuladores("Item", 2)("Alignment");
    const int tercero = tabuladores("Item", 3)("Alignment");
    if (primero != wdAlignTabLeft) {
        return Falla("Modificó la alineación del primer tabulador lo cual no es correcto. ");
    }
    // Both still on the left is the starting state. With the second on the right and the third on
    // the left, the task was begun, and the last message is given.
    if (segundo == wdAlignTabLeft && tercero == wdAlignTabLeft) return NoResuelto();
    if (segundo != wdAlignTabRight) {
        return Falla("La alineación del segundo tabulador no es correcta. ");
    }
    if (tercero == wdAlignTabRight) return Resuelto();
    return Falla("La alineación del tercer tabulador no es correcta. ");
}

Veredicto TabuladoresALaDerecha(Revision& r) {
    const Objeto marcadores = r.App("ActiveDocument")("Bookmarks");
    if (marcadores("Count") != 1 || !IgualesSinCaja(marcadores("Item", 1)("Name"), "estados")) {
        return DocumentoAlterado();
    }
    marcadores("Item", "estados")("Select");
    // Word cannot list the tab stops of paragraphs that do not share them.
    Veredicto veredicto = Falla(
        "No estableció la alineación derecha para el segundo y tercer tabulador de todos los "
        "estados");
    // The failure above stands unless the lambda gets as far as assigning, so an error while
    // reading the shared tab stops becomes that verdict.
    Intenta(
        [&] { veredicto = SegunTabuladores(r.App("Selection")("ParagraphFormat")("TabStops")); });
    return veredicto;
}

Veredicto MesesDeLaZALaA(Revision& r) {
    if (const Veredicto v = ConUnSoloMarcador(r.App); !v.correcto) return v;
    const Objeto seleccion = IrAMarcador(r.App, "mes");
    for (const char* mes : ListaMeses) {
        // Moving down comes before reading, so the line of the bookmark itself is not compared.
        // HomeKey and EndKey then select the whole line whatever column the cursor landed in.
        seleccion("MoveDown", Arg("Unit", wdLine), Arg("Count", 1));
        seleccion("HomeKey", Arg("Unit", wdLine));
        seleccion("EndKey", Arg("Unit", wdLine), Arg("Extend", wdExtend));
        // A table cell's text ends in these two marks, which would spoil the comparison. The first
        // month out of place ends the check as not attempted, so a partly sorted list has no
        // failure message of its own.
        if (Quita(Quita(Normaliza(seleccion("Text")), "\r"), "\a") != mes) return NoResuelto();
    }
    return Resuelto();
}

}  // namespace

Reglas ReglasDeListas() {
    return {
        {8, EsquemaNumerado},
        {33, ListaNumerada},
        {48, TabuladoresALaDerecha},
        {58, MesesDeLaZALaA},
    };
}

}  // namespace velmora::word
