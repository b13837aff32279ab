/*
 * Builds the four editing pages of the larger model over one cleared layer block and checks them
 * as a whole. Each of the 718 image bytes must be edited by exactly one list whose strip label,
 * form and place agree with the element map written out here. A pick must write its byte and mark
 * an edit, and a popup pick arrives later on the message loop. A refresh must show the image
 * without writing it or changing the edited flag.
 */
#include "StripPageProbe.h"

#include "app/EditedValue.h"
#include "duvent/DuventButtonsPage.h"
#include "duvent/DuventEncodersPage.h"
#include "duvent/DuventFadersFootPage.h"
#include "duvent/DuventFadersTouchPage.h"
#include "duvent/DuventLayerBlock.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
    // The last group, nine 8-byte FT strips from 646, ends at 646 + 72 = 718.
    constexpr int imageSize = 718;

    // The four editing pages of the larger model, sharing one image.
    struct EditingPages
    {
        // The block is cleared before each page is given its image, so every byte starts at zero
        // and all four pages write into block.image.
        EditingPages()
        {
            clearLayerBlock (block);
            encoders.setData (block.image);
            buttons.setData (block.image);
            fadersTouch.setData (block.image);
            fadersFoot.setData (block.image);
        }

        // Strips come in a fixed order: the foot page, then the touch page, then each sub-tab of
        // the encoder and button pages; index 10 is the foot page's eleventh strip, the foot
        // switch, whose type byte is 638 + 1 = 639.
        std::vector<stripprobe::Strip> allStrips()
        {
            std::vector<juce::Component*> pages { &fadersFoot, &fadersTouch };

            for (auto* tabs : { &encoders.getTabs(), &buttons.getTabs() })
                for (auto* page : stripprobe::tabPagesOf (*tabs))
                    pages.push_back (page);

            return stripprobe::stripsOf (pages);
        }

        void refreshAll()
        {
            fadersFoot.refreshFromData();
            fadersTouch.refreshFromData();
            encoders.refreshFromData();
            buttons.refreshFromData();
        }

        DuventLayerBlock block;
        DuventEncodersPage encoders;
        DuventButtonsPage buttons;
        DuventFadersTouchPage fadersTouch;
        DuventFadersFootPage fadersFoot;
    };


    // The image map, written out by element group.
    std::map<int, stripprobe::MappedByte> imageMap()
    {
        // A group is count elements of size bytes each from first; byte i of element n sits at
        // first + size * n + i, e.g. EN 9's turn record fills 191 to 198.
        struct Group { int first, count, size; const char* form; const char* prefix; int firstNumber; };

        // The groups run end to end: 39 button records from 319 reach 319 + 312 = 631, where the
        // pedal's seven bytes start, then the foot switch at 638 and FT 1 at 646.
        const Group groups[] = {
            { 0,   9,  7, "move", "FD ", 1 },
            { 63,  8,  8, "turn", "EN ", 1 },
            { 127, 8,  8, "push", "EN ", 1 },
            { 191, 8,  8, "turn", "EN ", 9 },
            { 255, 8,  8, "push", "EN ", 9 },
            { 319, 39, 8, "push", "BT ", 1 },
            { 631, 1,  7, "move", " EXP\nPEDAL ", 0 },
            { 638, 1,  8, "push", "  FOOT\nSWITCH ", 0 },
            { 646, 9,  8, "push", "FT ", 1 },
        };

        std::map<int, stripprobe::MappedByte> map;

        for (const auto& group : groups)
        {
            for (int n = 0; n < group.count; ++n)
            {
                // firstNumber 0 marks a lone element whose label is the prefix alone, such as the
                // pedal or the foot switch.
                const auto label = group.firstNumber == 0 ? juce::String (group.prefix)
                                                          : group.prefix + juce::String (group.firstNumber + n);

                for (int i = 0; i < group.size; ++i)
                    map[group.first + group.size * n + i] = { label, group.form, i };
            }
        }

        return map;
    }
}

TEST (DuventPageCoverage, EveryImageByteIsEditedByExactlyOneListAsTheImageMapSays)
{
    EditingPages pages;
    const auto map = imageMap();
    stripprobe::expectEachByteEditedOnce (pages.allStrips(), map, imageSize);
}

TEST (DuventPageCoverage, APickInAnyListWritesItsByteWithWhatItsStripShowsAndMarksTheEdit)
{
    EditingPages pages;
    // Every byte starts at 0xaa rather than zero, so the bytes that picks write can be seen
    // against it.
    std::fill (std::begin (pages.block.image), std::end (pages.block.image), (uint8_t) 0xaa);

    stripprobe::expectEveryPickWritesItsByte (pages.allStrips(), pages.block.image, imageSize);
}

TEST (DuventPageCoverage, APickFromTheListsPopupLandsInThePage)
{
    EditingPages pages;
    auto& footSwitchType = *pages.allStrips()[10].boxes[1];
    ASSERT_EQ (footSwitchType.dataOffset, 639);
    editedValue = false;

    // Id 5 on the foot switch type list; the image gets 4, since ids start at 1 and stored values
    // at 0.
    popupMenuFinishedCallback (5, &footSwitchType);   // "MMC"
    EXPECT_EQ (pages.block.image[639], 0);            // delivered later, on the message loop

    // Runs the message loop for up to 50 ms so the posted pick is delivered.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    EXPECT_EQ (pages.block.image[639], 4);
    EXPECT_TRUE ((bool) editedValue.getValue());
}

TEST (DuventPageCoverage, RefreshShowsTheImageOnEveryPageAndSubTabWithoutMarkingAnEdit)
{
    EditingPages pages;
    auto& image = pages.block.image;

    // Every other strip sends Program Change, which enables the bank lists.
    int stripNumber = 0;

    for (const auto& strip : pages.allStrips())
    {
        // Odd-numbered strips get type 3 in their second list's byte and even ones type 0.
        const auto programChange = (stripNumber++ % 2) == 1;

        for (size_t i = 0; i < strip.boxes.size(); ++i)
        {
            // Values that every list of the byte's row holds: channels 1 .. 16, notes
            // and numbers below 125, BEHAVIOR or LED RING by their own count.
            const auto offset = strip.boxes[i]->dataOffset;
            const auto isExtra = strip.boxes.size() == 8 && i == 5;
            // A channel list (box 0) takes 0 to 15, the sixth list of an eight-list strip takes
            // its own item count, and every other list takes 0 to 124; offset 20 in a channel list
            // gives (20 * 7 + 3) % 16 = 15.
            const auto range = i == 0 ? 16 : isExtra ? strip.boxes[i]->getNumItems() : 125;
            image[offset] = i == 1 ? (uint8_t) (programChange ? 3 : 0) : (uint8_t) ((offset * 7 + 3) % range);
        }
    }

    const std::vector<uint8_t> written (std::begin (image), std::end (image));

    // Refreshes once with the flag cleared and once with it set; both times the refresh must leave
    // the flag as it found it.
    for (const bool edited : { false, true })
    {
        editedValue = edited;
        pages.refreshAll();
        EXPECT_EQ ((bool) editedValue.getValue(), edited);
    }

    EXPECT_EQ (std::vector<uint8_t> (std::begin (image), std::end (image)), written);

    int shown = 0;

    for (const auto& strip : pages.allStrips())
    {
        for (auto* box : strip.boxes)
        {
            if (box->isEnabled())
            {
                // An enabled box must show the stored byte plus one; disabled boxes are skipped,
                // and the count after the loop demands that more than 359 bytes were shown.
                EXPECT_EQ (box->getSelectedId(), image[box->dataOffset] + 1)
                    << strip.label() << ", byte " << box->dataOffset;
                ++shown;
            }
        }
    }

    EXPECT_GT (shown, imageSize / 2);
}
