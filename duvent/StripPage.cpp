#include "duvent/StripPage.h"

#include "app/EditedValue.h"

StripPage::StripPage (StripRules::Variant variant)
    : rules (*this, *this, variant)
{
}

StripPage::~StripPage()
{
    layerBlock = nullptr;
}

void StripPage::setData (uint8_t* image) noexcept
{
    layerBlock = image;
}

void StripPage::updateDependentBoxes (juce::ComboBox* changed)
{
    rules.updateDependentBoxes (changed, layerBlock);
}

void StripPage::refreshFromData()
{
    rules.refreshFromData (layerBlock);
}

void StripPage::comboBoxChanged (juce::ComboBox* changed)
{
    updateDependentBoxes (changed);

    // A default that a rule selected because of the pick is written with it.
    rules.storeShownValues (changed, layerBlock);
    editedValue = true;
}
