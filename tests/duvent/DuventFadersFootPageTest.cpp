#include "StripPageProbe.h"

#include "duvent/DuventFadersFootPage.h"

#include <gtest/gtest.h>

TEST (DuventFadersFootPage, FadersInARowAndFader9PedalAndFootSwitchSideBySideBelow)
{
    DuventFadersFootPage page;
    page.setSize (1000, 600);

    const auto strips = stripprobe::stripsOf (page);
    ASSERT_EQ (strips.size(), 11u);

    for (const auto& strip : strips)
        EXPECT_TRUE (stripprobe::listsHangFromLabel (strip)) << strip.label();

    for (int k = 0; k < 8; ++k)
    {
        EXPECT_EQ (strips[(size_t) k].nameLabel->getBounds(), juce::Rectangle<int> (170 + 100 * k, 0, 120, 48));
        EXPECT_EQ (stripprobe::listTops (strips[(size_t) k]), stripprobe::rowTops (12, 7));
    }

    // Each lower strip beside a header of its own at half the height: the move
    // strips' bank lists sit one row higher than the foot switch's.
    struct Lower { const char* label; juce::Rectangle<int> bounds; std::vector<int> tops; };

    const Lower lower[] = {
        { "FD 9", { 170, 282, 120, 48 }, stripprobe::rowTops (300, 7) },
        { " EXP\nPEDAL ", { 500, 282, 120, 48 }, stripprobe::rowTops (300, 7) },
        { "  FOOT\nSWITCH ", { 850, 282, 120, 48 }, stripprobe::rowTops (300, 8) },
    };

    for (int i = 0; i < 3; ++i)
    {
        const auto& strip = strips[(size_t) i + 8];
        EXPECT_EQ (strip.label(), lower[i].label);
        EXPECT_EQ (strip.nameLabel->getBounds(), lower[i].bounds) << lower[i].label;
        EXPECT_EQ (stripprobe::listTops (strip), lower[i].tops) << lower[i].label;
    }

    // The three lower headers' titles stand above their strips' first rows.
    juce::StringArray lowerTitles;

    for (auto* child : page.getChildren())
        if (child->getY() == 300 && (child->getName() == "MOVE" || child->getName() == "PUSH"))
            lowerTitles.add (child->getName() + "@" + juce::String (child->getX()));

    EXPECT_EQ (lowerTitles, juce::StringArray ({ "MOVE@20", "MOVE@350", "PUSH@700" }));
}
