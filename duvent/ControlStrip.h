#pragma once

#include "app/ColumnHeader.h"
#include "app/SettingCustomComboBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// How a page sets a strip up, after the column header of the record it edits:
// a push or turn record (8 bytes, ControlStrip) or a move record (7 bytes, MoveControlStrip).
enum class StripKind
{
    push,
    turn,
    move
};

// Item ids that the rules look at; a record byte is its list's item id minus one.
namespace StripItemId
{
    constexpr int cc = 1, note = 2, pitchBend = 3, programChange = 4, mmc = 5;   // TYPE
    constexpr int firstValue = 1, lastValue = 128;                              // "0" and "127"
    constexpr int decrement = 129, increment = 130;                             // push MIN VALUE
    constexpr int firstRelative = 131;                                          // turn MIN VALUE
}

// The lists of one control record. Each list edits one record byte, in this order:
// CHANNEL, TYPE, NO., MIN VALUE, MAX VALUE, (BEHAVIOR or LED RING,) MSB, LSB.
struct ControlStripBase
{
    ControlStripBase();

    SettingCustomComboBox channelBox;
    SettingCustomComboBox typeBox;
    SettingCustomComboBox numberBox;
    SettingCustomComboBox minBox;
    SettingCustomComboBox maxBox;
    SettingCustomComboBox msbBox;
    SettingCustomComboBox lsbBox;

    // Pitch names of the notes 0 .. 127, sharps only: "C-2" .. "G8". Shared by every strip.
    static const juce::StringArray noteNames;

    // "Stop", "Play", "Pause", "Deferred Play", "Fast Forward", "Rewind", "Punch in", "Punch out", "Record Pause".
    static const juce::StringArray mmcNames;

    JUCE_DECLARE_NON_COPYABLE (ControlStripBase)
};

// A strip of a move record, with its name label.
struct MoveControlStrip : ControlStripBase
{
    juce::Label nameLabel;

    // Move set-up: label, then the seven lists with their items and first state,
    // each list added to the page and listened to. Notifies nobody.
    void setUp (int recordStart, const juce::String& labelText,
                juce::Component& page, juce::ComboBox::Listener& listener);
};

// A strip of a push or turn record: the eighth list is BEHAVIOR or LED RING.
struct ControlStrip : MoveControlStrip
{
    SettingCustomComboBox extraBox;

    // Push or turn set-up (a move kind is a caller's mistake and sets up a push strip).
    void setUp (StripKind kind, int recordStart, const juce::String& labelText,
                juce::Component& page, juce::ComboBox::Listener& listener);
};

// The lists in the order of the record's bytes.
std::array<SettingCustomComboBox*, 7> getRecordBoxes (MoveControlStrip& strip);
std::array<SettingCustomComboBox*, 8> getRecordBoxes (ControlStrip& strip);

// Places a strip as every editing page does: its name label at fractions (x, y) of
// the page, 0.12 wide and 0.08 high; each list 10 pixels further left, 20 narrower
// and 25 less high than the label, at the top of its row's caption in `header`.
// Lay the header out first.
void layOutStrip (MoveControlStrip& strip, float x, float y, const ColumnHeader& header);
void layOutStrip (ControlStrip& strip, float x, float y, const ColumnHeader& header);

// Places `count` strips side by side from x = 0.17 of the page, 0.1 apart, at y.
template <typename Strip>
void layOutRow (Strip* strips, int count, float y, const ColumnHeader& header)
{
    for (int k = 0; k < count; ++k)
        layOutStrip (strips[k], (float) (0.17 + 0.1 * k), y, header);
}

// Item sets of the lists (added, not replacing).
void addChannelItems (juce::ComboBox& box);     // "Global" (18), "Off" (19), "1" .. "16" (1 .. 16)
void addTypeItems (juce::ComboBox& box);        // "CC", "Note", "Pitch Bend", "Program Change", "MMC" (1 .. 5)
void addCcItems (juce::ComboBox& box);          // "CC 0" .. "CC 127" (1 .. 128)
void addNoteItems (juce::ComboBox& box);        // "C-2" .. "E8" (1 .. 125)
void addMmcItems (juce::ComboBox& box);         // the MMC names (1 .. 9)
void addValueItems (juce::ComboBox& box);       // "0" .. "127" (1 .. 128)
void addDecIncItems (juce::ComboBox& box);      // "Dec/-1" (129), "Inc/+1" (130), then the values
void addRelativeItems (juce::ComboBox& box);    // "Relative1" .. "Relative3" (131 .. 133), then the values
void addBehaviorItems (juce::ComboBox& box);    // "Momentary", "Toggle" (1, 2)
void addLedRingItems (juce::ComboBox& box);     // "Single", "Pan", "Fan", "Spread", "Trim" (1 .. 5)
