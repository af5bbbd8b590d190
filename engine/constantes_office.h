// The constants that all Office applications share, under Office's names.
#pragma once

namespace velmora {

// MsoTriState
constexpr int msoTrue = -1;
constexpr int msoFalse = 0;
constexpr int msoTriStateMixed = -2;

// MsoShapeType
constexpr int msoAutoShape = 1;
constexpr int msoChart = 3;
constexpr int msoFreeform = 5;
constexpr int msoGroup = 6;
constexpr int msoEmbeddedOLEObject = 7;
constexpr int msoLine = 9;
constexpr int msoLinkedOLEObject = 10;
constexpr int msoLinkedPicture = 11;
constexpr int msoPicture = 13;
constexpr int msoPlaceholder = 14;
constexpr int msoTextEffect = 15;
constexpr int msoTextBox = 17;
constexpr int msoTable = 19;
constexpr int msoInkComment = 23;
constexpr int msoSmartArt = 24;

// MsoSmartArtNodePosition, MsoSmartArtNodeType
constexpr int msoSmartArtNodeDefault = 1;
constexpr int msoSmartArtNodeAfter = 2;
constexpr int msoSmartArtNodeBefore = 3;
constexpr int msoSmartArtNodeTypeDefault = 1;

// MsoAutoShapeType
constexpr int msoShapeMixed = -2;
constexpr int msoShapeRectangle = 1;
constexpr int msoShapeIsoscelesTriangle = 7;
constexpr int msoShapeOval = 9;
constexpr int msoShapeDoubleBracket = 26;
constexpr int msoShapeRightArrow = 33;
constexpr int msoShapeStripedRightArrow = 49;
constexpr int msoShapeActionButtonReturn = 133;
constexpr int msoShapeNotPrimitive = 138;

// MsoFillType
constexpr int msoFillSolid = 1;
constexpr int msoFillPatterned = 2;
constexpr int msoFillGradient = 3;
constexpr int msoFillTextured = 4;

// MsoThemeColorIndex
constexpr int msoNotThemeColor = 0;
constexpr int msoThemeColorDark1 = 1;
constexpr int msoThemeColorLight1 = 2;
constexpr int msoThemeColorDark2 = 3;
constexpr int msoThemeColorLight2 = 4;
constexpr int msoThemeColorAccent1 = 5;
constexpr int msoThemeColorAccent3 = 7;

// MsoAlignCmd
constexpr int msoAlignLefts = 0;
constexpr int msoAlignTops = 3;
constexpr int msoAlignBottoms = 5;

// MsoZOrderCmd
// MsoChartElementType: the chart's title and legend
constexpr int msoElementChartTitleNone = 0;
constexpr int msoElementChartTitleCenteredOverlay = 1;
constexpr int msoElementChartTitleAboveChart = 2;
constexpr int msoElementLegendNone = 100;
constexpr int msoElementLegendRight = 101;
constexpr int msoElementLegendTop = 102;
constexpr int msoElementLegendLeft = 103;
constexpr int msoElementLegendBottom = 104;
constexpr int msoElementLegendRightOverlay = 105;
constexpr int msoElementLegendLeftOverlay = 106;

// MsoScaleFrom
constexpr int msoScaleFromTopLeft = 0;
constexpr int msoScaleFromMiddle = 1;
constexpr int msoScaleFromBottomRight = 2;

constexpr int msoBringToFront = 0;
constexpr int msoSendToBack = 1;
constexpr int msoBringForward = 2;

constexpr int msoAnchorTop = 1;
constexpr int msoAnchorMiddle = 3;
constexpr int msoArrowheadNone = 1;
constexpr int msoArrowheadTriangle = 2;
constexpr int msoBevelCross = 5;
constexpr int msoBevelNone = 1;
constexpr int msoBevelTypeMixed = -2;
constexpr int msoConnectorStraight = 1;
constexpr int msoConnectorElbow = 2;
constexpr int msoConnectorCurve = 3;
constexpr int msoDiagramPyramid = 4;
constexpr int msoLineSingle = 1;
constexpr int msoLineSolid = 1;
constexpr int msoOrientationHorizontal = 1;
constexpr int msoOrientationVertical = 2;
constexpr int msoPictureAutomatic = 1;
constexpr int msoShadow2 = 2;
constexpr int msoShadowMixed = -2;
constexpr int msoTextEffectAlignmentCentered = 2;
constexpr int msoTextEffectShapeDeflateInflate = 31;
constexpr int msoTextEffectShapeDoubleWave1 = 23;
constexpr int msoTextEffectShapePlainText = 1;
constexpr int msoTextOrientationHorizontal = 1;
constexpr int msoTextOrientationDownward = 3;
constexpr int msoNoUnderline = 0;
constexpr int msoUnderlineSingleLine = 2;
constexpr int msoUnderlineDoubleLine = 3;
constexpr int msoNoStrike = 0;
constexpr int msoSingleStrike = 1;
constexpr int msoNoCaps = 0;

}  // namespace velmora
