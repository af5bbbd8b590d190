// A sheet as a whole: how it prints, its columns, its name and tab, its comments and its spelling.
#include <algorithm>

#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

// Indexes into Excel's palette: those nearest to the standard colours of the same name.
constexpr int kIndiceRojo = 3;
constexpr int kIndiceAzul = 23;

// Numbered as Excel numbers its columns, with B as 2, so the values serve both as loop bounds and
// as indexes into `Columns`.
enum Columna { kB = 2, kC, kD, kE, kF, kG };

// Excel gives the print area as an absolute reference, and as an empty string when none is set,
// which counts as not attempted. Another range is shown without its signs: "$A$1:$E$20" reads
// A1:E20.
Veredicto AreaDeImpresion(Revision& r) {
    const std::string area = r.App("ActiveSheet")("PageSetup")("PrintArea");
    if (area == "$A$2:$E$22") return Resuelto();
    if (area.empty()) return NoResuelto();
    return Falla("El área de impresión ({}) no es la solicitada. ", Mayusculas(Quita(area, "$")));
}

// `&A` is the code that Excel prints as the name of the sheet. The three sections must be empty to
// count as not attempted; text only in the centre or on the right is a failure, because the left
// was asked for.
Veredicto NombreEnElEncabezado(Revision& r) {
    const Objeto pagina = r.App("Sheets", "Empleados")("PageSetup");
    const std::string izquierda = pagina("LeftHeader");
    if (izquierda == "&A") return Resuelto();
    if (izquierda.empty() && pagina("CenterHeader") == "" && pagina("RightHeader") == "") {
        return NoResuelto();
    }
    return Falla(
        "La sección izquierda del encabezado en ambas hojas no contiene el nombre de la hoja. ");
}

// How many columns come before the first hidden one. The visible cells of a row tell at once;
// asking column by column takes a minute, and is left for when Excel refuses.
int ColumnasALaVista(const Objeto& hoja) {
    // Assigned in the last step of the block below, so it is still 0 if Excel refuses, and the
    // slow loop can start counting from it.
    int visibles = 0;
    const auto error = Intenta([&] {
        // The visible cells are split into areas by the hidden columns, and the first area is the
        // run before the first gap. With D to F hidden it is A1:C1, three columns. If it does not
        // start in column 1, A itself is hidden and the answer is 0.
        const Objeto tramo = hoja("Rows", 1)("SpecialCells", xlCellTypeVisible)("Areas", 1);
        if (tramo("Column") == 1) visibles = tramo("Columns")("Count");
    });
    if (!error) return visibles;

    const Objeto columnas = hoja("Columns");
    // The loop compares with this bound before asking for `Item`, so it stops at the last column
    // instead of requesting one beyond it.
    const int total = columnas("Count");
    while (visibles < total && !columnas("Item", visibles + 1)("Hidden")) ++visibles;
    return visibles;
}

// A whole column has an address such as "$D:$D". The part before the colon is "$D", and without
// its sign it leaves D.
std::string LetrasDe(const Objeto& columna) {
    return Quita(Divide(columna("Address"), ":").front(), "$");
}

Veredicto ColumnasOcultas(Revision& r) {
    const Objeto hoja = r.App("Sheets", 1);
    const Objeto columnas = hoja("Columns");
    // With A to C visible this is 4, the index of D. With nothing hidden it is one more than the
    // number of columns in the sheet, which the next line takes as not attempted.
    const int primeraOculta = ColumnasALaVista(hoja) + 1;
    if (columnas("Count") < primeraOculta) return NoResuelto();
    // Columns B to G are all visible here, so naming the column that was hidden further right
    // tells more than saying that D was not.
    if (primeraOculta > kG) {
        return Falla("Oculto la columna {}, en lugar de ocultar las columnas D,E y F",
                     LetrasDe(columnas("Item", primeraOculta)));
    }

    for (int numero = kB; numero <= kG; ++numero) {
        const Objeto columna = columnas("Item", numero);
        const bool oculta = columna("Hidden");
        // A column is right when its state agrees with its place: hidden from D to F, visible in
        // B, C and G. Past this line the state is wrong, so `oculta` alone chooses the message.
        if (oculta == (numero >= kD && numero <= kF)) continue;
        if (!oculta) return Falla("No ocultó la columna {}", LetrasDe(columna));
        return Falla("Ocultó la columna {}, en lugar de ocultar las columnas D,E y F",
                     LetrasDe(columna));
    }
    return Resuelto();
}

// Compares names by position, ignoring case: the same two names in reverse order do not match. The
// second sheet is read only if the first one matches.
bool SeLlaman(const Objeto& hojas, const std::string& primera, const std::string& segunda) {
    return IgualesSinCaja(hojas("Item", 1)("Name"), primera) &&
           IgualesSinCaja(hojas("Item", 2)("Name"), segunda);
}

// The number of sheets decides. With two or more, the original pair in first place means not
// attempted, and other names cannot be graded. With a single sheet, it must not be Resumen, as it
// would be had the wrong one been deleted.
Veredicto ResumenEliminado(Revision& r) {
    const Objeto libro = r.App("ActiveWorkbook");
    const Objeto hojas = libro("Sheets");
    if (hojas("Count") >= 2) {
        if (SeLlaman(hojas, "Estadisticas de vehículos", "Resumen")) return NoResuelto();
        return Falla("Realizó cambios en el archivo que no permiten evaluar este ejercicio. ");
    }
    if (TieneHoja(libro, "Resumen")) return Falla("No eliminó la hoja Resumen. ");
    return Resuelto();
}

Veredicto EtiquetaAzul(Revision& r) {
    const int color = r.App("Sheets", 1)("Tab")("ColorIndex");
    if (color == xlColorIndexNone) return NoResuelto();
    if (color == kIndiceAzul) return Resuelto();
    return Falla("El color de la etiqueta de la hoja Ventas no es azul. ");
}

// Returns an empty string when the name is right. Otherwise the message tells a sheet that kept
// its original name from one that was renamed wrongly.
std::string FallaDeNombre(const std::string& nombre, const std::string& original,
                          const std::string& pedido) {
    if (IgualesSinCaja(nombre, pedido)) return "";
    if (IgualesSinCaja(nombre, original)) {
        return Formato("No cambió el nombre de la hoja {}. ", original);
    }
    return Formato("El nombre ({}) no es correcto. ", nombre);
}

Veredicto HojasRenombradas(Revision& r) {
    const Objeto hojas = r.App("ActiveWorkbook")("Sheets");
    if (SeLlaman(hojas, "Baile", "Respaldo")) return NoResuelto();
    // The two messages are joined, so a candidate with both names wrong reads about both. An empty
    // result means that neither sheet has anything to report.
    return SegunFallas(FallaDeNombre(hojas("Item", 1)("Name"), "Baile", "Cursos") +
                       FallaDeNombre(hojas("Item", 2)("Name"), "Respaldo", "Calificaciones"));
}

// Red passes whatever the tab had before; `original` only separates a tab left as it was from one
// given another wrong colour.
std::string FallaDeEtiqueta(const std::string& hoja, int color, int original) {
    if (color == kIndiceRojo) return "";
    if (color == original) {
        return Formato("No cambió el color de la etiqueta de la hoja {}. ", hoja);
    }
    return Formato("El color de la etiqueta de la hoja {} no es rojo. ", hoja);
}

Veredicto EtiquetasRojas(Revision& r) {
    const Objeto hojas = r.App("ActiveWorkbook")("Sheets");
    const int baile = hojas("Item", 1)("Tab")("ColorIndex");
    const int respaldo = hojas("Item", 2)("Tab")("ColorIndex");
    // Names and both colours must be as they came. Changing a single tab is enough to go on to the
    // messages, where the other one is reported as unchanged.
    if (SeLlaman(hojas, "Baile", "Respaldo") && baile == kEtiquetaDeBaile &&
        respaldo == kEtiquetaDeRespaldo) {
        return NoResuelto();
    }
    return SegunFallas(FallaDeEtiqueta("Baile", baile, kEtiquetaDeBaile) +
                       FallaDeEtiqueta("Respaldo", respaldo, kEtiquetaDeRespaldo));
}

// A cell without a comment gives Nothing, which has no `Text` to read. The empty optional keeps
// that case apart from a comment with no text.
std::optional<std::string> ComentarioDe(const Objeto& celda) {
    const Objeto comentario = celda("Comment");
    if (comentario.EsNada()) return std::nullopt;
    return comentario("Text").Texto();
}

// Only the end counts: Excel starts a comment with its author's name.
bool Dice(const std::optional<std::string>& comentario, const std::string& texto) {
    // Only the comment is converted, so `texto` must be given in upper case. A missing comment
    // gives false.
    return comentario && Mayusculas(*comentario).ends_with(texto);
}

Veredicto ComentarioDelPrecio(Revision& r) {
    // A setting of the application and not of the cell; ComentariosAlDia reads the same one to
    // reach its verdict.
    r.App.Pon("DisplayCommentIndicator", xlCommentIndicatorOnly);
    const auto comentario = ComentarioDe(SeleccionaCelda(r, "E6"));
    if (!comentario) return NoResuelto();
    if (Dice(comentario, "ACTUALIZAR EL PRECIO DE LISTA")) return Resuelto();
    // Shows what follows the author's name: "Ana:\nSubir" leaves "\nSubir" after the colon, and
    // then "Subir" without the line break.
    return Falla("El comentario agregado ({}) es diferente al solicitado.",
                 Quita(Extrae(*comentario, Posicion(*comentario, ":") + 1), "\n"));
}

std::string FallaAlConservar(const Objeto& hoja, const std::string& celda,
                             const std::string& texto) {
    const auto comentario = ComentarioDe(hoja("Range", celda));
    if (!comentario) return Formato("Eliminó el comentario de la celda {}.", celda);
    return Dice(comentario, texto) ? "" : Formato("Modificó el comentario de la celda {}.", celda);
}

// First come the comments of H4 and B5, which must survive as they were. Only then are the
// requested changes judged: H5 removed, B6 added and the comments on display.
Veredicto ComentariosAlDia(Revision& r) {
    const Objeto hoja = r.App("Sheets", 1);
    for (const std::string& falla : {
             FallaAlConservar(hoja, "H4",
                              "ACTUALIZAR USANDO LA PÁGINA DEL DIARIO OFICIAL DE LA FEDERACIÓN"),
             FallaAlConservar(hoja, "B5", "HACER DESCUENTO POR FECHA DE VENCIMIENTO"),
         }) {
        if (!falla.empty()) return Falla(falla);
    }

    const auto porEliminar = ComentarioDe(hoja("Range", "H5"));
    const auto porAgregar = ComentarioDe(hoja("Range", "B6"));
    const int mostrados = r.App("DisplayCommentIndicator");
    // Three is the right total both before and after the exercise: H4, B5 and H5 at first, then
    // H4, B5 and B6. A sheet with five comments has two too many.
    const int sobrantes = r.App("Worksheets", 1)("Comments")("Count").Entero() - 3;
    if (Dice(porEliminar, "ACTUALIZAR USANDO COMO REFERENCIA EL BANCO ALTAMAR") && !porAgregar &&
        mostrados == xlCommentIndicatorOnly) {
        if (sobrantes == 0) return NoResuelto();
        return Falla("Agregó {} comentarios a la hoja de calculo, pero no en la celda B6.",
                     sobrantes);
    }

    // At least one thing has changed by now, and the faults are reported one at a time, in this
    // order.
    if (porEliminar) return Falla("No eliminó el comentario de la celda H5.");
    if (!porAgregar) return Falla("No agregó un comentario de la celda B6.");
    if (mostrados != xlCommentAndIndicator) return NoResuelto();
    if (sobrantes == 0) return Resuelto();
    return Falla("Agregó {} comentarios a la hoja de calculo, además de la celda B6.", sobrantes);
}

// A cell, its word as it comes misspelt and the same word corrected. The loop below unpacks the
// fields by position, so their order matters.
struct Errata {
    std::string celda;
    std::string escrita;
    std::string correcta;
};

Veredicto AcentosCorregidos(Revision& r) {
    const auto contiene = [&](const std::string& celda, const std::string& palabra) {
        return Normaliza(r.App("Range", celda)("Value")) == Mayusculas(palabra);
    };
    const Errata erratas[] = {
        {"B10", "Cuñol", "Cúñol"}, {"B14", "Bedias", "Bedías"}, {"C18", "Dalvor", "Dálvor"}};
    const auto sigue = [&](const Errata& errata) { return contiene(errata.celda, errata.escrita); };
    // Not attempted requires all three misspelt words and the original word in C17. After this,
    // the first of the three that is not corrected gives the message.
    if (std::ranges::all_of(erratas, sigue) && contiene("C17", "Ornel")) return NoResuelto();

    for (const auto& [celda, escrita, correcta] : erratas) {
        if (contiene(celda, correcta)) continue;
        return Falla("Error en la celda {}. No corrigió la Palabra {} ({})", celda, escrita,
                     correcta);
    }
    return Resuelto();
}

}  // namespace

Reglas ReglasDeHojas() {
    return {
        {2, AreaDeImpresion},   {5, ComentarioDelPrecio}, {11, NombreEnElEncabezado},
        {21, ResumenEliminado}, {31, AcentosCorregidos},  {32, ComentariosAlDia},
        {36, ColumnasOcultas},  {38, EtiquetaAzul},       {40, HojasRenombradas},
        {41, EtiquetasRojas},   {42, ColumnasOcultas},
    };
}

}  // namespace velmora::excel
