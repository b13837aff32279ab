#pragma once

#include "duvent/PanelSchematic.h"

// Draws a small picture of the smaller model's panel in fixed pixel sizes: the
// encoder row and the two button rows from `origin`, with `highlighted` (button row
// 1 or 2) in gold; the fader and the two side squares in grey, placed from the
// page's own size rather than from the origin.
void paintNubelPanelSchematic (juce::Graphics& g, juce::Point<double> origin,
                               juce::Point<double> pageSize, PanelPart highlighted);
