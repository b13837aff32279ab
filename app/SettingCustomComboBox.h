#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A drop-down list of an editing page: it knows the layer-image byte it edits and
// opens its own popup (one column, 20-pixel items, at least as wide as the list).
class SettingCustomComboBox : public juce::ComboBox
{
public:
    SettingCustomComboBox();
    ~SettingCustomComboBox() override;

    void showPopup() override;

    // Index in the layer image of the byte this list edits; set by the owner.
    int dataOffset = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingCustomComboBox)
};

// Ends a settings list's popup: a chosen item becomes the selection, notified
// asynchronously; a dismissed popup, or a list deleted meanwhile (null), changes nothing.
void popupMenuFinishedCallback (int result, SettingCustomComboBox* box);

// The look of the editing pages' lists: black, gold text, grey arrow and outline,
// and the mouse wheel changes the selection.
void styleSettingCombo (juce::ComboBox* box);
