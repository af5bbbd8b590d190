// Word's constants, under Word's names.
#pragma once

namespace velmora::word {

// What a range answers when its parts differ.
constexpr int wdUndefined = 9999999;
// One below wdUndefined and, like it, far outside the values of an on/off property, so it can
// share an int with them. It is a value to assign, not one to expect as an answer.
constexpr int wdToggle = 9999998;

// WdUnits and WdMovementType
constexpr int wdCharacter = 1;
constexpr int wdWord = 2;
// The unit numbers are not consecutive, so they can't be stepped through by adding one.
constexpr int wdParagraph = 4;
constexpr int wdLine = 5;
constexpr int wdStory = 6;
constexpr int wdMove = 0;
// These are plain ints, so the compiler won't notice a movement type passed as a unit: wdExtend
// and wdCharacter are both 1.
constexpr int wdExtend = 1;
constexpr int wdColumn = 9;
constexpr int wdRow = 10;
constexpr int wdCell = 12;
// The end is 0 and the start 1, the reverse of their order in the text.
constexpr int wdCollapseEnd = 0;
constexpr int wdCollapseStart = 1;

// WdGoToItem and WdGoToDirection
constexpr int wdGoToBookmark = -1;
constexpr int wdGoToSection = 0;
constexpr int wdGoToPage = 1;
constexpr int wdGoToTable = 2;
constexpr int wdGoToLine = 3;
constexpr int wdGoToFootnote = 4;
constexpr int wdGoToEndnote = 5;
constexpr int wdGoToComment = 6;
constexpr int wdGoToField = 7;
constexpr int wdGoToHeading = 11;
// A direction, although its -1 is also wdGoToBookmark, an item. Which one is meant depends on the
// argument's position.
constexpr int wdGoToLast = -1;
constexpr int wdGoToAbsolute = 1;
constexpr int wdGoToNext = 2;
constexpr int wdGoToPrevious = 3;

// WdInformation
constexpr int wdActiveEndAdjustedPageNumber = 1;
constexpr int wdNumberOfPagesInDocument = 4;
// Asked for this, Word answers a truth value, whereas the two constants above yield numbers.
constexpr int wdWithInTable = 12;

// WdFindWrap and WdReplace
constexpr int wdFindStop = 0;
constexpr int wdFindContinue = 1;
// 0 and 1 also occur among the wrap values above, so exchanging the two arguments of a search goes
// unnoticed.
constexpr int wdReplaceNone = 0;
constexpr int wdReplaceOne = 1;
constexpr int wdReplaceAll = 2;

// WdColor, WdUnderline and WdAnimation
constexpr int wdColorAutomatic = -16777216;
constexpr int wdColorBlack = 0;
// A colour is red + 256 × green + 65536 × blue, with red in the lowest byte, unlike the RRGGBB of
// HTML. Yellow is 255 + 256 × 255 = 65535 and dark blue is 128 × 65536 = 8388608. Automatic is
// negative, so it can't be taken for black, which is 0.
constexpr int wdColorRed = 255;
constexpr int wdColorYellow = 65535;
constexpr int wdColorDarkBlue = 8388608;
constexpr int wdColorWhite = 16777215;
constexpr int wdUnderlineNone = 0;
constexpr int wdUnderlineWords = 2;
constexpr int wdAnimationNone = 0;

// WdParagraphAlignment and WdTabAlignment
constexpr int wdAlignParagraphLeft = 0;
constexpr int wdAlignParagraphCenter = 1;
constexpr int wdAlignParagraphRight = 2;
constexpr int wdAlignPageNumberLeft = 0;
constexpr int wdAlignPageNumberRight = 2;
constexpr int wdAlignTabLeft = 0;
constexpr int wdAlignTabRight = 2;
constexpr int wdTabLeaderSpaces = 0;

// WdLineSpacing and WdOutlineLevel
constexpr int wdLineSpaceSingle = 0;
constexpr int wdLineSpace1pt5 = 1;
constexpr int wdLineSpaceDouble = 2;
// From here on the rule needs an amount beside it, whereas the three above say everything by
// themselves.
constexpr int wdLineSpaceAtLeast = 3;
constexpr int wdLineSpaceExactly = 4;
constexpr int wdLineSpaceMultiple = 5;
// Heading levels run from 1 to 9, so anything below this value is a heading.
constexpr int wdOutlineLevelBodyText = 10;

// WdLigatures, WdNumberSpacing, WdNumberForm and WdStylisticSet
constexpr int wdLigaturesNone = 0;
constexpr int wdNumberSpacingDefault = 0;
constexpr int wdNumberFormDefault = 0;
constexpr int wdStylisticSetDefault = 0;

// WdStyleType
constexpr int wdStyleTypeParagraph = 1;
constexpr int wdStyleTypeCharacter = 2;
constexpr int wdStyleTypeTable = 3;
constexpr int wdStyleTypeParagraphOnly = 5;
constexpr int wdStyleTypeLinked = 6;

// WdListType
constexpr int wdListNoNumbering = 0;
constexpr int wdListBullet = 2;
constexpr int wdListSimpleNumbering = 3;
constexpr int wdListOutlineNumbering = 4;

// WdListGalleryType, WdListNumberStyle, WdTrailingCharacter and WdListLevelAlignment
constexpr int wdBulletGallery = 1;
// Each gallery is one less than the list type it matches: bullets are 1 here and 2 as
// wdListBullet, outlines 3 here and 4 as wdListOutlineNumbering. The two can't be exchanged.
constexpr int wdNumberGallery = 2;
constexpr int wdOutlineNumberGallery = 3;
constexpr int wdListNumberStyleArabic = 0;
constexpr int wdListNumberStyleBullet = 23;
constexpr int wdTrailingTab = 0;
constexpr int wdListLevelAlignLeft = 0;

// WdNumberType and WdListApplyTo
constexpr int wdNumberListNum = 2;
constexpr int wdNumberAllNumbers = 3;
constexpr int wdListApplyToWholeList = 0;
constexpr int wdListApplyToThisPointForward = 1;
constexpr int wdListApplyToSelection = 2;

// WdBorderType, WdLineStyle and WdLineWidth
constexpr int wdBorderTop = -1;
// Borders are negative indexes without gaps. -1 to -4 go round the outside, -5 and -6 are the
// inner lines and -7 and -8 the diagonals, so a loop over the outer four counts down from -1 to
// -4.
constexpr int wdBorderLeft = -2;
constexpr int wdBorderBottom = -3;
constexpr int wdBorderRight = -4;
constexpr int wdBorderHorizontal = -5;
constexpr int wdBorderVertical = -6;
constexpr int wdBorderDiagonalDown = -7;
constexpr int wdBorderDiagonalUp = -8;
constexpr int wdLineStyleNone = 0;
constexpr int wdLineStyleSingle = 1;
// Widths are in eighths of a point: 0.25 × 8 = 2, 1.5 × 8 = 12 and 6 × 8 = 48. Only the listed
// widths exist, so an arbitrary product isn't necessarily valid.
constexpr int wdLineWidth025pt = 2;
constexpr int wdLineWidth050pt = 4;
constexpr int wdLineWidth075pt = 6;
constexpr int wdLineWidth100pt = 8;
constexpr int wdLineWidth150pt = 12;
constexpr int wdLineWidth225pt = 18;
constexpr int wdLineWidth300pt = 24;
constexpr int wdLineWidth450pt = 36;
constexpr int wdLineWidth600pt = 48;
constexpr int wdBorderDistanceFromPageEdge = 1;
constexpr int wdTextureNone = 0;

// WdRowHeightRule, WdPreferredWidthType and WdRulerStyle
constexpr int wdRowHeightAuto = 0;
constexpr int wdRowHeightAtLeast = 1;
constexpr int wdRowHeightExactly = 2;
// Automatic is 1 here but 0 for the row height above, so a zero test doesn't recognise it.
constexpr int wdPreferredWidthAuto = 1;
constexpr int wdPreferredWidthPercent = 2;
constexpr int wdPreferredWidthPoints = 3;
constexpr int wdCellAlignVerticalTop = 0;
constexpr int wdAlignRowLeft = 0;
constexpr int wdTableDirectionLtr = 1;
constexpr int wdWord9TableBehavior = 1;
constexpr int wdAutoFitFixed = 0;
constexpr int wdAutoFitContent = 1;
constexpr int wdAutoFitWindow = 2;
constexpr int wdAdjustNone = 0;
constexpr int wdAdjustProportional = 1;
constexpr int wdAdjustFirstColumn = 2;
constexpr int wdAdjustSameWidth = 3;

// WdTableFieldSeparator
constexpr int wdSeparateByParagraphs = 0;
// Tabs are 1 and commas 2 when converting between text and table, but 0 and 1 when sorting, as
// wdSortSeparateByTabs and wdSortSeparateByCommas. Passing a separator of one kind for the other
// picks the wrong character.
constexpr int wdSeparateByTabs = 1;
constexpr int wdSeparateByCommas = 2;

// WdSortFieldType, WdSortOrder and WdSortSeparator
constexpr int wdSortFieldAlphanumeric = 0;
constexpr int wdSortFieldNumeric = 1;
constexpr int wdSortFieldDate = 2;
constexpr int wdSortOrderAscending = 0;
constexpr int wdSortOrderDescending = 1;
constexpr int wdSortSeparateByTabs = 0;
constexpr int wdSortSeparateByCommas = 1;

// WdLanguageID, WdCalendarType, WdBookmarkSortBy and WdOLEVerb
constexpr int wdSpanishModernSort = 3082;
constexpr int wdCalendarWestern = 0;
constexpr int wdSortByName = 0;
// Negative verbs are the ones OLE defines for every object; an object's own verbs are numbered
// from 0 up.
constexpr int wdOLEVerbHide = -3;

// WdBreakType and WdSectionStart
constexpr int wdSectionBreakNextPage = 2;
constexpr int wdSectionBreakContinuous = 3;
constexpr int wdPageBreak = 7;
// How a section starts is numbered apart from the break that creates it: continuous is 0 here and
// 3 as a break, while a new page is 2 in both. A break type therefore can't be stored as a section
// start.
constexpr int wdSectionContinuous = 0;
constexpr int wdSectionNewPage = 2;

// WdOrientation and WdPaperSize
constexpr int wdOrientPortrait = 0;
constexpr int wdOrientLandscape = 1;
constexpr int wdPaperLetter = 2;
constexpr int wdPaperA4 = 7;
// The paper of a page whose width and height match no named size, so the measures have to be read
// separately.
constexpr int wdPaperCustom = 41;

// WdGutterStyle, WdGutterStyleOld, WdPaperTray, WdVerticalAlignment, WdLayoutMode,
// WdSectionDirection and WdNumberingRule
constexpr int wdGutterPosLeft = 0;
// Belongs to the older gutter enumeration, hence a value so unlike that of wdGutterPosLeft.
constexpr int wdGutterStyleLatin = -10;
constexpr int wdPrinterDefaultBin = 0;
constexpr int wdAlignVerticalTop = 0;
constexpr int wdLayoutModeDefault = 0;
constexpr int wdSectionDirectionLtr = 1;
constexpr int wdRestartContinuous = 0;
constexpr int wdRestartPage = 2;

// WdHeaderFooterIndex, WdSeparatorType and WdPageNumberStyle
constexpr int wdHeaderFooterPrimary = 1;
constexpr int wdSeparatorHyphen = 0;
constexpr int wdPageNumberStyleArabic = 0;
// Odd values are uppercase and the even one after each its lowercase form: Roman 1 and 2, letters
// 3 and 4.
constexpr int wdPageNumberStyleUppercaseRoman = 1;
constexpr int wdPageNumberStyleLowercaseRoman = 2;
constexpr int wdPageNumberStyleUppercaseLetter = 3;
constexpr int wdPageNumberStyleLowercaseLetter = 4;
constexpr int wdPageNumberStyleNumberInDash = 57;

// WdNoteNumberStyle, WdFootnoteLocation, WdEndnoteLocation, WdTocFormat and WdTabLeader
constexpr int wdNoteNumberStyleArabic = 0;
// Lowercase Roman and lowercase letters have the same numbers here as among the page number
// styles.
constexpr int wdNoteNumberStyleLowercaseRoman = 2;
constexpr int wdNoteNumberStyleLowercaseLetter = 4;
constexpr int wdBottomOfPage = 0;
constexpr int wdEndOfDocument = 1;
constexpr int wdTOCTemplate = 0;
constexpr int wdTOCFancy = 3;
// Belongs with wdTabLeaderSpaces, which is 0.
constexpr int wdTabLeaderDots = 1;

// WdThemeColorIndex
constexpr int wdNotThemeColor = -1;
// The accents are consecutive, accent n being 3 + n: accent 4 is 7.
constexpr int wdThemeColorAccent1 = 4;
constexpr int wdThemeColorAccent2 = 5;
constexpr int wdThemeColorAccent3 = 6;
constexpr int wdThemeColorAccent4 = 7;
constexpr int wdThemeColorAccent5 = 8;
constexpr int wdThemeColorAccent6 = 9;
// Backgrounds and texts alternate from here: 12 and 14 are backgrounds, 13 and 15 texts. These are
// theme indexes, not colours in the sense of WdColor.
constexpr int wdThemeColorBackground1 = 12;
constexpr int wdThemeColorText1 = 13;
constexpr int wdThemeColorBackground2 = 14;
constexpr int wdThemeColorText2 = 15;

// WdViewType, WdSeekView, WdWindowState, WdTaskPanes, WdRevisionsBalloonMargin and
// WdSpecialPane
constexpr int wdOutlineView = 2;
constexpr int wdPrintView = 3;
constexpr int wdPrintPreview = 4;
constexpr int wdWebView = 6;
constexpr int wdReadingView = 7;
constexpr int wdSeekMainDocument = 0;
constexpr int wdSeekPrimaryHeader = 1;
constexpr int wdSeekPrimaryFooter = 4;
// The current-page pair follows the page that holds the selection, so it can reach a first-page or
// even-page header that the primary pair would miss.
constexpr int wdSeekCurrentPageHeader = 9;
constexpr int wdSeekCurrentPageFooter = 10;
constexpr int wdWindowStateNormal = 0;
constexpr int wdTaskPaneResearch = 10;
constexpr int wdTaskPaneNav = 18;
constexpr int wdLeftMargin = 0;
constexpr int wdRightMargin = 1;
constexpr int wdPaneNone = 0;
constexpr int wdPaneFootnotes = 7;
constexpr int wdPaneEndnotes = 8;
constexpr int wdPaneComments = 15;

// WdFieldType
constexpr int wdFieldEmpty = -1;
constexpr int wdFieldTOC = 13;
// Date, time and page are consecutive but unrelated in behaviour; a range test over them would be
// an accident of numbering.
constexpr int wdFieldDate = 31;
constexpr int wdFieldTime = 32;
constexpr int wdFieldPage = 33;
constexpr int wdFieldExpression = 34;
constexpr int wdFieldFormTextInput = 70;
constexpr int wdFieldFormCheckBox = 71;
constexpr int wdFieldHyperlink = 88;
constexpr int wdFieldGreetingLine = 94;

// WdMailMergeMainDocType and WdMailMergeDataSource
constexpr int wdNotAMergeDocument = -1;
// Form letters are 0 and an ordinary document is -1, so testing for nonzero would get both
// backwards.
constexpr int wdFormLetters = 0;
constexpr int wdNoMergeInfo = -1;
constexpr int wdMergeInfoFromODSO = 5;

// WdInlineShapeType, WdLinkType, WdShapePosition and WdRelative{Horizontal,Vertical}Position
constexpr int wdInlineShapeEmbeddedOLEObject = 1;
constexpr int wdInlineShapeLinkedOLEObject = 2;
constexpr int wdInlineShapePicture = 3;
constexpr int wdInlineShapeLinkedPicture = 4;
constexpr int wdInlineShapeChart = 12;
constexpr int wdInlineShapeSmartArt = 15;
constexpr int wdLinkTypeOLE = 0;
// Positions are measured in points, and these values lie far outside any page, so one number can
// carry either a distance or an alignment. They must be recognised before doing arithmetic with a
// position.
constexpr int wdShapeLeft = -999998;
constexpr int wdShapeRight = -999996;
constexpr int wdRelativeHorizontalPositionMargin = 0;
// 0 is the margin on both axes, but 2 is the column horizontally and the paragraph vertically.
constexpr int wdRelativeHorizontalPositionColumn = 2;
constexpr int wdRelativeVerticalPositionMargin = 0;
constexpr int wdRelativeVerticalPositionParagraph = 2;
constexpr int wdRelativeHorizontalSizePage = 1;
constexpr int wdRelativeVerticalSizePage = 1;
constexpr int wdShapePositionRelativeNone = -999999;
constexpr int wdShapeSizeRelativeNone = -999999;

// WdWrapType and WdWrapSideType
constexpr int wdWrapSquare = 0;
constexpr int wdWrapFront = 3;
constexpr int wdWrapBehind = 5;
constexpr int wdWrapInline = 7;
// A side, not a wrap type, although it shares its 0 with wdWrapSquare.
constexpr int wdWrapBoth = 0;

// WdArrangeStyle
constexpr int wdTiled = 0;
constexpr int wdIcons = 1;

// WdRecoveryType
constexpr int wdPasteDefault = 0;
// A paste format. Its 16 is also wdFormatDocumentDefault, a file format, despite the common
// prefix.
constexpr int wdFormatOriginalFormatting = 16;
constexpr int wdFormatPlainText = 22;

// WdFrameSizeRule
constexpr int wdFrameAuto = 0;

// The marks and colours of tracked changes: WdInsertedTextMark, WdDeletedTextMark,
// WdRevisedPropertiesMark, WdRevisedLinesMark, WdMoveFromTextMark, WdMoveToTextMark, WdColorIndex,
// WdCellColor, WdRevisionsBalloonPrintOrientation, WdRevisionsMode, WdRevisionsBalloonWidthType and
// WdRevisionsView
constexpr int wdInsertedTextMarkUnderline = 3;
constexpr int wdDeletedTextMarkStrikeThrough = 1;
constexpr int wdRevisedPropertiesMarkNone = 0;
constexpr int wdRevisedLinesMarkOutsideBorder = 3;
// Each kind of mark has its own numbering: 1 is a double strike for moved text but a single one
// for deleted text.
constexpr int wdMoveFromTextMarkDoubleStrikeThrough = 1;
constexpr int wdMoveToTextMarkDoubleUnderline = 4;
constexpr int wdByAuthor = -1;
constexpr int wdAuto = 0;
// An index into Word's short palette, not a WdColor; read as a WdColor, 11 would be a red close to
// black.
constexpr int wdGreen = 11;
constexpr int wdCellColorPink = 1;
constexpr int wdCellColorLightBlue = 2;
constexpr int wdCellColorLightYellow = 3;
constexpr int wdCellColorLightOrange = 5;
constexpr int wdBalloonPrintOrientationPreserve = 1;
constexpr int wdMixedRevisions = 2;
constexpr int wdBalloonWidthPoints = 1;
constexpr int wdRevisionsViewFinal = 0;

// WdRevisionType
constexpr int wdRevisionInsert = 1;
constexpr int wdRevisionDelete = 2;
constexpr int wdRevisionParagraphNumber = 4;
constexpr int wdRevisionMovedFrom = 14;

// WdCompareDestination
constexpr int wdCompareDestinationOriginal = 0;
constexpr int wdCompareDestinationRevised = 1;
constexpr int wdCompareDestinationNew = 2;

// WdProtectionType
constexpr int wdNoProtection = -1;
// 0 is already a protection, and an unprotected document answers -1. Compare with wdNoProtection
// rather than testing for zero.
constexpr int wdAllowOnlyRevisions = 0;
constexpr int wdAllowOnlyComments = 1;
constexpr int wdAllowOnlyFormFields = 2;
constexpr int wdAllowOnlyReading = 3;

// WdDocumentType, WdSaveFormat, WdNewDocumentType, WdOpenFormat and WdSaveOptions
constexpr int wdTypeDocument = 0;
constexpr int wdTypeTemplate = 1;
constexpr int wdFormatDocument = 0;
constexpr int wdFormatTemplate = 1;
constexpr int wdFormatRTF = 6;
constexpr int wdFormatHTML = 8;
constexpr int wdFormatWebArchive = 9;
constexpr int wdFormatFilteredHTML = 10;
// The older binary formats are 0 and 1; the XML ones are 12 for documents and 14 for templates, so
// adding one to a document format doesn't always give its template.
constexpr int wdFormatXMLDocument = 12;
constexpr int wdFormatXMLTemplate = 14;
constexpr int wdFormatDocumentDefault = 16;
constexpr int wdNewBlankDocument = 0;
constexpr int wdNewWebPage = 1;
constexpr int wdOpenFormatAuto = 0;
constexpr int wdOpenFormatAllWord = 6;
constexpr int wdDoNotSaveChanges = 0;
// The same -1 and 0 as Visual Basic's True and False, so a Boolean works as this argument.
constexpr int wdSaveChanges = -1;

// WdCompatibilityMode
constexpr int wdWord2003 = 11;
// Later modes are greater, so they can be compared with <, but they are not consecutive: 14 comes
// after 12.
constexpr int wdWord2007 = 12;
constexpr int wdWord2010 = 14;

// WdDefaultFilePath
constexpr int wdDocumentsPath = 0;

// WdBuiltInProperty, WdRemoveDocInfoType and WdBuildingBlockTypes
constexpr int wdPropertyTitle = 1;
constexpr int wdPropertySubject = 2;
constexpr int wdPropertyAuthor = 3;
constexpr int wdPropertyKeywords = 4;
constexpr int wdPropertyComments = 5;
constexpr int wdPropertyLastAuthor = 7;
constexpr int wdPropertyTimeCreated = 11;
constexpr int wdPropertyPages = 14;
constexpr int wdPropertyCategory = 18;
constexpr int wdPropertyManager = 20;
constexpr int wdPropertyCompany = 21;
constexpr int wdRDIRemovePersonalInformation = 4;
// 4 and 8 look like flags but are entries in a list; adding them doesn't ask for both.
constexpr int wdRDIDocumentProperties = 8;
constexpr int wdTypeQuickParts = 1;
constexpr int wdTypeCoverPage = 2;
constexpr int wdTypePageNumber = 6;
constexpr int wdTypeAutoText = 9;
constexpr int wdTypeTextBox = 10;
// Page numbers at the top and bottom are types of their own, separate from wdTypePageNumber.
constexpr int wdTypePageNumberTop = 11;
constexpr int wdTypePageNumberBottom = 12;

// WdKey and WdKeyCategory
constexpr int wdNoKey = 255;
// Modifiers lie above the low byte, which holds the key, so a combination is a sum: Control +
// Shift + F1 is 512 + 256 + 112 = 880.
constexpr int wdKeyShift = 256;
constexpr int wdKeyControl = 512;
constexpr int wdKeyAlt = 1024;
constexpr int wdKeyF1 = 112;
// The function keys are consecutive, so Fn is wdKeyF1 + n - 1: F16 is 112 + 15 = 127.
constexpr int wdKeyF16 = 127;
constexpr int wdKeyCategoryNil = -1;
// 0 is a category in its own right, a disabled key; no category at all is -1.
constexpr int wdKeyCategoryDisable = 0;

// Word's errors.
constexpr int kSinDocumento = 4248;
constexpr int kMarcadorInexistente = 5101;
constexpr int kContrasenaIncorrecta = 5485;
// Word raises this for a collection that lacks the member asked for, whether by name or by index.
constexpr int kElementoInexistente = 5941;

}  // namespace velmora::word
