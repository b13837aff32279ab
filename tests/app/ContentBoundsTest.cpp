#include "app/ContentBounds.h"

#include <gtest/gtest.h>

TEST (ContentBounds, FollowsTheDisplayAreaAboveTheSmallestSize)
{
    struct Case { int areaWidth, areaHeight, x, y, width, height; };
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
