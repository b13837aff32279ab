/*
 * Builds the FADERS+FOOT tab. The nine fader move strips and the pedal's move strip share one
 * array and are set up as records. The foot switch has its own push strip. Resizing places the
 * four headers before the strips that line up with them, and painting draws the dividing lines.
 */
#include "duvent/DuventFadersFootPage.h"

#include "duvent/PageFrame.h"

namespace
{
    // The pedal's 7-byte move record at 631 follows the 39 button records directly (319 + 39 × 8).
    // The foot switch's 8-byte record follows it at 638 and ends at 645.
    constexpr int pedalRecord = 631;
    constexpr int footSwitchRecord = 638;
    constexpr float lowerRowY = 0.47f;
}

DuventFadersFootPage::DuventFadersFootPage()
{
    for (auto* header : { &moveHeader, &fader9Header, &pedalHeader })
        addColumnHeader (*header, *this);

    addColumnHeader (footSwitchHeader, *this);

    // Move records take 7 bytes, so FD 1 .. FD 9 fill bytes 0 .. 62.
    rules.setUpRow (moveStrips, numFaders, 0, "FD ", 1);
    rules.setUp (pedalStrip(), pedalRecord, " EXP\nPEDAL ");

    // The foot switch also sends notes and MMC commands.
    rules.setUp (footSwitchStrip, StripKind::push, footSwitchRecord, "  FOOT\nSWITCH ");
}

DuventFadersFootPage::~DuventFadersFootPage() = default;

void DuventFadersFootPage::resized()
{
    placeColumnHeader (moveHeader, *this, 0.02, 0.02);
    placeColumnHeader (fader9Header, *this, 0.02, 0.5);
    placeColumnHeader (pedalHeader, *this, 0.35, 0.5);
    placeColumnHeader (footSwitchHeader, *this, 0.7, 0.5);

    // Only eight faders go in the upper row.
    layOutRow (moveStrips, numFaders - 1, 0.0f, moveHeader);
    layOutStrip (moveStrips[numFaders - 1], 0.17f, lowerRowY, fader9Header);
    layOutStrip (pedalStrip(), 0.5f, lowerRowY, pedalHeader);
    layOutStrip (footSwitchStrip, 0.85f, lowerRowY, footSwitchHeader);
}

void DuventFadersFootPage::paint (juce::Graphics& g)
{
    static constexpr FrameLine lines[] = {
        { 0.02, 0.063, 0.97, 0.063 },
        { 0.12, 0.01, 0.12, 0.4 },
        { 0.02, 0.543, 0.28, 0.543 },
        { 0.12, 0.5, 0.12, 0.95 },
        { 0.35, 0.543, 0.6, 0.543 },
        { 0.45, 0.5, 0.45, 0.95 },
        { 0.7, 0.543, 0.95, 0.543 },
        { 0.8, 0.5, 0.8, 0.95 },
    };

    paintPageFrame (g, *this, lines);
}
