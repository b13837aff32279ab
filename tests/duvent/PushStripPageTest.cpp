/*
 * Checks six pages of push-style strips, both for their layout and for the panel schematic they
 * draw. Each pushPages entry builds a page and gives the label prefix, first number and strip
 * count it must show, and the schematic group it must light. The schematic is a set of fixed
 * control centres measured from a corner at 60% of the page's width and height. Strips are read
 * back with stripprobe, which takes each unnamed label as a strip's name and the combo boxes after
 * it as its lists.
 */
#include "StripPageProbe.h"

#include "duvent/DuventButtonsPage.h"
#include "duvent/DuventFadersTouchPage.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
    // A point of each control of the panel schematic, from its top-left corner.
    struct SchematicGroup
    {
        const char* what;
        std::vector<juce::Point<int>> centres;
    };

    // Square i of a row has its centre 7 pixels in from a corner every 20 pixels; count 8 at y 20
    // gives (7, 27) to (147, 27).
    std::vector<juce::Point<int>> squareRow (int y, int count)
    {
        std::vector<juce::Point<int>> centres;

        for (int i = 0; i < count; ++i)
            centres.push_back ({ 20 * i + 7, y + 7 });

        return centres;
    }

    // Two columns at x 192 and 217, rows 25 pixels apart from y 102; splitting rows 0 to 2 from
    // row 3 lets the six-strip page light three pairs while the last pair must stay grey.
    std::vector<juce::Point<int>> blockRows (int firstRow, int numRows)
    {
        std::vector<juce::Point<int>> centres;

        for (int r = firstRow; r < firstRow + numRows; ++r)
            for (int c = 0; c < 2; ++c)
                centres.push_back ({ 185 + 25 * c + 7, 95 + 25 * r + 7 });

        return centres;
    }

    // Nine knobs at x 8, 28, up to 168, all at y 122.
    std::vector<juce::Point<int>> faderKnobs()
    {
        std::vector<juce::Point<int>> centres;

        for (int k = 0; k < 9; ++k)
            centres.push_back ({ 20 * k + 8, 122 });

        return centres;
    }

    // Groups are matched to a page by comparing what with litGroup as text, so the names must
    // match the pushPages entries exactly.
    const std::vector<SchematicGroup> schematicGroups {
        { "button row 1", squareRow (20, 8) },
        { "button row 2", squareRow (40, 8) },
        { "button row 3", squareRow (60, 8) },
        { "fader knobs", faderKnobs() },
        { "fader button row", squareRow (170, 9) },
        { "button block, upper three pairs", blockRows (0, 3) },
        { "button block, last pair", blockRows (3, 1) },
    };

    struct PushPageCase
    {
        std::function<std::unique_ptr<PushStripPage>()> make;
        juce::String labelPrefix;
        int firstNumber;
        int numStrips;
        const char* litGroup;
    };

    // Only the sixth entry uses the FT prefix; the others number BT strips from 1 to 39 across
    // five pages.
    const PushPageCase pushPages[] = {
        { [] { return std::make_unique<DuventButton1To8Page>(); }, "BT ", 1, 8, "button row 1" },
        { [] { return std::make_unique<DuventButton9To16Page>(); }, "BT ", 9, 8, "button row 2" },
        { [] { return std::make_unique<DuventButton17To24Page>(); }, "BT ", 17, 8, "button row 3" },
        { [] { return std::make_unique<DuventButton25To33Page>(); }, "BT ", 25, 9, "fader button row" },
        { [] { return std::make_unique<DuventButton34To39Page>(); }, "BT ", 34, 6, "button block, upper three pairs" },
        { [] { return std::make_unique<DuventFadersTouchPage>(); }, "FT ", 1, 9, "fader knobs" },
    };
}

TEST (PushStripPage, RowOfUpToEightAndANinthAloneBelowTheFirst)
{
    // Lists of upper strips start 30 pixels apart below y 12 (42 to 252); the ninth strip's start
    // below y 300 (330 to 540).
    const auto upperTops = stripprobe::rowTops (12, 8);
    const auto lowerTops = stripprobe::rowTops (300, 8);

    for (const auto& row : pushPages)
    {
        auto page = row.make();
        SCOPED_TRACE (row.labelPrefix + juce::String (row.firstNumber));
        page->setSize (1000, 600);

        const auto strips = stripprobe::stripsOf (*page);
        // Asserted first so the loop below never indexes past the strips found.
        ASSERT_EQ ((int) strips.size(), row.numStrips);
        EXPECT_EQ (page->getStripCount(), row.numStrips);

        for (int k = 0; k < row.numStrips; ++k)
        {
            const auto& strip = strips[(size_t) k];
            // Only index 8, the ninth strip, goes to the lower row; pages with up to eight strips
            // never take that branch.
            const auto isLone = k == 8;
            SCOPED_TRACE (strip.label());

            EXPECT_EQ (strip.label(), row.labelPrefix + juce::String (row.firstNumber + k));
            EXPECT_EQ (strip.form(), "push");
            EXPECT_TRUE (stripprobe::listsHangFromLabel (strip));
            // Upper labels step 100 pixels from x 170, so the eighth lands at 870; the ninth sits
            // at (170, 288), below the first.
            EXPECT_EQ (strip.nameLabel->getBounds(),
                       isLone ? juce::Rectangle<int> (170, 288, 120, 48) : juce::Rectangle<int> (170 + 100 * k, 0, 120, 48));
            EXPECT_EQ (stripprobe::listTops (strip), isLone ? lowerTops : upperTops);
        }
    }
}

TEST (PushStripPage, SchematicLightsThePagesOwnControlsAndFollowsThePageWithoutScaling)
{
    for (const auto& row : pushPages)
    {
        for (const auto& size : { juce::Point<int> (1000, 600), juce::Point<int> (800, 700) })
        {
            auto page = row.make();
            SCOPED_TRACE (row.labelPrefix + juce::String (row.firstNumber) + " at " + size.toString());
            page->setSize (size.x, size.y);

            const auto picture = page->createComponentSnapshot (page->getLocalBounds());
            // The corner is (600, 360) at 1000 by 600 and (480, 420) at 800 by 700; centres are
            // added unscaled, so the drawing must keep its size as the page changes.
            const auto origin = juce::Point<int> ((int) (0.6 * size.x), (int) (0.6 * size.y));

            for (const auto& group : schematicGroups)
            {
                // Colours are compared exactly: the page's own group must be gold at every centre
                // and every other group grey.
                const auto expected = juce::String (group.what) == row.litGroup ? juce::Colours::gold : juce::Colours::grey;

                for (const auto& centre : group.centres)
                    EXPECT_EQ (picture.getPixelAt (origin.x + centre.x, origin.y + centre.y), expected)
                        << group.what << " at " << centre.toString();
            }
        }
    }
}
