/*
 * Fills and places the combo-box lists of the editor's control strips. Each strip kind has a
 * StripStart table with one ListStart per list, in record byte order. Each entry says how to fill
 * the list and whether to select an item or show a disabled placeholder. setUp adds the label and
 * lists to the page, gives box i the record byte recordStart + i, applies the table and connects
 * the listener; turn and move strips then grey out the note and MMC types. layOutStrip later sizes
 * the label relative to the page and stacks the lists in the header's caption rows.
 */
#include "duvent/ControlStrip.h"

namespace
{
    juce::StringArray makeNoteNames()
    {
        // Note 0 is "C-2". Note 60 gives pitch 60 % 12 = 0 and octave 60 / 12 - 2 = 3, so "C3";
        // note 127 is "G8".
        const char* const pitches[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        juce::StringArray names;

        for (int n = 0; n < 128; ++n)
            names.add (juce::String (pitches[n % 12]) + juce::String (n / 12 - 2));

        return names;
    }

    // Items prefix + firstNumber, prefix + (firstNumber + 1), ... with consecutive ids.
    void addNumberedItems (juce::ComboBox& box, const juce::String& prefix, int firstNumber, int count, int firstId)
    {
        // Prefix "CC ", first number 0, count 128 and first id 1 give "CC 0" with id 1 up to "CC
        // 127" with id 128.
        for (int n = 0; n < count; ++n)
            box.addItem (prefix + juce::String (firstNumber + n), firstId + n);
    }

    void addNamedItems (juce::ComboBox& box, const juce::StringArray& names, int count)
    {
        // names[n] gets id n + 1, since the ComboBox takes id 0 as no item.
        for (int n = 0; n < count; ++n)
            box.addItem (names[n], n + 1);
    }

    // How one list of a strip starts: its items, then a selection or a placeholder.
    struct ListStart
    {
        void (*addItems) (juce::ComboBox&);
        int selectedId;           // 0: shows `placeholder`, disabled
        const char* placeholder;
    };

    using StripStart = std::array<ListStart, 8>;   // in record byte order; a move strip uses seven

    const ListStart channelStart { addChannelItems, 1, nullptr };
    const ListStart typeStart    { addTypeItems, 1, nullptr };
    const ListStart numberStart  { addCcItems, 1, nullptr };
    const ListStart maxStart     { addValueItems, StripItemId::lastValue, nullptr };
    // The list is filled but disabled and shows " -- " until something enables it.
    const ListStart bankStart    { addValueItems, 0, " -- " };

    const StripStart pushStart { channelStart, typeStart, numberStart, ListStart { addDecIncItems, 1, nullptr },
                                 maxStart, ListStart { addBehaviorItems, 1, nullptr }, bankStart, bankStart };

    const StripStart turnStart { channelStart, typeStart, numberStart, ListStart { addRelativeItems, 1, nullptr },
                                 maxStart, ListStart { addLedRingItems, 1, nullptr }, bankStart, bankStart };

    // The empty eighth entry is never used: setUpLists reads only as many entries as the strip has
    // boxes, seven for a move strip.
    const StripStart moveStart { channelStart, typeStart, numberStart, ListStart { addValueItems, 1, nullptr },
                                 maxStart, ListStart { addValueItems, 0, "--" }, bankStart, ListStart {} };

    void setUpLabel (MoveControlStrip& strip, const juce::String& labelText, juce::Component& page)
    {
        styleCaptionLabel (strip.nameLabel);
        strip.nameLabel.setText (labelText, juce::dontSendNotification);
        page.addAndMakeVisible (strip.nameLabel);
    }

    template <size_t numBoxes>
    void setUpLists (const std::array<SettingCustomComboBox*, numBoxes>& boxes, const StripStart& start,
                     int recordStart, juce::Component& page, juce::ComboBox::Listener& listener)
    {
        for (size_t i = 0; i < numBoxes; ++i)
        {
            auto& box = *boxes[i];
            const auto& listStart = start[i];

            // Box i edits record byte recordStart + i. With recordStart 40, the channel is byte 40
            // and an eight-list strip's lsb is byte 47.
            box.dataOffset = recordStart + (int) i;
            styleSettingCombo (&box);
            listStart.addItems (box);

            if (listStart.selectedId != 0)
            {
                box.setSelectedId (listStart.selectedId, juce::dontSendNotification);
            }
            else
            {
                // The placeholder is text outside the item list; the box stays disabled so it
                // cannot be changed.
                box.setText (listStart.placeholder, juce::dontSendNotification);
                box.setEnabled (false);
            }

            page.addAndMakeVisible (box, -1);
            // Added last, after the selection was set without notification, so setting up never
            // reaches the listener.
            box.addListener (&listener);
        }
    }

    // Turn and move records take neither notes nor MMC commands.
    void disableNoteAndMmc (juce::ComboBox& typeBox)
    {
        // The items stay in the list but cannot be chosen; the preselected CC type is unaffected.
        typeBox.setItemEnabled (StripItemId::note, false);
        typeBox.setItemEnabled (StripItemId::mmc, false);
    }

    template <typename Strip>
    void placeLists (Strip& strip, float x, float y, const ColumnHeader& header)
    {
        // Relative to the page that setUp added the label to, so setUp must run before
        // layOutStrip. The boxes take their sizes from the label, so it is placed first.
        strip.nameLabel.setBoundsRelative (x, y, 0.12f, 0.08f);
        const auto label = strip.nameLabel.getBounds();
        int row = 1;

        // Box i goes to caption row i + 1, 10 px left of the label, 20 px narrower and 25 px
        // lower.
        for (auto* box : getRecordBoxes (strip))
            box->setBounds (label.getX() - 10, header.getCaptionTop (row++),
                            label.getWidth() - 20, label.getHeight() - 25);
    }
}

//==============================================================================
const juce::StringArray ControlStripBase::noteNames = makeNoteNames();

const juce::StringArray ControlStripBase::mmcNames { "Stop", "Play", "Pause", "Deferred Play", "Fast Forward",
                                                     "Rewind", "Punch in", "Punch out", "Record Pause" };

ControlStripBase::ControlStripBase() = default;

void MoveControlStrip::setUp (int recordStart, const juce::String& labelText,
                              juce::Component& page, juce::ComboBox::Listener& listener)
{
    setUpLabel (*this, labelText, page);
    setUpLists (getRecordBoxes (*this), moveStart, recordStart, page, listener);
    disableNoteAndMmc (typeBox);
}

void ControlStrip::setUp (StripKind kind, int recordStart, const juce::String& labelText,
                          juce::Component& page, juce::ComboBox::Listener& listener)
{
    // Move strips are MoveControlStrip with their own setUp; a move kind here is caught only in
    // debug builds.
    jassert (kind != StripKind::move);
    const auto isTurn = kind == StripKind::turn;

    setUpLabel (*this, labelText, page);
    setUpLists (getRecordBoxes (*this), isTurn ? turnStart : pushStart, recordStart, page, listener);

    if (isTurn)
        disableNoteAndMmc (typeBox);
}

std::array<SettingCustomComboBox*, 7> getRecordBoxes (MoveControlStrip& s)
{
    // Without extraBox, so a move strip's msb is record byte 5 against 6 in an eight-list strip.
    return { &s.channelBox, &s.typeBox, &s.numberBox, &s.minBox, &s.maxBox, &s.msbBox, &s.lsbBox };
}

std::array<SettingCustomComboBox*, 8> getRecordBoxes (ControlStrip& s)
{
    return { &s.channelBox, &s.typeBox, &s.numberBox, &s.minBox, &s.maxBox, &s.extraBox, &s.msbBox, &s.lsbBox };
}

void layOutStrip (MoveControlStrip& strip, float x, float y, const ColumnHeader& header)
{
    placeLists (strip, x, y, header);
}

void layOutStrip (ControlStrip& strip, float x, float y, const ColumnHeader& header)
{
    placeLists (strip, x, y, header);
}

//==============================================================================
void addChannelItems (juce::ComboBox& box)
{
    // "Global" (id 18) and "Off" (id 19) come before channels 1 to 16 (ids 1 to 16); id 17 is
    // unused.
    box.addItem ("Global", 18);
    box.addItem ("Off", 19);
    addNumberedItems (box, {}, 1, 16, 1);
}

void addTypeItems (juce::ComboBox& box)
{
    box.addItem ("CC", StripItemId::cc);
    box.addItem ("Note", StripItemId::note);
    box.addItem ("Pitch Bend", StripItemId::pitchBend);
    box.addItem ("Program Change", StripItemId::programChange);
    box.addItem ("MMC", StripItemId::mmc);
}

void addCcItems (juce::ComboBox& box)       { addNumberedItems (box, "CC ", 0, 128, 1); }
// Only the first 125 names are used, with ids 1 to 125: "C-2" up to "E8".
void addNoteItems (juce::ComboBox& box)     { addNamedItems (box, ControlStripBase::noteNames, 125); }
void addMmcItems (juce::ComboBox& box)      { addNamedItems (box, ControlStripBase::mmcNames, 9); }
// Values 0 to 127; value v gets id firstValue + v.
void addValueItems (juce::ComboBox& box)    { addNumberedItems (box, {}, 0, 128, StripItemId::firstValue); }

void addDecIncItems (juce::ComboBox& box)
{
    box.addItem ("Dec/-1", StripItemId::decrement);
    box.addItem ("Inc/+1", StripItemId::increment);
    addValueItems (box);
}

void addRelativeItems (juce::ComboBox& box)
{
    // "Relative1" to "Relative3", with no space, then the plain values.
    addNumberedItems (box, "Relative", 1, 3, StripItemId::firstRelative);
    addValueItems (box);
}

void addBehaviorItems (juce::ComboBox& box)
{
    box.addItem ("Momentary", 1);
    box.addItem ("Toggle", 2);
}

void addLedRingItems (juce::ComboBox& box)
{
    // Ids 1 to 5, in the listed order.
    addNamedItems (box, { "Single", "Pan", "Fan", "Spread", "Trim" }, 5);
}
