/*
 * Tests ControlStrip and MoveControlStrip, rows of combo boxes in which box i edits record byte
 * offset plus i, the offset being given to setUp. Helpers build expected item lists as text and id
 * pairs and compare each box from getRecordBoxes against them. The tests check the note and MMC
 * name tables, and the starting items, selection, text, enabled state and colour of each strip
 * kind. They also check that setUp adds the label and boxes to the page without firing callbacks,
 * and that the layout functions line boxes up with the header captions.
 */
#include "duvent/ControlStrip.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    using Items = std::vector<std::pair<juce::String, int>>;

    // Lists a box's items as text and id pairs in display order, so a whole list compares at once.
    Items itemsOf (const juce::ComboBox& box)
    {
        Items items;

        for (int i = 0; i < box.getNumItems(); ++i)
            items.emplace_back (box.getItemText (i), box.getItemId (i));

        return items;
    }

    // Makes count items named prefix plus a running number from firstNumber, with ids from
    // firstId; numbered ("CC ", 0, 128, 1) gives "CC 0" with id 1 through "CC 127" with id 128.
    Items numbered (const juce::String& prefix, int firstNumber, int count, int firstId)
    {
        Items items;

        for (int n = 0; n < count; ++n)
            items.emplace_back (prefix + juce::String (firstNumber + n), firstId + n);

        return items;
    }

    Items operator+ (Items a, const Items& b)
    {
        a.insert (a.end(), b.begin(), b.end());
        return a;
    }

    // Two named entries with ids 18 and 19 come first, then channels 1 to 16 whose ids equal their
    // numbers.
    const Items channelItems = Items { { "Global", 18 }, { "Off", 19 } } + numbered ({}, 1, 16, 1);
    const Items typeItems { { "CC", 1 }, { "Note", 2 }, { "Pitch Bend", 3 }, { "Program Change", 4 }, { "MMC", 5 } };
    const Items ccItems = numbered ("CC ", 0, 128, 1);
    const Items valueItems = numbered ({}, 0, 128, 1);
    // The two step entries take ids 129 and 130, just above the 128 value ids; the relative
    // entries below take 131 to 133.
    const Items decIncItems = Items { { "Dec/-1", 129 }, { "Inc/+1", 130 } } + valueItems;
    const Items relativeItems = numbered ("Relative", 1, 3, 131) + valueItems;
    const Items behaviorItems { { "Momentary", 1 }, { "Toggle", 2 } };
    const Items ledRingItems { { "Single", 1 }, { "Pan", 2 }, { "Fan", 3 }, { "Spread", 4 }, { "Trim", 5 } };

    // What one list of a freshly set-up strip shows.
    struct ListState
    {
        const Items* items;
        // 0 means nothing is selected, so the box shows only its text.
        int selectedId;
        juce::String text;
        bool enabled;
    };

    // Serves as both parent and listener for setUp, counting every change notification.
    struct CountingPage : juce::Component, juce::ComboBox::Listener
    {
        void comboBoxChanged (juce::ComboBox*) override { ++numChanges; }
        int numChanges = 0;
    };

    // For each box i, checks record offset recordStart + i, items, selection, text, enabled state,
    // visibility and text colour against expected[i].
    template <typename Strip>
    void expectFreshLists (Strip& strip, int recordStart, const std::vector<ListState>& expected, const char* kind)
    {
        const auto boxes = getRecordBoxes (strip);
        ASSERT_EQ (boxes.size(), expected.size());

        for (size_t i = 0; i < boxes.size(); ++i)
        {
            const auto& box = *boxes[i];
            const auto& state = expected[i];
            SCOPED_TRACE (juce::String (kind) + " strip, record byte " + juce::String ((int) i));

            EXPECT_EQ (box.dataOffset, recordStart + (int) i);
            EXPECT_EQ (itemsOf (box), *state.items);
            EXPECT_EQ (box.getSelectedId(), state.selectedId);
            EXPECT_EQ (box.getText(), state.text);
            EXPECT_EQ (box.isEnabled(), state.enabled);
            EXPECT_TRUE (box.isVisible());
            EXPECT_EQ (box.findColour (juce::ComboBox::textColourId), juce::Colours::gold);
        }
    }

    // Returns the ids of disabled items, in list order.
    std::vector<int> disabledItemIds (const juce::ComboBox& box)
    {
        std::vector<int> ids;

        for (int i = 0; i < box.getNumItems(); ++i)
            if (! box.isItemEnabled (box.getItemId (i)))
                ids.push_back (box.getItemId (i));

        return ids;
    }
}

// Index 60 is C3, so the octave is index / 12 - 2; index 127 = 10 * 12 + 7 gives G in octave 8.
TEST (ControlStrip, NoteNamesUseSharpsAndRunFromCMinus2ToG8)
{
    const std::pair<int, const char*> names[] = {
        { 0, "C-2" }, { 1, "C#-2" }, { 11, "B-2" }, { 12, "C-1" }, { 23, "B-1" }, { 24, "C0" },
        { 58, "A#2" }, { 60, "C3" }, { 124, "E8" }, { 125, "F8" }, { 127, "G8" },
    };

    ASSERT_EQ (ControlStripBase::noteNames.size(), 128);

    for (const auto& [index, name] : names)
        EXPECT_EQ (ControlStripBase::noteNames[index], name) << index;

    EXPECT_EQ (ControlStripBase::mmcNames,
               juce::StringArray ({ "Stop", "Play", "Pause", "Deferred Play", "Fast Forward",
                                    "Rewind", "Punch in", "Punch out", "Record Pause" }));
}

// Push and turn strips get eight boxes and the move strip seven. In each kind the fifth box starts
// at id 128 showing "127" and the trailing boxes start disabled with nothing selected.
TEST (ControlStrip, EachSetUpKindStartsItsListsAsTheColumnsExpect)
{
    CountingPage page;
    ControlStrip push, turn;
    MoveControlStrip move;

    push.setUp (StripKind::push, 127, "EN 1", page, page);
    turn.setUp (StripKind::turn, 63, "EN 1", page, page);
    move.setUp (631, " EXP\nPEDAL ", page, page);

    expectFreshLists (push, 127, {
        { &channelItems, 1, "1", true }, { &typeItems, 1, "CC", true }, { &ccItems, 1, "CC 0", true },
        { &decIncItems, 1, "0", true }, { &valueItems, 128, "127", true }, { &behaviorItems, 1, "Momentary", true },
        { &valueItems, 0, " -- ", false }, { &valueItems, 0, " -- ", false } }, "push");

    expectFreshLists (turn, 63, {
        { &channelItems, 1, "1", true }, { &typeItems, 1, "CC", true }, { &ccItems, 1, "CC 0", true },
        { &relativeItems, 1, "0", true }, { &valueItems, 128, "127", true }, { &ledRingItems, 1, "Single", true },
        { &valueItems, 0, " -- ", false }, { &valueItems, 0, " -- ", false } }, "turn");

    expectFreshLists (move, 631, {
        { &channelItems, 1, "1", true }, { &typeItems, 1, "CC", true }, { &ccItems, 1, "CC 0", true },
        { &valueItems, 1, "0", true }, { &valueItems, 128, "127", true },
        { &valueItems, 0, "--", false }, { &valueItems, 0, " -- ", false } }, "move");

    // Only push records take notes and MMC commands.
    EXPECT_EQ (disabledItemIds (push.typeBox), std::vector<int>());
    // Ids 2 and 5 are Note and MMC in typeItems.
    EXPECT_EQ (disabledItemIds (turn.typeBox), (std::vector<int> { 2, 5 }));
    EXPECT_EQ (disabledItemIds (move.typeBox), (std::vector<int> { 2, 5 }));

    EXPECT_EQ (push.nameLabel.getText(), "EN 1");
    EXPECT_EQ (move.nameLabel.getText(), " EXP\nPEDAL ");
    EXPECT_EQ (move.nameLabel.findColour (juce::Label::textColourId), juce::Colour (0xFFFFAB00));
    EXPECT_FALSE (move.nameLabel.isEditable());
    EXPECT_EQ (move.nameLabel.getFont().getHeight(), 15.0f);
}

// The dispatch loop runs first, so any notification setUp had posted asynchronously would be
// counted before the zero check.
TEST (ControlStrip, SetUpNotifiesNobodyButListensToEveryList)
{
    CountingPage page;
    ControlStrip strip;
    strip.setUp (StripKind::push, 319, "BT 1", page, page);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    EXPECT_EQ (page.numChanges, 0);

    // Label first, then the lists in record order, each on top of the last.
    const auto boxes = getRecordBoxes (strip);
    // Nine children: the label plus the eight boxes of a push strip.
    ASSERT_EQ (page.getNumChildComponents(), 9);
    EXPECT_EQ (page.getChildComponent (0), &strip.nameLabel);

    for (size_t i = 0; i < boxes.size(); ++i)
    {
        EXPECT_EQ (page.getChildComponent ((int) i + 1), boxes[i]);
        boxes[i]->setSelectedId (2, juce::sendNotificationSync);
    }

    // Each synchronous selection change reaches the page once, so all eight boxes have the page as
    // listener.
    EXPECT_EQ (page.numChanges, 8);
}

TEST (ControlStrip, ListsLineUpWithTheirCaptions)
{
    CountingPage page;
    page.setSize (1000, 600);

    PushColumnHeader pushHeader ("PUSH");
    TurnColumnHeader turnHeader ("TURN");
    ColumnHeader moveHeader ("MOVE");
    ControlStrip pushRow[8], turnRow[8];
    MoveControlStrip fader;

    for (int k = 0; k < 8; ++k)
    {
        pushRow[k].setUp (StripKind::push, 127 + 8 * k, "EN " + juce::String (k + 1), page, page);
        turnRow[k].setUp (StripKind::turn, 63 + 8 * k, "EN " + juce::String (k + 1), page, page);
    }

    fader.setUp (56, "FD 9", page, page);

    pushHeader.setPosition ({ 20.0f, 12.0f });
    turnHeader.setPosition ({ 20.0f, 306.0f });
    moveHeader.setPosition ({ 20.0f, 300.0f });

    for (auto* header : { (ColumnHeader*) &pushHeader, (ColumnHeader*) &turnHeader, &moveHeader })
        header->layoutLabels();

    layOutRow (pushRow, 8, 0.0f, pushHeader);
    layOutRow (turnRow, 8, 0.49f, turnHeader);
    layOutStrip (fader, 0.17f, 0.47f, moveHeader);

    for (int k = 0; k < 8; ++k)
    {
        EXPECT_EQ (pushRow[k].nameLabel.getBounds(), juce::Rectangle<int> (170 + 100 * k, 0, 120, 48));
        EXPECT_EQ (turnRow[k].nameLabel.getBounds(), juce::Rectangle<int> (170 + 100 * k, 294, 120, 48));

        const auto pushBoxes = getRecordBoxes (pushRow[k]);
        const auto turnBoxes = getRecordBoxes (turnRow[k]);

        for (int i = 0; i < 8; ++i)
        {
            // Boxes are 100 by 23, columns 100 apart and rows 30 apart; push strip 2, byte 3 lands
            // at x 360, y 132.
            EXPECT_EQ (pushBoxes[(size_t) i]->getBounds(), juce::Rectangle<int> (160 + 100 * k, 42 + 30 * i, 100, 23));
            EXPECT_EQ (turnBoxes[(size_t) i]->getBounds(), juce::Rectangle<int> (160 + 100 * k, 336 + 30 * i, 100, 23));
        }
    }

    // A move strip's MSB and LSB sit on the plain header's last two rows.
    EXPECT_EQ (fader.nameLabel.getBounds(), juce::Rectangle<int> (170, 282, 120, 48));
    EXPECT_EQ (fader.maxBox.getY(), moveHeader.maxValueLabel->getY());
    EXPECT_EQ (fader.msbBox.getY(), moveHeader.msbLabel->getY());
    EXPECT_EQ (fader.lsbBox.getY(), moveHeader.lsbLabel->getY());
    // The LSB box sits on the header's eighth row, 7 rows of 30 below the header's y of 300, at
    // 510.
    EXPECT_EQ (fader.lsbBox.getY(), 300 + 7 * 30);
}
