/*
 * Tests the KORVEN device object's command frames, info exchanges and port handling against a
 * simulated controller, and its process-wide reply slot. Most tests use ControllerFixture, which
 * connects the controller so that replies come back through the input port and the reply forwarder
 * into KORVEN::handleIncomingSysEx. There the newest reply lands in a shared slot, and an
 * acknowledgement sets a flag. Each getter runs a fresh request and reads the slot, waiting about
 * 100 ms before falling back. Tests without the fixture clear the shared reply state themselves,
 * since it outlives any device object.
 */
#include "tests/device/DeviceTestSupport.h"

#include <functional>

using Bytes = std::vector<uint8_t>;

namespace
{
    Bytes frame (std::initializer_list<uint8_t> head, size_t payloadSize)
    {
        // payloadSize counts the bytes between F0 and F7, and the head fills their start: frame ({
        // 0x40, 0x41, 0x42, 0x51 }, 12) is F0, those four, eight zeros, then F7.
        Bytes bytes (payloadSize + 2, 0x00);
        bytes.front() = 0xF0;
        std::copy (head.begin(), head.end(), bytes.begin() + 1);
        bytes.back() = 0xF7;
        return bytes;
    }

    KORVEN::Ptr makeDevice (std::unique_ptr<MidiInputPort> in = nullptr, std::unique_ptr<MidiOutputPort> out = nullptr)
    {
        // No ports, so the device sends nothing and can only read what is already in the reply
        // slot.
        MidiDeviceListEntry::Ptr entry (new MidiDeviceListEntry ("KORVEN DUVENT MIDI 1"));
        entry->input = std::move (in);
        entry->output = std::move (out);
        return new KORVEN (entry);
    }

    juce::uint32 millisecondsOf (const std::function<void()>& f)
    {
        const auto start = juce::Time::getMillisecondCounter();
        f();
        return juce::Time::getMillisecondCounter() - start;
    }

    int countCommand (const std::vector<juce::MidiMessage>& messages, uint8_t command)
    {
        return (int) std::count_if (messages.begin(), messages.end(), [command] (const auto& m) {
            // The fourth payload byte tells the commands apart, and shorter messages never match.
            return m.getSysExDataSize() > 3 && m.getSysExData()[3] == command;
        });
    }
}

using KorvenDevice = ControllerFixture;

TEST_F (KorvenDevice, EveryCommandGoesOutByteForByte)
{
    auto& c = attach (KorvenModel::duvent);

    // Each case expects the whole frame from F0 to F7: twelve payload bytes for settings and
    // requests, twenty for boot-loader commands; device ID 256 comes out as 0x00 and channel 18 as
    // 0x12.
    const struct { const char* what; std::function<void (KORVEN&)> send; Bytes expected; } cases[] {
        { "info request",       [] (KORVEN& d) { d.requestDeviceInfo(); },           frame ({ 0x40, 0x41, 0x42, 0x51 }, 12) },
        { "mode MC",            [] (KORVEN& d) { d.setMode (1); },                  frame ({ 0x40, 0x41, 0x42, 0x59, 0x01 }, 12) },
        { "mode Standard",      [] (KORVEN& d) { d.setMode (0); },                  frame ({ 0x40, 0x41, 0x42, 0x59, 0x00 }, 12) },
        { "device ID 5",        [] (KORVEN& d) { d.setDeviceId (5); },              frame ({ 0x40, 0x41, 0x42, 0x60, 0x05 }, 12) },
        { "device ID 256",      [] (KORVEN& d) { d.setDeviceId (256); },            frame ({ 0x40, 0x41, 0x42, 0x60, 0x00 }, 12) },
        { "channel off",        [] (KORVEN& d) { d.setGlobalChannel (18); },        frame ({ 0x40, 0x41, 0x42, 0x61, 0x12 }, 12) },
        { "polarity negative",  [] (KORVEN& d) { d.setFootSwitchPolarity (1); },    frame ({ 0x40, 0x41, 0x42, 0x62, 0x01 }, 12) },
        { "layer request B",    [] (KORVEN& d) { d.sendMessage (KORVEN::makeCommand (layerRequestSysEx, 2)); },
                                                                                    frame ({ 0x40, 0x41, 0x42, 0x52, 0x02 }, 12) },
        { "dump announcement",  [] (KORVEN& d) { d.sendMessage (KORVEN::makeCommand (dumpAnnounceSysEx)); },
                                                                                    frame ({ 0x40, 0x41, 0x42, 0x50 }, 12) },
        { "boot-loader query",  [] (KORVEN& d) { d.queryBootloader(); },            frame ({ 0x40, 0x41, 0x42, 0x36 }, 20) },
        { "boot command 8",     [] (KORVEN& d) { d.sendBootCommand8(); },           frame ({ 0x40, 0x41, 0x42, 0x38 }, 20) },
        { "boot command 3",     [] (KORVEN& d) { d.sendBootCommand3(); },           frame ({ 0x40, 0x41, 0x42, 0x33 }, 20) },
        { "boot command 4",     [] (KORVEN& d) { d.sendBootCommand4(); },           frame ({ 0x40, 0x41, 0x42, 0x34 }, 20) },
        { "boot command 5",     [] (KORVEN& d) { d.sendBootCommand5(); },           frame ({ 0x40, 0x41, 0x42, 0x35 }, 20) },
    };

    for (const auto& command : cases)
    {
        // Waiting for idle before clearing keeps a slow earlier message from becoming this case's
        // first received message.
        c.waitUntilIdle();
        c.clearMessages();
        command.send (*device);
        ASSERT_TRUE (c.waitForReceivedCount (1)) << command.what;
        EXPECT_EQ (bytesOf (c.getReceivedMessages().front()), command.expected) << command.what;
    }

    // A value never lands in the shared template.
    EXPECT_EQ (setDeviceIdSysEx[4], 0);
    EXPECT_EQ (layerRequestSysEx[4], 0);
}

TEST_F (KorvenDevice, ReadsTheInfoAndAsksAgainForEveryGetter)
{
    auto& c = attach (KorvenModel::nubel);
    // The info in the order that getDeviceInfo reads it below: ID, channel, MC mode, polarity,
    // firmware major and minor, layer.
    c.setDeviceInfo ({ 3, 18, 1, 1, 2, 7, 1 });

    EXPECT_EQ (device->getDeviceId(), 3);
    EXPECT_EQ (device->getGlobalChannel(), 18);
    EXPECT_TRUE (device->isMcMode());
    EXPECT_TRUE (device->isFootSwitchNegative());
    EXPECT_EQ (device->getFirmwareMajor(), 2);
    EXPECT_EQ (device->getFirmwareMinor(), 7);
    EXPECT_EQ (device->getCurrentLayer(), 1);

    const auto& info = device->getDeviceInfo();
    EXPECT_EQ (Bytes ({ info.deviceId, info.globalChannel, info.mcMode, info.footSwitchNegative,
                        info.firmwareMajor, info.firmwareMinor, info.currentLayer }),
               Bytes ({ 3, 18, 1, 1, 2, 7, 1 }));

    // No caching: each getter is a fresh exchange.
    c.waitUntilIdle();
    c.clearMessages();
    device->getDeviceId();
    c.waitUntilIdle();
    // One getter may take more than one send, so only at least one is required, and the second
    // call must add more.
    const auto afterFirst = countCommand (c.getReceivedMessages(), 0x51);
    device->getDeviceId();
    c.waitUntilIdle();
    EXPECT_GE (afterFirst, 1);
    EXPECT_GT (countCommand (c.getReceivedMessages(), 0x51), afterFirst);
}

TEST_F (KorvenDevice, SettingsReachTheControllerAndComeBack)
{
    auto& c = attach (KorvenModel::duvent);

    // Four settings in a row; the controller keeps each one, and the getters read them back
    // through new exchanges.
    device->setMode (1);
    device->setDeviceId (9);
    device->setGlobalChannel (18);
    device->setFootSwitchPolarity (1);
    ASSERT_TRUE (c.waitForReceivedCount (4));
    c.waitUntilIdle();

    const auto kept = c.getDeviceInfo();
    EXPECT_EQ (kept.mcMode, 1);
    EXPECT_EQ (kept.deviceId, 9);
    EXPECT_EQ (kept.globalChannel, 18);
    EXPECT_EQ (kept.footSwitchNegative, 1);

    EXPECT_TRUE (device->isMcMode());
    EXPECT_EQ (device->getDeviceId(), 9);
    EXPECT_EQ (device->getGlobalChannel(), 18);
    EXPECT_TRUE (device->isFootSwitchNegative());
}

TEST_F (KorvenDevice, ASilentControllerGivesFallbacksAfterAbout100ms)
{
    auto& c = attach (KorvenModel::duvent);
    c.setDeviceInfo ({ 4, 2, 1, 0, 1, 5, 0 });
    // This answered request stores the info that the flags fall back on below.
    ASSERT_TRUE (device->requestDeviceInfo());

    c.setSilent (true);
    c.waitUntilIdle();
    c.clearMessages();

    bool answered = true;
    // About 100 ms of waiting, then false.
    const auto elapsed = millisecondsOf ([&] { answered = device->requestDeviceInfo(); });
    EXPECT_FALSE (answered);
    EXPECT_GE (elapsed, 100u);
    EXPECT_LT (elapsed, 1000u);

    // Asked again every 3 ms while waiting.
    EXPECT_GE (countCommand (c.getReceivedMessages(), 0x51), 2);
    const auto resendGap = medianGapMs (c.getReceivedMessages(), [] (const juce::MidiMessage& m) {
        return m.getSysExDataSize() > 3 && m.getSysExData()[3] == 0x51;
    });
    EXPECT_GE (resendGap, 2.9);
    EXPECT_LT (resendGap, 20.0);

    // Values fall back to 0; the flags keep the last accepted info, as does the info itself.
    EXPECT_EQ (device->getDeviceId(), 0);
    EXPECT_EQ (device->getGlobalChannel(), 0);
    EXPECT_EQ (device->getFirmwareMajor(), 0);
    EXPECT_EQ (device->getFirmwareMinor(), 0);
    EXPECT_EQ (device->getCurrentLayer(), 0);
    EXPECT_EQ (device->getDeviceInfo().deviceId, 4);

    bool mc = false;
    // At least 200 ms: the flag getter waits out the timeout at least twice before using the kept
    // info, in which MC mode is 1 and polarity is 0.
    const auto twice = millisecondsOf ([&] { mc = device->isMcMode(); });
    EXPECT_TRUE (mc);
    EXPECT_GE (twice, 200u);
    EXPECT_LT (twice, 2000u);
    EXPECT_FALSE (device->isFootSwitchNegative());
}

TEST_F (KorvenDevice, RepliesOfTheWrongSizeOrTooLate)
{
    auto& c = attach (KorvenModel::duvent);

    // size change, answered in time
    const struct { int sizeChange; bool accepted; } cases[] { { -2, false }, { -1, true }, { 0, true }, { 6, true } };

    // A reply two bytes short is refused; one byte short, the exact size and six bytes more are
    // all taken.
    for (const auto& sizeCase : cases)
    {
        c.setReplySizeChange (sizeCase.sizeChange);
        EXPECT_EQ (device->requestDeviceInfo(), sizeCase.accepted) << sizeCase.sizeChange;
        c.waitUntilIdle();
        // Clearing the flag and slot keeps one case's reply from answering the next.
        clearReplyState();
    }

    c.setReplySizeChange (0);
    // 250 ms is past the wait of about 100 ms, so the request gives up.
    c.setReplyDelayMs (250);
    EXPECT_FALSE (device->requestDeviceInfo());

    // The late answers still land in the slot.
    c.setReplyDelayMs (0);
    c.waitUntilIdle();
    // Late replies still land in the slot, and a later reader sees them unless the slot is cleared
    // first.
    EXPECT_EQ (payloadOf (KORVEN::takeReply()).at (3), 0x51);
}

TEST_F (KorvenDevice, TakesPortsOverAndClosesThem)
{
    auto& c = attach (KorvenModel::duvent);
    const auto name = c.getPortName();
    const auto inputIndex = midi.getPortNames (true).indexOf (name);

    MidiDeviceListEntry::Ptr entry (new MidiDeviceListEntry (name));
    // A second pair of ports on the controller's name, opened and started here, is handed to a
    // second device.
    entry->input = midi.openInput (inputIndex, &forwarder);
    entry->input->start();
    entry->output = midi.openOutput (midi.getPortNames (false).indexOf (name));

    KORVEN::Ptr second (new KORVEN (entry));
    // The constructor moves the ports out of the entry and leaves its name.
    EXPECT_EQ (entry->input, nullptr);
    EXPECT_EQ (entry->output, nullptr);
    EXPECT_EQ (entry->name, name);
    EXPECT_EQ (second->getDeviceName(), name);
    // Two ports each way on that name: the fixture's and the second device's.
    EXPECT_EQ (midi.getNumOpenPorts (true, name), 2);
    EXPECT_EQ (midi.getNumOpenPorts (false, name), 2);

    second->closeDevices();
    EXPECT_EQ (midi.getNumOpenPorts (true, name), 1);
    EXPECT_EQ (midi.getNumOpenPorts (false, name), 1);
    // Only the fixture's input is still started.
    EXPECT_EQ (midi.getNumStartedInputs(), 1);

    // Without ports nothing goes out.
    c.waitUntilIdle();
    c.clearMessages();
    second->setMode (1);
    EXPECT_EQ (c.getNumReceivedMessages(), 0);

    // The last reference closes the ports.
    device = nullptr;
    // The fixture held the last reference, so releasing it closes that device's output port.
    EXPECT_EQ (midi.getNumOpenPorts (false, name), 0);
}

TEST_F (KorvenDevice, WithoutOutputItSendsNothingAndOnlyReadsTheSlot)
{
    auto& c = attach (KorvenModel::duvent);
    c.clearMessages();

    KORVEN::Ptr inputSide;
    // Even without ports the constructor waits about 100 ms for an info reply, reading only the
    // slot.
    const auto elapsed = millisecondsOf ([&] { inputSide = makeDevice(); });
    EXPECT_GE (elapsed, 100u);
    EXPECT_EQ (inputSide->getFirmwareMajor(), 0);
    EXPECT_EQ (c.getNumReceivedMessages(), 0);

    // A reply already waiting in the slot is taken as the info.
    KORVEN::handleIncomingSysEx (sysEx ({ 0x40, 0x41, 0x42, 0x51, 7, 3, 0, 1, 1, 9, 0, 0 }));
    inputSide = makeDevice();
    EXPECT_EQ (inputSide->getDeviceInfo().deviceId, 7);
    EXPECT_EQ (inputSide->getDeviceInfo().firmwareMinor, 9);
}

TEST (KorvenReplySlot, KeepsTheNewestReplyAndFlagsAcknowledgements)
{
    // The slot and flag are process-wide, so this test clears them first.
    clearReplyState();
    const auto empty = KORVEN::takeReply();
    // An empty slot yields a sysex with no payload: just F0 F7.
    EXPECT_EQ (bytesOf (empty), (Bytes { 0xF0, 0xF7 }));
    EXPECT_EQ (empty.getSysExDataSize(), 0);

    const auto first = sysEx ({ 0x40, 0x41, 0x42, 0x51, 1 });
    const auto second = sysEx ({ 0x40, 0x41, 0x42, 0x52, 2 });
    const auto ack = sysEx ({ 0x40, 0x41, 0x42, 0x39, 2, 2, 2, 2, 1, 1, 1, 1 });

    // Two replies, an acknowledgement and a note: the slot keeps the second reply, the
    // acknowledgement only sets the flag, and the note changes nothing.
    KORVEN::handleIncomingSysEx (first);
    KORVEN::handleIncomingSysEx (second);
    KORVEN::handleIncomingSysEx (ack);
    KORVEN::handleIncomingSysEx (juce::MidiMessage::noteOn (1, 60, (uint8_t) 100));
    EXPECT_TRUE (isAckReceived());
    EXPECT_EQ (bytesOf (KORVEN::takeReply()), bytesOf (second));
    EXPECT_EQ (bytesOf (KORVEN::takeReply()), (Bytes { 0xF0, 0xF7 }));

    // What counts as an acknowledgement: twelve payload bytes whose digits read 0x11112222.
    const struct { Bytes payload; bool isAck; } cases[] {
        { { 0x40, 0x41, 0x42, 0x39, 2, 2, 2, 2, 1, 1, 1, 1 }, true },
        { { 0x00, 0x00, 0x00, 0x00, 0x32, 0x72, 2, 2, 0x11, 1, 1, 1, 0x7F }, true },
        { { 0x40, 0x41, 0x42, 0x39, 2, 2, 2, 2, 1, 1, 1 }, false },
        { { 0x40, 0x41, 0x42, 0x39, 2, 2, 2, 2, 1, 1, 1, 2 }, false },
    };

    // The digits are the low four bits of payload bytes 4 to 11 (0x32 reads 2, 0x11 reads 1); the
    // first four bytes and a thirteenth don't matter, while eleven bytes or a last digit of 2
    // fail.
    for (const auto& c : cases)
    {
        clearReplyState();
        KORVEN::handleIncomingSysEx (sysEx (c.payload));
        EXPECT_EQ (isAckReceived(), c.isAck) << c.payload.size();
        // An acknowledgement never enters the slot, and any other sysex is stored whole.
        EXPECT_EQ (KORVEN::takeReply().getSysExDataSize(), c.isAck ? 0 : (int) c.payload.size());
    }

    // A note changes neither the slot nor the flag.
    clearReplyState();
    KORVEN::handleIncomingSysEx (juce::MidiMessage::noteOn (1, 60, (uint8_t) 100));
    EXPECT_FALSE (isAckReceived());
    EXPECT_EQ (KORVEN::takeReply().getSysExDataSize(), 0);
}

TEST (KorvenReplySlot, WhatCountsAsAnInfoReply)
{
    clearReplyState();
    // With no ports, requestDeviceInfo only reads what each case put into the slot.
    auto device = makeDevice();

    const struct { Bytes payload; bool accepted; } cases[] {
        { { 0x40, 0x41, 0x42, 0x51, 1, 2, 3, 4, 5, 6, 7 }, true },      // eleven bytes
        { { 0x40, 0x41, 0x42, 0x77, 1, 2, 3, 4, 5, 6, 7, 0 }, true },   // any command byte
        { { 0x40, 0x41, 0x42, 0x51, 1, 2, 3, 4, 5, 6 }, false },        // ten bytes
        { { 0x41, 0x41, 0x42, 0x51, 1, 2, 3, 4, 5, 6, 7, 0 }, false },  // not 40 first
    };

    for (const auto& c : cases)
    {
        clearReplyState();
        KORVEN::handleIncomingSysEx (sysEx (c.payload));
        // An info reply needs at least eleven payload bytes with 0x40 first, and the command byte
        // isn't checked.
        EXPECT_EQ (device->requestDeviceInfo(), c.accepted) << c.payload.size();

        if (c.accepted)
        {
            // currentLayer comes from payload byte 10.
            EXPECT_EQ (device->getDeviceInfo().currentLayer, 7);
        }
    }
}

TEST_F (KorvenDevice, RepliesArriveThroughTheInputOnTheControllersThread)
{
    auto& c = attach (KorvenModel::nubel);

    // These go through the simulated input port and the forwarder on the controller's thread, not
    // through a direct call.
    c.sendToEditor (sysEx ({ 0x40, 0x41, 0x42, 0x51, 1 }));
    c.sendToEditor (sysEx ({ 0x40, 0x41, 0x42, 0x51, 2 }));
    c.sendToEditor (sysEx ({ 0x40, 0x41, 0x42, 0x39, 2, 2, 2, 2, 1, 1, 1, 1 }));
    // Idle means all three were delivered before the slot is read.
    ASSERT_TRUE (c.waitUntilIdle());

    EXPECT_TRUE (isAckReceived());
    // The later reply replaced the first, and the acknowledgement left the slot alone.
    EXPECT_EQ (payloadOf (KORVEN::takeReply()), (Bytes { 0x40, 0x41, 0x42, 0x51, 2 }));
}
