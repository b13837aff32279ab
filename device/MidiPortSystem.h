#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

// The editor reaches the system's MIDI ports only through this small interface,
// so that another port source can stand in for the toolkit's classes.

class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;

    // Starts delivering messages to the callback given at opening, on a MIDI input thread.
    virtual void start() = 0;
    virtual void stop() = 0;
};

class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;

    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
};

class MidiPortSystem
{
public:
    virtual ~MidiPortSystem() = default;

    // Port names of one direction, in the system's order.
    virtual juce::StringArray getPortNames (bool isInput) = 0;

    // Opens the port at `index` of the system's list; null when it cannot be opened.
    virtual std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput (int index) = 0;

    // The port source in use: the toolkit's own unless another was installed.
    static MidiPortSystem& getCurrent();

    // Installs another port source; null restores the toolkit's. The caller keeps ownership.
    static void setCurrent (MidiPortSystem* system);
};

// The toolkit's MIDI classes behind the interface.
class JuceMidiPortSystem final : public MidiPortSystem
{
public:
    juce::StringArray getPortNames (bool isInput) override;
    std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (int index) override;
};
