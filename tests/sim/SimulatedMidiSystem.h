#pragma once

#include "device/MidiPortSystem.h"
#include "tests/sim/SimulatedController.h"

#include <memory>
#include <vector>

struct SimulatedHub;

// The system's MIDI ports, simulated: plain named ports and simulated controllers,
// each controller with one input and one output port of its name. Installs itself
// as the current port source for as long as it lives (RAII), and puts the toolkit's
// back when it goes. Make it before any device object and let it go after them.
//
// Every member may be called from any thread.
class SimulatedMidiSystem final : public MidiPortSystem
{
public:
    SimulatedMidiSystem();
    ~SimulatedMidiSystem() override;

    //==========================================================================
    // Plain ports, with nothing behind them.

    // Replaces the whole list of one direction (controllers' ports of that
    // direction vanish from it too).
    void setPortNames (bool isInput, const juce::StringArray& names);

    // Inserts a port at `position` (appends when out of range).
    void addPort (bool isInput, const juce::String& name, int position = -1);

    // Remove or rename the first port of that name; false when there is none.
    bool removePort (bool isInput, const juce::String& name);
    bool renamePort (bool isInput, const juce::String& oldName, const juce::String& newName);

    // Moves the port at `from` to position `to`, keeping what is behind it.
    void movePort (bool isInput, int from, int to);

    //==========================================================================
    // Controllers. The default port name is "KORVEN DUVENT MIDI 1" or
    // "KORVEN NUBEL MIDI 1". Its input and output ports are appended to the lists.
    SimulatedController& addController (KorvenModel model, const juce::String& portName = {},
                                        bool bootLoader = false);

    // Its ports vanish from the lists; ports opened before stay dead after a re-plug.
    void unplug (SimulatedController& controller);

    // New ports of its name are appended to the lists again.
    void plugIn (SimulatedController& controller);

    // A codec given here goes to every controller of that model added afterwards.
    void setLayerCodec (KorvenModel model, SimulatedController::LayerEncoder encoder,
                        SimulatedController::LayerDecoder decoder);

    //==========================================================================
    // What the editor has opened.
    int getNumOpenPorts (bool isInput) const;
    int getNumOpenPorts (bool isInput, const juce::String& name) const;
    int getNumStartedInputs() const;
    int getNumOpenCalls (bool isInput) const;    // openInput / openOutput calls so far

    //==========================================================================
    juce::StringArray getPortNames (bool isInput) override;
    std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (int index) override;

private:
    std::shared_ptr<SimulatedHub> hub;
    std::vector<std::unique_ptr<SimulatedController>> controllers;
    SimulatedController::LayerEncoder encoders[2];
    SimulatedController::LayerDecoder decoders[2];

    JUCE_DECLARE_NON_COPYABLE (SimulatedMidiSystem)
};
