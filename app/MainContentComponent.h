#pragma once

#include "device/KORVEN.h"
#include "device/MidiDevicePoller.h"
#include "duvent/DuventModeComponent.h"
#include "nubel/NubelModeComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// The window's content: finds the controller among the MIDI ports, hosts the
// editor of its model, and shows the device in the status line along the bottom.
class MainContentComponent final : public juce::ChangeListener,
                                   public juce::Component,
                                   public juce::Button::Listener,
                                   public juce::ComboBox::Listener,
                                   public juce::Label::Listener,
                                   public juce::MidiInputCallback
{
public:
    MainContentComponent();
    ~MainContentComponent() override;

    // Closes what was attached, finds the KORVEN ports again and attaches the
    // controller (or none) to the editor of its model.
    void scanDevices();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* box) override;
    void labelTextChanged (juce::Label* source) override;
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    DuventModeComponent& getDuventEditor() noexcept   { return duventEditor; }
    NubelModeComponent& getNubelEditor() noexcept     { return nubelEditor; }
    ModeComponent* getCurrentModeComponent() const noexcept { return currentModeComponent; }

    static constexpr const char* editorVersion = "1.1.0";

    // Shown when a firmware transfer ended before the controller had acknowledged
    // every block, whatever ended it.
    static constexpr const char* updateFailedText = "Update not completed: the hardware did not receive the whole firmware, please try the update again";

private:
    // One hosted editor with its GLOBAL page.
    struct HostedEditor
    {
        ModeComponent& editor;
        GlobalPageBase& page;
        EditorModel model;
    };

    std::array<HostedEditor, 2> hostedEditors();
    HostedEditor* editorForPort (std::array<HostedEditor, 2>& editors, const juce::String& portName);
    void showEditor (ModeComponent& editor);
    void showModelChoice (bool shouldShow);
    void showDeviceStatus();
    void replaceOutputDevice (KORVEN* newDevice);
    void letGoOfOutputDevice (bool reportUnfinishedUpdate);
    void releaseDevices (bool reportUnfinishedUpdate);
    void attachToShownEditor();
    void openInputForOutput (int outputIndex);
    void runAfterOtherWork (std::function<void (MainContentComponent&)> work);
    void attachChosenPort (juce::ComboBox* box);
    void showChosenModel (juce::Button* button);

    juce::Image emblemImage;
    juce::Image wordmarkImage;
    juce::Label editorStateLabel { "editormode", "Editor State:" };
    juce::Label deviceNameLabel { "device name", "No KORVEN device connecting" };
    juce::Label firmwareVersionLabel { "firmwareVersion", "Firmware Version:  N/A" };
    juce::Label editorVersionLabel { "editorVersion", juce::String ("Editor Version: ") + editorVersion };
    MidiDevicePoller devicePoller;
    KORVEN::Ptr inputDevice;
    KORVEN::Ptr outputDevice;
    DuventModeComponent duventEditor;
    NubelModeComponent nubelEditor;
    ModeComponent* currentModeComponent = nullptr;
    juce::Label referLabel { "referLabel", "empty" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainContentComponent)
};
