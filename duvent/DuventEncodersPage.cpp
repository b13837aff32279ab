/*
 * Builds the encoder sub-pages, each with eight push strips above eight turn strips, and the tab
 * that holds two of them. The constructor adds both headers and sets up the two rows from the base
 * offsets given. On resize the headers are placed before the strips, because each strip's lists
 * line up with its header's captions. Painting draws the four frame lines kept by reference.
 */
#include "duvent/DuventEncodersPage.h"

namespace
{
    // A horizontal line under each half's header row, and a vertical line at x = 0.12 in each
    // half.
    constexpr FrameLine encoderFrameLines[DuventEncodersBasePage::numFrameLines] = {
        { 0.02, 0.063, 0.97, 0.063 },
        { 0.12, 0.01, 0.12, 0.48 },
        { 0.02, 0.553, 0.97, 0.553 },
        { 0.12, 0.5, 0.12, 0.98 },
    };
}

DuventEncodersBasePage::DuventEncodersBasePage (uint8_t numberOffsetToUse, int pushBaseToUse, int turnBaseToUse)
    : DuventEncodersBasePage (StripRules::Variant::common, numberOffsetToUse, pushBaseToUse, turnBaseToUse,
                              encoderFrameLines)
{
}

DuventEncodersBasePage::DuventEncodersBasePage (StripRules::Variant variant, uint8_t numberOffsetToUse,
                                                int pushBaseToUse, int turnBaseToUse,
                                                const FrameLine (&frameLinesToUse)[numFrameLines])
    : StripPage (variant),
      numberOffset (numberOffsetToUse), pushBase (pushBaseToUse), turnBase (turnBaseToUse),
      frameLines (frameLinesToUse)
{
    addColumnHeader (pushHeader, *this);
    addColumnHeader (turnHeader, *this);

    // An encoder's push and turn strips carry the same name.
    const auto firstNumber = numberOffset + 1;
    // With 8-byte records, page 1-8 uses turn bytes 63 .. 126 and push bytes 127 .. 190. Page 9-16
    // continues at 191 and 255 and ends at 318, just before the buttons' 319.
    rules.setUpRow (pushStrips, numEncoders, StripKind::push, pushBase, "EN ", firstNumber);
    rules.setUpRow (turnStrips, numEncoders, StripKind::turn, turnBase, "EN ", firstNumber);
}

DuventEncodersBasePage::~DuventEncodersBasePage() = default;

void DuventEncodersBasePage::resized()
{
    // Headers come first, because layOutStrip reads their caption positions.
    placeColumnHeader (pushHeader, *this, 0.02, 0.02);
    placeColumnHeader (turnHeader, *this, 0.02, 0.51);

    layOutRow (pushStrips, numEncoders, 0.0f, pushHeader);
    layOutRow (turnStrips, numEncoders, 0.49f, turnHeader);
}

void DuventEncodersBasePage::paint (juce::Graphics& g)
{
    paintPageFrame (g, *this, frameLines);
}

DuventEncodersPage::DuventEncodersPage()
    : page1To8 (addSubPage ("EN 1-8", new DuventEncoders1to8Page())),
      page9To16 (addSubPage ("EN 9-16", new DuventEncoders9to16Page()))
{
}

DuventEncodersPage::~DuventEncodersPage() = default;
