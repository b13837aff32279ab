#include "duvent/StripPageProbe.h"

#include "app/EditedValue.h"
#include "nubel/NubelEncodersPage.h"
#include "nubel/NubelLayerBlock.h"

#include <gtest/gtest.h>

namespace
{
    // Record byte positions within a strip of eight lists.
    enum RecordByte { channel, type, number, minValue, maxValue, extra, msb, lsb };

    struct NubelEncodersPageTest : ::testing::Test
    {
        NubelEncodersPageTest()
        {
            clearLayerBlock (block);
            page.setData (block.image);
            page.setSize (1000, 600);
            strips = stripprobe::stripsOf (page);
        }

        // Strips in the order they stand on the page: push 0 .. 7, then turn 0 .. 7.
        stripprobe::Strip& push (int k)   { return strips[(size_t) k]; }
        stripprobe::Strip& turn (int k)   { return strips[(size_t) (8 + k)]; }

        static void pick (stripprobe::Strip& strip, RecordByte field, int id)
        {
            strip.boxes[field]->setSelectedId (id, juce::sendNotificationSync);
        }

        NubelLayerBlock block;
        NubelEncodersPage page;
        std::vector<stripprobe::Strip> strips;
    };
}

TEST_F (NubelEncodersPageTest, OnePageOfEightEncodersWithPushAboveTurn)
{
    ASSERT_EQ (strips.size(), 16u);
    EXPECT_EQ (page.getNumChildComponents() - 16 * 9, 9 + 9);   // the two headers' captions

    for (int k = 0; k < 8; ++k)
    {
        SCOPED_TRACE (k);
        EXPECT_EQ (push (k).label(), "EN " + juce::String (k + 1));
        EXPECT_EQ (turn (k).label(), "EN " + juce::String (k + 1));
        EXPECT_EQ (push (k).form(), "push");
        EXPECT_EQ (turn (k).form(), "turn");
        EXPECT_EQ (push (k).boxes[channel]->dataOffset, 71 + 8 * k);
        EXPECT_EQ (turn (k).boxes[channel]->dataOffset, 7 + 8 * k);

        // A turn strip cannot send notes or MMC commands; a push strip can.
        for (int id = StripItemId::cc; id <= StripItemId::mmc; ++id)
        {
            const auto noteOrMmc = id == StripItemId::note || id == StripItemId::mmc;
            EXPECT_TRUE (push (k).boxes[type]->isItemEnabled (id));
            EXPECT_EQ (turn (k).boxes[type]->isItemEnabled (id), ! noteOrMmc) << "type " << id;
        }
    }

    pick (push (0), type, StripItemId::note);
    EXPECT_EQ (block.image[72], 1);
    EXPECT_EQ (turn (7).boxes[lsb]->dataOffset, 70);
    EXPECT_EQ (push (7).boxes[lsb]->dataOffset, 134);
}

TEST_F (NubelEncodersPageTest, TurnTypeLeavesMaxValueAsTheMinimumLeftIt)
{
    auto& strip = turn (2);
    auto& max = *strip.boxes[maxValue];

    pick (strip, minValue, StripItemId::firstRelative + 1);   // "Relative2"
    EXPECT_EQ (max.getText(), "--");
    EXPECT_FALSE (max.isEnabled());

    pick (strip, type, StripItemId::pitchBend);
    EXPECT_EQ (strip.boxes[minValue]->getNumItems(), 128);
    EXPECT_EQ (strip.boxes[minValue]->getText(), "0");
    EXPECT_EQ (max.getText(), "--");
    EXPECT_FALSE (max.isEnabled());

    // Program Change and back to CC do not bring it back either; a value in MIN VALUE does.
    pick (strip, type, StripItemId::programChange);
    pick (strip, type, StripItemId::cc);
    EXPECT_EQ (strip.boxes[minValue]->getNumItems(), 131);
    EXPECT_FALSE (max.isEnabled());

    pick (strip, minValue, 6);
    EXPECT_EQ (max.getText(), "127");
    EXPECT_TRUE (max.isEnabled());

    // Without a dash before it, a type change leaves a picked maximum as it was.
    pick (strip, maxValue, 90);
    pick (strip, type, StripItemId::pitchBend);
    EXPECT_EQ (max.getSelectedId(), 90);

    // The push strips follow the common rules.
    pick (push (2), type, StripItemId::programChange);
    EXPECT_EQ (push (2).boxes[maxValue]->getText(), "--");
    EXPECT_FALSE (push (2).boxes[maxValue]->isEnabled());
}

TEST_F (NubelEncodersPageTest, RefreshShowsStoredBytesAlsoInDisabledLists)
{
    // Encoder 1 pushes Program Change with a stored maximum; it turns with
    // "Relative3" and a stored maximum.
    const uint8_t pushRecord[] = { 4, 3, 9, 12, 100, 1, 20, 30 };
    const uint8_t turnRecord[] = { 5, 0, 11, 132, 77, 3, 40, 50 };
    std::copy (std::begin (pushRecord), std::end (pushRecord), block.image + 71);
    std::copy (std::begin (turnRecord), std::end (turnRecord), block.image + 7);

    editedValue = false;
    page.refreshFromData();
    EXPECT_FALSE ((bool) editedValue.getValue());

    for (auto [strip, record] : { std::pair (&push (0), pushRecord), std::pair (&turn (0), turnRecord) })
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ (strip->boxes[i]->getSelectedId(), record[i] + 1) << strip->form() << " record byte " << i;

    // The rules left these disabled; the refresh shows their bytes all the same.
    EXPECT_FALSE (push (0).boxes[maxValue]->isEnabled());
    EXPECT_FALSE (push (0).boxes[extra]->isEnabled());
    EXPECT_FALSE (turn (0).boxes[msb]->isEnabled());

    // No MIN rule runs on a turn strip: "Relative3" does not dash MAX VALUE.
    EXPECT_TRUE (turn (0).boxes[maxValue]->isEnabled());
    EXPECT_EQ (turn (0).boxes[maxValue]->getText(), "77");

    // The image is as it was.
    EXPECT_TRUE (std::equal (std::begin (pushRecord), std::end (pushRecord), block.image + 71));
    EXPECT_TRUE (std::equal (std::begin (turnRecord), std::end (turnRecord), block.image + 7));
}

TEST_F (NubelEncodersPageTest, RefreshOfADisabledPageSetsEveryListButThePushMinimum)
{
    for (int offset = 7; offset < 135; ++offset)
        block.image[offset] = (offset - 7) % 8 == type ? 0 : 1;

    page.setEnabled (false);
    page.refreshFromData();

    for (int k = 0; k < 8; ++k)
    {
        for (auto* strip : { &push (k), &turn (k) })
        {
            for (size_t i = 0; i < 8; ++i)
            {
                const auto pushMin = strip == &push (k) && i == minValue;
                EXPECT_EQ (strip->boxes[i]->getSelectedId(), pushMin ? 1 : (int) block.image[strip->boxes[i]->dataOffset] + 1)
                    << strip->label() << " " << strip->form() << " record byte " << i;
            }
        }
    }
}

TEST_F (NubelEncodersPageTest, LayoutOfAThousandBySixHundredPage)
{
    const std::vector<int> pushTops { 42, 72, 102, 132, 162, 192, 222, 252 };
    const std::vector<int> turnTops { 336, 366, 396, 426, 456, 486, 516, 546 };

    for (int k = 0; k < 8; ++k)
    {
        SCOPED_TRACE (k);
        EXPECT_EQ (push (k).nameLabel->getBounds(), juce::Rectangle<int> (170 + 100 * k, 0, 120, 48));
        EXPECT_EQ (turn (k).nameLabel->getBounds(), juce::Rectangle<int> (170 + 100 * k, 294, 120, 48));
        EXPECT_EQ (stripprobe::listTops (push (k)), pushTops);
        EXPECT_EQ (stripprobe::listTops (turn (k)), turnTops);
        EXPECT_TRUE (stripprobe::listsHangFromLabel (push (k)));
        EXPECT_TRUE (stripprobe::listsHangFromLabel (turn (k)));
        EXPECT_EQ (push (k).boxes[channel]->getBounds(), juce::Rectangle<int> (160 + 100 * k, 42, 100, 23));
    }
}
