/*
 * Exercises MidiDevicePoller against a SimulatedMidiSystem. The poller mirrors the system's input
 * and output port lists as reference-counted entries. It refreshes them on a timer or through
 * refreshDeviceList, and broadcasts to change listeners when a list differs. A table of port
 * changes checks four things: an entry survives while its name does, a port whose name vanishes is
 * closed, a new name gets a new entry, and both directions yield at most one broadcast. Further
 * tests cover the first lists, the polling period, opening and closing ports into entries, a
 * failed open, destruction, and pairing outputs with inputs by name.
 */
#include "tests/device/DeviceTestSupport.h"

#include <functional>

namespace
{
    // Collects one direction's entry names in index order, so a whole list compares in one
    // EXPECT_EQ; it dereferences every entry below the count, so those must be non-null.
    juce::StringArray namesOf (const MidiDevicePoller& poller, bool isInput)
    {
        juce::StringArray names;
        const auto count = isInput ? poller.getNumInputDevices() : poller.getNumOutputDevices();

        for (int i = 0; i < count; ++i)
            names.add (poller.getDeviceEntry (i, isInput)->name);

        return names;
    }

    // Drops every message; openInputDevice needs a callback, but the tests using this one only
    // count ports.
    struct NullCallback final : public juce::MidiInputCallback
    {
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override {}
    };
}

// Plain string lists: the table outlives the toolkit's leak check, which counts StringArrays.
using Names = std::vector<juce::String>;

// One row of the change table. The same names are given to both directions and one name is opened
// as input and output. Then, per direction, the change is applied, the list refreshed and the
// expectations checked.
struct PortChangeCase
{
    const char* what;
    Names before;
    juce::String opened;                          // the port opened in both directions before the change
    // Called once per direction with that direction's flag, so each lambda edits only one side's
    // list.
    std::function<void (SimulatedMidiSystem&, bool isInput)> change;
    Names after;
    // True expects exactly one broadcast after both directions are refreshed; false expects none.
    bool broadcast;
    // Checked per direction: 1 when the opened name survives and its port is kept, 0 when the
    // refresh closed it.
    int stillOpen;                                // ports of `opened` still open afterwards
    // For "added", { 0, -1, 1, 2 } means position 1 is a fresh entry and positions 2 and 3 hold
    // the entries that were at 1 and 2.
    std::vector<int> sameEntryAs;                 // per position after: the position before whose entry it holds, or -1
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo (const PortChangeCase& c, std::ostream* os)
{
    *os << c.what;
}

class MidiDevicePollerChanges : public ::testing::TestWithParam<PortChangeCase> {};

TEST_P (MidiDevicePollerChanges, FollowsTheSystem)
{
    const auto& c = GetParam();
    // The table holds std::vector<juce::String>, so the StringArrays are built here, inside the
    // test's lifetime.
    const juce::StringArray before (c.before.data(), (int) c.before.size());
    const juce::StringArray after (c.after.data(), (int) c.after.size());
    SimulatedMidiSystem midi;
    midi.setPortNames (true, before);
    midi.setPortNames (false, before);

    MidiDevicePoller poller;
    ChangeCounter changes;
    poller.addChangeListener (&changes);
    NullCallback callback;

    // Every row's opened name is in its before list, so openAt is a valid index for both
    // directions.
    const auto openAt = before.indexOf (c.opened);
    poller.openInputDevice (openAt, &callback);
    poller.openOutputDevice (openAt);

    for (const bool isInput : { true, false })
    {
        // Held, so that comparing entries by address stays meaningful.
        juce::ReferenceCountedArray<MidiDeviceListEntry> held;

        // Both directions start from the same names, so before.size() entries exist on either
        // side.
        for (int i = 0; i < before.size(); ++i)
            held.add (poller.getDeviceEntry (i, isInput));


        // The system changes first and the poller is then made to look at once, so these checks do
        // not wait for the timer.
        c.change (midi, isInput);
        poller.refreshDeviceList (isInput);

        EXPECT_EQ (namesOf (poller, isInput), after) << c.what;
        // An opened port survives only while its name is still listed; a rename or removal must
        // close it.
        EXPECT_EQ (midi.getNumOpenPorts (isInput, c.opened), c.stillOpen) << c.what;

        for (size_t i = 0; i < c.sameEntryAs.size(); ++i)
        {
            const auto* now = poller.getDeviceEntry ((int) i, isInput).get();

            // A non-negative value demands the very same entry object; -1 demands an object none
            // of the held entries is, so a new name never reuses an old entry.
            if (c.sameEntryAs[i] >= 0)
                EXPECT_EQ (now, held[c.sameEntryAs[i]].get()) << c.what << " position " << i;
            else
                EXPECT_FALSE (held.contains (now)) << c.what << " position " << i;
        }
    }

    // Both directions changed before the loop ran again: one delivery at most.
    pumpMessages (50);
    // Both directions were refreshed before any message pumping, so a row that changes lists still
    // expects a single delivery.
    EXPECT_EQ (changes.count, c.broadcast ? 1 : 0) << c.what;
    // Ties started inputs to stillOpen: an input the refresh closed must no longer count as
    // started.
    EXPECT_EQ (midi.getNumStartedInputs(), c.stillOpen) << c.what;
    poller.removeChangeListener (&changes);
}

// Shared before list; most rows open the second name.
const Names threePorts { "Midi Through", "KORVEN DUVENT MIDI 1", "USB Keys" };

// In "duplicate names share the first entry" both "USB Keys" positions map to old entry 2. In
// "letter case makes another port" a rename differing only in case counts as a new name, so the
// port closes and a fresh entry appears. The generator names instances case0, case1 and so on by
// index, since the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P (Table, MidiDevicePollerChanges, ::testing::Values (
    PortChangeCase { "nothing changed", threePorts, "KORVEN DUVENT MIDI 1",
                     [] (SimulatedMidiSystem&, bool) {},
                     threePorts, false, 1, { 0, 1, 2 } },
    PortChangeCase { "added", threePorts, "KORVEN DUVENT MIDI 1",
                     [] (SimulatedMidiSystem& m, bool in) { m.addPort (in, "New Port", 1); },
                     { "Midi Through", "New Port", "KORVEN DUVENT MIDI 1", "USB Keys" }, true, 1, { 0, -1, 1, 2 } },
    PortChangeCase { "removed", threePorts, "KORVEN DUVENT MIDI 1",
                     [] (SimulatedMidiSystem& m, bool in) { m.removePort (in, "KORVEN DUVENT MIDI 1"); },
                     { "Midi Through", "USB Keys" }, true, 0, { 0, 2 } },
    PortChangeCase { "renamed", threePorts, "KORVEN DUVENT MIDI 1",
                     [] (SimulatedMidiSystem& m, bool in) { m.renamePort (in, "KORVEN DUVENT MIDI 1", "KORVEN NUBEL MIDI 1"); },
                     { "Midi Through", "KORVEN NUBEL MIDI 1", "USB Keys" }, true, 0, { 0, -1, 2 } },
    PortChangeCase { "reordered", threePorts, "KORVEN DUVENT MIDI 1",
                     [] (SimulatedMidiSystem& m, bool in) { m.movePort (in, 1, 0); },
                     { "KORVEN DUVENT MIDI 1", "Midi Through", "USB Keys" }, true, 1, { 1, 0, 2 } },
    PortChangeCase { "duplicate names share the first entry", threePorts, "USB Keys",
                     [] (SimulatedMidiSystem& m, bool in) { m.addPort (in, "USB Keys"); },
                     { "Midi Through", "KORVEN DUVENT MIDI 1", "USB Keys", "USB Keys" }, true, 1, { 0, 1, 2, 2 } },
    PortChangeCase { "letter case makes another port", threePorts, "KORVEN DUVENT MIDI 1",
                     [] (SimulatedMidiSystem& m, bool in) { m.renamePort (in, "KORVEN DUVENT MIDI 1", "KORVEN duvent MIDI 1"); },
                     { "Midi Through", "KORVEN duvent MIDI 1", "USB Keys" }, true, 0, { 0, -1, 2 } },
    PortChangeCase { "the last port goes", { "KORVEN NUBEL MIDI 1" }, "KORVEN NUBEL MIDI 1",
                     [] (SimulatedMidiSystem& m, bool in) { m.setPortNames (in, {}); },
                     {}, true, 0, {} }),
    [] (const auto& info) { return "case" + std::to_string (info.index); });

// Construction alone must read both lists, open no port and broadcast nothing for that first read.
TEST (MidiDevicePoller, StartsWithTheSystemsListsAndBroadcastsNothingThen)
{
    SimulatedMidiSystem midi;
    midi.setPortNames (true, { "In A", "In B" });
    midi.setPortNames (false, { "Out A" });

    MidiDevicePoller poller;
    ChangeCounter changes;
    poller.addChangeListener (&changes);

    EXPECT_EQ (namesOf (poller, true), juce::StringArray ({ "In A", "In B" }));
    EXPECT_EQ (namesOf (poller, false), juce::StringArray ({ "Out A" }));
    EXPECT_EQ (midi.getNumOpenPorts (true) + midi.getNumOpenPorts (false), 0);

    for (const bool isInput : { true, false })
    {
        const auto count = isInput ? poller.getNumInputDevices() : poller.getNumOutputDevices();
        // Both out-of-range edges, -1 and count, give null rather than an entry.
        EXPECT_EQ (poller.getDeviceEntry (-1, isInput), nullptr);
        EXPECT_EQ (poller.getDeviceEntry (count, isInput), nullptr);
    }

    pumpMessages (50);
    EXPECT_EQ (changes.count, 0);
    poller.removeChangeListener (&changes);
}

TEST (MidiDevicePoller, TimerFollowsAChangeWithOneBroadcast)
{
    SimulatedMidiSystem midi;
    MidiDevicePoller poller;
    ChangeCounter changes;
    poller.addChangeListener (&changes);

    auto& controller = midi.addController (KorvenModel::nubel);
    // Only the poller's own timer can notice the new controller here; the ASSERT ends the test if
    // no broadcast arrives in time.
    ASSERT_TRUE (pumpUntil ([&] { return changes.count > 0; }));
    EXPECT_EQ (namesOf (poller, true), juce::StringArray ({ "KORVEN NUBEL MIDI 1" }));
    EXPECT_EQ (namesOf (poller, false), juce::StringArray ({ "KORVEN NUBEL MIDI 1" }));

    // Both lists changed within one tick: a single delivery.
    pumpMessages (400);
    // Further pumping adds no second delivery, so the change to both lists was reported once.
    EXPECT_EQ (changes.count, 1);

    // Unplugging removes the controller's ports in both directions; a second broadcast must follow
    // and leave both lists empty.
    midi.unplug (controller);
    ASSERT_TRUE (pumpUntil ([&] { return changes.count > 1; }));
    EXPECT_EQ (poller.getNumInputDevices() + poller.getNumOutputDevices(), 0);
    poller.removeChangeListener (&changes);
}

TEST (MidiDevicePoller, LooksAtTheListsAboutEvery300ms)
{
    SimulatedMidiSystem midi;
    MidiDevicePoller poller;
    ChangeCounter changes;
    poller.addChangeListener (&changes);

    // Waiting for the first change puts the test just after a look; each change
    // made then waits a whole period for the next look.
    midi.addPort (true, "Port 0");
    ASSERT_TRUE (pumpUntil ([&] { return changes.count == 1; }));

    constexpr juce::uint32 rounds = 3;
    const auto start = juce::Time::getMillisecondCounter();

    for (juce::uint32 i = 1; i <= rounds; ++i)
    {
        midi.addPort (true, "Port " + juce::String (i));
        ASSERT_TRUE (pumpUntil ([&] { return changes.count == (int) i + 1; }));
    }

    const auto elapsed = juce::Time::getMillisecondCounter() - start;
    // Each of the three rounds waits about one period, so the bounds are 300 ms to 4500 ms. The
    // upper bound is loose enough for a slow machine, while still catching a poller that never
    // looks.
    EXPECT_GE (elapsed, rounds * 100);
    EXPECT_LT (elapsed, rounds * 1500);
    poller.removeChangeListener (&changes);
}

// With "Other" inserted at input position 0, the controller's input is at index 1 while its output
// is at 0. The same device therefore has different indices in the two lists.
TEST (MidiDevicePoller, OpensPortsIntoTheirEntries)
{
    SimulatedMidiSystem midi;
    auto& controller = midi.addController (KorvenModel::duvent);
    midi.addPort (true, "Other", 0);

    MidiDevicePoller poller;
    clearReplyState();
    ReplyForwarder forwarder;

    poller.openInputDevice (1, &forwarder);
    poller.openOutputDevice (0);

    const auto in = poller.getDeviceEntry (1, true);
    const auto out = poller.getDeviceEntry (0, false);
    ASSERT_NE (in->input, nullptr);
    ASSERT_NE (out->output, nullptr);
    EXPECT_EQ (in->output, nullptr);
    // An entry carries only its own direction's port, and opening index 1 leaves index 0
    // untouched.
    EXPECT_EQ (poller.getDeviceEntry (0, true)->input, nullptr);
    EXPECT_EQ (midi.getNumStartedInputs(), 1);

    // The output reaches the controller and its answer comes back through the input.
    out->output->sendMessageNow (KORVEN::makeCommand (infoRequestSysEx));
    ASSERT_TRUE (controller.waitUntilIdle());
    EXPECT_EQ (payloadOf (KORVEN::takeReply()).at (3), 0x51);

    // Opening again replaces the port; an index without an entry opens nothing.
    poller.openInputDevice (1, &forwarder);
    // Reopening closes the held port before opening the new one, so only one input port is open.
    EXPECT_EQ (midi.getNumOpenPorts (true), 1);
    const auto callsBefore = midi.getNumOpenCalls (true);
    poller.openInputDevice (5, &forwarder);
    poller.openOutputDevice (-1);
    // An unchanged open-call count shows out-of-range indices return before reaching the system.
    EXPECT_EQ (midi.getNumOpenCalls (true), callsBefore);

    // closeDeviceAt takes the direction first and the index second, the reverse of getDeviceEntry.
    poller.closeDeviceAt (true, 1);
    poller.closeDeviceAt (false, 0);
    EXPECT_EQ (midi.getNumOpenPorts (true) + midi.getNumOpenPorts (false), 0);
    // in and out still reference the entries; closing clears the port inside those same objects.
    EXPECT_EQ (in->input, nullptr);
    EXPECT_EQ (out->output, nullptr);
}

TEST (MidiDevicePoller, AFailedOpenLeavesTheEntryWithoutAPort)
{
    SimulatedMidiSystem midi;
    midi.setPortNames (true, { "Gone Soon" });
    MidiDevicePoller poller;
    NullCallback callback;

    poller.openInputDevice (0, &callback);
    ASSERT_NE (poller.getDeviceEntry (0, true)->input, nullptr);

    // The system's port vanished before the list caught up: the old port goes, no new one comes.
    midi.setPortNames (true, {});
    // Reopening first drops the held port; the system has no port left, so the open fails and
    // leaves input null.
    poller.openInputDevice (0, &callback);
    EXPECT_EQ (poller.getDeviceEntry (0, true)->input, nullptr);
    EXPECT_EQ (midi.getNumOpenPorts (true), 0);
}

TEST (MidiDevicePoller, DestructionClosesHeldPorts)
{
    SimulatedMidiSystem midi;
    midi.setPortNames (true, { "A", "B" });
    midi.setPortNames (false, { "A", "B" });
    NullCallback callback;

    {
        MidiDevicePoller poller;
        poller.openInputDevice (0, &callback);
        poller.openOutputDevice (1);
        EXPECT_EQ (midi.getNumOpenPorts (true) + midi.getNumOpenPorts (false), 2);
    }

    // Leaving the scope destroys the poller, which must close the input and output it held.
    EXPECT_EQ (midi.getNumOpenPorts (true) + midi.getNumOpenPorts (false), 0);
}

TEST (MidiDevicePoller, PairsEachOutputWithTheInputOfItsName)
{
    // inputFor[i] is the input index expected for output i, or -1 when it has none.
    struct Case { const char* what; Names inputs, outputs; std::vector<int> inputFor; };
    const Case cases[] = {
        { "an output-only port shifts the outputs",
          { "Through", "DUVENT", "NUBEL" }, { "Through", "Synth", "DUVENT", "NUBEL" }, { 0, -1, 1, 2 } },
        { "the lists in opposite orders",
          { "NUBEL", "DUVENT" }, { "DUVENT", "NUBEL" }, { 1, 0 } },
        { "the n-th port of a name pairs with the n-th of that name",
          { "Through", "DUVENT", "DUVENT" }, { "DUVENT", "DUVENT", "Through" }, { 1, 2, 0 } },
        { "a name with fewer inputs than outputs",
          { "DUVENT", "Other" }, { "DUVENT", "DUVENT" }, { 0, -1 } },
        { "names that differ: the same position, unless another output has that input's name",
          { "DUVENT in", "NUBEL" }, { "DUVENT out", "Synth", "NUBEL" }, { 0, -1, 1 } },
    };

    // In the last case, output 0 pairs with input 0 by position because no output is named "DUVENT
    // in". "NUBEL" pairs by name with input 1. "Synth" at position 1 gets -1 because input 1's
    // name belongs to another output.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SimulatedMidiSystem midi;
        midi.setPortNames (true, juce::StringArray (c.inputs.data(), (int) c.inputs.size()));
        midi.setPortNames (false, juce::StringArray (c.outputs.data(), (int) c.outputs.size()));
        MidiDevicePoller poller;

        for (int i = 0; i < (int) c.inputFor.size(); ++i)
            EXPECT_EQ (poller.findInputForOutput (i), c.inputFor[(size_t) i]) << "output " << i;

        // Indices outside the output list give -1.
        EXPECT_EQ (poller.findInputForOutput (-1), -1);
        EXPECT_EQ (poller.findInputForOutput ((int) c.outputs.size()), -1);
    }
}
