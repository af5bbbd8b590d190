// PowerPoint's constants, under PowerPoint's names.
#pragma once

#include "engine/constantes_office.h"

namespace velmora::powerpoint {

// PpViewType
constexpr int ppViewSlide = 1;
constexpr int ppViewSlideMaster = 2;
// RevisionesAntesDeEnsenanza tells this view from ppViewThumbnails: the exercise starts in the
// thumbnails and asks for the sorter.
constexpr int ppViewSlideSorter = 7;
constexpr int ppViewNormal = 9;
constexpr int ppViewThumbnails = 11;

// PpSlideLayout
constexpr int ppLayoutTitle = 1;
constexpr int ppLayoutText = 2;
constexpr int ppLayoutTitleOnly = 11;
constexpr int ppLayoutBlank = 12;
// For DosColumnasAlineadasAlMedio this is the layout before the exercise, and ppLayoutTwoObjects
// the one asked for.
constexpr int ppLayoutObject = 16;
constexpr int ppLayoutTwoObjects = 29;

// PpPlaceholderType
constexpr int ppPlaceholderTitle = 1;
constexpr int ppPlaceholderBody = 2;
constexpr int ppPlaceholderCenterTitle = 3;
constexpr int ppPlaceholderSubtitle = 4;
constexpr int ppPlaceholderObject = 7;
constexpr int ppPlaceholderSlideNumber = 13;
constexpr int ppPlaceholderFooter = 15;
constexpr int ppPlaceholderDate = 16;

// PpBulletType and PpNumberedBulletStyle
constexpr int ppBulletNone = 0;
constexpr int ppBulletUnnumbered = 1;
constexpr int ppBulletNumbered = 2;
constexpr int ppBulletPicture = 3;
// A second enumeration starts here, so values repeat: 2 is a numbered bullet as a type but a
// parenthesis as a style. Compare each only with the property it belongs to.
constexpr int ppBulletArabicParenRight = 2;
constexpr int ppBulletArabicPeriod = 3;

// PpEntryEffect
constexpr int ppEffectNone = 0;
constexpr int ppEffectBlindsHorizontal = 769;
constexpr int ppEffectWipeDown = 2820;
constexpr int ppEffectFlyFromRight = 3331;
constexpr int ppEffectSplitHorizontalOut = 3585;
constexpr int ppEffectPlusOut = 3851;

// PpMouseActivation and PpActionType
constexpr int ppMouseClick = 1;
constexpr int ppMouseOver = 2;
// From here on the values say what happens; the two above say which gesture sets it off.
constexpr int ppActionNone = 0;
constexpr int ppActionFirstSlide = 3;

// PpSaveAsFileType
constexpr int ppSaveAsPresentation = 1;
constexpr int ppSaveAsOpenXMLPresentation = 24;
constexpr int ppSaveAsOpenXMLTemplate = 26;
constexpr int ppSaveAsXMLPresentation = 34;

// These come from three enumerations, for the slide size, the sound effect and the window state,
// so equal values among them are unrelated.
constexpr int ppSlideSizeOnScreen = 1;
constexpr int ppSlideSizeOnScreen16x10 = 16;
constexpr int ppSoundNone = 0;
constexpr int ppSoundFile = 2;
constexpr int ppWindowNormal = 1;

}  // namespace velmora::powerpoint
