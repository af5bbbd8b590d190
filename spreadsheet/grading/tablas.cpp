// Tables, their styles, and the theme colours that show through them.
#include <algorithm>

#include "spreadsheet/constantes.h"
#include "spreadsheet/grading/celdas.h"
#include "spreadsheet/grading/reglas.h"
#include "spreadsheet/variante.h"

namespace velmora::excel {
namespace {

// With no table, the formats tell what the candidate did instead.
Veredicto FormatoAMano(const Objeto& hoja) {
    const std::string sinEstilo = "No aplicó nigún estilo a la tabla.";
    const std::string otroRelleno = " Modificó el color de relleno.";
    std::string cambios;

    // The heading row is judged first, and a change there ends the check. The data rows are looked
    // at only while the headings are still Normal on white.
    const Objeto encabezados = hoja("Range", "A2:E2");
    const Valor estilo = encabezados("Font")("FontStyle");
    const Valor fondo = encabezados("Interior")("Color");
    if (estilo != "Normal" || fondo != rgbWhite) {
        // Bold type and a silver fill are the two values that add no remark of their own; the
        // failure itself is reported in either case.
        if (Difieren(estilo, "Negrita")) {
            cambios += Formato(" Modificó el estilo de la fuente a '{}'.", estilo);
        }
        if (Difieren(fondo, rgbSilver)) cambios += otroRelleno;
        return Falla(sinEstilo + cambios);
    }

    const Objeto datos = hoja("Range", "A3:E27");
    const Valor relleno = datos("Interior")("Color");
    const Valor fuente = datos("Font")("Name");
    // White headings and data, with the font still Calibri, mean that nothing was tried.
    if (relleno == rgbWhite && fuente == "Calibri") return NoResuelto();
    if (Difieren(relleno, rgbWhite)) cambios += otroRelleno;
    if (Difieren(fuente, "Calibri")) {
        cambios += Formato(" Modificó el formato de fuente a '{}'", fuente);
    }
    return Falla(sinEstilo + cambios);
}

// The style is tested before the range, so a table in the wrong place is reported only when it
// already has the right style.
Veredicto EstiloOscuro4(Revision& r) {
    const Objeto hoja = r.App("Sheets", "Empleados");
    const int tablas = hoja("ListObjects")("Count");
    if (tablas == 0) return FormatoAMano(hoja);
    if (tablas > 1) return Falla("Existen {} listas definidas en la hoja activa", tablas);

    const Objeto tabla = hoja("ListObjects", 1);
    if (tabla("TableStyle") != "TableStyleDark4") {
        return Falla("No aplicó el estilo de tabla oscuro 4");
    }
    // The address $A$2:$E$27 becomes A2:E27, the form used in the comparison and in the message.
    const std::string rango = Quita(tabla("Range")("Address"), "$");
    if (rango == "A2:E27") return Resuelto();
    return Falla("Aplicó el estilo al rango '{}' en lugar del rango 'A2:E27'", rango);
}

// The option is the name of a table property, such as ShowTotals, and Excel is asked for it by
// that name.
struct OpcionPedida {
    std::string tabla;
    std::string opcion;
    bool activada;
};

// An option that is not in the requested state counts as not attempted and not as a failure. A
// table that cannot be found raises an index error, which gets its own message, and other errors
// are reported with their number.
Veredicto OpcionDeTabla(Revision& r, const OpcionPedida& pedida) {
    try {
        const bool activada = r.App("ActiveSheet")("ListObjects", pedida.tabla)(pedida.opcion);
        return activada == pedida.activada ? Resuelto() : NoResuelto();
    } catch (const Error& error) {
        if (error.Numero() == kIndiceFueraDeIntervalo) {
            return Falla(
                "No existe la tabla '{}' en este libro de trabajo, por lo tanto este ejercicio no "
                "se evalúa",
                pedida.tabla);
        }
        return Falla("Se provoco el error No ('{}') {} . Por lo tanto este ejercicio no se evalúa.",
                     error.Numero(), error.what());
    }
}

// The first name is shown to the candidate, and the second is that of the scheme's file, without
// its extension.
struct Tema {
    const char* nombre;
    const char* archivo;
};

// All of Office's colour schemes but "Office", which a workbook starts with.
constexpr Tema kTemas[] = {
    {"Escala de grises", "Grayscale"},
    {"Aspecto", "Aspect"},
    {"Brío", "Verve"},
    {"Civil", "Civic"},
    {"Concurrencia", "Concourse"},
    {"Equidad", "Equity"},
    {"Flujo", "Flow"},
    {"Fundición", "Foundry"},
    {"Intermedio", "Median"},
    {"Metro", "Metro"},
    {"Mirador", "Oriel"},
    {"Módulo", "Module"},
    {"Opulento", "Opulent"},
    {"Origen", "Origin"},
    {"Papel", "Paper"},
    {"Solsticio", "Solstice"},
    {"Técnico", "Technic"},
    {"Urbano", "Urban"},
    {"Vértice", "Apex"},
    {"Viajes", "Trek"},
};

// Office 2010 keeps them in the first folder, and Office 2007 in the second.
bool CargaTema(Revision& r, const Objeto& libro, const Tema& tema) {
    // For Metro the first path tried ends in Document Themes 14\Theme Colors\Metro.xml. The first
    // file that loads ends the search. A failure returns false instead of raising an error, so
    // that ColoresMetro can go on with the next scheme.
    const std::string office = CarpetaDe(r.App("Path"));
    const Objeto colores = libro("Theme")("ThemeColorScheme");
    std::optional<Error> error;
    for (const char* carpeta : {"Document Themes 14", "Document Themes 12"}) {
        const std::string ruta =
            Formato(R"({}\{}\Theme Colors\{}.xml)", office, carpeta, tema.archivo);
        error = Intenta([&] { colores("Load", ruta); });
        if (!error) return true;
    }
    // The loop is only left this way after a failed load, so there is an error to record: the one
    // from the last folder.
    r.Registra(*error);
    return false;
}

// Excel's colours are zero or more, so -1 cannot be taken for one of them.
constexpr int kSinBanda = -1;

// Tells which colour the table style gives the row of a cell. It is read from the style, because
// the cell's own Interior does not show a fill that comes from a table. Outside a table, outside
// its data rows, or without striping, the answer is kSinBanda, which compares like any other
// value.
int GetTableRowStripeColour(Revision& r, const Objeto& libro, const std::string& direccion) {
    const Objeto celda = libro("ActiveSheet")("Range", direccion);
    const Objeto tabla = celda("ListObject");
    if (tabla.EsNada() || !tabla("ShowTableStyleRowStripes")) return kSinBanda;
    const Objeto datos = tabla("DataBodyRange");
    if (r.App("Intersect", celda, datos).ComoObjeto().EsNada()) return kSinBanda;

    // Rows are counted from the first one with data. If that is row 2, row 2 has difference 0 and
    // takes the first stripe, and row 5 has difference 3 and takes the second.
    const bool esPrimera = (celda("Row").Entero() - datos("Row").Entero()) % 2 == 0;
    const Objeto estilo = libro("TableStyles", tabla("TableStyle").Texto());
    const Objeto banda = estilo("TableStyleElements", esPrimera ? xlRowStripe1 : xlRowStripe2);
    return banda("HasFormat") ? banda("Interior")("Color").Entero() : kSinBanda;
}

// Excel does not say which scheme a workbook has, so each is tried on an untouched copy.
Veredicto ColoresMetro(Revision& r) {
    // Prepara gives the same style to the table in both workbooks, so while that style is kept a
    // difference in stripe colour comes from the colour scheme.
    const Objeto original = Excel(r).AbreOriginal(r.reactivo);
    const Objeto libro = r.App("Workbooks", kLibroDelCandidato);

    // Each workbook is read while it is the active one, so that it answers with its own theme.
    libro("Activate");
    // The candidate's colours are read once and kept, since the original is the active workbook
    // from then on.
    std::vector<std::pair<std::string, int>> bandas;
    for (const std::string& celda : CeldasPorFilas("A1:A17")) {
        bandas.emplace_back(celda, GetTableRowStripeColour(r, libro, celda));
    }
    original("Activate");
    // The original is read again on each call, because CargaTema changes its colours in between.
    const auto coinciden = [&] {
        return std::ranges::all_of(bandas, [&](const auto& banda) {
            return GetTableRowStripeColour(r, original, banda.first) == banda.second;
        });
    };

    // Before a scheme is loaded the original still has its starting colours, so a match here means
    // that nothing was changed.
    if (coinciden()) return NoResuelto();
    for (const Tema& tema : kTemas) {
        // A scheme that cannot be loaded is skipped, so it can neither pass nor be named in a
        // failure. The first match decides.
        if (!CargaTema(r, original, tema) || !coinciden()) continue;
        // The view makes this a comparison of text and not of pointers.
        if (std::string_view(tema.nombre) == "Metro") return Resuelto();
        return Falla(
            "Aplicó los colores del tema {} al rango de celdas B1:F17 en lugar de aplicar los "
            "colores del tema METRO.",
            tema.nombre);
    }
    // Colours that match none of the schemes that could be loaded count as not attempted.
    return NoResuelto();
}

// The number of tables is settled first, so that Item 1 is the only table when its range is
// compared.
Veredicto TablaCreada(Revision& r) {
    const Objeto tablas = r.App("ActiveSheet")("ListObjects");
    const int cuantas = tablas("Count");
    if (cuantas == 0) return NoResuelto();
    if (cuantas > 1) return Falla("Existen ({}) Listas en la hoja de cálculo. ", cuantas);
    if (tablas("Item", 1)("Range")("Address") == "$B$5:$G$14") return Resuelto();
    return Falla("La lista no fue creada utilizando el rango correcto. ");
}

}  // namespace

// Items 3 and 90 share one check. Item 71 asks for an option to be off, hence its false. Excel
// finds a table by name whatever the case, so TABLA1 and Tabla1 reach the same one.
Reglas ReglasDeTablas() {
    return {
        {3, EstiloOscuro4},
        {56, Con(OpcionDeTabla, {"NOMINA", "ShowTotals", true})},
        {71, Con(OpcionDeTabla, {"TABLA1", "ShowTableStyleRowStripes", false})},
        {72, Con(OpcionDeTabla, {"Tabla1", "ShowTableStyleColumnStripes", true})},
        {76, ColoresMetro},
        {81, TablaCreada},
        {90, EstiloOscuro4},
    };
}

}  // namespace velmora::excel
