/*
 * Builds and sends the controller's SysEx commands and collects its replies. Incoming SysEx
 * reaches handleIncomingSysEx on the MIDI input thread. There, a block acknowledgement only sets
 * ackReceived, and any other SysEx replaces the one message held in replySlot, both under
 * replyLock. Requesters send a command, sleep briefly and poll takeReply, which empties the slot;
 * because slot and flag are globals, every device object sees the same replies. Outgoing messages
 * pass through sendMessage under outputLock, which closeDevices also takes before it drops the
 * port.
 */
#include "device/KORVEN.h"

#include "device/SysExCodec.h"

// Each template starts 40 41 42 and a command byte. The rest of the array is zero until
// makeCommand writes a value into byte 4.
const ShortCommand infoRequestSysEx      { 0x40, 0x41, 0x42, 0x51 };
const ShortCommand setModeSysEx          { 0x40, 0x41, 0x42, 0x59 };
const ShortCommand setDeviceIdSysEx      { 0x40, 0x41, 0x42, 0x60 };
const ShortCommand setGlobalChannelSysEx { 0x40, 0x41, 0x42, 0x61 };
const ShortCommand setPolaritySysEx      { 0x40, 0x41, 0x42, 0x62 };
const ShortCommand layerRequestSysEx     { 0x40, 0x41, 0x42, 0x52 };
const ShortCommand dumpAnnounceSysEx     { 0x40, 0x41, 0x42, 0x50 };
const BootCommand  bootQuerySysEx        { 0x40, 0x41, 0x42, 0x36 };
const BootCommand  bootCommand8SysEx     { 0x40, 0x41, 0x42, 0x38 };
const BootCommand  bootCommand3SysEx     { 0x40, 0x41, 0x42, 0x33 };
const BootCommand  bootCommand4SysEx     { 0x40, 0x41, 0x42, 0x34 };
const BootCommand  bootCommand5SysEx     { 0x40, 0x41, 0x42, 0x35 };

juce::MidiBuffer replySlot;
bool ackReceived = false;
juce::CriticalSection replyLock;

namespace
{
    constexpr int infoRequestFirstWaitMs = 5;
    constexpr int infoRequestRetryMs = 3;
    constexpr juce::uint32 infoRequestLimitMs = 100;

    // An info reply: 40 first, and room for the seven info bytes (payload bytes 4 to 10).
    bool isInfoReply (const juce::MidiMessage& reply)
    {
        return reply.getSysExDataSize() >= 11 && reply.getSysExData()[0] == 0x40;
    }

    template <size_t size>
    juce::MidiMessage sysExOf (const std::array<uint8_t, size>& payload)
    {
        // createSysExMessage wraps the payload in F0 and F7, so a 12-byte ShortCommand becomes a
        // 14-byte message.
        return juce::MidiMessage::createSysExMessage (payload.data(), (int) size);
    }

    bool isAcknowledgement (const juce::MidiMessage& message)
    {
        // readDigits takes the least significant digit first, so data bytes 4 to 11 must carry the
        // digits 2, 2, 2, 2, 1, 1, 1, 1.
        return message.getSysExDataSize() >= 12
            && readDigits (message.getSysExData() + 4, 8) == 0x11112222u;
    }
}

KORVEN::KORVEN (MidiDeviceListEntry::Ptr entry)
    : MidiDeviceListEntry (entry->name),
      juce::Thread ("Update Korven firmware thread")
{
    // The ports move here and the entry is left with null ones, so closing the entry afterwards no
    // longer reaches them.
    input = std::move (entry->input);
    output = std::move (entry->output);

    // Blocks the constructing thread for the reply, up to about 100 ms after a first 5 ms wait. A
    // failure is not reported, and deviceInfo keeps its zero defaults.
    requestDeviceInfo();
}

KORVEN::~KORVEN()
{
    // The transfer thread is ended before the ports close, while it may still be sending blocks.
    if (isThreadRunning())
        stopThread (200);

    closeDevices();
}

juce::MidiMessage KORVEN::makeCommand (const ShortCommand& payload)
{
    return sysExOf (payload);
}

juce::MidiMessage KORVEN::makeCommand (const ShortCommand& payload, int value)
{
    // The templates are shared between threads: the value goes into a copy.
    auto withValue = payload;
    // Only the low 8 bits are sent: 300 becomes 44.
    withValue[4] = (uint8_t) (value & 0xFF);
    return makeCommand (withValue);
}

juce::MidiMessage KORVEN::makeCommand (const BootCommand& payload)
{
    return sysExOf (payload);
}

void KORVEN::sendMessage (const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (outputLock);

    // Without an open output the message is dropped with no notice.
    if (output != nullptr)
        output->sendMessageNow (message);
}

juce::MidiMessage KORVEN::takeReply()
{
    const juce::ScopedLock sl (replyLock);

    // An empty slot gives a default message that carries no SysEx data, so callers' size checks
    // fail on it.
    if (replySlot.isEmpty())
        return {};

    auto reply = (*replySlot.cbegin()).getMessage();
    replySlot.clear();
    return reply;
}

void KORVEN::handleIncomingSysEx (const juce::MidiMessage& message)
{
    if (! message.isSysEx())
        return;

    // Checked before taking the lock so that the lock covers only the slot update.
    const auto acknowledgement = isAcknowledgement (message);
    const juce::ScopedLock sl (replyLock);

    if (acknowledgement)
    {
        ackReceived = true;
        return;
    }

    // Clearing first keeps at most one message: a newer reply replaces an unread older one.
    replySlot.clear();
    replySlot.addEvent (message, 0);
}

bool KORVEN::requestDeviceInfo()
{
    const auto request = makeCommand (infoRequestSysEx);

    sendMessage (request);
    juce::Thread::sleep (infoRequestFirstWaitMs);

    // A fresh message per look: the toolkit's move assignment would leak a long reply.
    auto t0 = juce::Time::getMillisecondCounter();

    // The first look resets t0, so the 100 ms limit counts from it. Each look without an info
    // reply resends the request and waits 3 ms.
    for (bool firstLook = true;; firstLook = false)
    {
        const auto reply = takeReply();

        if (firstLook)
            t0 = juce::Time::getMillisecondCounter();
        else if (juce::Time::getMillisecondCounter() - t0 > infoRequestLimitMs)
            return false;

        if (isInfoReply (reply))
        {
            const auto* info = reply.getSysExData() + 4;
            // Payload bytes 4 to 10, in the order of DeviceInfo's fields.
            deviceInfo = { info[0], info[1], info[2], info[3], info[4], info[5], info[6] };
            return true;
        }

        sendMessage (request);
        juce::Thread::sleep (infoRequestRetryMs);
    }
}

juce::String KORVEN::getDeviceName() const
{
    return name;
}

std::optional<int> KORVEN::readDeviceId()
{
    // Each read sends its own request, so reading several values costs one round trip each. A
    // failure leaves deviceInfo as it was.
    return requestDeviceInfo() ? std::optional<int> (deviceInfo.deviceId) : std::nullopt;
}

std::optional<int> KORVEN::readGlobalChannel()
{
    return requestDeviceInfo() ? std::optional<int> (deviceInfo.globalChannel) : std::nullopt;
}

// A failed read and a real value of 0 both give 0.
int KORVEN::getDeviceId()         { return readDeviceId().value_or (0); }
int KORVEN::getGlobalChannel()    { return readGlobalChannel().value_or (0); }
int KORVEN::getFirmwareMajor()    { return requestDeviceInfo() ? deviceInfo.firmwareMajor : 0; }
int KORVEN::getFirmwareMinor()    { return requestDeviceInfo() ? deviceInfo.firmwareMinor : 0; }
int KORVEN::getCurrentLayer()     { return requestDeviceInfo() ? deviceInfo.currentLayer : 0; }

bool KORVEN::isMcMode()
{
    // Asks twice; if both fail, the value comes from the last accepted reply, or the zero default
    // when none came.
    if (! requestDeviceInfo())
        requestDeviceInfo();

    return deviceInfo.mcMode != 0;
}

bool KORVEN::isFootSwitchNegative()
{
    if (! requestDeviceInfo())
        requestDeviceInfo();

    return deviceInfo.footSwitchNegative != 0;
}

// The setters send without waiting for any reply.
void KORVEN::setMode (int mode)                  { sendMessage (makeCommand (setModeSysEx, mode)); }
void KORVEN::setDeviceId (int newDeviceId)       { sendMessage (makeCommand (setDeviceIdSysEx, newDeviceId)); }
void KORVEN::setGlobalChannel (int channel)      { sendMessage (makeCommand (setGlobalChannelSysEx, channel)); }
void KORVEN::setFootSwitchPolarity (int negative){ sendMessage (makeCommand (setPolaritySysEx, negative)); }

void KORVEN::closeDevices()
{
    // The input stops first so no message arrives while closing. The output is dropped under
    // outputLock so no send is in flight as it goes.
    closeInput();

    const juce::ScopedLock sl (outputLock);
    output.reset();
}
