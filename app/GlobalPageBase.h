#pragma once

#include "app/EditorModel.h"
#include "device/KORVEN.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What both models' GLOBAL pages share: the five children that the shell fills,
// shows, hides and listens to, and the device pair the page works with.
class GlobalPageBase : public juce::Component
{
public:
    // `ownModel` is the model of the editor that holds the page.
    explicit GlobalPageBase (EditorModel ownModel);
    ~GlobalPageBase() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Keeps both device objects; a null output device means no controller.
    // Always true.
    bool setDevice (const KORVEN::Ptr& newInputDevice, const KORVEN::Ptr& newOutputDevice);

    // The button that chooses the editor of `model`.
    juce::TextButton& modelButton (EditorModel model) noexcept
    {
        return model == EditorModel::duvent ? previewDuvent : previewNubel;
    }

    const KORVEN::Ptr& getInputDevice() const noexcept   { return inputDevice; }
    const KORVEN::Ptr& getOutputDevice() const noexcept  { return outputDevice; }

    // The device chooser, the model buttons, the state text and the hint.
    juce::ComboBox deviceComboBox;
    juce::TextButton previewDuvent { "previewDuvent" };
    juce::TextButton previewNubel { "previewNubel" };
    juce::Label configDataState { "configDataState", "empty" };
    juce::Label descriptionLabel { "descriptionLabel", "No device is connected, please manually choose device" };

    static constexpr juce::uint32 accentColour = 0xffffab00;
    static constexpr juce::uint32 buttonColour = 0xff444444;

protected:
    KORVEN::Ptr inputDevice;
    KORVEN::Ptr outputDevice;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlobalPageBase)
};
