/*
 * Tests where the editor goes on a display: first the content's bounds as a share of the display
 * area with a smallest size, then the window fitted inside the usable area together with its
 * frame.
 */
#include "app/ContentBounds.h"

#include <gtest/gtest.h>

TEST (ContentBounds, FollowsTheDisplayAreaAboveTheSmallestSize)
{
    struct Case { int areaWidth, areaHeight, x, y, width, height; };
    // Every case follows one pattern: x and y are a tenth of the area, the width 0.65 and the
    // height 0.7 of it, all truncated, and never below 980 by 740; for 2560 by 1417 that gives
    // 256, 141, 1664 and 991.
    const Case cases[] = {
        { 1440, 877,  144, 87,  980,  740 },   // both at the smallest size
        { 1920, 1057, 192, 105, 1248, 740 },   // 1057 * 0.7 is just below 740
        { 2560, 1417, 256, 141, 1664, 991 },   // truncated, not rounded
        { 800,  600,  80,  60,  980,  740 },   // larger than a small display
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.areaWidth) + " x " + juce::String (c.areaHeight));
        EXPECT_EQ (contentBoundsForArea (c.areaWidth, c.areaHeight), juce::Rectangle<int> (c.x, c.y, c.width, c.height));
    }
}

TEST (ContentBounds, TheWindowFitsTheUsableAreaFrameIncluded)
{
    struct Case { const char* what; juce::Rectangle<int> area; juce::BorderSize<int> frame; int width, height;
                  juce::Rectangle<int> expected; };
    const Case cases[] = {
        { "room enough: the content's size, centred",
          { 0, 0, 1920, 1080 }, {}, 1248, 756, { 336, 162, 1248, 756 } },
        { "room enough with a title bar: centred with it",
          { 0, 0, 1920, 1080 }, { 30, 0, 0, 0 }, 1248, 756, { 336, 177, 1248, 756 } },
        { "a bottom panel and a title bar on a 768 display",
          { 0, 0, 1366, 736 }, { 30, 1, 1, 1 }, 980, 740, { 193, 30, 980, 705 } },
        { "a top panel on a narrow display",
          { 0, 32, 1024, 568 }, {}, 980, 740, { 22, 32, 980, 568 } },
        { "a small second display right of the first",
          { 1920, 0, 900, 700 }, { 37, 0, 0, 0 }, 980, 740, { 1920, 37, 900, 663 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each window must lie within the area once its frame is added back; in the 736-high case,
        // 30 + 705 + 1 fills the height exactly.
        const auto bounds = windowBoundsInArea (c.area, c.frame, c.width, c.height);
        EXPECT_EQ (bounds, c.expected);
        EXPECT_TRUE (c.area.contains (c.frame.addedTo (bounds)));
    }
}
