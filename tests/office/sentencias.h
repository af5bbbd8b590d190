// A candidate's actions, a statement per line, as paths from the application object:
//
//     ' A comment
//     Sheets("Ventas").Tab.ColorIndex = 23
//     ActiveWorkbook.SaveAs("a.xls", FileFormat:=39)
//     With Range("B1").Font
//         .Color = RGB(255, 0, 0)
//     End With
//
// A value is a number, a text (quotes doubled), True, False, Empty, a path, Array(...), Chr(n) or
// RGB(r, g, b), or several joined by "&". An argument may be left out.
#pragma once

#include <string>

#include "platform/valor.h"

namespace velmora::office {

// Returns the value of the last line, if that is a bare path. An error quotes its line.
Valor EjecutaSentencias(const Objeto& app, const std::string& sentencias);

}  // namespace velmora::office
