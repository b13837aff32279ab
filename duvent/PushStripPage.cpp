/*
 * Builds a page of push strips. The constructor clamps the strip count, adds the headers and
 * registers the strips with the rules; resized places them, and paint draws the frame and the
 * schematic. Whether a ninth strip exists decides whether the lower header is created and placed
 * and whether the two lower frame lines are drawn.
 */
#include "duvent/PushStripPage.h"

#include "duvent/PageFrame.h"

#include <algorithm>

// The strip count is clamped to 1 .. 9, so a layout asking for 10 still gets only one lone strip,
// and strips[9] is never set up.
PushStripPage::PushStripPage (const Layout& layout)
    : stripCount (juce::jlimit (1, rowLength + 1, layout.stripCount)),
      highlighted (layout.highlighted),
      frameRules (layout.rules)
{
    addColumnHeader (pushHeader, *this);

    if (hasLoneStrip())
    {
        lowerPushHeader = std::make_unique<PushColumnHeader> ("PUSH");
        addColumnHeader (*lowerPushHeader, *this);
    }

    rules.setUpRow (strips, stripCount, StripKind::push, layout.firstRecord, layout.labelPrefix, layout.firstNumber);
}

PushStripPage::~PushStripPage() = default;

void PushStripPage::resized()
{
    placeColumnHeader (pushHeader, *this, 0.02, 0.02);

    if (hasLoneStrip())
        placeColumnHeader (*lowerPushHeader, *this, 0.02, 0.5);

    layOutRow (strips, std::min (stripCount, rowLength), 0.0f, pushHeader);

    // The ninth strip stands alone below the first.
    if (hasLoneStrip())
        layOutStrip (strips[rowLength], 0.17f, 0.48f, *lowerPushHeader);
}

void PushStripPage::paint (juce::Graphics& g)
{
    const FrameLine lines[] = {
        { 0.02, frameRules.upperRule, 0.97, frameRules.upperRule },
        { 0.12, 0.01, 0.12, 0.48 },
        { 0.02, frameRules.lowerRule, 0.28, frameRules.lowerRule },
        { 0.12, 0.5, 0.12, frameRules.lowerDividerBottom },
    };

    // Without a lone strip only the first two lines are drawn; the last two frame the lower
    // header.
    paintPageFrame (g, *this, lines, hasLoneStrip() ? 4 : 2);
    paintSchematic (g, { 0.6 * getWidth(), 0.6 * getHeight() });
}

void PushStripPage::paintSchematic (juce::Graphics& g, juce::Point<double> origin)
{
    paintPanelSchematic (g, origin, highlighted);
}
