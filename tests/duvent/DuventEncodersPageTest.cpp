/*
 * Checks both encoder pages at 1000 by 600. Each page holds sixteen strips: eight push strips,
 * then eight turn strips, all captioned EN 1-8 or EN 9-16. Each caption sits 100 pixels right of
 * the one before, and each strip's lists hang below its caption at fixed tops. The test also
 * checks which type choices each strip's second list disables.
 */
#include "StripPageProbe.h"

#include "duvent/DuventEncodersPage.h"

#include <gtest/gtest.h>

namespace
{
    // Collects the ids from 1 to 5 that the box has disabled, in rising order; an empty vector
    // means all five type ids are enabled.
    std::vector<int> disabledTypes (const juce::ComboBox& typeBox)
    {
        std::vector<int> ids;

        for (int id = 1; id <= 5; ++id)
            if (! typeBox.isItemEnabled (id))
                ids.push_back (id);

        return ids;
    }
}

TEST (DuventEncodersPage, AtThousandBySixHundredPushAndTurnStripsLineUpWithTheirCaptions)
{
    for (const bool upperEncoders : { true, false })
    {
        std::unique_ptr<DuventEncodersBasePage> page;

        if (upperEncoders)
            page = std::make_unique<DuventEncoders1to8Page>();
        else
            page = std::make_unique<DuventEncoders9to16Page>();

        page->setSize (1000, 600);
        const auto strips = stripprobe::stripsOf (*page);
        ASSERT_EQ (strips.size(), 16u);

        // Push lists start at 42 and turn lists at 336, each 30 pixels below the last; the turn
        // captions sit 294 lower than the push ones, and 42 + 294 = 336.
        const std::vector<int> pushTops { 42, 72, 102, 132, 162, 192, 222, 252 };
        const std::vector<int> turnTops { 336, 366, 396, 426, 456, 486, 516, 546 };

        for (int k = 0; k < 8; ++k)
        {
            const auto& push = strips[(size_t) k];
            const auto& turn = strips[(size_t) k + 8];
            // Strip k is EN k+1 on the first page and EN k+9 on the second, so k = 0 gives "EN 1"
            // or "EN 9".
            const auto encoder = "EN " + juce::String (k + 1 + (upperEncoders ? 0 : 8));
            SCOPED_TRACE (encoder);

            EXPECT_EQ (push.label(), encoder);
            EXPECT_EQ (turn.label(), encoder);
            EXPECT_EQ (push.form(), "push");
            EXPECT_EQ (turn.form(), "turn");

            EXPECT_EQ (push.nameLabel->getBounds(), juce::Rectangle<int> (170 + 100 * k, 0, 120, 48));
            EXPECT_EQ (turn.nameLabel->getBounds(), juce::Rectangle<int> (170 + 100 * k, 294, 120, 48));
            EXPECT_EQ (push.boxes[0]->getBounds(), juce::Rectangle<int> (160 + 100 * k, 42, 100, 23));
            EXPECT_TRUE (stripprobe::listsHangFromLabel (push));
            EXPECT_TRUE (stripprobe::listsHangFromLabel (turn));
            EXPECT_EQ (stripprobe::listTops (push), pushTops);
            EXPECT_EQ (stripprobe::listTops (turn), turnTops);

            // Turning sends neither notes nor MMC commands.
            EXPECT_EQ (disabledTypes (*push.boxes[1]), std::vector<int>());
            EXPECT_EQ (disabledTypes (*turn.boxes[1]), (std::vector<int> { 2, 5 }));
        }
    }
}
