/*
 * Implements the simulated port system around a shared hub that holds each direction's list of
 * port records and the ports opened so far. Opened ports keep shared pointers to the hub and to
 * their record, so they can outlive the system. The system owns the controllers, and plugIn
 * appends a live record that points at a controller to both lists. Unplugging, removing, renaming
 * or replacing a list marks records dead, which cuts off both directions for ports already opened
 * on them. Output reaches a controller under the hub lock; input arrives through deliver.
 */
#include "tests/sim/SimulatedMidiSystem.h"
#include "tests/sim/SimulatedHub.h"

#include <algorithm>

//==============================================================================
void SimulatedHub::deliver (const SimulatedController& from, const juce::MidiMessage& message)
{
    // The recursive lock is held across the callbacks, so a callback may open, stop or close ports
    // on the same thread, while stop on another thread waits until delivery ends.
    const Lock l (lock);

    // A callback may close ports; walk a copy and skip the ones that went meanwhile.
    const auto inputs = openInputs;

    for (auto* in : inputs)
    {
        // A port destroyed during an earlier callback has already removed itself from openInputs,
        // so its stale pointer in the copy is skipped and never dereferenced.
        if (std::find (openInputs.begin(), openInputs.end(), in) == openInputs.end())
            continue;

        // The controller pointer is only compared here, so a record whose controller has gone is
        // never followed.
        if (in->started && in->record->alive && in->record->controller == &from)
            in->callback->handleIncomingMidiMessage (nullptr, message);
    }
}

void SimulatedHub::disconnect (const SimulatedController& controller)
{
    const Lock l (lock);

    for (auto& list : ports)
    {
        // Marking comes before erasing because ports already opened still hold these records; the
        // flag is what silences them, and the erase only removes the names.
        for (auto& p : list)
            if (p->controller == &controller)
                p->alive = false;

        list.erase (std::remove_if (list.begin(), list.end(),
                                    [] (const auto& p) { return ! p->alive; }),
                    list.end());
    }
}

//==============================================================================
SimulatedInputPort::SimulatedInputPort (std::shared_ptr<SimulatedHub> h, std::shared_ptr<SimulatedPortRecord> r,
                                        juce::MidiInputCallback* c)
    : record (std::move (r)), callback (c), hub (std::move (h))
{
    // Registration lets deliver and the counters see the port; the destructor takes it out again
    // under the same lock.
    hub->addOpenPort (hub->openInputs, this);
}

SimulatedInputPort::~SimulatedInputPort()
{
    hub->removeOpenPort (hub->openInputs, this);
}

void SimulatedInputPort::start()
{
    const SimulatedHub::Lock l (hub->lock);
    // Starting without a callback leaves the port stopped, so deliver never calls through a null
    // callback.
    started = callback != nullptr;
}

void SimulatedInputPort::stop()
{
    const SimulatedHub::Lock l (hub->lock);
    started = false;
}

SimulatedOutputPort::SimulatedOutputPort (std::shared_ptr<SimulatedHub> h, std::shared_ptr<SimulatedPortRecord> r)
    : record (std::move (r)), hub (std::move (h))
{
    hub->addOpenPort (hub->openOutputs, this);
}

SimulatedOutputPort::~SimulatedOutputPort()
{
    hub->removeOpenPort (hub->openOutputs, this);
}

void SimulatedOutputPort::sendMessageNow (const juce::MidiMessage& message)
{
    const SimulatedHub::Lock l (hub->lock);

    // A plain port has no controller and a dead record is ignored, so both drop the message
    // silently.
    if (record->alive && record->controller != nullptr)
        record->controller->receiveFromEditor (message);
}

//==============================================================================
SimulatedMidiSystem::SimulatedMidiSystem()
    : hub (std::make_shared<SimulatedHub>())
{
    MidiPortSystem::setCurrent (this);
}

SimulatedMidiSystem::~SimulatedMidiSystem()
{
    // Disconnecting marks every controller's records dead before the controllers are destroyed, so
    // ports still open afterwards never reach them.
    MidiPortSystem::setCurrent (nullptr);

    for (auto& c : controllers)
        hub->disconnect (*c);

    controllers.clear();
}

void SimulatedMidiSystem::setPortNames (bool isInput, const juce::StringArray& names)
{
    const SimulatedHub::Lock l (hub->lock);
    // The bool indexes the array: index 0 holds outputs and index 1 holds inputs.
    auto& list = hub->ports[isInput];

    // Ports the editor opened on the old records, controllers' ones included, go dead.
    for (auto& p : list)
        p->alive = false;

    list.clear();

    for (auto& n : names)
        list.push_back (std::make_shared<SimulatedPortRecord> (SimulatedPortRecord { n, nullptr, true }));
}

void SimulatedMidiSystem::addPort (bool isInput, const juce::String& name, int position)
{
    const SimulatedHub::Lock l (hub->lock);
    auto& list = hub->ports[isInput];
    auto record = std::make_shared<SimulatedPortRecord> (SimulatedPortRecord { name, nullptr, true });

    // With three ports, position 1 inserts before the old second port, while position 3 or -1
    // appends.
    if (juce::isPositiveAndBelow (position, (int) list.size()))
        list.insert (list.begin() + position, std::move (record));
    else
        list.push_back (std::move (record));
}

namespace
{
    auto findPort (std::vector<std::shared_ptr<SimulatedPortRecord>>& list, const juce::String& name)
    {
        // Returns the first match, so with duplicate names only the earliest is found.
        return std::find_if (list.begin(), list.end(), [&] (const auto& p) { return p->name == name; });
    }

    // Counts the call; the port at `index` of that direction's list, null when there is none.
    std::shared_ptr<SimulatedPortRecord> portToOpen (SimulatedHub& hub, bool isInput, int index)
    {
        // The call is counted even when the index is out of range and null comes back.
        ++hub.openCalls[isInput];
        const auto& list = hub.ports[isInput];
        return juce::isPositiveAndBelow (index, (int) list.size()) ? list[(size_t) index] : nullptr;
    }
}

bool SimulatedMidiSystem::removePort (bool isInput, const juce::String& name)
{
    const SimulatedHub::Lock l (hub->lock);
    auto& list = hub->ports[isInput];
    auto it = findPort (list, name);

    if (it == list.end())
        return false;

    (*it)->alive = false;
    // Only the first port of that name goes; any later duplicates stay.
    list.erase (it);
    return true;
}

bool SimulatedMidiSystem::renamePort (bool isInput, const juce::String& oldName, const juce::String& newName)
{
    const SimulatedHub::Lock l (hub->lock);
    auto& list = hub->ports[isInput];
    auto it = findPort (list, oldName);

    // The new record keeps the old controller, so a renamed controller port still reaches the same
    // controller.
    if (it == list.end())
        return false;

    // A renamed port is a new port to the system: what was opened on the old one dies.
    (*it)->alive = false;
    *it = std::make_shared<SimulatedPortRecord> (SimulatedPortRecord { newName, (*it)->controller, true });
    return true;
}

void SimulatedMidiSystem::movePort (bool isInput, int from, int to)
{
    const SimulatedHub::Lock l (hub->lock);
    auto& list = hub->ports[isInput];

    // Both indices must be in range for the current list. With four ports, from 0 to 3 erases the
    // first and inserts at 3 of the remaining three, making it last.
    if (! juce::isPositiveAndBelow (from, (int) list.size()) || ! juce::isPositiveAndBelow (to, (int) list.size()))
        return;

    auto record = list[(size_t) from];
    list.erase (list.begin() + from);
    list.insert (list.begin() + to, std::move (record));
}

SimulatedController& SimulatedMidiSystem::addController (KorvenModel model, const juce::String& portName, bool bootLoader)
{
    // An empty name picks the model's default name.
    const auto name = portName.isNotEmpty() ? portName
                                            : juce::String (model == KorvenModel::duvent ? "KORVEN DUVENT MIDI 1"
                                                                                         : "KORVEN NUBEL MIDI 1");
    auto controller = std::make_unique<SimulatedController> (hub, model, name, bootLoader);
    auto& c = *controller;

    {
        const SimulatedHub::Lock l (hub->lock);
        const auto m = (size_t) model;

        // Without a registered codec the controller keeps whatever it was built with.
        if (encoders[m] || decoders[m])
            c.setLayerCodec (encoders[m], decoders[m]);

        controllers.push_back (std::move (controller));
    }

    // plugIn takes the lock itself; the controller is already owned by the system when its ports
    // appear.
    plugIn (c);
    return c;
}

void SimulatedMidiSystem::unplug (SimulatedController& controller)
{
    // The controller stays owned by the system, so it can be plugged in again.
    hub->disconnect (controller);
}

void SimulatedMidiSystem::plugIn (SimulatedController& controller)
{
    const SimulatedHub::Lock l (hub->lock);

    for (auto& list : hub->ports)
    {
        // Each direction is checked on its own, so a repeated plugIn adds nothing. After an unplug
        // there are no matching records, so fresh ones are appended and older opened ports stay
        // dead.
        const auto present = std::any_of (list.begin(), list.end(),
                                          [&] (const auto& p) { return p->controller == &controller; });

        if (! present)
            list.push_back (std::make_shared<SimulatedPortRecord> (
                SimulatedPortRecord { controller.getPortName(), &controller, true }));
    }
}

void SimulatedMidiSystem::setLayerCodec (KorvenModel model, SimulatedController::LayerEncoder encoder,
                                         SimulatedController::LayerDecoder decoder)
{
    const SimulatedHub::Lock l (hub->lock);
    // Only controllers added later receive these; existing ones are unchanged.
    encoders[(size_t) model] = std::move (encoder);
    decoders[(size_t) model] = std::move (decoder);
}

int SimulatedMidiSystem::getNumOpenPorts (bool isInput) const
{
    const SimulatedHub::Lock l (hub->lock);
    return isInput ? (int) hub->openInputs.size() : (int) hub->openOutputs.size();
}

int SimulatedMidiSystem::getNumOpenPorts (bool isInput, const juce::String& name) const
{
    const SimulatedHub::Lock l (hub->lock);

    const auto countNamed = [&name] (const auto& open)
    {
        // Open ports on dead records still count until destroyed, and a port opened before a
        // rename counts under the old name.
        return (int) std::count_if (open.begin(), open.end(), [&name] (auto* p) { return p->record->name == name; });
    };

    return isInput ? countNamed (hub->openInputs) : countNamed (hub->openOutputs);
}

int SimulatedMidiSystem::getNumStartedInputs() const
{
    const SimulatedHub::Lock l (hub->lock);
    return (int) std::count_if (hub->openInputs.begin(), hub->openInputs.end(),
                                [] (auto* p) { return p->started; });
}

int SimulatedMidiSystem::getNumOpenCalls (bool isInput) const
{
    const SimulatedHub::Lock l (hub->lock);
    return hub->openCalls[isInput];
}

juce::StringArray SimulatedMidiSystem::getPortNames (bool isInput)
{
    const SimulatedHub::Lock l (hub->lock);
    juce::StringArray names;

    // This order is the index that openInput and openOutput take.
    for (auto& p : hub->ports[isInput])
        names.add (p->name);

    return names;
}

std::unique_ptr<MidiInputPort> SimulatedMidiSystem::openInput (int index, juce::MidiInputCallback* callback)
{
    const SimulatedHub::Lock l (hub->lock);

    // The index refers to the list as it stands at this call.
    if (auto record = portToOpen (*hub, true, index))
        return std::make_unique<SimulatedInputPort> (hub, std::move (record), callback);

    return nullptr;
}

std::unique_ptr<MidiOutputPort> SimulatedMidiSystem::openOutput (int index)
{
    const SimulatedHub::Lock l (hub->lock);

    if (auto record = portToOpen (*hub, false, index))
        return std::make_unique<SimulatedOutputPort> (hub, std::move (record));

    return nullptr;
}
