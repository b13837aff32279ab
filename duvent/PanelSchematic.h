#pragma once

#include <juce_graphics/juce_graphics.h>

// The controls of the panel that a page can show in gold on its panel schematic.
enum class PanelPart
{
    buttonRow1,        // buttons 1 .. 8
    buttonRow2,        // buttons 9 .. 16
    buttonRow3,        // buttons 17 .. 24
    faderButtonRow,    // buttons 25 .. 33
    buttonBlockTop,    // buttons 34 .. 39: the upper three pairs of the block
    faderKnobs         // the touch-sensitive fader knobs
};

// Draws a small picture of the controller's panel with its top-left corner at
// `origin`, in fixed pixel sizes: the encoders, the button rows, the faders and the
// button block in grey, with `highlighted` in gold.
void paintPanelSchematic (juce::Graphics& g, juce::Point<double> origin, PanelPart highlighted);

// What both models' panels start with, from `origin`: the row of eight encoders in
// grey, and rows of button squares 20 pixels apart, `offsetY` below the origin.
void paintEncoderRow (juce::Graphics& g, juce::Point<double> origin);
void paintButtonRow (juce::Graphics& g, juce::Point<double> origin, double offsetY, int count, bool isLit);
