/*
 * Checks that the fader, encoder and button pages of the smaller model together cover the 263-byte
 * layer image. Each byte must be edited by exactly one list, whose strip label and record form
 * match a map worked out by hand. Each pick must write its byte and mark the edit. A refresh must
 * show the stored bytes without changing the image or the edit mark. NubelEditingPages puts the
 * three pages on one cleared block, and allStrips flattens them, with every tab of the button
 * page, into the strips that the stripprobe helpers check.
 */
#include "duvent/StripPageProbe.h"

#include "app/EditedValue.h"
#include "nubel/NubelButtonsPage.h"
#include "nubel/NubelEncodersPage.h"
#include "nubel/NubelFadersPage.h"
#include "nubel/NubelLayerBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
    constexpr int imageSize = 263;

    // The three editing pages of the smaller model, sharing one image.
    struct NubelEditingPages
    {
        // Clears the block before any page gets its image, so all three pages start from the same
        // bytes and write into that one shared image.
        NubelEditingPages()
        {
            clearLayerBlock (block);
            faders.setData (block.image);
            encoders.setData (block.image);
            buttons.setData (block.image);
        }

        std::vector<stripprobe::Strip> allStrips()
        {
            // The button page spreads its strips over tabs, so each tab page is added after faders
            // and encoders in tab order; the refresh test relies on button 16's strip coming last.
            std::vector<juce::Component*> pages { &faders, &encoders };

            for (auto* page : stripprobe::tabPagesOf (buttons.getTabs()))
                pages.push_back (page);

            return stripprobe::stripsOf (pages);
        }

        std::vector<uint8_t> image() const   { return { std::begin (block.image), std::end (block.image) }; }

        NubelLayerBlock block;
        NubelFadersPage faders;
        NubelEncodersPage encoders;
        NubelButtonsPage buttons;
    };


    // What the image map of the smaller model says about each byte, worked out by hand.
    std::map<int, stripprobe::MappedByte> nubelImageMap()
    {
        std::map<int, stripprobe::MappedByte> map;

        // Maps `count` records of `size` bytes from `first`: byte first + size * n + i gets label
        // prefix plus n + 1, the form, and position i in its record. For example, addRecords (71,
        // 8, 8, ...) gives byte 71 + 16 + 3 = 90 the label "EN 3" at position 3.
        auto addRecords = [&map] (int first, int count, int size, const char* form, const char* prefix)
        {
            for (int n = 0; n < count; ++n)
                for (int i = 0; i < size; ++i)
                    map[first + size * n + i] = { prefix + juce::String (n + 1), form, i };
        };

        // The ranges meet end to end (0–6, 7–70, 71–134, 135–262), so together they cover all 263
        // bytes.
        addRecords (0, 1, 7, "move", "FD ");
        addRecords (7, 8, 8, "turn", "EN ");
        addRecords (71, 8, 8, "push", "EN ");
        addRecords (135, 16, 8, "push", "BT ");
        return map;
    }
}

TEST (NubelPageCoverage, EachImageByteIsEditedByOneListWithTheMappedLabelAndRecordForm)
{
    NubelEditingPages pages;
    const auto map = nubelImageMap();
    stripprobe::expectEachByteEditedOnce (pages.allStrips(), map, imageSize);
}

TEST (NubelPageCoverage, EachPickWritesItsByteWithWhatItsStripShowsAndMarksTheEdit)
{
    NubelEditingPages pages;
    std::fill (std::begin (pages.block.image), std::end (pages.block.image), (uint8_t) 0x55);

    stripprobe::expectEveryPickWritesItsByte (pages.allStrips(), pages.block.image, imageSize);
}

TEST (NubelPageCoverage, RefreshShowsEveryPageAndSubTabWithoutMarkingAnEdit)
{
    NubelEditingPages pages;

    // CC records with values every list holds; the fader and button 16 send Program
    // Change so their bank lists show values too.
    for (const auto& strip : pages.allStrips())
    {
        const auto first = strip.boxes.front()->dataOffset;
        // Strips starting at byte 0 (the fader) or 255 (135 + 15 * 8, button 16) get 3 in their
        // second byte, and every other strip gets 0 there.
        const auto programChange = first == 0 || first == 255;

        for (size_t i = 0; i < strip.boxes.size(); ++i)
        {
            const auto offset = strip.boxes[i]->dataOffset;
            const auto isExtra = strip.boxes.size() == 8 && i == 5;
            // The first list holds 16 values, the sixth of an eight-list strip its own item count,
            // and all others 120. The byte is (offset * 5 + 1) mod that range, so byte 10 gets 51
            // and byte 7 gets 36 mod 16 = 4.
            const auto range = i == 0 ? 16 : isExtra ? strip.boxes[i]->getNumItems() : 120;
            pages.block.image[offset] = i == 1 ? (uint8_t) (programChange ? 3 : 0) : (uint8_t) ((offset * 5 + 1) % range);
        }
    }

    const auto written = pages.image();

    // Refreshes once with the mark cleared and once with it set; the mark must come out as it went
    // in, so a refresh neither sets nor clears it.
    for (const bool edited : { false, true })
    {
        editedValue = edited;
        pages.faders.refreshFromData();
        pages.encoders.refreshFromData();
        pages.buttons.refreshFromData();
        EXPECT_EQ ((bool) editedValue.getValue(), edited);
    }

    EXPECT_EQ (pages.image(), written);

    for (const auto& strip : pages.allStrips())
    {
        for (auto* box : strip.boxes)
        {
            if (! box->isEnabled())
                continue;

            // Each enabled list must select the item whose id is the stored byte plus one.
            EXPECT_EQ (box->getSelectedId(), written[(size_t) box->dataOffset] + 1)
                << strip.label() << ", byte " << box->dataOffset;
        }
    }

    // Both sub-tabs were refreshed: button 16's bank lists show their stored bytes.
    const auto strips = pages.allStrips();
    const auto& button16 = strips.back();
    ASSERT_EQ (button16.label(), "BT 16");
    // Button 16 sits on the second tab, so its enabled bank list and its box 7 showing byte 262
    // show that this tab was refreshed too.
    EXPECT_TRUE (button16.boxes[6]->isEnabled());
    EXPECT_EQ (button16.boxes[7]->getSelectedId(), written[262] + 1);
}
