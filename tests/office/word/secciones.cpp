// Sections, their page setup, and headers and footers. Every section's header and footer are
// linked to the previous one's, so the document keeps one of each.
#include <algorithm>

#include "platform/texto.h"
#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

// Measures in points of the upright sheet, ancho being the short side; PapelDe and PonPapel swap
// the two for a landscape page.
struct Papel {
    int tipo;
    float ancho;
    float alto;
};

// PapelDe compares these with ==, so each must be a whole number of twentieths of a point, the
// unit in which measures are kept: 595.3 is 11906 of them and 841.9 is 16838.
constexpr Papel kPapeles[] = {{wdPaperLetter, 612, 792}, {wdPaperA4, 595.3f, 841.9f}};

// Orientation is not stored: it follows from the two measures, and a square page counts as
// portrait.
bool EsApaisada(Nodo& pagina) { return pagina["PageWidth"] > pagina["PageHeight"]; }

// The margins turn with the sheet.
void Orienta(Nodo& pagina, const Valor& orientacion) {
    // Without this, a second wdOrientLandscape would turn the sheet upright again.
    if (EsApaisada(pagina) == (orientacion == wdOrientLandscape)) return;
    // From the defaults, 612 by 792 becomes 792 by 612, the top margin goes from 70.85 to 85.05
    // and the left one from 85.05 to 70.85. Pairing top with left and bottom with right makes a
    // second turn restore the first state.
    std::swap(pagina["PageWidth"], pagina["PageHeight"]);
    std::swap(pagina["TopMargin"], pagina["LeftMargin"]);
    std::swap(pagina["BottomMargin"], pagina["RightMargin"]);
}

Valor PapelDe(Nodo& pagina) {
    const bool apaisada = EsApaisada(pagina);
    for (const Papel& papel : kPapeles) {
        // A landscape page is compared on its side: 792 by 612 has its height held against ancho
        // and its width against alto, and is still wdPaperLetter.
        if (pagina[apaisada ? "PageHeight" : "PageWidth"] == papel.ancho &&
            pagina[apaisada ? "PageWidth" : "PageHeight"] == papel.alto) {
            return papel.tipo;
        }
    }
    return wdPaperCustom;
}

void PonPapel(Nodo& pagina, const Valor& tipo) {
    const auto papel = std::ranges::find(kPapeles, tipo.Entero(), &Papel::tipo);
    if (papel == std::end(kPapeles)) throw Error(5889, "El tamaño de papel no está disponible.");
    // Read before either measure is written, as it depends on both. The sheet keeps its
    // orientation: landscape Letter set to A4 becomes 841.9 by 595.3, with the margins untouched.
    const bool apaisada = EsApaisada(pagina);
    pagina["PageWidth"] = apaisada ? papel->alto : papel->ancho;
    pagina["PageHeight"] = apaisada ? papel->ancho : papel->alto;
}

// Replaces the range with a break; returns where the text after it starts.
int InsertaSaltoEn(const Rango& rango, int tipo) {
    // A section break is a paragraph mark that ends its section; a page break is a form feed with
    // a paragraph mark after it. At an empty range on 10, the function returns 11 for the first
    // and 12 for the second.
    const Rango salto = Edita(rango, tipo == wdPageBreak ? "\f\r" : "\r");
    if (tipo != wdPageBreak) {
        // The paragraph has to end its section before SeccionEn is asked for what follows, or
        // there would be no new section to find. SectionStart is set on that later section,
        // because it says how a section begins.
        TerminaSeccion(ParrafoEn(salto));
        SeccionEn(salto.En(salto.fin)).Hijo("PageSetup")["SectionStart"] =
            tipo == wdSectionBreakNextPage ? wdSectionNewPage : wdSectionContinuous;
    }
    return salto.fin;
}

Valor PaginaDe(Nodo& dueno) { return Mezclados(dueno.Ref()("Sections").Elementos())("PageSetup"); }

// Columns given to a part of a section make that part a section of its own, between continuous
// breaks, as "Aplicar a: Texto seleccionado" does.
void AislaEnSeccion(Nodo& seleccion) {
    Rango texto = RangoDe(seleccion);
    // With a mere insertion point, or outside the body, no section is split, and SetCount acts on
    // the Selection's sections as they are.
    if (texto.Vacio() || texto.historia != &CuerpoDe(seleccion)) return;
    // fin - 1 is the last selected character; fin itself may already lie in the next section. Text
    // that reaches the end of its section needs no break there. The end is done first because a
    // break there does not move inicio.
    if (texto.fin < LugarDe(SeccionEn(texto.En(texto.fin - 1))).fin) {
        InsertaSaltoEn(texto.En(texto.fin), wdSectionBreakContinuous);
    }
    if (LugarDe(SeccionEn(texto)).inicio < texto.inicio) {
        const int desde = InsertaSaltoEn(texto.En(texto.inicio), wdSectionBreakContinuous);
        // Text at 10 to 20 gets its end break at 20; the start break at 10 then returns 11, so the
        // text is now at 11 to 21, with the closing mark outside.
        texto = texto.Entre(desde, texto.fin + desde - texto.inicio);
    }
    Redefine(seleccion, texto);
}

// The page setup of the Selection's sections, or their columns.
class PaginaDeLaSeleccion : public Despachador {
public:
    explicit PaginaDeLaSeleccion(Nodo& seleccion, bool columnas = false)
        : seleccion_(seleccion.shared_from_this()), columnas_(columnas) {}

    Valor Lee(const std::string& miembro, const Argumentos& argumentos) override {
        // The columns are handed out wrapped too, because the wrapper still knows the Selection
        // and can split the section when SetCount is called.
        if (!columnas_ && IgualesSinCaja(miembro, "TextColumns")) {
            return Objeto(std::make_shared<PaginaDeLaSeleccion>(*seleccion_, true));
        }
        // Has to come before Destino(), which then resolves against the new sections. Reading or
        // writing other members splits nothing.
        if (columnas_ && IgualesSinCaja(miembro, "SetCount")) AislaEnSeccion(*seleccion_);
        return Destino().Destino().Lee(miembro, argumentos);
    }
    void Escribe(const std::string& miembro, const Argumentos& indices,
                 const Valor& valor) override {
        Destino().Destino().Escribe(miembro, indices, valor);
    }
    Matriz Elementos() override { return Destino().Elementos(); }

private:
    Objeto Destino() {
        // Looked up again on each access and not kept, because the Selection may have moved and
        // AislaEnSeccion changes its sections.
        const Valor pagina = PaginaDe(*seleccion_);
        return (columnas_ ? pagina("TextColumns") : pagina).ComoObjeto();
    }

    std::shared_ptr<Nodo> seleccion_;
    bool columnas_;
};

// Mirrored margins, two pages a sheet and book folds are one choice of the dialog.
constexpr const char* kVariasPaginas[] = {"MirrorMargins", "TwoPagesOnOne", "BookFoldPrinting",
                                          "BookFoldRevPrinting"};

void DefineVariasPaginas(Clase& pagina) {
    for (const char* eleccion : kVariasPaginas) {
        pagina.Calculada(
            eleccion, [eleccion](Nodo& nodo) { return nodo[eleccion]; },
            [eleccion](Nodo& nodo, const Valor& valor) {
                // Turning one on forgets all four, itself included, before storing it: with
                // MirrorMargins on, setting BookFoldPrinting leaves only the latter stored.
                // Turning one off does not touch the others.
                if (valor.Logico()) {
                    for (const char* otra : kVariasPaginas) nodo.Olvida(otra);
                }
                nodo.Guarda(eleccion, valor);
            });
    }
}

double AnchoUtil(Nodo& pagina) {
    return pagina["PageWidth"].Numero() - pagina["LeftMargin"].Numero() -
           pagina["RightMargin"].Numero();
}

// Evenly spaced columns share the width between the margins: a new width changes the spacing.
float AnchoDeColumna(Nodo& columnas) {
    const int cuenta = columnas["Count"];
    // On the default page the margins leave 612 - 85.05 - 85.05 = 441.9 points. Two columns with
    // the default spacing get (441.9 - 35.4) / 2 = 203.25 each; a single one has no gap and takes
    // the whole 441.9.
    return EnTwips((AnchoUtil(columnas.Padre()) - columnas["Spacing"].Numero() * (cuenta - 1)) /
                   cuenta);
}

void PonAnchoDeColumna(Nodo& columnas, const Valor& ancho) {
    const int cuenta = columnas["Count"];
    // A single column is as wide as the margins allow, and the division below would be by zero.
    if (cuenta == 1) return;
    // The inverse of AnchoDeColumna, with the gap as the unknown: two columns of 200 leave 41.9
    // between them, while two of 230 would need -18.1 and throw.
    const double espacio = (AnchoUtil(columnas.Padre()) - ancho.Numero() * cuenta) / (cuenta - 1);
    if (espacio < 0) throw ValorFueraDeIntervalo();
    columnas["Spacing"] = EnTwips(espacio);
}

void DefineColumnas(Modelo& modelo) {
    DefineMedidas(modelo["TextColumns"], {{"Spacing", 35.4f}})
        .Constantes({{"Count", 1}})
        .Propiedades({{"EvenlySpaced", -1}, {"LineBetween", 0}})
        .Calculada("Width", AnchoDeColumna, PonAnchoDeColumna)
        .Orden("SetCount", {"NumColumns"}, [](Nodo& columnas, const Llamada& llamada) {
            // Spacing is left alone, so Width follows from the new count: going from 1 to 2 takes
            // it from 441.9 to 203.25 on the default page.
            columnas.Guarda("Count", llamada["NumColumns"]);
        });
}

void DefinePagina(Modelo& modelo) {
    Clase& medidas =
        DefineMedidas(modelo["PageSetup"], {{"PageWidth", 612.0f},
                                            {"PageHeight", 792.0f},
                                            {"TopMargin", 70.85f},
                                            {"BottomMargin", 70.85f},
                                            {"LeftMargin", 85.05f},
                                            {"RightMargin", 85.05f},
                                            {"Gutter", 0.0f},
                                            {"HeaderDistance", 35.4f},
                                            {"FooterDistance", 35.4f}})
            .Propiedades({{"MirrorMargins", 0},
                          {"TwoPagesOnOne", false},
                          {"BookFoldPrinting", false},
                          {"BookFoldRevPrinting", false},
                          {"BookFoldPrintingSheets", 1},
                          {"DifferentFirstPageHeaderFooter", 0},
                          {"OddAndEvenPagesHeaderFooter", 0},
                          {"SectionStart", wdSectionNewPage},
                          {"GutterPos", wdGutterPosLeft},
                          {"GutterOnTop", false},
                          {"GutterStyle", wdGutterStyleLatin},
                          {"FirstPageTray", wdPrinterDefaultBin},
                          {"OtherPagesTray", wdPrinterDefaultBin},
                          {"VerticalAlignment", wdAlignVerticalTop},
                          {"SuppressEndnotes", 0},
                          {"LayoutMode", wdLayoutModeDefault},
                          {"SectionDirection", wdSectionDirectionLtr},
                          {"ShowGrid", false}})
            .Calculada(
                "Orientation",
                [](Nodo& nodo) { return EsApaisada(nodo) ? wdOrientLandscape : wdOrientPortrait; },
                Orienta)
            .Calculada("PaperSize", PapelDe, PonPapel)
            .Hijo("TextColumns", "TextColumns")
            .Hijo("LineNumbering", "LineNumbering");
    DefineVariasPaginas(medidas);
    DefineColumnas(modelo);
    modelo["LineNumbering"].Propiedades({{"Active", 0},
                                         {"CountBy", 1},
                                         {"DistanceFromText", 0.0f},
                                         {"RestartMode", wdRestartPage},
                                         {"StartingNumber", 1}});
    // The values live here, in each Section's own PageSetup; Document and Range get a computed
    // member that merges those of their sections.
    modelo["Section"].Hijo("PageSetup", "PageSetup");
    for (const char* clase : {"Document", "Range"}) {
        modelo[clase].Calculada("PageSetup", PaginaDe);
    }
    // The Selection cannot share PaginaDe, since its SetCount has to split sections first and then
    // move the Selection.
    modelo["Selection"].Calculada("PageSetup", [](Nodo& seleccion) {
        return Objeto(std::make_shared<PaginaDeLaSeleccion>(seleccion));
    });
}

void InsertaSalto(Nodo& objeto, const Llamada& llamada) {
    const int tipo = llamada.O("Type", wdPageBreak);
    if (tipo != wdSectionBreakNextPage && tipo != wdSectionBreakContinuous && tipo != wdPageBreak) {
        throw Error(9118, "El valor del parámetro está fuera del intervalo aceptable.");
    }
    const Rango rango = RangoDe(objeto);
    // Both a Range and the Selection end as an empty range just after the break.
    Redefine(objeto, rango.En(InsertaSaltoEn(rango, tipo)));
}

Valor Margen(Nodo& seccion, const std::string& historia) {
    const auto margen = seccion.Vista("HeaderFooter");
    (*margen)["_historia"] = historia;
    return margen->Ref();
}

// Only the primary ones are kept: a first page or even pages of their own are refused.
Funcion Margenes(const std::string& historia) {
    return [historia](Nodo& seccion, const Llamada& llamada) {
        if (llamada["Index"] != wdHeaderFooterPrimary) throw ElementoInexistente();
        return Margen(seccion, historia);
    };
}

Valor MargenDeLaSeleccion(Nodo& seleccion) {
    // Stories are told apart by address, so these must stay references to the document's own
    // nodes. The section is taken from the body's cursor, because one header story serves all the
    // sections and cannot tell which is meant.
    Nodo& activa = HistoriaActiva(seleccion);
    Nodo& cuerpo = CuerpoDe(seleccion);
    if (&activa == &cuerpo) return Objeto();
    const bool esPie = &activa == &HistoriaDe(cuerpo.Padre(), kPie);
    return Margen(SeccionEn(CursorDe(cuerpo)), esPie ? kPie : kEncabezado);
}

// A page number is a PAGE field of the header's or the footer's story, however it came there.
Nodos CamposDePagina(Nodo& numeros) {
    Nodo& margen = numeros.Padre();
    Nodos campos;
    for (const auto& campo :
         AnclasDe(HistoriaDe(margen.Ancestro("Document"), margen["_historia"]), "Field")) {
        if ((*campo)["Type"] == wdFieldPage) campos.push_back(campo);
    }
    return campos;
}

Nodos NumerosDePagina(Nodo& numeros) {
    Nodos vistas;
    for (size_t i = 0; i < CamposDePagina(numeros).size(); ++i) {
        // Fresh views on every reading, each knowing just its position, counted from 0; CampoDe
        // turns that back into a field.
        vistas.push_back(numeros.Vista("PageNumber"));
        (*vistas.back())["_posicion"] = static_cast<int>(i);
    }
    return vistas;
}

Nodo& CampoDe(Nodo& numero) {
    const Nodos campos = CamposDePagina(numero.Padre());
    const int posicion = numero["_posicion"];
    // Fields are counted again at each use. With two numbers, once the first field is gone, the
    // view at 0 stands for what was the second and the view at 1 throws.
    if (posicion >= std::ssize(campos)) throw ElementoInexistente();
    return *campos[posicion];
}

Valor FormatoDelParrafo(Nodo& numero) {
    return NuevoRange(LugarDe(CampoDe(numero)))("ParagraphFormat");
}

// Inside and outside pages need a frame, which is not modelled.
void AlineaNumero(Nodo& numero, const Valor& alineacion) {
    if (alineacion.Entero() < wdAlignPageNumberLeft ||
        alineacion.Entero() > wdAlignPageNumberRight) {
        throw NoDisponible();
    }
    // Left, center and right have the same values, 0 to 2, in Word's page number and paragraph
    // alignments, so the value goes through as it is.
    FormatoDelParrafo(numero).ComoObjeto().Pon("Alignment", alineacion);
}

Valor AlineacionDeNumero(Nodo& numero) {
    const int alineacion = FormatoDelParrafo(numero)("Alignment");
    // Other alignments read as left. Justified must not pass through: its 3 means inside among the
    // page number alignments.
    return alineacion == wdAlignParagraphCenter || alineacion == wdAlignParagraphRight
               ? alineacion
               : wdAlignPageNumberLeft;
}

void DefineNumerosDePagina(Modelo& modelo) {
    // Their format is the section's, the same in its headers and its footers.
    constexpr const char* kFormato[] = {"NumberStyle",
                                        "HeadingLevelForChapter",
                                        "IncludeChapterNumber",
                                        "ChapterPageSeparator",
                                        "RestartNumberingAtSection",
                                        "StartingNumber",
                                        "ShowFirstPageNumber",
                                        "DoubleQuote"};
    // The two Padre() go from PageNumbers to HeaderFooter and on to Section, each being a view
    // over the next, so the views must go on being made from those owners.
    modelo["PageNumbers"]
        .ColeccionDe("PageNumber", ElementoInexistente(), NumerosDePagina)
        .Delega(Nombres(std::begin(kFormato), std::end(kFormato)),
                [](Nodo& numeros) { return numeros.Padre().Padre().Hijo("_numeros").Ref(); });
    modelo["PageNumber"]
        .Calculada("Index", [](Nodo& numero) { return numero["_posicion"].Entero() + 1; })
        .Calculada("Alignment", AlineacionDeNumero, AlineaNumero)
        .Orden("Select", {},
               [](Nodo& numero, const Llamada&) { Selecciona(LugarDe(CampoDe(numero))); })
        .Orden("Delete", {},
               [](Nodo& numero, const Llamada&) { Edita(LugarDe(CampoDe(numero)), ""); });
    // What the "Formato de los números de página" dialog sets.
    modelo["FormatoDeNumeros"].Propiedades({{"NumberStyle", wdPageNumberStyleArabic},
                                            {"HeadingLevelForChapter", 0},
                                            {"IncludeChapterNumber", false},
                                            {"ChapterPageSeparator", wdSeparatorHyphen},
                                            {"RestartNumberingAtSection", false},
                                            {"StartingNumber", 0},
                                            {"ShowFirstPageNumber", true},
                                            {"DoubleQuote", false}});
}

void DefineMargenes(Modelo& modelo) {
    // kEncabezado and kPie do double duty: they name the Document's two stories and are the
    // _historia of the views. Headers of different sections therefore show the same text, while
    // _numeros is one per Section.
    modelo["Document"].Hijo(kEncabezado, "Historia").Hijo(kPie, "Historia");
    modelo["Section"]
        .Hijo("_numeros", "FormatoDeNumeros")
        .Metodo("Headers", {"Index"}, Margenes(kEncabezado))
        .Metodo("Footers", {"Index"}, Margenes(kPie));
    modelo["Selection"].Calculada("HeaderFooter", MargenDeLaSeleccion);
    modelo["HeaderFooter"]
        .Calculada("Range",
                   [](Nodo& margen) {
                       Nodo& documento = margen.Ancestro("Document");
                       return NuevoRange(Todo(HistoriaDe(documento, margen["_historia"])));
                   })
        .Calculada("PageNumbers", [](Nodo& margen) { return margen.Vista("PageNumbers")->Ref(); });
    DefineNumerosDePagina(modelo);
}

}  // namespace

void DefineSecciones(Modelo& modelo) {
    DefineColeccion(modelo, "Sections", "Section");
    for (const char* clase : kClasesDeRango) {
        modelo[clase].Orden("InsertBreak", {"Type"}, InsertaSalto);
    }
    DefinePagina(modelo);
    DefineMargenes(modelo);
}

}  // namespace velmora::office::word
