/*
 * Estimates where the lines and pages of a story fall, from average character widths instead of
 * real glyphs. The constructor of Paginador does all the work: it goes through the sections in
 * order, sets the page's measures for each, and breaks each paragraph into lines. Heights pile up
 * on the current page until the next line or table row does not fit, which starts another page.
 * The text of a table's cells is measured apart and only takes up room when its row closes. The
 * resulting lines, in story order and with their page numbers, answer the questions about pages,
 * and they are worked out anew for each question.
 */
#include <algorithm>
#include <utility>

#include "platform/texto.h"
#include "tests/office/word/formato.h"
#include "tests/office/word/unidades.h"

namespace velmora::office::word {
namespace {

// In ems: the average character of Spanish prose, and a line at single spacing.
struct Metrica {
    double ancho;
    double alto;
};

Metrica MetricaDe(const std::string& fuente) {
    if (fuente == "Calibri") return {0.42, 1.22};
    if (fuente == "Times New Roman") return {0.405, 1.15};
    if (fuente == "Verdana") return {0.515, 1.215};
    return {0.455, 1.15};
}

double AltoDeLinea(const Capas& parrafo, double natural) {
    const double interlineado = Resuelve(parrafo, "LineSpacing");
    const int regla = Resuelve(parrafo, "LineSpacingRule");
    if (regla == wdLineSpaceExactly) return interlineado;
    if (regla == wdLineSpaceAtLeast) return std::max(interlineado, natural);
    // Under the other rules the spacing is a multiple where 12 stands for a single line: 18 makes
    // a natural height of 13.42 into 20.13.
    return natural * interlineado / 12;
}

class Paginador {
public:
    explicit Paginador(Nodo& historia) : texto_(CaracteresDe(Todo(historia))) {
        for (const auto& seccion : AnclasDe(historia, "Section")) {
            Abre(seccion->Hijo("PageSetup"));
            for (const auto& parrafo : AnclasEn(LugarDe(*seccion), "Paragraph")) Compone(*parrafo);
        }
    }

    std::vector<Linea> lineas;

private:
    void Abre(Nodo& pagina) {
        const double ancho = pagina["PageWidth"];
        const double alto = pagina["PageHeight"];
        const bool otroPapel = ancho != anchoDelPapel_ || alto != altoDelPapel_;
        // A continuous section stays on the page unless the paper changes. The first section has
        // no lines before it, so it never turns the page, though its paper differs from the
        // initial zeros.
        if (!lineas.empty() && (otroPapel || pagina["SectionStart"] != wdSectionContinuous)) {
            PasaPagina();
        }
        anchoDelPapel_ = ancho;
        altoDelPapel_ = alto;
        Nodo& columnas = pagina.Hijo("TextColumns");
        columnas_ = columnas["Count"];
        ancho_ = columnas.Ref()("Width");
        alto_ = alto - pagina["TopMargin"].Numero() - pagina["BottomMargin"].Numero();
    }

    void PasaPagina() {
        ++pagina_;
        ocupado_ = 0;
    }

    // Columns are taken as evenly filled: with two of them, a line of 14 points uses 7 of the
    // page's height. On an empty page anything fits, or a line taller than the page would leave a
    // blank one before it.
    void Ocupa(double alto) {
        if (ocupado_ > 0 && ocupado_ + alto / columnas_ > alto_) PasaPagina();
        ocupado_ += alto / columnas_;
    }

    // Gives the position after the line's last character. The loop looks one character past those
    // that fit, so a space there stays with its line: with room for 7, "uno dos tres" breaks after
    // "uno dos ". A word too long for the line is cut where the room ends, and control characters
    // between the tab and the space end the line at once.
    int FinDeLinea(int inicio, int finDelParrafo, int caben) const {
        int corte = std::min(inicio + caben, finDelParrafo);
        for (int i = inicio; i < finDelParrafo && i <= inicio + caben; ++i) {
            if (texto_[i] < ' ' && texto_[i] > '\t') return i + 1;
            if (texto_[i] == ' ' || i + 1 == finDelParrafo) corte = i + 1;
        }
        return corte;
    }

    void Compone(Nodo& parrafo) {
        const Rango lugar = LugarDe(parrafo);
        const Nodos filas = AnclasEn(lugar, "Row");
        // The paragraph that ends where its row ends holds only the row's end mark, so it closes
        // the row instead of being composed.
        if (!filas.empty() && LugarDe(*filas[0]).fin == lugar.fin) return CierraFila(*filas[0]);

        const Capas capas = CapasDelParrafo(parrafo);
        const Capas letra = CapasDelCaracter(lugar);
        const double cuerpo = Resuelve(letra, "Size");
        const Metrica metrica = MetricaDe(Resuelve(letra, "Name"));
        const Nodos celdas = AnclasEn(lugar, "Cell");
        const double ancho = (celdas.empty() ? ancho_ : (*celdas[0])["Width"].Numero() - kRelleno) -
                             Resuelve(capas, "LeftIndent").Numero() -
                             Resuelve(capas, "RightIndent").Numero();
        // At least one character per line, even if the indents use up the width; otherwise the
        // loop below would not advance.
        const int caben = std::max(1, static_cast<int>(ancho / (cuerpo * metrica.ancho)));
        const double altoDeLinea = AltoDeLinea(capas, cuerpo * metrica.alto);

        if (Resuelve(capas, "PageBreakBefore").Logico() && ocupado_ > 0) PasaPagina();
        // Inside a cell the height is added to the cell, not the page. The space around a
        // paragraph never turns the page by itself; the next line that calls Ocupa does.
        double& ocupado = celdas.empty() ? ocupado_ : altoDeCelda_;
        ocupado += Resuelve(capas, "SpaceBefore").Numero() / columnas_;
        for (int inicio = lugar.inicio; inicio < lugar.fin;) {
            const int fin = FinDeLinea(inicio, lugar.fin, caben);
            if (celdas.empty()) {
                Ocupa(std::max(altoDeLinea, AltoDeObjetos(lugar.Entre(inicio, fin))));
            } else {
                altoDeCelda_ += altoDeLinea;
            }
            lineas.push_back({inicio, fin, pagina_});
            // The line with the page break is recorded first, so it belongs to the page it ends.
            if (texto_[fin - 1] == '\f' && fin < lugar.fin) PasaPagina();
            inicio = fin;
        }
        ocupado += Resuelve(capas, "SpaceAfter").Numero() / columnas_;
        // The cell mark closes the cell: its height, summed over its paragraphs, counts for the
        // row only if it is the tallest, and starts again from zero.
        if (texto_[lugar.fin - 1] == '\a') {
            altoDeFila_ = std::max(altoDeFila_, std::exchange(altoDeCelda_, 0));
        }
    }

    // A row is as tall as its tallest cell, and its end mark is no line of its own.
    void CierraFila(Nodo& fila) {
        const double texto = std::exchange(altoDeFila_, 0);
        // With a text of 30 points and a Height of 20, an exact row takes 20, an automatic one 30,
        // and a minimum one 30.
        const double pedido = fila["HeightRule"] == wdRowHeightAuto ? 0 : fila["Height"].Numero();
        Ocupa(fila["HeightRule"] == wdRowHeightExactly ? pedido : std::max(pedido, texto));
        // The last line is stretched over the end mark, so that a position on it is still found
        // within a line.
        ++lineas.back().fin;
    }

    static double AltoDeObjetos(const Rango& linea) {
        double alto = 0;
        for (const auto& objeto : AnclasEn(linea, "InlineShape")) {
            alto = std::max(alto, (*objeto)["Height"].Numero());
        }
        return alto;
    }

    static constexpr double kRelleno = 10.8;

    std::u32string texto_;
    double anchoDelPapel_ = 0;
    double altoDelPapel_ = 0;
    double ancho_ = 0;
    double alto_ = 0;
    int columnas_ = 1;
    int pagina_ = 1;
    // Height used on the current page, already divided among the columns.
    double ocupado_ = 0;
    double altoDeCelda_ = 0;
    double altoDeFila_ = 0;
};

}  // namespace

std::vector<Linea> LineasDe(Nodo& historia) { return Paginador(historia).lineas; }

int PaginaEn(const Rango& punto) {
    const std::vector<Linea> lineas = LineasDe(*punto.historia);
    const auto linea =
        std::ranges::find_if(lineas, [&](const Linea& otra) { return otra.fin > punto.inicio; });
    return linea == lineas.end() ? lineas.back().pagina : linea->pagina;
}

// Page numbers only grow along the lines, so the last line's page is also the count.
int PaginasDe(Nodo& nodo) { return LineasDe(CuerpoDe(nodo)).back().pagina; }

}  // namespace velmora::office::word
