/*
 * Tests the Nubel faders page, which holds a single move strip. On a cleared image its lists show
 * default values, only the first five are enabled, TYPE offers neither Note nor MMC, and building
 * the page writes nothing. A second test checks where the strip's label and lists land on a 1000
 * by 600 page.
 */
#include "duvent/StripPageProbe.h"

#include "nubel/NubelFadersPage.h"
#include "nubel/NubelLayerBlock.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST (NubelFadersPage, OneMoveStripInItsFreshState)
{
    NubelLayerBlock block;
    clearLayerBlock (block);

    NubelFadersPage page;
    page.setData (block.image);

    // ASSERT stops the test unless there is exactly one strip, since front() below would otherwise
    // be read from an empty vector.
    const auto strips = stripprobe::stripsOf (page);
    ASSERT_EQ (strips.size(), 1u);

    const auto& fader = strips.front();
    EXPECT_EQ (fader.label(), "FD 1");
    EXPECT_EQ (fader.form(), "move");

    const juce::StringArray shown { "1", "CC", "CC 0", "0", "127", "--", " -- " };

    for (size_t i = 0; i < fader.boxes.size(); ++i)
    {
        // The single strip's record starts at byte 0, so each list's offset equals its index.
        EXPECT_EQ (fader.boxes[i]->dataOffset, (int) i);
        EXPECT_EQ (fader.boxes[i]->getText(), shown[(int) i]);
        // Only the first five lists start enabled; the last two show dashes.
        EXPECT_EQ (fader.boxes[i]->isEnabled(), i < 5) << "record byte " << i;
    }

    EXPECT_FALSE (fader.boxes[1]->isItemEnabled (StripItemId::note));
    EXPECT_FALSE (fader.boxes[1]->isItemEnabled (StripItemId::mmc));
    EXPECT_EQ (fader.boxes[3]->getNumItems(), 128);   // no "Dec/-1" or "Inc/+1"

    // Set-up writes nothing into the image.
    EXPECT_TRUE (std::all_of (std::begin (block.image), std::end (block.image), [] (uint8_t b) { return b == 0; }));
}

TEST (NubelFadersPage, LayoutOfAThousandBySixHundredPage)
{
    NubelFadersPage page;
    page.setSize (1000, 600);

    const auto fader = stripprobe::stripsOf (page).front();

    // The "MOVE" header has no eighth row, so MSB and LSB sit one row higher than on a push strip.
    EXPECT_EQ (fader.nameLabel->getBounds(), juce::Rectangle<int> (170, 0, 120, 48));
    EXPECT_EQ (stripprobe::listTops (fader), (std::vector<int> { 42, 72, 102, 132, 162, 192, 222 }));
    EXPECT_TRUE (stripprobe::listsHangFromLabel (fader));
}
