// Excel's constants, under Excel's names.
#pragma once

namespace velmora::excel {

// XlFileFormat
constexpr int xlOpenXMLWorkbook = 51;
constexpr int xlExcel8 = 56;

// XlWindowState
constexpr int xlMaximized = -4137;
constexpr int xlNormal = -4143;

// XlSheetVisibility
constexpr int xlSheetVisible = -1;
constexpr int xlSheetHidden = 0;

// XlPasteType, XlPasteSpecialOperation and XlCutCopyMode
constexpr int xlPasteAll = -4104;
constexpr int xlPasteFormats = -4122;
constexpr int xlPasteFormulas = -4123;
constexpr int xlPasteValues = -4163;
constexpr int xlPasteSpecialOperationNone = -4142;
constexpr int xlCopy = 1;

// XlHAlign
constexpr int xlHAlignGeneral = 1;
constexpr int xlHAlignCenterAcrossSelection = 7;
constexpr int xlHAlignCenter = -4108;

// XlLineStyle and XlBorderWeight
constexpr int xlLineStyleNone = -4142;
constexpr int xlThin = 2;

// XlColorIndex
constexpr int xlColorIndexNone = -4142;

// XlRgbColor: blue, green and red, from the high byte down.
constexpr int rgbBlack = 0x000000;
constexpr int rgbRed = 0x0000FF;
constexpr int rgbYellow = 0x00FFFF;
constexpr int rgbSilver = 0xC0C0C0;
constexpr int rgbWhite = 0xFFFFFF;

// XlErrorChecks
constexpr int xlEvaluateToError = 1;

// XlCVError
constexpr int xlErrDiv0 = 2007;
constexpr int xlErrValue = 2015;
constexpr int xlErrRef = 2023;
constexpr int xlErrName = 2029;
constexpr int xlErrNA = 2042;

// XlTableStyleElementType
constexpr int xlRowStripe1 = 5;
constexpr int xlRowStripe2 = 6;

}  // namespace velmora::excel
