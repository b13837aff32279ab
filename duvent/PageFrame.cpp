/*
 * Paints editing pages' frames and places their column headers by scaling fractions of the page by
 * its current width and height, so calls from paint and resized follow the page's bounds.
 */
#include "duvent/PageFrame.h"

void paintPageFrame (juce::Graphics& g, const juce::Component& page, const FrameLine* lines, size_t numLines)
{
    const auto w = (double) page.getWidth();
    const auto h = (double) page.getHeight();

    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (0xffffab00));
    g.drawRect (0, 0, page.getWidth(), page.getHeight(), 3);

    for (size_t i = 0; i < numLines; ++i)
    {
        const auto& line = lines[i];
        // Each end is scaled by the page size: x1 = 0.12 on an 800-pixel-wide page lands at 96
        // pixels.
        g.drawLine ((float) (line.x1 * w), (float) (line.y1 * h), (float) (line.x2 * w), (float) (line.y2 * h), 3.0f);
    }
}

void addColumnHeader (ColumnHeader& header, juce::Component& page)
{
    header.addToParent (&page);
    header.styleLabels();
}

void placeColumnHeader (ColumnHeader& header, const juce::Component& page, double x, double y)
{
    header.setPosition ({ (float) (x * page.getWidth()), (float) (y * page.getHeight()) });
    header.layoutLabels();
}
