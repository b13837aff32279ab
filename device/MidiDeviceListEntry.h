#pragma once

#include "device/MidiPortSystem.h"

// One MIDI port of the system: its name and, once opened, the port itself.
class MidiDeviceListEntry : public juce::ReferenceCountedObject
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceListEntry>;

    explicit MidiDeviceListEntry (const juce::String& portName) : name (portName) {}

    // Members go in reverse order: the output first, then the input, then the name.
    ~MidiDeviceListEntry() override = default;

    // Stopped before it goes, so that no message arrives while it closes.
    void closeInput()
    {
        if (input != nullptr)
        {
            input->stop();
            input.reset();
        }
    }

    juce::String name;
    std::unique_ptr<MidiInputPort> input;
    std::unique_ptr<MidiOutputPort> output;

    JUCE_DECLARE_NON_COPYABLE (MidiDeviceListEntry)
};
