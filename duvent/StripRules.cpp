/*
 * Keeps the control strips of a page consistent with the layer image. Each registered strip
 * becomes an Entry holding the strip, its extra list and its kind. A changed list is traced back
 * to its entry, its byte is stored, and a TYPE or MIN VALUE change adapts the other lists of the
 * strip through the type and min rules. Refresh walks the entries in registration order, selects
 * each list from its byte and reruns those rules so that enabled states match the image. Every
 * list change here uses dontSendNotification, so the page's listener is not called back by the
 * rules.
 */
#include "duvent/StripRules.h"

namespace
{
    using ItemAdder = void (*) (juce::ComboBox&);

    void select (juce::ComboBox& box, int id)
    {
        box.setSelectedId (id, juce::dontSendNotification);
    }

    void selectAndEnable (juce::ComboBox& box, int id)
    {
        select (box, id);
        box.setEnabled (true);
    }

    // Shows "--" with no item selected; the items stay.
    void dash (juce::ComboBox& box)
    {
        // Text that matches no item leaves no item selected, so getSelectedId returns 0 and
        // storeShownValue keeps the byte.
        box.setText ("--", juce::dontSendNotification);
        box.setEnabled (false);
    }

    void refill (juce::ComboBox& box, ItemAdder addItems)
    {
        box.clear (juce::dontSendNotification);
        addItems (box);
    }

    // A list that shows no item has no value to store: the byte stays as it was.
    void storeShownValue (const SettingCustomComboBox& box, uint8_t* image)
    {
        const auto id = box.getSelectedId();

        // Ids start at 1, so id 5 stores byte 4, while id 0 means no item is shown.
        if (id > 0 && image != nullptr)
            image[box.dataOffset] = (uint8_t) (id - 1);
    }

    void selectFromImage (SettingCustomComboBox& box, const uint8_t* image)
    {
        // This is the reverse of storing: byte 4 selects id 5.
        select (box, image[box.dataOffset] + 1);
    }

    ItemAdder getNumberItems (int type)
    {
        switch (type)
        {
            // Any type other than CC, Note and MMC returns null, and applyTypeRule then dashes the
            // number list.
            case StripItemId::cc:   return addCcItems;
            case StripItemId::note: return addNoteItems;
            case StripItemId::mmc:  return addMmcItems;
            default:                return nullptr;
        }
    }

    // MIN VALUE, MAX VALUE and BEHAVIOR of a push strip after a new type.
    void applyPushTypeColumns (ControlStripBase& strip, juce::ComboBox& behaviorBox, int type)
    {
        auto& minBox = strip.minBox;
        const auto isMmc = type == StripItemId::mmc;
        const auto isProgramChange = type == StripItemId::programChange;

        if (isMmc)
        {
            // MMC has no range, so MIN VALUE is dashed, and MAX VALUE and BEHAVIOR below are
            // dashed too.
            dash (minBox);
        }
        else
        {
            // CC and Program Change step by Dec/Inc; the item counts tell the sets apart.
            const auto takesSteps = type == StripItemId::cc || isProgramChange;

            // A 128-item list holds plain values and a 130-item list the Dec/Inc set, so the list
            // is refilled only when it holds the wrong set. Switching from Note to CC, for
            // example, replaces the 128 values with Dec/Inc items.
            if (takesSteps && minBox.getNumItems() == 128)
                refill (minBox, addDecIncItems);
            else if (! takesSteps && minBox.getNumItems() == 130)
                refill (minBox, addValueItems);

            selectAndEnable (minBox, StripItemId::firstValue);
        }

        // MMC and Program Change show no MAX VALUE, and every other type is reset to the last
        // value.
        if (isMmc || isProgramChange)
            dash (strip.maxBox);
        else
            selectAndEnable (strip.maxBox, StripItemId::lastValue);

        if (isMmc)
        {
            dash (behaviorBox);
        }
        else
        {
            // Program Change still selects the first behaviour but leaves the list disabled.
            select (behaviorBox, 1);
            behaviorBox.setEnabled (! isProgramChange);
        }
    }

    // MIN VALUE and MAX VALUE of a turn strip after a new type (CC, Pitch Bend or Program Change).
    void applyTurnTypeColumns (ControlStripBase& strip, int type, bool setsMax)
    {
        auto& minBox = strip.minBox;

        // CC swaps plain values for the relative set, and any other type swaps a 131-item relative
        // set back. The first value is selected only when the items are replaced, so an unchanged
        // list keeps its pick.
        if (type == StripItemId::cc)
        {
            if (minBox.getNumItems() == 128)
            {
                refill (minBox, addRelativeItems);
                select (minBox, StripItemId::firstValue);
            }
        }
        else if (minBox.getNumItems() == 131)
        {
            refill (minBox, addValueItems);
            select (minBox, StripItemId::firstValue);
        }

        // With nubelEncoders setsMax is false, so MAX VALUE keeps both its selection and its
        // enabled state.
        if (setsMax)
            selectAndEnable (strip.maxBox, StripItemId::lastValue);
    }
}

//==============================================================================
StripRules::StripRules (juce::Component& pageToUse, juce::ComboBox::Listener& listenerToUse, Variant variantToUse)
    : page (pageToUse), listener (listenerToUse), variant (variantToUse)
{
}

void StripRules::setUp (ControlStrip& strip, StripKind kind, int recordStart, const juce::String& labelText)
{
    strip.setUp (kind, recordStart, labelText, page, listener);
    // Any kind but turn is filed as push, so a ControlStrip never takes the move path.
    strips.push_back ({ &strip, &strip.extraBox, kind == StripKind::turn ? StripKind::turn : StripKind::push });
}

void StripRules::setUp (MoveControlStrip& strip, int recordStart, const juce::String& labelText)
{
    strip.setUp (recordStart, labelText, page, listener);
    // Move strips have no extra list; their entries carry null, and the rules reach extraBox only
    // for push strips or non-move strips.
    strips.push_back ({ &strip, nullptr, StripKind::move });
}

void StripRules::setUpRow (ControlStrip* row, int count, StripKind kind, int firstRecord,
                           const juce::String& labelPrefix, int firstNumber)
{
    // ControlStrip records start 8 apart: with firstRecord 135 the third strip (k = 2) starts at
    // 151 and is labelled with firstNumber + 2.
    for (int k = 0; k < count; ++k)
        setUp (row[k], kind, firstRecord + 8 * k, labelPrefix + juce::String (firstNumber + k));
}

void StripRules::setUpRow (MoveControlStrip* row, int count, int firstRecord,
                           const juce::String& labelPrefix, int firstNumber)
{
    // MoveControlStrip records start 7 apart.
    for (int k = 0; k < count; ++k)
        setUp (row[k], firstRecord + 7 * k, labelPrefix + juce::String (firstNumber + k));
}

const StripRules::Entry* StripRules::findStrip (const juce::ComboBox* box) const
{
    // This is a linear scan in which the first match wins; a list in no registered strip gives
    // null, and callers then do nothing.
    for (auto& entry : strips)
    {
        if (entry.extraBox == box)
            return &entry;

        for (auto* stripBox : getRecordBoxes (*entry.strip))
            if (stripBox == box)
                return &entry;
    }

    return nullptr;
}

void StripRules::updateDependentBoxes (juce::ComboBox* changed, uint8_t* image)
{
    // Every list of a found entry is a SettingCustomComboBox, so the cast holds whenever an entry
    // is found.
    if (auto* entry = findStrip (changed))
        storeAndApply (*entry, static_cast<SettingCustomComboBox&> (*changed), image);
}

void StripRules::storeAndApply (const Entry& entry, SettingCustomComboBox& box, uint8_t* image) const
{
    // The byte is stored before the rules run, so selections made by a rule are not written here;
    // storeShownValues writes them after a pick.
    storeShownValue (box, image);

    // Only TYPE and MIN VALUE drive other lists, and move strips have no MIN rule.
    if (&box == &entry.strip->typeBox)
        applyTypeRule (entry, box.getSelectedId());
    else if (&box == &entry.strip->minBox && entry.kind != StripKind::move)
        applyMinRule (entry, box.getSelectedId());
}

void StripRules::storeShownValues (juce::ComboBox* picked, uint8_t* image)
{
    if (auto* entry = findStrip (picked))
    {
        for (auto* box : getRecordBoxes (*entry->strip))
            storeShownValue (*box, image);

        if (entry->extraBox != nullptr)
            storeShownValue (*entry->extraBox, image);
    }
}

void StripRules::applyTypeRule (const Entry& entry, int type) const
{
    const auto isPush = entry.kind == StripKind::push;

    // Types outside CC .. MMC change nothing, and turn and move strips also ignore Note and MMC.
    if (type < StripItemId::cc || type > StripItemId::mmc
         || (! isPush && (type == StripItemId::note || type == StripItemId::mmc)))
        return;

    auto& strip = *entry.strip;

    if (auto addItems = getNumberItems (type))
    {
        refill (strip.numberBox, addItems);
        // A new number list starts at its first item.
        selectAndEnable (strip.numberBox, 1);
    }
    else
    {
        dash (strip.numberBox);
    }

    // Move strips get only the number and bank rules.
    if (isPush)
        applyPushTypeColumns (strip, *entry.extraBox, type);
    else if (entry.kind == StripKind::turn)
        applyTurnTypeColumns (strip, type, variant != Variant::nubelEncoders);

    // Bank MSB and LSB select their first item only for Program Change and are dashed for every
    // other type.
    for (auto* bankBox : { &strip.msbBox, &strip.lsbBox })
    {
        if (type == StripItemId::programChange)
            selectAndEnable (*bankBox, 1);
        else
            dash (*bankBox);
    }
}

void StripRules::applyMinRule (const Entry& entry, int min) const
{
    auto& strip = *entry.strip;
    const auto isPush = entry.kind == StripKind::push;

    // A push strip on Program Change keeps MAX VALUE dashed and BEHAVIOR disabled, whatever MIN
    // VALUE holds.
    if (isPush && strip.typeBox.getSelectedId() == StripItemId::programChange)
        return;

    // Ids below decrement are plain values. MAX VALUE is reset to the last value only when it was
    // dashed, so an existing maximum survives.
    if (min < StripItemId::decrement)
    {
        if (! strip.maxBox.isEnabled())
            selectAndEnable (strip.maxBox, StripItemId::lastValue);

        if (isPush && ! entry.extraBox->isEnabled())
            entry.extraBox->setEnabled (true);
    }
    else
    {
        // Relative and step values have no maximum.
        dash (strip.maxBox);

        if (isPush)
        {
            // BEHAVIOR falls back to its first item and is disabled.
            select (*entry.extraBox, 1);
            entry.extraBox->setEnabled (false);
        }
    }
}

//==============================================================================
void StripRules::refreshFromData (uint8_t* image)
{
    // Without an image nothing is shown or stored.
    if (image == nullptr)
        return;

    for (auto& entry : strips)
        refreshStrip (entry, image);
}

void StripRules::refreshStrip (const Entry& entry, uint8_t* image) const
{
    auto& strip = *entry.strip;

    // The smaller model's encoder page shows every byte, also in disabled lists, sets
    // the eighth list before MIN VALUE and applies no MIN rule to turn strips.
    const auto showsAll = variant == Variant::nubelEncoders && entry.kind != StripKind::move;

    auto show = [image, showsAll] (SettingCustomComboBox& box)
    {
        // Unless showsAll is set, disabled lists are skipped, so a dashed list keeps its "--".
        if (showsAll || box.isEnabled())
            selectFromImage (box, image);
    };

    selectFromImage (strip.channelBox, image);
    selectFromImage (strip.typeBox, image);
    // TYPE's rule runs before the other lists are read, so it decides which lists are enabled and
    // therefore shown.
    storeAndApply (entry, strip.typeBox, image);

    show (strip.numberBox);

    if (showsAll)
        show (*entry.extraBox);

    if (showsAll && entry.kind == StripKind::turn)
    {
        // On this variant a turn strip's MIN VALUE is only selected, and MAX VALUE keeps whatever
        // TYPE left.
        show (strip.minBox);
    }
    else if (strip.minBox.isEnabled())
    {
        // MIN VALUE is read only when TYPE left it enabled; its rule then sets MAX VALUE and
        // BEHAVIOR before they are shown.
        selectFromImage (strip.minBox, image);

        if (entry.kind != StripKind::move)
            storeAndApply (entry, strip.minBox, image);
    }

    show (strip.maxBox);

    // In the common order the extra list is read after MAX VALUE, once the MIN rule has set its
    // enabled state.
    if (! showsAll && entry.extraBox != nullptr)
        show (*entry.extraBox);

    show (strip.msbBox);
    show (strip.lsbBox);
}
