#pragma once

#include "device/KORVEN.h"
#include "tests/sim/SimulatedMidiSystem.h"

// A controller's ports opened as the shell opens them: the input started and
// passing every message to `callback`, the output handed to a device object.
struct ControllerConnection
{
    std::unique_ptr<MidiInputPort> input;
    KORVEN::Ptr device;
};

inline ControllerConnection connectController (SimulatedMidiSystem& midi, const SimulatedController& controller,
                                               juce::MidiInputCallback& callback)
{
    const auto name = controller.getPortName();
    ControllerConnection connection;

    connection.input = midi.openInput (midi.getPortNames (true).indexOf (name), &callback);
    connection.input->start();

    MidiDeviceListEntry::Ptr entry (new MidiDeviceListEntry (name));
    entry->output = midi.openOutput (midi.getPortNames (false).indexOf (name));
    connection.device = new KORVEN (entry);
    return connection;
}
