/*
 * Draws the smaller model's panel picture: the encoder row and both button rows come from shared
 * helpers placed at the origin, then the grey fader and the two side squares are drawn in fixed
 * pixel sizes.
 */
#include "nubel/NubelPanelSchematic.h"

namespace
{
    constexpr int squareSize = 15;

    // Squares, the track and the knob sit on whole pixels, truncated toward zero.
    void fillSquare (juce::Graphics& g, double x, double y)
    {
        g.fillRect ((int) x, (int) y, squareSize, squareSize);
    }
}

void paintNubelPanelSchematic (juce::Graphics& g, juce::Point<double> origin,
                               juce::Point<double> pageSize, PanelPart highlighted)
{
    const auto w = pageSize.x;
    const auto h = pageSize.y;

    paintEncoderRow (g, origin);
    paintButtonRow (g, origin, 20, 8, highlighted == PanelPart::buttonRow1);
    paintButtonRow (g, origin, 40, 8, highlighted == PanelPart::buttonRow2);

    g.setColour (juce::Colours::grey);
    // The fader track is 6 by 55 pixels with a one-pixel outline; the 10 by 20 knob starts two
    // pixels left of it, so it overhangs the track by two pixels on each side.
    g.drawRect ((int) (0.75 * w + 5 + 20), (int) (0.46 * h + 80), 6, 55, 1);
    g.fillRect ((int) (0.75 * w + 3 + 20), (int) (0.46 * h + 100), 10, 20);

    // The squares take their x from the page width but their y from the origin, level with the two
    // button rows.
    fillSquare (g, 0.79 * w, origin.y + 20);
    fillSquare (g, 0.79 * w, origin.y + 40);
}
