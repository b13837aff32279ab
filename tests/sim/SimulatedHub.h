#pragma once

#include "device/MidiPortSystem.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

class SimulatedController;
class SimulatedInputPort;
class SimulatedOutputPort;

// One port in a direction's list. A port that was unplugged or removed stays dead,
// even for the ports opened on it before.
struct SimulatedPortRecord
{
    juce::String name;
    SimulatedController* controller = nullptr;
    bool alive = true;
};

// The state shared by the simulated system, its controllers and the ports the
// editor opened; ports may outlive the system, so they share it. One recursive
// lock guards it all; the controllers deliver under it, so that a stopped input
// is never called again (the lock order is hub, then a controller's own lock).
struct SimulatedHub
{
    using Lock = std::lock_guard<std::recursive_mutex>;

    std::recursive_mutex lock;
    std::vector<std::shared_ptr<SimulatedPortRecord>> ports[2];   // [isInput]
    std::vector<SimulatedInputPort*> openInputs;
    std::vector<SimulatedOutputPort*> openOutputs;
    int openCalls[2] = {};

    template <typename Port>
    void addOpenPort (std::vector<Port*>& open, Port* port)
    {
        const Lock l (lock);
        open.push_back (port);
    }

    template <typename Port>
    void removeOpenPort (std::vector<Port*>& open, Port* port)
    {
        const Lock l (lock);
        open.erase (std::remove (open.begin(), open.end(), port), open.end());
    }

    // Hands a message from a controller to every started input opened on one of its live ports.
    void deliver (const SimulatedController& from, const juce::MidiMessage& message);

    // Makes every port of the controller dead and drops it from the lists.
    void disconnect (const SimulatedController& controller);
};

class SimulatedInputPort final : public MidiInputPort
{
public:
    SimulatedInputPort (std::shared_ptr<SimulatedHub>, std::shared_ptr<SimulatedPortRecord>, juce::MidiInputCallback*);
    ~SimulatedInputPort() override;

    void start() override;
    void stop() override;

    const std::shared_ptr<SimulatedPortRecord> record;
    juce::MidiInputCallback* const callback;
    bool started = false;   // guarded by the hub's lock

private:
    std::shared_ptr<SimulatedHub> hub;
};

class SimulatedOutputPort final : public MidiOutputPort
{
public:
    SimulatedOutputPort (std::shared_ptr<SimulatedHub>, std::shared_ptr<SimulatedPortRecord>);
    ~SimulatedOutputPort() override;

    void sendMessageNow (const juce::MidiMessage& message) override;

    const std::shared_ptr<SimulatedPortRecord> record;

private:
    std::shared_ptr<SimulatedHub> hub;
};
