#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the main content places itself in a display area of the given size:
// 10 % in from the corner, 65 % of the width and 70 % of the height, never
// smaller than 980 x 740. Worked in single precision and truncated, so that the
// sizes match pixel for pixel on every display.
inline juce::Rectangle<int> contentBoundsForArea (int areaWidth, int areaHeight)
{
    const auto fraction = [] (int size, float factor) { return static_cast<int> (static_cast<float> (size) * factor); };

    return { fraction (areaWidth, 0.1f),
             fraction (areaHeight, 0.1f),
             juce::jmax (fraction (areaWidth, 0.65f), 980),
             juce::jmax (fraction (areaHeight, 0.7f), 740) };
}

// Where the window keeps the content's size and lies, frame included, centred in
// the usable area of the display. Where the area is too small for it, the window
// takes what the area leaves beside the frame.
inline juce::Rectangle<int> windowBoundsInArea (juce::Rectangle<int> usableArea, juce::BorderSize<int> frame,
                                                int contentWidth, int contentHeight)
{
    const auto room = frame.subtractedFrom (usableArea);
    const juce::Rectangle<int> window (juce::jmin (contentWidth, room.getWidth()),
                                       juce::jmin (contentHeight, room.getHeight()));

    return frame.subtractedFrom (frame.addedTo (window).withCentre (usableArea.getCentre()));
}
