#pragma once

#include "app/EditedValue.h"
#include "app/SettingCustomComboBox.h"
#include "duvent/ControlStrip.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <vector>

// Reads a page's strips back from its children, the way they stand on the page:
// each strip's name label (a label without component name; the header captions
// carry names) followed by the lists of its record, in record byte order.
namespace stripprobe
{
    struct Strip
    {
        juce::Label* nameLabel = nullptr;
        std::vector<SettingCustomComboBox*> boxes;

        juce::String label() const   { return nameLabel->getText(); }

        // "move" (7 lists), "push" (BEHAVIOR) or "turn" (LED RING).
        juce::String form() const
        {
            if (boxes.size() == 7)
                return "move";

            return boxes.size() == 8 && boxes[5]->getItemText (0) == "Momentary" ? "push"
                 : boxes.size() == 8 && boxes[5]->getItemText (0) == "Single"    ? "turn"
                                                                                  : "unknown";
        }
    };

    inline std::vector<Strip> stripsOf (juce::Component& page)
    {
        std::vector<Strip> strips;

        for (auto* child : page.getChildren())
        {
            if (auto* box = dynamic_cast<SettingCustomComboBox*> (child))
            {
                if (! strips.empty())
                    strips.back().boxes.push_back (box);
            }
            else if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getName().isEmpty())
            {
                strips.push_back ({ label, {} });
            }
        }

        return strips;
    }

    // The strips of several pages, page after page.
    inline std::vector<Strip> stripsOf (const std::vector<juce::Component*>& pages)
    {
        std::vector<Strip> strips;

        for (auto* page : pages)
            for (auto& strip : stripsOf (*page))
                strips.push_back (strip);

        return strips;
    }

    // Top edges of a strip's lists, in record byte order.
    inline std::vector<int> listTops (const Strip& strip)
    {
        std::vector<int> tops;

        for (auto* box : strip.boxes)
            tops.push_back (box->getY());

        return tops;
    }

    // Whether every list of the strip stands 10 pixels left of its name label and
    // is 20 pixels narrower and 25 less high.
    inline bool listsHangFromLabel (const Strip& strip)
    {
        const auto label = strip.nameLabel->getBounds();

        for (auto* box : strip.boxes)
            if (box->getX() != label.getX() - 10 || box->getWidth() != label.getWidth() - 20
                 || box->getHeight() != label.getHeight() - 25)
                return false;

        return true;
    }

    // Tops of `count` rows 30 pixels apart, the first one row below `headerTop`.
    inline std::vector<int> rowTops (int headerTop, int count)
    {
        std::vector<int> tops;

        for (int i = 1; i <= count; ++i)
            tops.push_back (headerTop + 30 * i);

        return tops;
    }

    // The pages of a tab control, in tab order.
    inline std::vector<juce::Component*> tabPagesOf (const juce::TabbedComponent& tabs)
    {
        std::vector<juce::Component*> pages;

        for (int i = 0; i < tabs.getNumTabs(); ++i)
            pages.push_back (tabs.getTabContentComponent (i));

        return pages;
    }

    // Record bytes in an order the user can pick every one of them: the lists that a
    // fresh strip enables, then TYPE (Program Change), which enables MSB and LSB.
    inline std::vector<size_t> pickOrder (size_t numBoxes)
    {
        std::vector<size_t> order;

        for (size_t i = 0; i < numBoxes - 2; ++i)
            if (i != 1)
                order.push_back (i);

        order.insert (order.end(), { 1, numBoxes - 2, numBoxes - 1 });
        return order;
    }

    // Program Change in a TYPE list; elsewhere the last enabled item other than the one shown (0: none).
    inline int itemToPick (const juce::ComboBox& box, bool isType)
    {
        if (isType)
            return StripItemId::programChange;

        for (int i = box.getNumItems(); --i >= 0;)
        {
            const auto id = box.getItemId (i);

            if (id != box.getSelectedId() && box.isItemEnabled (id))
                return id;
        }

        return 0;
    }

    // A user's pick of item `id` in list `recordByte` of the strip, on a page editing
    // `image`; it reaches the page as its list's change notification. The list's byte
    // then holds the pick, every other list of the strip that shows an item holds that
    // in its byte (a default that a rule selected goes with the pick), a list that shows
    // none keeps its byte, and no byte of another record changes.
    inline void pickAndExpectStripInItsBytes (const Strip& strip, size_t recordByte, int id,
                                              const uint8_t* image, int imageSize)
    {
        auto& box = *strip.boxes[recordByte];
        auto expected = std::vector<uint8_t> (image, image + imageSize);
        box.setSelectedId (id, juce::sendNotificationSync);
        ASSERT_EQ (box.getSelectedId(), id);

        for (auto* list : strip.boxes)
            if (list->getSelectedId() > 0)
                expected[(size_t) list->dataOffset] = (uint8_t) (list->getSelectedId() - 1);

        for (int offset = 0; offset < imageSize; ++offset)
            ASSERT_EQ (image[offset], expected[(size_t) offset]) << "image byte " << offset;
    }

    // Picks in every list of the strips of pages editing `image`, as a user would, in
    // pickOrder: each list is enabled and offers an item, the pick stores its id minus
    // one into the list's byte and what the rest of its strip shows into theirs, and
    // marks the edit; every image byte is picked once.
    inline void expectEveryPickWritesItsByte (const std::vector<Strip>& strips, const uint8_t* image, int imageSize)
    {
        int picks = 0;

        for (const auto& strip : strips)
        {
            for (auto recordByte : pickOrder (strip.boxes.size()))
            {
                auto& box = *strip.boxes[recordByte];
                const auto id = itemToPick (box, recordByte == 1);
                SCOPED_TRACE (strip.label() + " " + strip.form() + ", record byte " + juce::String ((int) recordByte));

                ASSERT_TRUE (box.isEnabled());
                ASSERT_GT (id, 0);
                editedValue = false;

                pickAndExpectStripInItsBytes (strip, recordByte, id, image, imageSize);
                ++picks;

                if (::testing::Test::HasFatalFailure())
                    return;

                EXPECT_TRUE ((bool) editedValue.getValue());
            }
        }

        EXPECT_EQ (picks, imageSize);
    }

    // What an image map says about one image byte.
    struct MappedByte
    {
        juce::String label;
        juce::String form;
        int recordByte;
    };

    // Each image byte is edited by exactly one of the strips' lists, with the label,
    // record form and place in the record that the map gives it.
    inline void expectEachByteEditedOnce (const std::vector<Strip>& strips,
                                          const std::map<int, MappedByte>& map, int imageSize)
    {
        ASSERT_EQ ((int) map.size(), imageSize);
        std::map<int, int> listsPerByte;

        for (const auto& strip : strips)
        {
            for (size_t i = 0; i < strip.boxes.size(); ++i)
            {
                const auto offset = strip.boxes[i]->dataOffset;
                ++listsPerByte[offset];

                const auto mapped = map.find (offset);
                ASSERT_NE (mapped, map.end()) << "a list edits byte " << offset << " outside the image";
                EXPECT_EQ (strip.label(), mapped->second.label) << "byte " << offset;
                EXPECT_EQ (strip.form(), mapped->second.form) << "byte " << offset;
                EXPECT_EQ ((int) i, mapped->second.recordByte) << "byte " << offset;
            }
        }

        for (int offset = 0; offset < imageSize; ++offset)
            EXPECT_EQ (listsPerByte[offset], 1) << "lists editing byte " << offset;
    }

    // A record of a strip with `numBoxes` lists that holds none of a fresh strip's
    // first selections: channel "5", NO. 60, MAX 100, BEHAVIOR "Toggle" or LED RING
    // "Pan", MSB 7, LSB 9, with the given TYPE and MIN VALUE bytes.
    inline std::vector<uint8_t> unusualRecord (size_t numBoxes, int type, int minimum)
    {
        if (numBoxes == 7)
            return { 4, (uint8_t) type, 60, (uint8_t) minimum, 100, 7, 9 };

        return { 4, (uint8_t) type, 60, (uint8_t) minimum, 100, 1, 7, 9 };
    }
}
