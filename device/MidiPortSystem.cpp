/*
 * Puts the toolkit's MIDI input and output classes behind the MidiPortSystem interface. Ports are
 * opened by their position in a freshly read device list and wrapped in adapters. Each adapter
 * owns its toolkit object and forwards start, stop and send to it. getCurrent hands out an
 * installed source if there is one, otherwise one default instance.
 */
#include "device/MidiPortSystem.h"

#include <atomic>

namespace
{
    class JuceInputPort final : public MidiInputPort
    {
    public:
        explicit JuceInputPort (std::unique_ptr<juce::MidiInput> p) : port (std::move (p)) {}

        void start() override { port->start(); }
        void stop() override  { port->stop(); }

    private:
        // The adapter owns the toolkit port, so destroying the adapter closes the port.
        std::unique_ptr<juce::MidiInput> port;
    };

    class JuceOutputPort final : public MidiOutputPort
    {
    public:
        explicit JuceOutputPort (std::unique_ptr<juce::MidiOutput> p) : port (std::move (p)) {}

        void sendMessageNow (const juce::MidiMessage& message) override { port->sendMessageNow (message); }

    private:
        std::unique_ptr<juce::MidiOutput> port;
    };

    juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
    {
        juce::StringArray names;

        for (const auto& d : devices)
            names.add (d.name);

        return names;
    }

    // Atomic so that installing and looking up may happen on different threads; the pointee is not
    // owned here.
    std::atomic<MidiPortSystem*> installedSystem { nullptr };
}

juce::StringArray JuceMidiPortSystem::getPortNames (bool isInput)
{
    return namesOf (isInput ? juce::MidiInput::getAvailableDevices()
                            : juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<MidiInputPort> JuceMidiPortSystem::openInput (int index, juce::MidiInputCallback* callback)
{
    // The position in the system's list is the index; the toolkit opens by identifier.
    const auto devices = juce::MidiInput::getAvailableDevices();

    // The index is resolved against the list as it is at this call. If ports changed since the
    // names were read, the same index can name another port.
    if (! juce::isPositiveAndBelow (index, devices.size()))
        return nullptr;

    if (auto port = juce::MidiInput::openDevice (devices[index].identifier, callback))
        return std::make_unique<JuceInputPort> (std::move (port));

    return nullptr;
}

std::unique_ptr<MidiOutputPort> JuceMidiPortSystem::openOutput (int index)
{
    const auto devices = juce::MidiOutput::getAvailableDevices();

    if (! juce::isPositiveAndBelow (index, devices.size()))
        return nullptr;

    if (auto port = juce::MidiOutput::openDevice (devices[index].identifier))
        return std::make_unique<JuceOutputPort> (std::move (port));

    return nullptr;
}

MidiPortSystem& MidiPortSystem::getCurrent()
{
    // Built on first use; the language makes that initialisation thread-safe.
    static JuceMidiPortSystem juceSystem;

    if (auto* s = installedSystem.load())
        return *s;

    return juceSystem;
}

void MidiPortSystem::setCurrent (MidiPortSystem* system)
{
    installedSystem.store (system);
}
