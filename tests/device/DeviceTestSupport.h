#pragma once

#include "device/KORVEN.h"
#include "device/MidiDevicePoller.h"
#include "tests/MessagePump.h"
#include "tests/sim/ControllerConnection.h"
#include "tests/sim/ReplyForwarder.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// CRC-32/MPEG-2 done the textbook way, one bit at a time, over each 4-byte group
// in the byte order 3, 2, 1, 0: a second opinion on the codec's word CRC.
inline uint32_t referenceCrc (const std::vector<uint8_t>& data)
{
    uint32_t crc = 0xFFFFFFFFu;

    for (size_t group = 0; group < data.size(); group += 4)
    {
        for (int k = 3; k >= 0; --k)
        {
            crc ^= (uint32_t) data[group + (size_t) k] << 24;

            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }

    return crc;
}

inline std::vector<uint8_t> randomBytes (size_t size, unsigned seed)
{
    std::mt19937 rng (seed);
    std::vector<uint8_t> bytes (size);

    for (auto& b : bytes)
        b = (uint8_t) rng();

    return bytes;
}

inline std::vector<uint8_t> bytesOf (const juce::MidiMessage& m)
{
    return { m.getRawData(), m.getRawData() + m.getRawDataSize() };
}

inline std::vector<uint8_t> payloadOf (const juce::MidiMessage& m)
{
    return { m.getSysExData(), m.getSysExData() + m.getSysExDataSize() };
}

inline juce::MidiMessage sysEx (const std::vector<uint8_t>& payload)
{
    return juce::MidiMessage::createSysExMessage (payload.data(), (int) payload.size());
}

// The middle of the gaps (ms) between the arrival times of consecutive messages
// that pass the test: steady pacing, unmoved by a stray late wake-up. -1 for
// fewer than two such messages.
inline double medianGapMs (const std::vector<juce::MidiMessage>& messages,
                           const std::function<bool (const juce::MidiMessage&)>& isCounted)
{
    std::vector<double> times, gaps;

    for (const auto& m : messages)
        if (isCounted (m))
            times.push_back (m.getTimeStamp());

    for (size_t i = 1; i < times.size(); ++i)
        gaps.push_back (times[i] - times[i - 1]);

    if (gaps.empty())
        return -1.0;

    std::nth_element (gaps.begin(), gaps.begin() + (long) gaps.size() / 2, gaps.end());
    return gaps[gaps.size() / 2];
}

// Empties the process-wide reply slot and acknowledgement flag.
inline void clearReplyState()
{
    KORVEN::takeReply();
    const juce::ScopedLock sl (replyLock);
    ackReceived = false;
}

inline bool isAckReceived()
{
    const juce::ScopedLock sl (replyLock);
    return ackReceived;
}

// A simulated controller with its input port open and forwarding, and the
// output-side device object made from its output port.
class ControllerFixture : public ::testing::Test
{
protected:
    void SetUp() override { clearReplyState(); }

    void TearDown() override
    {
        device = nullptr;
        input = nullptr;

        if (controller != nullptr)
            controller->waitUntilIdle();

        clearReplyState();
    }

    SimulatedController& attach (KorvenModel model, bool bootLoader = false)
    {
        controller = &midi.addController (model, {}, bootLoader);

        auto connection = connectController (midi, *controller, forwarder);
        input = std::move (connection.input);
        device = connection.device;
        controller->waitUntilIdle();
        clearReplyState();
        controller->clearMessages();
        return *controller;
    }

    SimulatedMidiSystem midi;
    ReplyForwarder forwarder;
    std::unique_ptr<MidiInputPort> input;
    SimulatedController* controller = nullptr;
    KORVEN::Ptr device;
};

// Counts change broadcasts as the message thread delivers them.
struct ChangeCounter final : public juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};
