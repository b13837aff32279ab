/*
 * Draws the controller's panel schematic at fixed pixel offsets from an origin: a row of eight
 * encoders, two columns of four encoders beside it, three button rows, nine fader tracks with
 * knobs, a fader button row and a four-by-two button block. Only the part passed as highlighted
 * turns gold, and the encoders and fader tracks stay grey in every case. Controls in a row start
 * 20 pixels apart, and the other offsets are fixed in the painting code.
 */
#include "duvent/PanelSchematic.h"

namespace
{
    const juce::Colour lit = juce::Colours::gold;
    const juce::Colour unlit = juce::Colours::grey;
    constexpr float squareSize = 15.0f;
    constexpr int numRowControls = 8;
    constexpr int numFaders = 9;

    // Squares, tracks and knobs sit on whole pixels, truncated toward zero.
    int pixel (double position)
    {
        return (int) position;
    }
}

void paintEncoderRow (juce::Graphics& g, juce::Point<double> origin)
{
    g.setColour (unlit);

    for (int i = 0; i < numRowControls; ++i)
        g.drawEllipse ((float) (origin.x + 20 * i), (float) origin.y, squareSize, squareSize, 2.0f);
}

void paintButtonRow (juce::Graphics& g, juce::Point<double> origin, double offsetY, int count, bool isLit)
{
    g.setColour (isLit ? lit : unlit);

    // A 15-pixel square every 20 pixels leaves 5-pixel gaps; with count 9 the last square starts
    // at origin.x + 160.
    for (int i = 0; i < count; ++i)
        g.fillRect (pixel (origin.x + 20 * i), pixel (origin.y + offsetY), (int) squareSize, (int) squareSize);
}

void paintPanelSchematic (juce::Graphics& g, juce::Point<double> origin, PanelPart highlighted)
{
    const auto x0 = origin.x;
    const auto y0 = origin.y;

    paintEncoderRow (g, origin);

    // The second encoder column starts 25 pixels right of the first, at x0 + 210, and rows step 23
    // pixels down.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            g.drawEllipse ((float) (x0 + 185 + 25 * c), (float) (y0 + 23 * r), squareSize, squareSize, 2.0f);

    paintButtonRow (g, origin, 20, numRowControls, highlighted == PanelPart::buttonRow1);
    paintButtonRow (g, origin, 40, numRowControls, highlighted == PanelPart::buttonRow2);
    paintButtonRow (g, origin, 60, numRowControls, highlighted == PanelPart::buttonRow3);

    // Each knob covers its track.
    for (int k = 0; k < numFaders; ++k)
    {
        g.setColour (unlit);
        g.drawRect (pixel (x0 + 5 + 20 * k), pixel (y0 + 90), 6, 70, 1);

        g.setColour (highlighted == PanelPart::faderKnobs ? lit : unlit);
        // A knob is 4 pixels wider than its 6-pixel track and starts 2 pixels left of it, so it
        // overhangs 2 pixels on each side; it spans y0 + 112 to 132, inside the track's y0 + 90 to
        // 160.
        g.fillRect (pixel (x0 + 3 + 20 * k), pixel (y0 + 112), 10, 20);
    }

    paintButtonRow (g, origin, 170, numFaders, highlighted == PanelPart::faderButtonRow);

    // The block's last pair is never one of a page's buttons.
    for (int r = 0; r < 4; ++r)
    {
        // With buttonBlockTop only rows 0 to 2, six squares, turn gold; row 3 stays grey whatever
        // is highlighted.
        g.setColour (highlighted == PanelPart::buttonBlockTop && r < 3 ? lit : unlit);

        for (int c = 0; c < 2; ++c)
            g.fillRect ((float) (x0 + 185 + 25 * c), (float) (y0 + 95 + 25 * r), squareSize, squareSize);
    }
}
