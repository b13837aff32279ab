#pragma once

#include "duvent/ControlStrip.h"

#include <cstdint>
#include <vector>

// The control strips of one editing page and the rules that tie their lists to
// the layer image. A page sets its strips up through it, in refresh order, and
// runs its updateDependentBoxes and refreshFromData through it.
//
// The rules change only what the lists show (items, selection, placeholder,
// enabled state), always without notification, and store only the byte of the
// list that changed. A user's pick then stores what its strip shows.
class StripRules
{
public:
    enum class Variant
    {
        common,
        nubelEncoders   // turn TYPE rule leaves MAX VALUE alone; refresh selects every list
    };

    StripRules (juce::Component& page, juce::ComboBox::Listener& listener, Variant variant = Variant::common);

    // Sets a strip up on the page (ControlStrip::setUp, MoveControlStrip::setUp)
    // and puts it under the rules.
    void setUp (ControlStrip& strip, StripKind kind, int recordStart, const juce::String& labelText);
    void setUp (MoveControlStrip& strip, int recordStart, const juce::String& labelText);

    // Sets up `count` strips whose records follow each other from `firstRecord`,
    // labelled labelPrefix + firstNumber, labelPrefix + (firstNumber + 1), ...
    void setUpRow (ControlStrip* strips, int count, StripKind kind, int firstRecord,
                   const juce::String& labelPrefix, int firstNumber);
    void setUpRow (MoveControlStrip* strips, int count, int firstRecord,
                   const juce::String& labelPrefix, int firstNumber);

    // After a list of one of the strips changed: stores its item id minus one at
    // its data offset (nothing when it shows no item) and adapts the other lists
    // of its strip. Lists of other strips are ignored.
    void updateDependentBoxes (juce::ComboBox* changed, uint8_t* image);

    // After a user's pick and its rules: every list of the picked list's strip that
    // shows an item stores it, so that what a rule selected is written with the pick.
    // A list that shows none keeps its byte.
    void storeShownValues (juce::ComboBox* picked, uint8_t* image);

    // Shows the image in every strip. May store a strip's TYPE and MIN VALUE bytes
    // back, unchanged when they name an item.
    void refreshFromData (uint8_t* image);

private:
    struct Entry
    {
        MoveControlStrip* strip;
        SettingCustomComboBox* extraBox;   // null on a move strip
        StripKind kind;
    };

    const Entry* findStrip (const juce::ComboBox* box) const;
    void storeAndApply (const Entry& entry, SettingCustomComboBox& box, uint8_t* image) const;
    void applyTypeRule (const Entry& entry, int type) const;
    void applyMinRule (const Entry& entry, int min) const;
    void refreshStrip (const Entry& entry, uint8_t* image) const;

    juce::Component& page;
    juce::ComboBox::Listener& listener;
    const Variant variant;
    std::vector<Entry> strips;

    JUCE_DECLARE_NON_COPYABLE (StripRules)
};
