/*
 * Shows tabbed text as a grid in a list box that stores no strings, only a number of rows.
 * `Muestra` splits the text into cells, has `Mide` set the column widths, and tells the list its
 * row count and scroll width. The list then asks for rows one at a time, and `Dibuja` paints them
 * from the stored cells and widths, so those two must always be updated together.
 */
#include "tests/office/windows/hoja.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/texto.h"

namespace velmora::office {
namespace {

constexpr int kAltoDeRenglon = 19;
constexpr int kSangria = 6;
constexpr int kColumnaMinima = 32;
constexpr int kColumnaMaxima = 560;
constexpr COLORREF kColorDeRejilla = RGB(212, 216, 222);

void Rotula(HDC lienzo, RECT area, const std::string& texto) {
    InflateRect(&area, -kSangria, 0);
    DrawTextW(lienzo, Ancho(texto).c_str(), -1, &area,
              DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER | DT_NOPREFIX);
}

int AnchoDe(HDC lienzo, const std::string& texto) {
    RECT area{};
    DrawTextW(lienzo, Ancho(texto).c_str(), -1, &area, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // Adds the margin that `Rotula` takes off on both sides: a text 50 pixels wide needs 62.
    return area.right + 2 * kSangria;
}

}  // namespace

void Hoja::Muestra(HWND lista, HFONT letra, const std::string& vista) {
    // `exchange` stores the new text and returns the old one; if they are equal, measuring and
    // repainting are skipped.
    if (std::exchange(vista_, vista) == vista) return;
    renglones_.clear();
    for (const std::string& linea : Divide(vista, "\n")) renglones_.push_back(Divide(linea, "\t"));
    SendMessageW(lista, LB_SETHORIZONTALEXTENT, Mide(lista, letra), 0);
    SendMessageW(lista, LB_SETITEMHEIGHT, 0, kAltoDeRenglon);
    SendMessageW(lista, LB_SETCOUNT, renglones_.size(), 0);
    InvalidateRect(lista, nullptr, TRUE);
}

// Sizes the columns, and returns the width of the widest line.
int Hoja::Mide(HWND lista, HFONT letra) {
    const HDC lienzo = GetDC(lista);
    SelectObject(lienzo, letra);
    int parrafo = 0;
    anchos_.clear();
    for (const auto& celdas : renglones_) {
        // A paragraph widens the scroll range but not the columns, so a long title does not
        // stretch the first one.
        if (celdas.size() == 1) {
            parrafo = std::max(parrafo, AnchoDe(lienzo, celdas[0]));
            continue;
        }
        anchos_.resize(std::max(anchos_.size(), celdas.size()), kColumnaMinima);
        for (size_t i = 0; i < celdas.size(); ++i) {
            // The current width is the lower bound, so a column only grows: from 32, texts needing
            // 80, 50 and 900 take it to 80, 80 and 560. New columns start at the minimum, which
            // keeps the lower bound within the upper.
            anchos_[i] = std::clamp(AnchoDe(lienzo, celdas[i]), anchos_[i], kColumnaMaxima);
        }
    }
    ReleaseDC(lista, lienzo);
    return std::max(parrafo, std::accumulate(anchos_.begin(), anchos_.end(), 0));
}

void Hoja::Dibuja(const DRAWITEMSTRUCT& renglon) const {
    // Also covers the item number -1 that Windows sends for an empty list, which is huge when
    // unsigned.
    if (renglon.itemID >= renglones_.size()) return;
    const std::vector<std::string>& celdas = renglones_[renglon.itemID];
    RECT area = renglon.rcItem;
    FillRect(renglon.hDC, &area, GetSysColorBrush(COLOR_WINDOW));
    if (celdas.size() == 1) return Rotula(renglon.hDC, area, celdas[0]);

    SetDCBrushColor(renglon.hDC, kColorDeRejilla);
    for (size_t i = 0; i < celdas.size(); ++i, area.left = area.right) {
        area.right = area.left + anchos_[i];
        Rotula(renglon.hDC, area, celdas[i]);
        // Starts one pixel up and to the left, so that neighbouring cells share a grid line
        // instead of drawing a double one.
        const RECT borde{area.left - 1, area.top - 1, area.right, area.bottom};
        FrameRect(renglon.hDC, &borde, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
}

}  // namespace velmora::office
