/*
 * Mirrors the system's MIDI input and output port names into two lists of shared entries. A timer
 * rereads both lists every 300 ms on the message thread. A list whose names differ in count, text
 * or order is rebuilt: entries of vanished names are closed and dropped, surviving names reuse
 * their entry and any open port, and new names get empty entries. Listeners then get a change
 * message. Ports are opened on demand by index, and findInputForOutput pairs an output with its
 * input by name and position.
 */
#include "device/MidiDevicePoller.h"

namespace
{
    constexpr int refreshIntervalMs = 300;

    bool namesMatch (const juce::ReferenceCountedArray<MidiDeviceListEntry>& entries, const juce::StringArray& names)
    {
        // Compared in order, so a mere reordering counts as a change and rebuilds the list.
        if (entries.size() != names.size())
            return false;

        for (int i = 0; i < names.size(); ++i)
            if (entries.getUnchecked (i)->name != names[i])
                return false;

        return true;
    }

    bool containsName (const juce::ReferenceCountedArray<MidiDeviceListEntry>& entries, const juce::String& name)
    {
        for (auto* e : entries)
            if (e->name == name)
                return true;

        return false;
    }
}

MidiDevicePoller::MidiDevicePoller()
{
    // The timer first fires only after 300 ms, so both lists are filled here right away.
    startTimer (refreshIntervalMs);
    refreshDeviceList (true);
    refreshDeviceList (false);
}

MidiDevicePoller::~MidiDevicePoller()
{
    stopTimer();
    // Drops this poller's references; an entry still held elsewhere lives on with its ports.
    inputEntries.clear();
    outputEntries.clear();
}

void MidiDevicePoller::timerCallback()
{
    refreshDeviceList (true);
    refreshDeviceList (false);
}

void MidiDevicePoller::refreshDeviceList (bool isInput)
{
    const auto names = MidiPortSystem::getCurrent().getPortNames (isInput);
    auto& entries = isInput ? inputEntries : outputEntries;

    if (namesMatch (entries, names))
        return;

    // Ports of vanished names are closed even if another holder still references the entry.
    removeMissingEntries (names, isInput);

    // Entries that survive keep their open ports; two ports of one name share the first entry.
    juce::ReferenceCountedArray<MidiDeviceListEntry> newEntries;

    for (const auto& portName : names)
    {
        MidiDeviceListEntry::Ptr entry;

        for (auto* e : entries)
        {
            if (e->name == portName)
            {
                entry = e;
                break;
            }
        }

        newEntries.add (entry != nullptr ? entry : MidiDeviceListEntry::Ptr (new MidiDeviceListEntry (portName)));
    }

    entries.swapWith (newEntries);
    sendChangeMessage();
}

void MidiDevicePoller::removeMissingEntries (const juce::StringArray& names, bool isInput)
{
    auto& entries = isInput ? inputEntries : outputEntries;

    // Walks backwards so that removing entry i does not shift the entries still to be visited.
    for (int i = entries.size(); --i >= 0;)
    {
        auto entry = entries.getUnchecked (i);

        if (names.contains (entry->name))
            continue;

        // Closes only this list's side: the input of an input entry, the output of an output
        // entry.
        closeDeviceAt (isInput, i);
        entries.remove (i);
    }
}

void MidiDevicePoller::closeDeviceAt (bool isInput, int index)
{
    auto entry = getDeviceEntry (index, isInput);

    if (entry == nullptr)
        return;

    if (isInput)
        entry->closeInput();
    else
        entry->output.reset();
}

void MidiDevicePoller::openInputDevice (int index, juce::MidiInputCallback* callback)
{
    auto entry = getDeviceEntry (index, true);

    if (entry == nullptr)
        return;

    // The index must match the system's current order, which holds only while the list is in step.
    // Assigning destroys any port the entry held, and a failed open leaves it with none.
    entry->input = MidiPortSystem::getCurrent().openInput (index, callback);

    if (entry->input != nullptr)
        entry->input->start();
}

void MidiDevicePoller::openOutputDevice (int index)
{
    auto entry = getDeviceEntry (index, false);

    if (entry == nullptr)
        return;

    entry->output = MidiPortSystem::getCurrent().openOutput (index);
}

int MidiDevicePoller::getNumInputDevices() const
{
    return inputEntries.size();
}

int MidiDevicePoller::getNumOutputDevices() const
{
    return outputEntries.size();
}

MidiDeviceListEntry::Ptr MidiDevicePoller::getDeviceEntry (int index, bool isInput) const
{
    const auto& entries = isInput ? inputEntries : outputEntries;
    // Any index outside 0 to size - 1, negative ones included, gives null.
    return juce::isPositiveAndBelow (index, entries.size()) ? entries.getUnchecked (index) : nullptr;
}

int MidiDevicePoller::findInputForOutput (int outputIndex) const
{
    const auto output = getDeviceEntry (outputIndex, false);

    if (output == nullptr)
        return -1;

    // Outputs A, B, A and inputs A, A, C: output 2 has one A before it, so the first input A is
    // skipped and 1 is returned.
    int sameNameBefore = 0;

    for (int i = 0; i < outputIndex; ++i)
        if (outputEntries.getUnchecked (i)->name == output->name)
            ++sameNameBefore;

    for (int i = 0; i < inputEntries.size(); ++i)
        if (inputEntries.getUnchecked (i)->name == output->name && sameNameBefore-- == 0)
            return i;

    // Only where no input carries the name: the same position, if that input is no other output's own.
    if (containsName (inputEntries, output->name))
        return -1;

    // Outputs X, Y and inputs P, Q: no input is named Y, and input 1 (Q) is no output's name, so
    // output 1 gets 1. Were Q an output's name, it would get -1.
    const auto input = getDeviceEntry (outputIndex, true);
    return input != nullptr && ! containsName (outputEntries, input->name) ? outputIndex : -1;
}
