// Sections, their page setup, and headers and footers. Every section's header and footer are
// linked to the previous one's, so the document keeps one of each.
#include <algorithm>

#include "tests/office/word/areas.h"
#include "tests/office/word/rangos.h"
#include "tests/office/word/ventanas.h"

namespace velmora::office::word {
namespace {

struct Papel {
    int tipo;
    float ancho;
    float alto;
};

constexpr Papel kPapeles[] = {{wdPaperLetter, 612, 792}, {wdPaperA4, 595.3f, 841.9f}};

bool EsApaisada(Nodo& pagina) { return pagina["PageWidth"] > pagina["PageHeight"]; }

// The margins turn with the sheet.
void Orienta(Nodo& pagina, const Valor& orientacion) {
    if (EsApaisada(pagina) == (orientacion == wdOrientLandscape)) return;
    std::swap(pagina["PageWidth"], pagina["PageHeight"]);
    std::swap(pagina["TopMargin"], pagina["LeftMargin"]);
    std::swap(pagina["BottomMargin"], pagina["RightMargin"]);
}

Valor PapelDe(Nodo& pagina) {
    const bool apaisada = EsApaisada(pagina);
    for (const Papel& papel : kPapeles) {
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
    const bool apaisada = EsApaisada(pagina);
    pagina["PageWidth"] = apaisada ? papel->alto : papel->ancho;
    pagina["PageHeight"] = apaisada ? papel->ancho : papel->alto;
}

void DefinePagina(Modelo& modelo) {
    DefineMedidas(modelo["PageSetup"], {{"PageWidth", 612.0f},
                                        {"PageHeight", 792.0f},
                                        {"TopMargin", 70.85f},
                                        {"BottomMargin", 70.85f},
                                        {"LeftMargin", 85.05f},
                                        {"RightMargin", 85.05f}})
        .Propiedades({{"MirrorMargins", 0},
                      {"DifferentFirstPageHeaderFooter", 0},
                      {"SectionStart", wdSectionNewPage}})
        .Calculada(
            "Orientation",
            [](Nodo& pagina) { return EsApaisada(pagina) ? wdOrientLandscape : wdOrientPortrait; },
            Orienta)
        .Calculada("PaperSize", PapelDe, PonPapel)
        .Hijo("TextColumns", "TextColumns");
    modelo["TextColumns"]
        .Constantes({{"Count", 1}})
        .Orden("SetCount", {"NumColumns"}, [](Nodo& columnas, const Llamada& llamada) {
            columnas.Guarda("Count", llamada["NumColumns"]);
        });
    modelo["Section"].Hijo("PageSetup", "PageSetup");
    for (const char* clase : {"Document", "Range", "Selection"}) {
        modelo[clase].Calculada("PageSetup", [](Nodo& dueno) {
            return Mezclados(dueno.Ref()("Sections").Elementos())("PageSetup");
        });
    }
}

void InsertaSalto(Nodo& objeto, const Llamada& llamada) {
    const int tipo = llamada.O("Type", wdPageBreak);
    if (tipo != wdSectionBreakNextPage && tipo != wdSectionBreakContinuous && tipo != wdPageBreak) {
        throw Error(9118, "El valor del parámetro está fuera del intervalo aceptable.");
    }
    const Rango salto = Edita(RangoDe(objeto), tipo == wdPageBreak ? "\f\r" : "\r");
    if (tipo != wdPageBreak) {
        TerminaSeccion(ParrafoEn(salto));
        SeccionEn(salto.En(salto.fin)).Hijo("PageSetup")["SectionStart"] =
            tipo == wdSectionBreakNextPage ? wdSectionNewPage : wdSectionContinuous;
    }
    Redefine(objeto, salto.En(salto.fin));
}

Valor Margen(Nodo& seccion, const std::string& historia) {
    const auto margen = seccion.Vista("HeaderFooter");
    (*margen)["_historia"] = historia;
    return margen->Ref();
}

Valor MargenDeLaSeleccion(Nodo& seleccion) {
    Nodo& activa = HistoriaActiva(seleccion);
    Nodo& cuerpo = CuerpoDe(seleccion);
    if (&activa == &cuerpo) return Objeto();
    const bool esPie = &activa == &HistoriaDe(cuerpo.Padre(), kPie);
    return Margen(SeccionEn(CursorDe(cuerpo)), esPie ? kPie : kEncabezado);
}

void DefineMargenes(Modelo& modelo) {
    modelo["Document"].Hijo(kEncabezado, "Historia").Hijo(kPie, "Historia");
    modelo["Section"]
        .Hijo("_numeros", "PageNumbers")
        .Metodo("Footers", {"Index"}, [](Nodo& s, const Llamada&) { return Margen(s, kPie); });
    modelo["Selection"].Calculada("HeaderFooter", MargenDeLaSeleccion);
    modelo["HeaderFooter"]
        .Calculada("Range",
                   [](Nodo& margen) {
                       Nodo& documento = margen.Ancestro("Document");
                       return NuevoRange(Todo(HistoriaDe(documento, margen["_historia"])));
                   })
        .Calculada("PageNumbers",
                   [](Nodo& margen) { return margen.Padre().Hijo("_numeros").Ref(); });
    modelo["PageNumbers"].Propiedades({{"NumberStyle", wdPageNumberStyleArabic}});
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
