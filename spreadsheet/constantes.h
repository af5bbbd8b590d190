// Excel's constants, under Excel's names.
#pragma once

namespace velmora::excel {

// XlFileFormat
constexpr int xlExcel5 = 39;
// The .xlsx format, which holds no macros.
constexpr int xlOpenXMLWorkbook = 51;
// The .xls format of Excel 97 to 2003. xlExcel5 uses the same extension, so only FileFormat tells
// the two apart.
constexpr int xlExcel8 = 56;

// XlSaveAsAccessMode
constexpr int xlShared = 2;

// XlRemoveDocInfoType
constexpr int xlRDIDocumentProperties = 8;
// A value of its own, not a sum of flags.
constexpr int xlRDIAll = 99;

// XlCommentDisplayMode
constexpr int xlCommentIndicatorOnly = -1;
// Shows the comments themselves too; 0 would hide even the indicators.
constexpr int xlCommentAndIndicator = 1;

// XlCellType
constexpr int xlCellTypeVisible = 12;

// XlWindowView
constexpr int xlNormalView = 1;
// The value 2 between these is the page break preview.
constexpr int xlPageLayoutView = 3;

// XlWindowState
constexpr int xlMaximized = -4137;
// A restored window, neither maximized nor minimized.
constexpr int xlNormal = -4143;

// XlPageOrientation, XlPaperSize, XlOrder, XlPrintLocation and XlPrintErrors
constexpr int xlPortrait = 1;
constexpr int xlLandscape = 2;
constexpr int xlPaperLetter = 1;
// A paper size defined by the user.
constexpr int xlPaperUser = 256;
constexpr int xlDownThenOver = 1;
constexpr int xlOverThenDown = 2;
constexpr int xlPrintNoComments = -4142;
constexpr int xlPrintSheetEnd = 1;
constexpr int xlPrintInPlace = 16;
constexpr int xlPrintErrorsDisplayed = 0;
constexpr int xlPrintErrorsBlank = 1;
constexpr int xlPrintErrorsDash = 2;
constexpr int xlPrintErrorsNA = 3;
constexpr int xlAutomatic = -4105;

// XlSheetVisibility
constexpr int xlSheetVisible = -1;
// A very hidden sheet has 2, so testing Visible as a truth value takes it for a visible one;
// compare with xlSheetVisible instead.
constexpr int xlSheetHidden = 0;

// XlSheetType, XlWBATemplate
constexpr int xlWorksheet = -4167;
constexpr int xlChart = -4109;

// XlPasteType, XlPasteSpecialOperation and XlCutCopyMode
constexpr int xlPasteAll = -4104;
constexpr int xlPasteFormats = -4122;
constexpr int xlPasteValues = -4163;
// The value -4142 means "none" in several enumerations here, such as xlPrintNoComments and
// xlLineStyleNone. As they are all plain ints, the compiler does not notice a constant used with
// the wrong property.
constexpr int xlPasteSpecialOperationNone = -4142;
// CutCopyMode reads 0 when nothing is marked and 2 after a cut.
constexpr int xlCopy = 1;

// XlSortOrder, XlSortOn, XlSortDataOption, XlSortMethod, XlSortOrientation and XlYesNoGuess
constexpr int xlAscending = 1;
constexpr int xlDescending = 2;
constexpr int xlSortOnValues = 0;
constexpr int xlSortNormal = 0;
constexpr int xlPinYin = 1;
constexpr int xlTopToBottom = 1;
// Leaves it to Excel to decide whether the first row is a header.
constexpr int xlGuess = 0;
constexpr int xlYes = 1;
constexpr int xlNo = 2;

// XlAutoFilterOperator
constexpr int xlAnd = 1;
constexpr int xlOr = 2;
constexpr int xlFilterFontColor = 9;
constexpr int xlFilterAutomaticFontColor = 13;

// XlConsolidationFunction
constexpr int xlAverage = -4106;
constexpr int xlCount = -4112;
constexpr int xlSum = -4157;

// XlSummaryRow
constexpr int xlSummaryAbove = 0;
// The totals stand under their detail rows.
constexpr int xlSummaryBelow = 1;

// XlFindLookIn, XlLookAt, XlSearchOrder and XlSearchDirection
constexpr int xlFormulas = -4123;
// Matches text anywhere within a cell; the whole cell would be 1.
constexpr int xlPart = 2;
constexpr int xlByRows = 1;
constexpr int xlNext = 1;

// XlChartType, XlChartLocation, XlAxisType and XlAxisGroup
constexpr int xlPie = 5;
// The same number as xlOpenXMLWorkbook, from an unrelated enumeration.
constexpr int xlColumnClustered = 51;
constexpr int xlDoughnutExploded = 80;
constexpr int xl3DPie = -4102;
constexpr int xlDoughnut = -4120;
constexpr int xlLocationAsNewSheet = 1;
constexpr int xlCategory = 1;
constexpr int xlValue = 2;
constexpr int xlPrimary = 1;
constexpr int xlRows = 1;
// With xlRows each row of the source is a series, with xlColumns each column.
constexpr int xlColumns = 2;

// XlDataLabelsType and XlDataLabelPosition
constexpr int xlDataLabelsShowNone = -4142;
constexpr int xlDataLabelsShowValue = 2;
constexpr int xlDataLabelsShowPercent = 3;
constexpr int xlDataLabelsShowLabel = 4;
constexpr int xlDataLabelsShowLabelAndPercent = 5;
constexpr int xlDataLabelsShowBubbleSizes = 6;
constexpr int xlLabelPositionOutsideEnd = 2;
constexpr int xlLabelPositionBestFit = 5;
// Read when the labels asked about do not share one position.
constexpr int xlLabelPositionMixed = 6;

// XlThemeColor
constexpr int xlThemeColorDark1 = 1;
constexpr int xlThemeColorFollowedHyperlink = 12;

// XlLegendPosition
constexpr int xlLegendPositionBottom = -4107;
constexpr int xlLegendPositionLeft = -4131;
constexpr int xlLegendPositionRight = -4152;
constexpr int xlLegendPositionTop = -4160;

// XlDVType
constexpr int xlValidateWholeNumber = 1;
constexpr int xlValidateDecimal = 2;
constexpr int xlValidateList = 3;
constexpr int xlValidateDate = 4;
constexpr int xlValidateTime = 5;
constexpr int xlValidateTextLength = 6;
constexpr int xlValidateCustom = 7;

// XlFormatConditionOperator
constexpr int xlBetween = 1;
constexpr int xlNotBetween = 2;
constexpr int xlEqual = 3;
constexpr int xlNotEqual = 4;
constexpr int xlGreater = 5;
constexpr int xlLess = 6;
constexpr int xlGreaterEqual = 7;
constexpr int xlLessEqual = 8;

// XlHAlign
constexpr int xlHAlignGeneral = 1;
// Centres across the selected cells without merging them.
constexpr int xlHAlignCenterAcrossSelection = 7;
constexpr int xlHAlignCenter = -4108;

// XlLineStyle and XlBorderWeight
constexpr int xlLineStyleNone = -4142;
constexpr int xlThin = 2;

// XlColorIndex and XlPattern
constexpr int xlColorIndexAutomatic = -4105;
// No colour at all, whereas xlColorIndexAutomatic is the default colour.
constexpr int xlColorIndexNone = -4142;
constexpr int xlPatternNone = -4142;
constexpr int xlPatternSolid = 1;

// XlRgbColor: blue, green and red, from the high byte down.
constexpr int rgbBlack = 0x000000;
// Red is the low byte, so this is 255. A web colour written RRGGBB needs its outer bytes swapped.
constexpr int rgbRed = 0x0000FF;
// Green 0x00FF00 plus red 0x0000FF.
constexpr int rgbYellow = 0x00FFFF;
constexpr int rgbSilver = 0xC0C0C0;
constexpr int rgbWhite = 0xFFFFFF;

// XlErrorChecks
constexpr int xlEvaluateToError = 1;

// XlCVError
constexpr int xlErrDiv0 = 2007;
// Automation hands a cell error over as 0x800A0000 plus its number: #DIV/0!, 2007 or 0x7D7,
// arrives as 0x800A07D7.
constexpr int xlErrValue = 2015;
constexpr int xlErrRef = 2023;
constexpr int xlErrName = 2029;
constexpr int xlErrNA = 2042;

// XlOrientation
constexpr int xlHorizontal = -4128;
constexpr int xlVertical = -4166;
constexpr int xlUpward = -4171;
// A cell's Orientation also takes degrees from -90 to 90, and these constants lie outside that
// range.
constexpr int xlDownward = -4170;

// XlUnderlineStyle
constexpr int xlUnderlineStyleNone = -4142;
constexpr int xlUnderlineStyleSingle = 2;
constexpr int xlUnderlineStyleDouble = -4119;

// XlTableStyleElementType
constexpr int xlRowStripe1 = 5;
constexpr int xlRowStripe2 = 6;

}  // namespace velmora::excel
