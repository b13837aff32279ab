#pragma once

#include "duvent/StripRules.h"

#include <cstdint>

// An editing page built of control strips. It listens to every list of its
// strips; a user's pick is stored into the layer image and marks the edit, while
// a refresh shows the image without marking anything.
//
// A page derives from it, holds its strips and headers as members, sets the strips
// up through `rules` in its constructor (in refresh order) and places them with
// layOutStrip / layOutRow in its resized.
class StripPage : public juce::Component,
                  public juce::ComboBox::Listener
{
public:
    explicit StripPage (StripRules::Variant variant = StripRules::Variant::common);
    ~StripPage() override;

    // The layer image this page edits (the block's first byte); not owned.
    void setData (uint8_t* image) noexcept;

    void updateDependentBoxes (juce::ComboBox* changed);
    void refreshFromData();

    // A user's pick: store and adapt, store what the strip now shows, then mark the edit.
    void comboBoxChanged (juce::ComboBox* changed) override;

protected:
    StripRules rules;
    uint8_t* layerBlock = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripPage)
};
