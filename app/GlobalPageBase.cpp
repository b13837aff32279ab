#include "app/GlobalPageBase.h"

GlobalPageBase::GlobalPageBase (EditorModel ownModel)
{
    deviceComboBox.setTextWhenNothingSelected ("KORVEN " + modelWord (ownModel) + " Dummy");
    deviceComboBox.setColour (juce::ComboBox::backgroundColourId, juce::Colour (buttonColour));
    deviceComboBox.setColour (juce::ComboBox::textColourId, juce::Colours::whitesmoke);
    deviceComboBox.setColour (juce::ComboBox::outlineColourId, juce::Colours::grey);
    addAndMakeVisible (deviceComboBox);

    // Hidden: only the shell shows this text, in its status line.
    addChildComponent (configDataState);

    // The own model's button is amber, the other model's dark blue.
    const auto styleModelButton = [this, ownModel] (juce::TextButton& button, EditorModel model)
    {
        button.setButtonText (modelWord (model));
        button.setColour (juce::TextButton::buttonColourId, juce::Colours::darkgrey);
        button.setColour (juce::TextButton::textColourOffId, model == ownModel ? juce::Colour (accentColour)
                                                                                : juce::Colours::darkblue);
        addAndMakeVisible (button);
    };

    styleModelButton (previewDuvent, EditorModel::duvent);
    styleModelButton (previewNubel, EditorModel::nubel);

    descriptionLabel.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    descriptionLabel.setEditable (false, false, false);
    descriptionLabel.setColour (juce::Label::textColourId, juce::Colours::grey);
    addAndMakeVisible (descriptionLabel);
}

GlobalPageBase::~GlobalPageBase()
{
    inputDevice = nullptr;
    outputDevice = nullptr;
}

void GlobalPageBase::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void GlobalPageBase::resized()
{
    deviceComboBox.setBoundsRelative (0.7f, 0.3f, 0.2f, 0.05f);
    previewDuvent.setBoundsRelative (0.05f, 0.9f, 0.1f, 0.05f);
    previewNubel.setBoundsRelative (0.18f, 0.9f, 0.1f, 0.05f);
    descriptionLabel.setBoundsRelative (0.3f, 0.9f, 0.4f, 0.05f);
}

bool GlobalPageBase::setDevice (const KORVEN::Ptr& newInputDevice, const KORVEN::Ptr& newOutputDevice)
{
    // ReferenceCountedObjectPtr raises the new count before it lowers the old one.
    inputDevice = newInputDevice;
    outputDevice = newOutputDevice;

    if (outputDevice == nullptr)
        configDataState.setText ("empty", juce::sendNotification);

    return true;
}
