/*
 * Builds the smaller model's FADERS page: one move strip labelled FD 1 beside a MOVE header,
 * placed and framed by fractions of the page's size.
 */
#include "nubel/NubelFadersPage.h"

#include "duvent/PageFrame.h"

NubelFadersPage::NubelFadersPage()
{
    addColumnHeader (moveHeader, *this);

    rules.setUp (faderStrip, 0, "FD 1");
}

NubelFadersPage::~NubelFadersPage() = default;

void NubelFadersPage::resized()
{
    placeColumnHeader (moveHeader, *this, 0.02, 0.02);
    layOutStrip (faderStrip, 0.17f, 0.0f, moveHeader);
}

void NubelFadersPage::paint (juce::Graphics& g)
{
    // Two frame lines in page fractions: a rule under the header row and a vertical divider beside
    // the captions.
    static constexpr FrameLine lines[] = {
        { 0.02, 0.06, 0.97, 0.06 },
        { 0.12, 0.01, 0.12, 0.4 },
    };

    paintPageFrame (g, *this, lines);
}
