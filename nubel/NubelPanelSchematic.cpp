#include "nubel/NubelPanelSchematic.h"

namespace
{
    constexpr int numRowControls = 8;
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
    const auto x0 = origin.x;
    const auto y0 = origin.y;
    const auto w = pageSize.x;
    const auto h = pageSize.y;

    g.setColour (juce::Colours::grey);

    for (int i = 0; i < numRowControls; ++i)
        g.drawEllipse ((float) (x0 + 20 * i), (float) y0, (float) squareSize, (float) squareSize, 2.0f);

    const std::pair<PanelPart, double> buttonRows[] = { { PanelPart::buttonRow1, 20.0 },
                                                        { PanelPart::buttonRow2, 40.0 } };

    for (const auto& [row, offsetY] : buttonRows)
    {
        g.setColour (row == highlighted ? juce::Colours::gold : juce::Colours::grey);

        for (int i = 0; i < numRowControls; ++i)
            fillSquare (g, x0 + 20 * i, y0 + offsetY);
    }

    g.setColour (juce::Colours::grey);
    g.drawRect ((int) (0.75 * w + 5 + 20), (int) (0.46 * h + 80), 6, 55, 1);
    g.fillRect ((int) (0.75 * w + 3 + 20), (int) (0.46 * h + 100), 10, 20);

    fillSquare (g, 0.79 * w, y0 + 20);
    fillSquare (g, 0.79 * w, y0 + 40);
}
