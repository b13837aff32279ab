/*
 * Opens a settings list's own popup menu built from the list's items, and applies the chosen item
 * when the menu closes. showPopup copies every item of the list's root menu, ticks the one whose
 * ID matches the current selection, and shows the menu asynchronously. popupMenuFinishedCallback
 * then runs when the menu closes: it hides the popup and selects the chosen ID. styleSettingCombo
 * gives a list its colours and wheel behaviour.
 */
#include "app/SettingCustomComboBox.h"

SettingCustomComboBox::SettingCustomComboBox()
    : juce::ComboBox (juce::String())
{
}

SettingCustomComboBox::~SettingCustomComboBox() = default;

void SettingCustomComboBox::showPopup()
{
    juce::PopupMenu menu;

    // Set on the shared look-and-feel itself, so every popup of the program takes these colours.
    auto& sharedLookAndFeel = getLookAndFeel();
    sharedLookAndFeel.setColour (juce::PopupMenu::backgroundColourId, juce::Colours::darkgrey);
    sharedLookAndFeel.setColour (juce::PopupMenu::textColourId, juce::Colours::gold);
    menu.setLookAndFeel (&sharedLookAndFeel);

    const auto selectedId = getSelectedId();

    for (juce::PopupMenu::MenuItemIterator it (*getRootMenu()); it.next();)
    {
        auto item = it.getItem();
        // ID 0 is what getSelectedId returns when nothing is selected, so a list with no selection
        // ticks no item, not every item with ID 0.
        item.isTicked = item.itemID != 0 && item.itemID == selectedId;
        menu.addItem (std::move (item));
    }

    if (menu.getNumItems() == 0)
        menu.addItem (1, getTextWhenNoChoicesAvailable(), false, false);

    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (this)
                             .withItemThatMustBeVisible (selectedId)
                             .withMinimumWidth (getWidth())
                             .withMaximumNumColumns (1)
                             .withStandardItemHeight (20);

    // forComponent hands the callback a null box when the list is deleted before the menu closes.
    menu.showMenuAsync (options, juce::ModalCallbackFunction::forComponent (popupMenuFinishedCallback, this));
}

void popupMenuFinishedCallback (int result, SettingCustomComboBox* box)
{
    if (box == nullptr)
        return;

    box->hidePopup();

    // A result of 0 means the menu was dismissed without a choice.
    if (result != 0)
        box->setSelectedId (result, juce::sendNotificationAsync);
}

void styleSettingCombo (juce::ComboBox* box)
{
    box->setScrollWheelEnabled (true);
    box->setColour (juce::ComboBox::backgroundColourId, juce::Colours::black);
    box->setColour (juce::ComboBox::textColourId, juce::Colours::gold);
    box->setColour (juce::ComboBox::arrowColourId, juce::Colours::grey);
    box->setColour (juce::ComboBox::outlineColourId, juce::Colours::grey);
}
