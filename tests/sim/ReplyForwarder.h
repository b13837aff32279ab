#pragma once

#include "device/KORVEN.h"

// Passes every message of an input port to the device link, as the main window does.
struct ReplyForwarder final : public juce::MidiInputCallback
{
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        KORVEN::handleIncomingSysEx (message);
    }
};
