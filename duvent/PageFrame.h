#pragma once

#include "app/ColumnHeader.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstddef>

// A line of an editing page's frame; its ends are fractions of the page's width and height.
struct FrameLine
{
    double x1, y1, x2, y2;
};

// Paints the ground of an editing page: black, framed in the accent colour, with
// the lines that part the column headers from the strips, all 3 pixels thick.
void paintPageFrame (juce::Graphics& g, const juce::Component& page, const FrameLine* lines, size_t numLines);

template <size_t numLines>
void paintPageFrame (juce::Graphics& g, const juce::Component& page, const FrameLine (&lines)[numLines])
{
    paintPageFrame (g, page, lines, numLines);
}

// Adds a column header's captions to the page, styled; strips set up later lie in front of them.
void addColumnHeader (ColumnHeader& header, juce::Component& page);

// Puts a column header's top-left corner at fractions (x, y) of the page and lays
// its captions out; the strips beside it take their rows from the captions.
void placeColumnHeader (ColumnHeader& header, const juce::Component& page, double x, double y);
