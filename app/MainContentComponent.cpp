#include "app/MainContentComponent.h"

#include "app/ContentBounds.h"
#include "app/Dialogs.h"
#include "app/SerialWork.h"

#include <Artwork.h>

#include <algorithm>

namespace
{
    bool isKorvenPort (const juce::String& name)
    {
        return name.contains ("KORVEN") && ! name.contains ("Juce");
    }

    // Minor first, then major: each read asks the controller again.
    juce::String firmwareVersionText (KORVEN& device)
    {
        const auto minor = device.getFirmwareMinor();
        const auto major = device.getFirmwareMajor();

        return "Firmware Version: " + juce::String (major) + "." + (minor <= 9 ? "0" : "") + juce::String (minor);
    }

    void styleStatusLabel (juce::Label& label, juce::Justification justification, juce::Colour textColour)
    {
        label.setFont (juce::Font ("Arial", 16.0f, juce::Font::plain));
        label.setJustificationType (justification);
        label.setEditable (false, false, false);
        label.setColour (juce::Label::textColourId, textColour);
    }

    juce::Image loadArtwork (const char* data, int size)
    {
        return juce::ImageCache::getFromMemory (data, size);
    }
}

MainContentComponent::MainContentComponent()
    : emblemImage (loadArtwork (Artwork::emblem_png, Artwork::emblem_pngSize)),
      wordmarkImage (loadArtwork (Artwork::wordmark_png, Artwork::wordmark_pngSize))
{
    currentModeComponent = &duventEditor;
    addAndMakeVisible (currentModeComponent);

    devicePoller.addChangeListener (this);

    styleStatusLabel (editorStateLabel, juce::Justification::centredLeft, juce::Colours::grey);
    addAndMakeVisible (editorStateLabel);

    styleStatusLabel (deviceNameLabel, juce::Justification::centredLeft, juce::Colours::orangered);
    deviceNameLabel.setColour (juce::Label::backgroundColourId, juce::Colours::black);
    addAndMakeVisible (deviceNameLabel);

    styleStatusLabel (firmwareVersionLabel, juce::Justification::centredLeft, juce::Colours::grey);
    addAndMakeVisible (firmwareVersionLabel);

    styleStatusLabel (editorVersionLabel, juce::Justification::centredLeft, juce::Colours::grey);
    addAndMakeVisible (editorVersionLabel);

    styleStatusLabel (referLabel, juce::Justification::centred, juce::Colours::whitesmoke);
    referLabel.setColour (juce::Label::backgroundColourId, juce::Colours::dimgrey);
    addAndMakeVisible (referLabel);

    auto editors = hostedEditors();

    for (auto& hosted : editors)
        hosted.page.configDataState.addListener (this);

    // Each page's button for the other model switches to that model's editor.
    editors[0].page.modelButton (EditorModel::nubel).addListener (this);
    editors[1].page.modelButton (EditorModel::duvent).addListener (this);

    {
        const SerialWork::Scope firstScan;
        scanDevices();
    }

    // Only now: the first scan's own selections arrive later, asynchronously.
    for (auto& hosted : editors)
        hosted.page.deviceComboBox.addListener (this);

    // Without a parent the parent's size is that of the display area.
    setBounds (contentBoundsForArea (getParentWidth(), getParentHeight()));
}

MainContentComponent::~MainContentComponent()
{
    currentModeComponent = nullptr;
    releaseDevices (false);
    devicePoller.removeChangeListener (this);

    auto editors = hostedEditors();

    for (auto& hosted : editors)
    {
        hosted.page.configDataState.removeListener (this);
        hosted.page.deviceComboBox.removeListener (this);
    }

    editors[0].page.modelButton (EditorModel::nubel).removeListener (this);
    editors[1].page.modelButton (EditorModel::duvent).removeListener (this);
}

std::array<MainContentComponent::HostedEditor, 2> MainContentComponent::hostedEditors()
{
    return { { { duventEditor, *duventEditor.getGlobalPage(), EditorModel::duvent },
               { nubelEditor, *nubelEditor.getGlobalPage(), EditorModel::nubel } } };
}

MainContentComponent::HostedEditor* MainContentComponent::editorForPort (std::array<HostedEditor, 2>& editors,
                                                                          const juce::String& portName)
{
    for (auto& hosted : editors)
        if (portName.contains (modelWord (hosted.model)))
            return &hosted;

    return nullptr;
}

void MainContentComponent::showEditor (ModeComponent& editor)
{
    removeChildComponent (currentModeComponent);
    currentModeComponent = &editor;
    addAndMakeVisible (currentModeComponent);
}

void MainContentComponent::showModelChoice (bool shouldShow)
{
    auto editors = hostedEditors();

    for (auto& hosted : editors)
    {
        hosted.page.previewNubel.setVisible (shouldShow);
        hosted.page.previewDuvent.setVisible (shouldShow);
        hosted.page.descriptionLabel.setVisible (shouldShow);
    }
}

void MainContentComponent::showDeviceStatus()
{
    deviceNameLabel.setColour (juce::Label::textColourId, juce::Colours::gold);
    deviceNameLabel.setText (outputDevice->getDeviceName(), juce::dontSendNotification);
    firmwareVersionLabel.setText (firmwareVersionText (*outputDevice), juce::dontSendNotification);
}

void MainContentComponent::replaceOutputDevice (KORVEN* newDevice)
{
    if (outputDevice != nullptr)
        letGoOfOutputDevice (true);

    outputDevice = newDevice;
    outputDevice->addChangeListener (this);
}

// Stops a transfer still running on the device, whose port goes with it, and stops
// listening. A transfer's end is told here, not on its broadcast, which a rescan
// may have cut off: one that did not complete is reported unless the program ends.
void MainContentComponent::letGoOfOutputDevice (bool reportUnfinishedUpdate)
{
    if (outputDevice->isThreadRunning())
        outputDevice->stopUpdate();

    outputDevice->removeChangeListener (this);

    const auto result = outputDevice->getLastUpdateResult();

    if (reportUnfinishedUpdate && result != UpdateResult::none && result != UpdateResult::completed)
        Dialogs::getCurrent().showMessageAsync (Dialogs::Icon::warning, updateFailedText, {});
}

void MainContentComponent::releaseDevices (bool reportUnfinishedUpdate)
{
    if (inputDevice != nullptr)
    {
        inputDevice->closeDevices();
        inputDevice = nullptr;
    }

    if (outputDevice != nullptr)
    {
        letGoOfOutputDevice (reportUnfinishedUpdate);
        outputDevice->closeDevices();
        outputDevice = nullptr;
    }
}

void MainContentComponent::attachToShownEditor()
{
    currentModeComponent->distributeData();
    currentModeComponent->setDevice (inputDevice, outputDevice);
    resized();
}

// The controller's own input, or none: the output's device object asks for the
// info at once, so the input is opened first.
void MainContentComponent::openInputForOutput (int outputIndex)
{
    const auto index = devicePoller.findInputForOutput (outputIndex);
    auto entry = devicePoller.getDeviceEntry (index, true);

    if (entry == nullptr || ! isKorvenPort (entry->name))
    {
        inputDevice = nullptr;
        return;
    }

    devicePoller.openInputDevice (index, this);
    inputDevice = new KORVEN (entry);
}

void MainContentComponent::scanDevices()
{
    releaseDevices (true);

    deviceNameLabel.setColour (juce::Label::textColourId, juce::Colours::orangered);
    deviceNameLabel.setText ("No KORVEN Device Connecting", juce::dontSendNotification);
    firmwareVersionLabel.setText ("Firmware Version:  N/A", juce::dontSendNotification);

    showModelChoice (true);

    auto editors = hostedEditors();

    for (auto& hosted : editors)
        hosted.page.deviceComboBox.clear (juce::sendNotificationAsync);

    // Ports are numbered per model in the choosers; the last matching port wins.
    std::array<int, 2> portsOfModel {};

    for (int i = 0; i < devicePoller.getNumOutputDevices(); ++i)
    {
        auto entry = devicePoller.getDeviceEntry (i, false);

        if (entry == nullptr || ! isKorvenPort (entry->name))
            continue;

        openInputForOutput (i);
        devicePoller.openOutputDevice (i);
        replaceOutputDevice (new KORVEN (entry));
        showDeviceStatus();
        showModelChoice (false);
        removeChildComponent (currentModeComponent);

        if (auto* hosted = editorForPort (editors, outputDevice->getDeviceName()))
        {
            currentModeComponent = &hosted->editor;
            const auto itemText = entry->name + " #" + juce::String (++portsOfModel[(size_t) hosted->model]);

            for (auto& other : editors)
                other.page.deviceComboBox.addItem (itemText, i + 1);
        }

        for (auto& hosted : editors)
            hosted.page.deviceComboBox.setSelectedId (i + 1, juce::sendNotificationAsync);

        addAndMakeVisible (currentModeComponent);
    }

    attachToShownEditor();
}

// A scan or an attach never starts inside another, nor inside a GLOBAL page's
// command: message boxes run the message loop, which delivers the port changes and
// chooser notifications meanwhile. They are held back and handled after it, in order.
void MainContentComponent::runAfterOtherWork (std::function<void (MainContentComponent&)> work)
{
    SerialWork::runOrHoldBack ([self = juce::Component::SafePointer<MainContentComponent> (this), work]
    {
        if (self != nullptr)
            work (*self);
    });
}

void MainContentComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The scan lets go of the device and so reports a transfer that did not complete.
    const auto transferEnded = outputDevice != nullptr
                            && source == static_cast<juce::ChangeBroadcaster*> (outputDevice.get());

    if (source == &devicePoller || transferEnded)
        runAfterOtherWork ([] (MainContentComponent& self) { self.scanDevices(); });
}

void MainContentComponent::comboBoxChanged (juce::ComboBox* box)
{
    runAfterOtherWork ([box] (MainContentComponent& self) { self.attachChosenPort (box); });
}

void MainContentComponent::attachChosenPort (juce::ComboBox* box)
{
    auto editors = hostedEditors();

    const auto isChooser = [box] (const HostedEditor& hosted) { return box == &hosted.page.deviceComboBox; };

    if (std::none_of (editors.begin(), editors.end(), isChooser) || outputDevice == nullptr)
        return;

    const auto id = box->getSelectedId();
    const auto index = id - 1;

    // Without a KORVEN output port at that index both devices stay. Otherwise the
    // previous pair is closed, as in a scan: the other editor may still hold it, and
    // its input would go on feeding the reply slot.
    if (auto entry = devicePoller.getDeviceEntry (index, false); entry != nullptr && isKorvenPort (entry->name))
    {
        releaseDevices (true);
        openInputForOutput (index);
        devicePoller.openOutputDevice (index);
        replaceOutputDevice (new KORVEN (entry));
    }

    showDeviceStatus();

    // Switch to the port's model when the chooser of the other model changed.
    const auto name = outputDevice->getDeviceName();

    for (auto& hosted : editors)
    {
        if (name.contains (modelWord (hosted.model)) && ! isChooser (hosted))
        {
            showEditor (hosted.editor);
            hosted.page.deviceComboBox.setSelectedId (id, juce::dontSendNotification);
            break;
        }
    }

    attachToShownEditor();
}

void MainContentComponent::buttonClicked (juce::Button* button)
{
    runAfterOtherWork ([button] (MainContentComponent& self) { self.showChosenModel (button); });
}

void MainContentComponent::showChosenModel (juce::Button* button)
{
    auto editors = hostedEditors();

    for (size_t i = 0; i < editors.size(); ++i)
    {
        auto& chosen = editors[i];

        if (button == &editors[1 - i].page.modelButton (chosen.model))
        {
            showEditor (chosen.editor);
            referLabel.setText (chosen.page.configDataState.getText (false), juce::dontSendNotification);
            resized();
        }
    }

    // With a controller attached the scan shows its model's editor again.
    scanDevices();
}

void MainContentComponent::labelTextChanged (juce::Label* source)
{
    referLabel.setText (source->getText (false), juce::dontSendNotification);
}

void MainContentComponent::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    KORVEN::handleIncomingSysEx (message);
}

void MainContentComponent::paint (juce::Graphics& g)
{
    const auto w = static_cast<double> (getWidth());
    const auto h = static_cast<double> (getHeight());

    const auto drawWhole = [&g] (const juce::Image& image, double x, double y, int width, int height)
    {
        g.drawImage (image, static_cast<int> (x), static_cast<int> (y), width, height,
                     0, 0, image.getWidth(), image.getHeight(), false);
    };

    drawWhole (emblemImage, 0.34 * w, 0.885 * h, 90, 75);
    drawWhole (wordmarkImage, 0.47 * w, 0.9 * h, 140, 50);
}

void MainContentComponent::resized()
{
    editorStateLabel.setBoundsRelative (0.03f, 0.88f, 0.1f, 0.06f);
    deviceNameLabel.setBoundsRelative (0.13f, 0.885f, 0.2f, 0.05f);
    firmwareVersionLabel.setBoundsRelative (0.03f, 0.91f, 0.15f, 0.05f);
    editorVersionLabel.setBoundsRelative (0.03f, 0.94f, 0.15f, 0.05f);

    if (currentModeComponent != nullptr)
        currentModeComponent->setBoundsRelative (0.01f, 0.01f, 0.97f, 0.88f);

    referLabel.setBoundsRelative (0.7f, 0.92f, 0.2f, 0.05f);
}
