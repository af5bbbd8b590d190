// How a sheet is seen, on screen and on paper: the window's panes, visible cells and page setup.
#include <algorithm>
#include <set>

#include "tests/office/excel/celdas.h"
#include "tests/office/excel/libros.h"

namespace velmora::office::excel {
namespace {

// The pane that shows the active cell becomes the active one, as when the split is dragged.
int PanelDeLaCeldaActiva(Nodo& ventana, int filas, int columnas) {
    // A sheet with no active cell recorded, or with text that is not a place, counts as having A1
    // active.
    const Valor celda = HojaActiva(LibroDe(ventana))["_celdaActiva"];
    const Lugar lugar =
        LeeLugar(celda.Es<std::string>() ? celda.Texto() : "").value_or(Lugar{1, 1});
    // A split of 0 means there is none in that direction, so the cell stays in the first band.
    // With SplitRow at 3, row 3 is still in the upper band and row 4 in the lower.
    const int franja = filas > 0 && lugar.fila > filas ? 1 : 0;
    const int lado = columnas > 0 && lugar.columna > columnas ? 1 : 0;
    // A lower band starts two panes later if there are columns split off, and one later if not.
    // With 3 rows and 2 columns split, D5 gives 1 + 1 * 2 + 1 = 4, the lower right pane; with the
    // rows alone split it gives 2.
    return 1 + franja * (columnas > 0 ? 2 : 1) + lado;
}

// In reading order: without a vertical split, the second is the lower one.
void RehazPaneles(Nodo& ventana) {
    // The panes are built anew, so earlier scroll positions are lost. The order of creation is a
    // rule to keep: PanelDeLaCeldaActiva and Desplaza work out a pane's place from its index. With
    // 3 rows and 2 columns split, the panes start at row 1 column 1, row 1 column 3, row 4 column
    // 1 and row 4 column 3.
    Nodo& paneles = ventana.Hijo("Panes");
    paneles.elementos.clear();
    ventana.Olvida("_panelActivo");
    const int filas = ventana["SplitRow"];
    const int columnas = ventana["SplitColumn"];
    const auto agregaFranja = [&](int primeraFila) {
        paneles.Agrega()["ScrollRow"] = primeraFila;
        // The left pane has been added by now and keeps the starting ScrollColumn of 1.
        if (columnas == 0) return;
        Nodo& derecho = paneles.Agrega();
        derecho["ScrollRow"] = primeraFila;
        derecho["ScrollColumn"] = columnas + 1;
    };
    agregaFranja(1);
    if (filas > 0) agregaFranja(filas + 1);
    ventana["_panelActivo"] = PanelDeLaCeldaActiva(ventana, filas, columnas);
}

// Creates the single pane of an unsplit window the first time it is needed, so callers need not
// care whether a split was ever set. _panelActivo counts from 1, and anything below that is taken
// as the first pane.
Nodo& PanelActivo(Nodo& ventana) {
    Nodo& paneles = ventana.Hijo("Panes");
    if (paneles.elementos.empty()) paneles.Agrega();
    return *paneles.elementos.at(std::max(ventana["_panelActivo"].Entero(), 1) - 1);
}

// Panes side by side scroll their rows together, and panes one above another their columns.
void Desplaza(Nodo& panel, const std::string& eje, int primera) {
    const bool porFilas = eje == "ScrollRow";
    // Thrown before any pane moves, so a line outside the sheet leaves them all where they were.
    if (primera < 1 || primera > (porFilas ? kFilas : kColumnas)) throw ErrorAlAsignar(eje, "Pane");
    Nodo& paneles = panel.Padre();
    // Panes per band: two when columns are split off, otherwise one.
    const int porFranja = paneles.Padre()["SplitColumn"] > 0 ? 2 : 1;
    const auto franja = [&](Nodo& p) {
        const int i = p.Indice() - 1;
        // The number of the band or of the side that a pane belongs to. With four panes, i / 2
        // gives 0, 0, 1, 1 and i % 2 gives 0, 1, 0, 1, so scrolling the rows of the third also
        // moves the fourth, and scrolling its columns moves the first. With one pane per band, i %
        // 1 is 0 for both, and their columns move together.
        return porFilas ? i / porFranja : i % porFranja;
    };
    for (const auto& otro : paneles.elementos) {
        if (franja(*otro) == franja(panel)) otro->Guarda(eje, primera);
    }
}

// Opposite steps in one call are subtracted, and a step not given counts as 0, so Down 5 with Up 2
// moves three rows.
void DesplazaPoco(Nodo& panel, const Llamada& llamada) {
    const auto pasos = [&](const char* adelante, const char* atras) {
        return llamada.O(adelante, 0).Entero() - llamada.O(atras, 0).Entero();
    };
    // Stops at the sheet's edge, where Desplaza alone would throw. From row 3, Up 10 comes to -7
    // and becomes 1.
    const auto acota = [](int linea, int ultima) { return std::clamp(linea, 1, ultima); };
    Desplaza(panel, "ScrollRow", acota(panel["ScrollRow"].Entero() + pasos("Down", "Up"), kFilas));
    Desplaza(panel, "ScrollColumn",
             acota(panel["ScrollColumn"].Entero() + pasos("ToRight", "ToLeft"), kColumnas));
}

void DefinePaneles(Modelo& modelo) {
    const Nombres pasos = {"Down", "Up", "ToRight", "ToLeft"};
    Clase& panel = modelo["Pane"];
    // Propiedades gives the two scroll positions their starting value. The loop below then
    // replaces their accessors, so it has to come later.
    panel.Propiedades({{"ScrollRow", 1}, {"ScrollColumn", 1}})
        .Calculada("Index", [](Nodo& p) { return p.Indice(); })
        .Metodo("Activate", {},
                [](Nodo& p, const Llamada&) {
                    // The pane's parent is the Panes collection and that one's parent the window,
                    // where PanelActivo looks for the index.
                    p.Padre().Padre()["_panelActivo"] = p.Indice();
                    return true;
                })
        .Metodo("SmallScroll", pasos, [](Nodo& p, const Llamada& llamada) {
            DesplazaPoco(p, llamada);
            return Valor();
        });
    for (const std::string eje : {"ScrollRow", "ScrollColumn"}) {
        panel.Calculada(
            eje, [eje](Nodo& p) { return p[eje]; },
            [eje](Nodo& p, const Valor& linea) { Desplaza(p, eje, linea); });
        // The window stores no scroll position of its own: it reads and moves its active pane, and
        // through Desplaza the panes that scroll with it.
        modelo["Window"].Calculada(
            eje, [eje](Nodo& v) { return PanelActivo(v)[eje]; },
            [eje](Nodo& v, const Valor& linea) { Desplaza(PanelActivo(v), eje, linea); });
    }
    modelo["Panes"].ColeccionDe("Pane");
    modelo["Window"]
        .Calculada("ActivePane", [](Nodo& v) { return PanelActivo(v).Ref(); })
        .Metodo("SmallScroll", pasos, [](Nodo& v, const Llamada& llamada) {
            DesplazaPoco(PanelActivo(v), llamada);
            return Valor();
        });
}

// Each sheet keeps its own view: Normal, Page Break Preview or Page Layout.
Valor Vista(Nodo& ventana) {
    // A sheet whose view was never set has nothing stored and reads as Normal.
    const Valor vista = HojaActiva(LibroDe(ventana))["_vista"];
    return vista.Es<Vacio>() ? Valor(xlNormalView) : vista;
}

void PonVista(Nodo& ventana, const Valor& vista) {
    Nodo& hoja = HojaActiva(LibroDe(ventana));
    // The view is kept on the sheet, and one that is not a worksheet refuses it, as does a number
    // outside the three views.
    if (!EsHojaDeCalculo(hoja) || vista < xlNormalView || vista > xlPageLayoutView) {
        throw ErrorAlAsignar("View", "Window");
    }
    hoja["_vista"] = vista.Entero();
}

// What "Mostrar opciones para esta hoja" keeps on each sheet rather than on the window.
void OpcionDeHoja(Clase& ventana, const std::string& opcion, bool inicial) {
    // The value lives on the active sheet under the option's name with an underscore, so
    // activating another sheet changes what the window answers. Until it is first set, the reader
    // gives the initial value without storing it.
    const std::string guardada = "_" + opcion;
    ventana.Calculada(
        opcion,
        [=](Nodo& v) {
            const Valor valor = HojaActiva(LibroDe(v))[guardada];
            return valor.Es<Vacio>() ? Valor(inicial) : valor;
        },
        [=](Nodo& v, const Valor& valor) { HojaActiva(LibroDe(v))[guardada] = valor.Logico(); });
}

void DefineVentana(Modelo& modelo) {
    Clase& clase = modelo["Window"];
    // Later definitions in this function replace some of these. Hijo declares the class of Panes,
    // and the Calculada after it changes how it is read, so that the collection is never seen
    // empty.
    clase.Propiedades({{"Zoom", 100.0}, {"SplitRow", 0}, {"SplitColumn", 0}})
        .Hijo("Panes", "Panes")
        .Calculada("Panes",
                   [](Nodo& v) {
                       PanelActivo(v);  // A window has one pane until it is split.
                       return v.Hijo("Panes").Ref();
                   })
        .Calculada("Split", [](Nodo& v) { return v["SplitRow"] > 0 || v["SplitColumn"] > 0; })
        .Calculada("View", Vista, PonVista);
    OpcionDeHoja(clase, "DisplayFormulas", false);
    OpcionDeHoja(clase, "DisplayHeadings", true);
    OpcionDeHoja(clase, "DisplayGridlines", true);
    // The new value is stored first because RehazPaneles reads both splits from the window.
    // Setting SplitRow and then SplitColumn rebuilds the panes twice, and the second time finds
    // both values.
    for (const std::string eje : {"SplitRow", "SplitColumn"}) {
        clase.Calculada(
            eje, [eje](Nodo& ventana) { return ventana[eje]; },
            [eje](Nodo& ventana, const Valor& lineas) {
                ventana.Guarda(eje, lineas);
                RehazPaneles(ventana);
            });
    }
    DefinePaneles(modelo);
}

// What is left of the areas without their hidden rows, or without their hidden columns.
Areas SinOcultas(const Areas& areas, const Nodos& lineas, int Lugar::*eje) {
    // Cuts each area at its hidden lines, along the axis that eje points to. The lines must come
    // in ascending order, since the start of what remains only moves forward. For rows 1 to 10
    // with 3 and 4 hidden, row 3 yields 1 to 2 and leaves 4 to 10, row 4 yields nothing and leaves
    // 5 to 10, and the end adds that rest.
    Areas visibles;
    for (Area resto : areas) {
        for (const auto& linea : lineas) {
            const int numero = LugarDe(*linea).*eje;
            if (!(*linea)["Hidden"] || numero < resto.inicio.*eje || numero > resto.fin.*eje) {
                continue;
            }
            Area anterior = resto;
            anterior.fin.*eje = numero - 1;
            // A hidden line at the very start of what remains has nothing visible before it, so no
            // empty area is added.
            if (numero > resto.inicio.*eje) visibles.push_back(anterior);
            resto.inicio.*eje = numero + 1;
        }
        // When the last line is hidden, the start has moved past the end and nothing is left to
        // add.
        if (resto.inicio.*eje <= resto.fin.*eje) visibles.push_back(resto);
    }
    return visibles;
}

// Only the visible ones. Error 1004 if there are none.
Valor CeldasEspeciales(Nodo& rango, const Llamada& llamada) {
    if (llamada["Type"] != xlCellTypeVisible) throw ErrorEnMetodo("SpecialCells", "Range");
    Nodo& hoja = HojaDe(rango);
    // The columns are cut from what the rows left, so each resulting block is free of both kinds
    // of hidden line.
    const Areas filas = SinOcultas(AreasDe(rango), hoja.Hijo("_filas").elementos, &Lugar::fila);
    return Rango(hoja, SinOcultas(filas, hoja.Hijo("_columnas").elementos, &Lugar::columna))->Ref();
}

// The print area is the sheet's name Print_Area.
constexpr char kAreaDeImpresion[] = "Print_Area";

// Undoes what PonAreaDeImpresion writes: the equals sign and the sheet's prefix come off, leaving
// a plain address such as $A$1:$B$2. Without the name, the area is an empty string.
Valor AreaDeImpresion(Nodo& pagina) {
    Nodo& hoja = HojaDe(pagina);
    Nodo* nombre = NombreDeHoja(hoja, kAreaDeImpresion);
    return nombre ? Quita(Quita((*nombre)["RefersTo"], "="), PrefijoDeHoja(hoja)) : "";
}

void PonAreaDeImpresion(Nodo& pagina, const Valor& direccion) {
    Nodo& hoja = HojaDe(pagina);
    // An empty address removes the name, and does nothing if there is none.
    if (direccion == "") {
        if (Nodo* nombre = NombreDeHoja(hoja, kAreaDeImpresion)) nombre->Retira();
        return;
    }
    const std::string prefijo = PrefijoDeHoja(hoja);
    // Going through Range turns the address into an absolute one. The prefix must then stand
    // before each area, not just the first: with the prefix Hoja1!, "A1:B2,D1" is stored as
    // "=Hoja1!$A$1:$B$2,Hoja1!$D$1".
    const Nombres areas = Divide(hoja.Ref()("Range", direccion)("Address"), ",");
    DefineEnHoja(hoja, kAreaDeImpresion, "=" + prefijo + Une(areas, "," + prefijo));
}

// The manual breaks, and the automatic ones that the rows between them need.
Valor CuentaSaltos(Nodo& saltos) {
    constexpr int kFilasPorPagina = 43;  // Of 15 points, on letter paper with inch margins.
    // Each cut is the first row of a new page, and the row after the used area closes the last
    // one. The set puts them in order, whatever the order they were added in, and counts two
    // breaks before the same row once.
    std::set<int> cortes = {AreaUsada(HojaDe(saltos)).fin.fila + 1};
    for (const auto& salto : saltos.elementos) cortes.insert((*salto)["_fila"].Entero());
    int paginas = 0;
    int inicio = 1;
    for (const int corte : cortes) {
        // Rounds up the pages that the rows between two cuts need. With rows used to 100 and a
        // break before 51, each half has 50 rows and needs 2 pages, so there are 4 pages and 3
        // breaks. A break before row 1 has no rows above it and adds no page.
        paginas += (corte - inicio + kFilasPorPagina - 1) / kFilasPorPagina;
        inicio = corte;
    }
    return paginas - 1;
}

void AgregaSalto(Nodo& saltos, const Llamada& llamada) {
    // The break is kept as the row it stands above, which CuentaSaltos takes as the start of a
    // page.
    saltos.Agrega()["_fila"] = llamada["Before"]("Row");
}

constexpr int kUltimoPapel = 41;  // Of XlPaperSize, but for the user's own.

// A value of a list, or error 1004.
Escritor UnoDe(const std::string& propiedad, std::vector<int> validos) {
    // The writer keeps its own copies of the name and the list, since it is called long after
    // UnoDe returns. A value not in the list throws before anything is stored.
    return [=](Nodo& pagina, const Valor& valor) {
        if (std::ranges::find(validos, valor.Entero()) == validos.end()) {
            throw ErrorAlAsignar(propiedad, "PageSetup");
        }
        pagina.Guarda(propiedad, valor);
    };
}

// False leaves the scale to the pages to fit; otherwise a percentage from 10 to 400.
void PonEscala(Nodo& pagina, const Valor& escala) {
    // False skips the range test, being a setting rather than a percentage. True means nothing
    // here and is refused below.
    if (!escala.Es<bool>() && (escala < 10 || escala > 400)) {
        throw ErrorAlAsignar("Zoom", "PageSetup");
    }
    if (escala.Es<bool>() && escala.Logico()) throw ErrorAlAsignar("Zoom", "PageSetup");
    // False is stored as a boolean, so that it reads back as False and not as 0; numbers are
    // stored whole.
    pagina["Zoom"] = escala.Es<bool>() ? escala : Valor(escala.Entero());
}

Escritor Paginas(const std::string& propiedad) {
    // Follows the pattern of PonEscala: False leaves that dimension free, True is refused, and a
    // count must be at least 1.
    return [=](Nodo& pagina, const Valor& paginas) {
        if (!paginas.Es<bool>() && paginas < 1) throw ErrorAlAsignar(propiedad, "PageSetup");
        if (paginas.Es<bool>() && paginas.Logico()) throw ErrorAlAsignar(propiedad, "PageSetup");
        pagina[propiedad] = paginas.Es<bool>() ? paginas : Valor(paginas.Entero());
    };
}

Escritor Margen(const std::string& propiedad) {
    return [=](Nodo& pagina, const Valor& puntos) {
        // A margin of 0 is accepted.
        if (puntos < 0) throw ErrorAlAsignar(propiedad, "PageSetup");
        pagina.Guarda(propiedad, puntos);
    };
}

// Rows or columns to repeat, read back absolute: "2:2" becomes "$2:$2".
Escritor Titulos(const std::string& propiedad) {
    return [=](Nodo& pagina, const Valor& lineas) {
        const std::string direccion = lineas;
        // An empty string clears the titles without going through Range, which needs an address.
        pagina[propiedad] =
            direccion.empty() ? "" : HojaDe(pagina).Ref()("Range", direccion)("Address").Texto();
    };
}

// What Excel 2010 starts a letter-sized sheet with: the Normal margins, in points.
void DefinePagina(Modelo& modelo) {
    // At 72 points to the inch, 50.4 is 0.7 inches, 54 is 0.75 and 21.6 is 0.3.
    Clase& pagina = modelo["PageSetup"];
    pagina
        .Propiedades({{"LeftHeader", ""},
                      {"CenterHeader", ""},
                      {"RightHeader", ""},
                      {"LeftFooter", ""},
                      {"CenterFooter", ""},
                      {"RightFooter", ""},
                      {"LeftMargin", 50.4},
                      {"RightMargin", 50.4},
                      {"TopMargin", 54.0},
                      {"BottomMargin", 54.0},
                      {"HeaderMargin", 21.6},
                      {"FooterMargin", 21.6},
                      {"PrintHeadings", false},
                      {"PrintGridlines", false},
                      {"PrintNotes", false},
                      {"PrintComments", xlPrintNoComments},
                      {"PrintErrors", xlPrintErrorsDisplayed},
                      {"PrintQuality", 600},
                      {"CenterHorizontally", false},
                      {"CenterVertically", false},
                      {"Orientation", xlPortrait},
                      {"Draft", false},
                      {"PaperSize", xlPaperLetter},
                      {"FirstPageNumber", xlAutomatic},
                      {"Order", xlDownThenOver},
                      {"BlackAndWhite", false},
                      {"Zoom", 100},
                      {"FitToPagesWide", 1},
                      {"FitToPagesTall", 1},
                      {"PrintTitleRows", ""},
                      {"PrintTitleColumns", ""},
                      {"OddAndEvenPagesHeaderFooter", false},
                      {"DifferentFirstPageHeaderFooter", false},
                      {"ScaleWithDocHeaderFooter", true},
                      {"AlignMarginsHeaderFooter", true}})
        .Hijo("EvenPage", "Page")
        .Hijo("FirstPage", "Page")
        .Calculada("PrintArea", AreaDeImpresion, PonAreaDeImpresion);
    // From here on the plain writers that Propiedades made are replaced by ones that check.
    // AlEscribir leaves the starting values alone, but has to come after Propiedades, which would
    // otherwise put the plain writers back.
    for (const char* margen : {"LeftMargin", "RightMargin", "TopMargin", "BottomMargin",
                               "HeaderMargin", "FooterMargin"}) {
        pagina.AlEscribir(margen, Margen(margen));
    }
    // The user's own size lies outside the unbroken run that the loop adds, so it is listed apart.
    std::vector<int> papeles = {xlPaperUser};
    for (int papel = xlPaperLetter; papel <= kUltimoPapel; ++papel) papeles.push_back(papel);
    pagina.AlEscribir("PaperSize", UnoDe("PaperSize", papeles));
    pagina.AlEscribir("Orientation", UnoDe("Orientation", {xlPortrait, xlLandscape}));
    pagina.AlEscribir("Order", UnoDe("Order", {xlDownThenOver, xlOverThenDown}));
    pagina.AlEscribir("PrintComments",
                      UnoDe("PrintComments", {xlPrintNoComments, xlPrintSheetEnd, xlPrintInPlace}));
    pagina.AlEscribir("PrintErrors",
                      UnoDe("PrintErrors", {xlPrintErrorsDisplayed, xlPrintErrorsBlank,
                                            xlPrintErrorsDash, xlPrintErrorsNA}));
    pagina.AlEscribir("Zoom", PonEscala);
    pagina.AlEscribir("FitToPagesWide", Paginas("FitToPagesWide"));
    pagina.AlEscribir("FitToPagesTall", Paginas("FitToPagesTall"));
    pagina.AlEscribir("PrintTitleRows", Titulos("PrintTitleRows"));
    pagina.AlEscribir("PrintTitleColumns", Titulos("PrintTitleColumns"));

    // The sections of a Page are objects with a Text, unlike those of the same names in PageSetup,
    // which are plain strings.
    Clase& paginaPropia = modelo["Page"];
    for (const char* seccion : {"LeftHeader", "CenterHeader", "RightHeader", "LeftFooter",
                                "CenterFooter", "RightFooter"}) {
        paginaPropia.Hijo(seccion, "HeaderFooter");
    }
    modelo["HeaderFooter"].Propiedades({{"Text", ""}});

    // Settings wait for the printer while this is False; the stand-in has none to wait for.
    modelo["Application"]
        .Propiedades({{"PrintCommunication", true}})
        .Metodo("InchesToPoints", {"Inches"},
                [](Nodo&, const Llamada& llamada) { return llamada["Inches"].Numero() * 72; })
        .Metodo("CentimetersToPoints", {"Centimeters"}, [](Nodo&, const Llamada& llamada) {
            // An inch is 2.54 centimetres and 72 points, so 2.54 gives 72.
            return llamada["Centimeters"].Numero() * 72 / 2.54;
        });
}

}  // namespace

void DefineVistas(Modelo& modelo) {
    DefineVentana(modelo);
    // Value is accepted as an argument, but CeldasEspeciales does not read it.
    modelo["Range"].Metodo("SpecialCells", {"Type", "Value"}, CeldasEspeciales);

    modelo["Worksheet"].Hijo("PageSetup", "PageSetup").Hijo("HPageBreaks", "HPageBreaks");
    // Calculada must follow ColeccionDe, whose own Count would give just the stored breaks. Item
    // still finds only the manual ones: with 100 rows used and no manual break, Count is 2 and the
    // collection has no elements.
    modelo["HPageBreaks"]
        .ColeccionDe("HPageBreak")
        .Calculada("Count", CuentaSaltos)
        .Orden("Add", {"Before"}, AgregaSalto);
    modelo["HPageBreak"].Orden("Delete", {}, Retira);
    DefinePagina(modelo);
}

}  // namespace velmora::office::excel
