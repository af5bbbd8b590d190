/*
 * Judges the active document as a whole through Word's object model: which cover page it carries,
 * which changes were tracked, whether tables and properties still match the copies in Escenario,
 * and whether a merge or an imported chart came out right. Cover pages are recognised by counting
 * shapes first and then looking at tables, fills and lines. Where a block is guarded by Intenta or
 * Protege, the result variable holds its fallback beforehand, and that is what an error leaves.
 * The recipe and chart checks also act on Word, moving the selection or activating an object.
 */
#include "word/inspeccion_documento.h"

#include <algorithm>

#include "core/eventos.h"
#include "word/constantes.h"
#include "word/seleccion.h"

namespace velmora::word {
namespace {

constexpr int kFondoDeTema = -2147483647;
// Austero and Anual both have a single table of 2 by 2, and only this shading of the first row
// tells them apart.
constexpr int kSombreadoDeAustero = -721371137;

// As they stand in the auxiliary workbook "discos".
constexpr const char* kVentasDeDiscos[][2] = {
    {"Disco", "% Ventas"},
    {"Primeras luces (1994)", "2.6"},
    {"Calle del viento (1996)", "3.5"},
    {"Marea alta (1998)", "13.6"},
    {"Papel de lija (2000)", "12.5"},
    {"Ciudad dormida (2002)", "36"},
    {"Tren nocturno (2004)", "16"},
    {"Sal y ceniza (2006)", "11.5"},
    {"Regreso a casa (2008)", "4.3"},
};

// The text that fills the background of the cover page "Alfabeto".
std::string Letras() {
    const std::string teclado = "qwertyuiopasdfghjklzxcvbnm";
    std::string letras;
    for (int i = 0; i < 18; ++i) letras += teclado;
    // Eighteen whole runs give 468 letters. A run without its first three letters (23), a whole
    // one (26) and one without its last four (22) bring the total to 539. PortadaDeUnaForma looks
    // for this text in one piece, so the uneven joints have to stay.
    return Mayusculas(letras + "rtyuiopasdfghjklzxcvbnm" + teclado + "qwertyuiopasdfghjklzxc");
}

bool Mide(const Objeto& tabla, int filas, int columnas) {
    return tabla("Rows")("Count") == filas && tabla("Columns")("Count") == columnas;
}

// This and the next three answer "" for a cover page that they do not know.
std::string PortadaSinFormas(const Objeto& tablas) {
    const int total = tablas("Count");
    if (total != 1 && total != 2) return "";
    const Objeto primera = tablas("Item", 1);
    // The same 3 by 1 table means Línea lateral beside a second table of 1 by 1, and Pilas when it
    // is alone, so the number of tables has to be settled first.
    if (total == 2) {
        if (!Mide(tablas("Item", 2), 1, 1)) return "";
        if (Mide(primera, 6, 1)) return "Conservador";
        return Mide(primera, 3, 1) ? "Línea lateral" : "";
    }
    if (!Mide(primera, 2, 2)) return Mide(primera, 3, 1) ? "Pilas" : "";
    const int sombreado = primera("Rows", 1)("Shading")("BackgroundPatternColor");
    return sombreado == kSombreadoDeAustero ? "Austero" : "Anual";
}

std::string PortadaDeUnaForma(const Objeto& forma) {
    const int fondo = forma("Fill")("BackColor");
    if (fondo == wdColorWhite) {
        return Contiene(Mayusculas(forma("AlternativeText")), Letras()) ? "Alfabeto" : "Cubículos";
    }
    if (fondo != kFondoDeTema) return "";
    return forma("Line")("ForeColor") == wdColorWhite ? "Puzzle" : "Mosaico";
}

std::string PortadaDeTresFormas(const Objeto& documento) {
    if (documento("Tables")("Count") == 1) {
        const Objeto tabla = documento("Tables", 1);
        if (Mide(tabla, 8, 1)) return "Moderno";
        return Mide(tabla, 1, 1) ? "Sobrepasar" : "";
    }
    const int fondo = documento("Shapes", 1)("Fill")("BackColor");
    if (fondo == wdColorWhite) return "Exposición";
    return fondo == kFondoDeTema ? "Movimiento" : "";
}

// The number of shapes picks the test. Four or five shapes name the cover page by themselves, and
// a number without a case, such as 2, gives "".
std::string TipoDePortada(const Objeto& documento) {
    switch (documento("Shapes")("Count").Entero()) {
        case 0: return PortadaSinFormas(documento("Tables"));
        case 1: return PortadaDeUnaForma(documento("Shapes", 1));
        case 3: return PortadaDeTresFormas(documento);
        case 4: return "Rayas";
        case 5: return "Contraste";
        default: return "";
    }
}

std::string AccionDeCambio(int tipo) {
    switch (tipo) {
        case wdRevisionInsert: return "Agregó el siguiente texto: ";
        case wdRevisionDelete: return "Eliminó el texto: ";
        case wdRevisionParagraphNumber: return "Cambio el párrafo ";
        default: return "Modificó el texto: ";
    }
}

std::string TipodeCambioRealizado(const Objeto& cambios, int nTipo) {
    std::string descripcion;
    Intenta([&] {
        const Objeto cambio = cambios("Item", nTipo);
        const int tipo = cambio("Type");
        // Types from wdRevisionMovedFrom upwards are left without a description, as are changes
        // that raise an error.
        if (tipo < 0 || tipo >= wdRevisionMovedFrom) return;
        const std::string texto = cambio("Range")("Text");
        descripcion = Formato("{}{} {}", AccionDeCambio(tipo), texto, cambio("FormatDescription"));
    });
    return descripcion;
}

// A table with merged cells cannot be read row by row, and so equals no copy.
bool TablaIgualA(const Objeto& tabla, const Tabla& copia) {
    Tabla actual;
    if (Intenta([&] { actual = LeeTabla(tabla); })) return false;
    // The number of rows, the length of each row and the cell texts must agree; upper or lower
    // case does not matter.
    return std::ranges::equal(actual, copia, [](const auto& fila, const auto& otra) {
        return std::ranges::equal(fila, otra, IgualesSinCaja);
    });
}

bool EsLaRecetaRevisada(const Objeto& app) {
    const Objeto seleccion = IrALinea(app, 0);
    Extiende(seleccion, wdCharacter, 9);
    if (seleccion("Text") != "Guacamole" || seleccion("Font")("Size") != 12 ||
        seleccion("ParagraphFormat")("Alignment") != wdAlignParagraphCenter) {
        return false;
    }
    // Word's selection object follows the cursor, so seleccion reads the new place although
    // IrALinea was called again and its result is not kept.
    Extiende(IrALinea(app, 12), wdCharacter, 8);
    if (seleccion("Text") != "2 huevos" || seleccion("Font")("Size") != 12) return false;

    ExtiendeLineas(IrALinea(app, 17), 5);
    // Word reports mixed spacing as undefined, so 18 means that all five lines have it.
    return seleccion("ParagraphFormat")("LineSpacing") == 18;
}

Veredicto ComparaVentas(const Objeto& ole) {
    // The verb runs the chart's server, which has to be up before Object can be reached.
    ole("DoVerb", wdOLEVerbHide);
    const Objeto hoja = ole("Object")("Application")("DataSheet");
    for (size_t fila = 0; fila < std::size(kVentasDeDiscos); ++fila) {
        for (const int columna : {0, 1}) {
            // Cells counts from 1 and the array from 0, so "Ciudad dormida (2002)" and "36", at
            // index 5, are sought in row 6. A cell may hold more than the expected text.
            if (Contiene(hoja("Cells", fila + 1, columna + 1), kVentasDeDiscos[fila][columna])) {
                continue;
            }
            return Falla(
                "No importó de forma correcta los datos del archivo Discos(Kemo-Valdrich).xls ");
        }
    }
    return Resuelto();
}

Reporte SoloEnBitacora(const std::string& procedimiento) {
    return {.modulo = "mVariablesIndividuales", .procedimiento = procedimiento, .mostrar = false};
}

}  // namespace

std::string DescribePortada(const Objeto& app) {
    std::string tipo;
    Intenta([&] { tipo = TipoDePortada(app("ActiveDocument")); });
    if (tipo.empty()) return "Mofdificó alguna de las características de la portada";
    return "Insertó una portada de tipo " + tipo;
}

std::optional<std::string> DeVerdadNoHizoNada(const Objeto& app) {
    const Objeto cambios = app("ActiveDocument")("Revisions");
    const int total = cambios("Count");
    if (total == 0) return std::nullopt;
    std::string lista = "Realizó los siguientes cambios: ";
    for (int i = 1; i <= std::min(total, 3); ++i) lista += TipodeCambioRealizado(cambios, i) + "; ";
    return lista;
}

bool EsLaTablaOriginal(const Objeto& tabla, const Escenario& escenario) {
    return TablaIgualA(tabla, escenario.TablaOriginal);
}

bool EstaOrdenada(const Objeto& tabla, const Escenario& escenario) {
    return TablaIgualA(tabla, escenario.TablaOrdenada);
}

bool EsElDocumentoOriginal(const Objeto& app, const Escenario& escenario) {
    // Starts as true, so that a failed reading counts as no change made.
    bool igual = true;
    Intenta(
        [&] { igual = LeePropiedades(app("ActiveDocument")) == escenario.PropiedadesOriginales; });
    return igual;
}

std::string AnchoDeBorde(int nAncho) {
    // For example, wdLineWidth150pt is 12, and 12 eighths are 1 1/2 points.
    switch (nAncho) {
        case wdLineWidth025pt: return "1/4 pto";
        case wdLineWidth050pt: return "1/2 pto";
        case wdLineWidth075pt: return "3/4 pto";
        case wdLineWidth100pt: return "1 pto";
        case wdLineWidth150pt: return "1 1/2 pto";
        case wdLineWidth225pt: return "2 1/4 pto";
        case wdLineWidth300pt: return "3 pto";
        case wdLineWidth450pt: return "4 1/2 pto";
        case wdLineWidth600pt: return "6 pto";
        default: return "No especificado";
    }
}

bool SeRealizoLaCombinacion(Contexto& ctx, const Objeto& resultado) {
    bool combinado = false;
    Protege(ctx, SoloEnBitacora("SeRealizoLaCombinacion"), [&] {
        const Objeto sondeado = resultado.EsNada() ? ctx.AppOffice("Windows", 1) : Valor(resultado);
        // EsLaRecetaRevisada reads the application's selection, so the document under test must be
        // active first.
        sondeado("Activate");
        combinado = EsLaRecetaRevisada(ctx.AppOffice);
    });
    return combinado;
}

Veredicto MSGraphObjectBearbeiten(Contexto& ctx) {
    // This verdict stands both when an error interrupts the block below and when the first inline
    // shape is of another class.
    Veredicto veredicto = Falla(
        "El componente Microsoft Graph instalado en su computadora no permite evaluar esta "
        "pregunta. ");
    Protege(ctx, SoloEnBitacora("MSGraphObjectBearbeiten"), [&] {
        const Objeto formas = ctx.AppOffice("ActiveDocument")("InlineShapes");
        if (formas("Count") == 0) {
            veredicto = NoResuelto();
            return;
        }
        const Objeto ole = formas("Item", 1)("OLEFormat");
        if (Contiene(ole("ClassType"), "MSGraph.Chart")) veredicto = ComparaVentas(ole);
    });
    return veredicto;
}

}  // namespace velmora::word
