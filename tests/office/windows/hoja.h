// Draws a stand-in's document in a list box: a line with tabs is a row of cells, and any other
// line is a paragraph.
#pragma once

#include <string>
#include <vector>

#include "platform/windows/comun.h"

namespace velmora::office {

class Hoja {
public:
    static constexpr DWORD kEstilo = LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_NOSEL |
                                     LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_HSCROLL | WS_VSCROLL;

    void Muestra(HWND lista, HFONT letra, const std::string& vista);
    void Dibuja(const DRAWITEMSTRUCT& renglon) const;

private:
    int Mide(HWND lista, HFONT letra);

    std::string vista_;
    std::vector<std::vector<std::string>> renglones_;
    std::vector<int> anchos_;  // Of the columns.
};

}  // namespace velmora::office
