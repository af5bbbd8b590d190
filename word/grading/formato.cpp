// Moving and formatting text: fonts, spacing, headings, lists and tab stops.
#include "word/constantes.h"
#include "word/grading/comun.h"
#include "word/grading/reglas.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

// The bookmark travels with the paragraph, which starts out below an empty line.
Veredicto ParrafoBajoElSubtitulo(Revision& r) {
    const std::string subtitulo = "ACTOS REGISTRADOS";
    const Objeto seleccion = IrAMarcador(r.App, "Parrafo");
    // One line above the bookmarked paragraph lies either the subtitle, if the move was right, or
    // the empty line it started under.
    seleccion("MoveUp", Arg("Unit", wdLine), Arg("Count", 1));
    Extiende(seleccion, wdCharacter, Largo(subtitulo));
    const std::string texto = seleccion("Text");
    if (texto == subtitulo) return Resuelto();
    // The subtitle has 17 characters, so 17 are selected. From the empty line that takes its
    // paragraph mark and the first 16 characters of the paragraph, "Con objeto de pr".
    if (Quita(texto, "\r") == "Con objeto de pr") return NoResuelto();
    return Falla("No movió de forma correcta el párrafo. ");
}

Veredicto FuenteReemplazada(Revision& r) {
    const std::string fuente = IrAMarcador(r.App, "VerFuente")("Font")("Name");
    if (fuente == "Comic Sans MS") return Resuelto();
    if (fuente == "Verdana") return NoResuelto();
    // Word gives an empty font name when the selection mixes fonts, which here means a partial
    // replacement.
    if (fuente.empty()) return Falla("No modificó todas las instancias de la fuente VERDANA. ");
    return Falla("La fuente asignada ({}) es incorrecta. ", fuente);
}

Veredicto InterlineadoExacto(Revision& r) {
    // The whole document is selected, so text with differing spacing rules does not report the
    // exact rule and fails below.
    const Objeto formato = SeleccionaTodo(r.App)("ParagraphFormat");
    const int regla = formato("LineSpacingRule");
    const Valor puntos = formato("LineSpacing");
    // Single spacing at 12 points is the untouched state. It must be tested before the rule, or
    // undone work would be reported as a wrong criterion.
    if (regla == wdLineSpaceSingle && puntos == 12) return NoResuelto();
    if (regla != wdLineSpaceExactly) {
        return Falla("El criterio EN del interlineado que aplicó no es correcto. ");
    }
    if (puntos == 16) return Resuelto();
    return Falla("El interlineado que aplicó ({} pto.) no es correcto. ", puntos);
}

// The anonymous namespace keeps this apart from the rule of the same name in
// word/grading/estilos.cpp; a change to one does not reach the other.
Veredicto CincoPuntosComoTitulos(Revision& r) {
    std::vector<std::string> estilos;
    for (const char* marcador : {"in", "lati", "cuales", "ven", "con"}) {
        estilos.push_back(IrAMarcador(r.App, marcador)("Style").Texto());
    }
    // Tested on the five styles together, before the loop, which would otherwise report the first
    // point as wrong in an untouched document.
    if (estilos == std::vector<std::string>(5, "Normal (Web)")) return NoResuelto();
    for (int punto = 1; punto <= 5; ++punto) {
        const std::string& estilo = estilos[punto - 1];
        if (Contiene(Mayusculas(estilo), "TÍTULO 2")) continue;
        if (punto == 5) return Falla("El estilo del Punto 5 ({}) no es correcto. ", estilo);
        return Falla("El estilo del punto {} ({}) no es correcto. Se suspendió la revisión. ",
                     punto, estilo);
    }
    return Resuelto();
}

Veredicto PrimeraLineaEnVersalitas(Revision& r) {
    const Objeto fuente = IrALinea(r.App, 1)("Font");
    const Valor versalitas = fuente("SmallCaps");
    const Valor negrita = fuente("Bold");
    const Valor tamano = fuente("Size");
    const std::string nombre = fuente("Name");
    // The four values must all be the original ones; a single change moves the line on to the list
    // of faults.
    if (versalitas == false && negrita == false && tamano == 12 && nombre == "Verdana") {
        return NoResuelto();
    }
    // Each missing attribute adds its own sentence, so the message can name up to four.
    std::string fallas;
    if (versalitas != true) fallas += "No aplicó el efecto Versalitas. ";
    if (negrita != true) fallas += "No aplicó el estilo negrita. ";
    if (tamano != 16) fallas += "No aplicó el tamaño de 16 puntos. ";
    if (Mayusculas(nombre) != "BERLIN SANS FB") fallas += "No aplicó la fuente BERLIN SANS FB. ";
    return SegunFallas(fallas);
}

Veredicto ListaNumerada(Revision& r) {
    const int tipo = IrAMarcador(r.App, "Lista")("Range")("ListFormat")("ListType");
    if (tipo == wdListSimpleNumbering) return Resuelto();
    // Bullets are what the exercise starts from; another list type, or no list, is a fault.
    if (tipo == wdListBullet) return NoResuelto();
    return Falla("No cambió la lista con viñetas por una lista numerada");
}

// The lettering a text must have. The colour's name is used only in the message, so it must be
// changed together with the number.
struct Letra {
    const char* nombre;
    // Word keeps red in the lowest byte: 0xC07000 is red 00, green 70, blue C0.
    int color;
    const char* nombreDelColor;
    int tamano;
};

bool EsLaLetraOriginal(const Objeto& fuente) {
    return IgualesSinCaja(fuente("Name"), "Times New Roman") &&
           fuente("Color") == wdColorAutomatic && fuente("Bold") != true && fuente("Size") == 12;
}

// Stops at the first difference, in the order font, colour, bold, size, so a message speaks of one
// fault only.
Veredicto EnNegritasCon(const Objeto& fuente, const Letra& letra) {
    if (const std::string nombre = fuente("Name"); !IgualesSinCaja(nombre, letra.nombre)) {
        return Falla("La fuente asignada ({}) no es correcta. ", nombre);
    }
    if (fuente("Color") != letra.color) {
        return Falla("El color asignado al título no es {}. ", letra.nombreDelColor);
    }
    if (fuente("Bold") != true) return Falla("No estableció el formato negritas. ");
    if (const Valor tamano = fuente("Size"); tamano != letra.tamano) {
        return Falla("El tamaño de la fuente ({} pto.) no es correcto. ", tamano);
    }
    return Resuelto();
}

Veredicto TituloCentrado(const Objeto& titulo) {
    const Objeto fuente = titulo("Font");
    const int alineacion = titulo("ParagraphFormat")("Alignment");
    // Word reports wdUndefined when the selected paragraphs are aligned differently; with the
    // original lettering that still counts as not solved.
    const bool sinAlinear = alineacion == wdAlignParagraphLeft || alineacion == wdUndefined;
    if (sinAlinear && EsLaLetraOriginal(fuente)) return NoResuelto();
    const Veredicto letra = EnNegritasCon(fuente, {"Verdana", 0xC07000, "AZUL", 16});
    // A wrong lettering is returned before the alignment is considered. With the right one, letra
    // is itself the solved verdict, so it also serves as the answer for a centred title.
    if (!letra.correcto || alineacion == wdAlignParagraphCenter) return letra;
    return Falla("No centró las dos línea de título. ");
}

Veredicto TextoEnDosColumnas(const Objeto& texto) {
    const Objeto fuente = texto("Font");
    const int columnas = texto("PageSetup")("TextColumns")("Count");
    // Both parts must be untouched: two columns with the original lettering go on and fail on the
    // font.
    if (columnas == 1 && EsLaLetraOriginal(fuente)) return NoResuelto();
    const Veredicto letra = EnNegritasCon(fuente, {"Berlin Sans FB", 0x50D092, "VERDE MAR", 13});
    if (!letra.correcto || columnas == 2) return letra;
    return Falla("El número de columnas ({}) no es correcto. ", columnas);
}

Veredicto TituloYColumnas(Revision& r) {
    // The first verdict is noted and the second returned, which is why the table gives this rule a
    // 2. The title is judged before the selection moves to the other bookmark.
    r.Anota(TituloCentrado(IrAMarcador(r.App, "uno")));
    return TextoEnDosColumnas(IrAMarcador(r.App, "dos"));
}

Veredicto SegunTabuladores(const Objeto& tabuladores) {
    // Positions 1 to 3 are read below, and a count other than 6 means the tab stops are no longer
    // the ones this rule knows.
    if (tabuladores("Count") != 6) return DocumentoAlterado();
    const int primero = tabuladores("Item", 1)("Alignment");
    const int segundo = tabuladores("Item", 2)("Alignment");
    const int tercero = tabuladores("Item", 3)("Alignment");
    if (primero != wdAlignTabLeft) {
        return Falla("Modificó la alineación del primer tabulador lo cual no es correcto. ");
    }
    // Both must still be left-aligned to be unsolved. If only the third was changed, the fault is
    // reported on the second.
    if (segundo == wdAlignTabLeft && tercero == wdAlignTabLeft) return NoResuelto();
    if (segundo != wdAlignTabRight) {
        return Falla("La alineación del segundo tabulador no es correcta. ");
    }
    if (tercero == wdAlignTabRight) return Resuelto();
    return Falla("La alineación del tercer tabulador no es correcta. ");
}

Veredicto TabuladoresALaDerecha(Revision& r) {
    const Objeto marcadores = r.App("ActiveDocument")("Bookmarks");
    // The bookmark has to be the only one and carry the expected name, since the rule selects by
    // it.
    if (marcadores("Count") != 1 || !IgualesSinCaja(marcadores("Item", 1)("Name"), "estados")) {
        return DocumentoAlterado();
    }
    marcadores("Item", "estados")("Select");
    // Word cannot list the tab stops of paragraphs that do not share them.
    Veredicto veredicto = Falla(
        "No estableció la alineación derecha para el segundo y tercer tabulador de todos los "
        "estados");
    Intenta(
        [&] { veredicto = SegunTabuladores(r.App("Selection")("ParagraphFormat")("TabStops")); });
    return veredicto;
}

}  // namespace

Reglas ReglasDeFormato() {
    // The third value, where given, is the number of verdicts the rule produces.
    return {
        {18, ParrafoBajoElSubtitulo}, {21, FuenteReemplazada},        {26, InterlineadoExacto},
        {30, CincoPuntosComoTitulos}, {31, PrimeraLineaEnVersalitas}, {33, ListaNumerada},
        {43, TituloYColumnas, 2},     {48, TabuladoresALaDerecha},
    };
}

}  // namespace velmora::word
