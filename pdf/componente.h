// The automation object "oPDF.cPDF", which Opdf.dll serves. Arguments go by position or by name,
// and one that asks for what the writer cannot do (a border, a rotation) is error 5.
//
//     PDFCreate(cFileName)                          Fonts.Add(Name, BaseFont, Encoding)
//     LoadImage(Image, Name, GrayScale, Zipped)     Image is a JPEG's bytes
//     NewPage(nSize)                                PageWidth, PageCount
//     WImage(Top, Left, Height, Width, ImageName, Rotation)     Top is its lower edge
//     WTextBox(Top, Left, Height, Width, Text, FontName, FontSize, hAlign, vAlign, TextColor,
//              Border, BorderColor, FillBox)
//     PDFClose                                      No file exists until then
//     Show
#pragma once

#include <functional>
#include <string>

#include "platform/archivos.h"
#include "platform/valor.h"

namespace velmora::pdf {

constexpr char kProgId[] = "oPDF.cPDF";

using Visor = std::function<void(const std::string& ruta)>;

Objeto CreaComponente(Archivos& archivos, Visor visor);

}  // namespace velmora::pdf
