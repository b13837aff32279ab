#pragma once

#include "device/MidiDeviceListEntry.h"

// Keeps one list of input ports and one of output ports in step with the system,
// re-reading the names every 300 ms and broadcasting a change when a list changes.
class MidiDevicePoller : public juce::Timer,
                         public juce::ChangeBroadcaster
{
public:
    MidiDevicePoller();
    ~MidiDevicePoller() override;

    void timerCallback() override;

    void refreshDeviceList (bool isInput);
    void removeMissingEntries (const juce::StringArray& names, bool isInput);
    void closeDeviceAt (bool isInput, int index);

    void openInputDevice (int index, juce::MidiInputCallback* callback);
    void openOutputDevice (int index);

    int getNumInputDevices() const;
    int getNumOutputDevices() const;
    MidiDeviceListEntry::Ptr getDeviceEntry (int index, bool isInput) const;

    // The position of the input port that belongs to the output port at `outputIndex`:
    // the n-th input of the output's name for the n-th output of that name. Where no
    // input carries that name, the input at the same position, unless another output
    // carries the input's name. -1 when there is none.
    int findInputForOutput (int outputIndex) const;

private:
    juce::ReferenceCountedArray<MidiDeviceListEntry> inputEntries;
    juce::ReferenceCountedArray<MidiDeviceListEntry> outputEntries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiDevicePoller)
};
