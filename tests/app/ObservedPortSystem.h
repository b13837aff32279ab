#pragma once

#include "device/MidiPortSystem.h"

#include <functional>

// Stands between the editor and another port system and tells the test when a
// message goes out (on the sending thread) and when an output port closes.
// Installs itself for as long as it lives and puts the wrapped system back after.
class ObservedPortSystem final : public MidiPortSystem
{
public:
    explicit ObservedPortSystem (MidiPortSystem& wrappedSystem) : wrapped (wrappedSystem)
    {
        MidiPortSystem::setCurrent (this);
    }

    ~ObservedPortSystem() override
    {
        MidiPortSystem::setCurrent (&wrapped);
    }

    std::function<void (const juce::MidiMessage&)> onSend;
    std::function<void()> onOutputClosed;

    juce::StringArray getPortNames (bool isInput) override
    {
        return wrapped.getPortNames (isInput);
    }

    std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback) override
    {
        return wrapped.openInput (index, callback);
    }

    std::unique_ptr<MidiOutputPort> openOutput (int index) override
    {
        if (auto port = wrapped.openOutput (index))
            return std::make_unique<ObservedOutput> (*this, std::move (port));

        return nullptr;
    }

private:
    struct ObservedOutput final : public MidiOutputPort
    {
        ObservedOutput (ObservedPortSystem& o, std::unique_ptr<MidiOutputPort> p) : owner (o), port (std::move (p)) {}

        ~ObservedOutput() override
        {
            if (owner.onOutputClosed)
                owner.onOutputClosed();
        }

        void sendMessageNow (const juce::MidiMessage& message) override
        {
            if (owner.onSend)
                owner.onSend (message);

            port->sendMessageNow (message);
        }

        ObservedPortSystem& owner;
        std::unique_ptr<MidiOutputPort> port;
    };

    MidiPortSystem& wrapped;
};
