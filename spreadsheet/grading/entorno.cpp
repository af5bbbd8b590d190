// What the window shows, and Excel's own options. The variant puts those back when an item is left.
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

// Both columns start hidden, so both still hidden means not attempted. With one left, the message
// names that one.
Veredicto ColumnasMostradas(Revision& r) {
    const Objeto hoja = r.App("Sheets", "Hoja1");
    const bool faltaE = hoja("Columns", "E")("Hidden");
    const bool faltaF = hoja("Columns", "F")("Hidden");
    if (faltaE && faltaF) return NoResuelto();
    if (faltaE || faltaF) return Falla("La columna {} no se mostró. ", faltaE ? "E" : "F");
    return Resuelto();
}

Veredicto SinBarraDeFormulas(Revision& r) {
    return r.App("DisplayFormulaBar") ? NoResuelto() : Resuelto();
}

Veredicto ZoomAl125(Revision& r) {
    const int zoom = r.App("ActiveWindow")("Zoom");
    if (zoom == 125) return Resuelto();
    // 100 is the zoom at the start, so it counts as not attempted rather than as a wrong value.
    if (zoom == 100) return NoResuelto();
    return Falla("Estableció el nivel de zoom en ('{}') en lugar de '125%'", zoom);
}

Veredicto VentanaDividida(Revision& r) {
    const Objeto ventana = r.App("ActiveWindow");
    if (!ventana("Split")) return NoResuelto();

    std::string fallas;
    // SplitRow counts the rows above the split: 7 puts it between rows 7 and 8, which is why the
    // message shows the number and the next one.
    if (const int fila = ventana("SplitRow"); fila != 7) {
        fallas +=
            Formato("Dividió la ventana entre las filas ('{} y {}') en lugar de las filas '7 y 8'",
                    fila, fila + 1);
    }
    // Zero means that there is no vertical split.
    if (const int columna = ventana("SplitColumn"); columna != 0) {
        fallas += Formato(
            " Dividió la ventana en forma vertical entre las columnas ('{} y {}') lo cual es "
            "incorrecto",
            columna, columna + 1);
    }
    // Must return before the panes are read: pane 2 is the lower one only if the window is split
    // by rows alone.
    if (!fallas.empty()) return Falla(fallas);

    SeleccionaCelda(r, "A52");
    const int primera = ventana("Panes", 2)("ScrollRow");
    if (primera == 51) return Resuelto();
    return Falla(
        "Dividió la ventana entre las filas '7 y 8' pero estableció la fila ('{}') como la primer "
        "fila del panel inferior en lugar de la fila '51'",
        primera);
}

Veredicto FormulasALaVista(Revision& r) {
    return r.App("ActiveWindow")("DisplayFormulas") ? Resuelto() : NoResuelto();
}

Veredicto OpcionesDeUsuario(Revision& r) {
    const Opciones& antes = Excel(r).opciones();
    const std::string usuario = r.App("UserName");
    const int hojas = r.App("SheetsInNewWorkbook");
    // Unsolved only if both options still have the values noted before. Once either has changed,
    // both are judged, and the one left alone can count as a fault.
    if (IgualesSinCaja(usuario, antes.UsuarioOffice) && hojas == antes.HojasLibroNuevo) {
        return NoResuelto();
    }

    std::string fallas;
    if (!IgualesSinCaja(usuario, "Dirección General")) {
        fallas += Formato("El nombre de usuario ({}) no corresponde al solicitado. ", usuario);
    }
    // The item asks for a single sheet in new workbooks.
    if (hojas != 1) {
        fallas += Formato(
            "El número predeterminado de hojas ({}) no corresponde al número solicitado. ", hojas);
    }
    return SegunFallas(fallas);
}

Veredicto AutoRecuperacion(Revision& r) {
    // Declared first so that it covers each return below, and it works on what the candidate left
    // behind, so the verdict has to be reached before it runs.
    const Limpieza limpieza(r, [&] {
        Excel(r).DejaReactivo();  // Excel must stop using the folder first.
        Excel(r).BorraRespaldos();
    });
    const Opciones& antes = Excel(r).opciones();
    const Objeto recuperacion = r.App("AutoRecover");
    const int minutos = recuperacion("Time");
    const std::string ruta = recuperacion("Path");
    const bool mismaRuta = ruta == antes.RutaAutoRecuperacion;
    if (!recuperacion("Enabled")) {
        // Still off, with the old time and the old path, is the untouched state. If the time or
        // the path was changed, leaving it off is the fault reported.
        if (minutos == antes.TiempoAutoRecuperacion && mismaRuta) return NoResuelto();
        return Falla("No activó la Autorrecuperación. ");
    }
    // Both values are right here, so past this line at least one of them is wrong.
    if (minutos == 8 && IgualesSinCaja(ruta, kCarpetaDeRespaldos)) return Resuelto();

    std::string fallas;
    if (minutos != 8) {
        fallas += Formato("El tiempo de autoguardado establecido ({}) no es 8 minutos. ", minutos);
    }
    // With the right path the minutes must be the wrong part, so fallas already holds their
    // message.
    if (ruta == kCarpetaDeRespaldos) return Falla(fallas);
    // A path left as it was gets its own message, apart from one changed to a wrong folder.
    if (mismaRuta) return Falla("{}No modificó la ubicación de guardado. ({})", fallas, ruta);
    return Falla(
        "{}Estableció ({}) como la ruta para los archivos de autorrecuperación en lugar de {} ",
        fallas, ruta, kCarpetaDeRespaldos);
}

}  // namespace

Reglas ReglasDeEntorno() {
    return {
        {44, ColumnasMostradas}, {49, SinBarraDeFormulas}, {50, ZoomAl125},
        {51, VentanaDividida},   {57, FormulasALaVista},   {82, OpcionesDeUsuario},
        {84, AutoRecuperacion},
    };
}

}  // namespace velmora::excel
