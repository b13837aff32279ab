// The device object's boot-loader probe and firmware transfer thread.
#include "device/KORVEN.h"

#include "device/SysExCodec.h"

#include <algorithm>
#include <cstring>

// Fraction of the transfer done, from 0 to 1. run() puts it back to 0 when a transfer ends,
// whatever the result.
double updateProgress = 0.0;

namespace
{
    // All values are in milliseconds. A boot command waits only 1 ms before its reply is taken. A
    // reply that comes later stays in the reply slot until a newer one replaces it or the next
    // takeReply removes it.
    constexpr int bootReplyWaitMs = 1;
    constexpr int bootProbeRetryMs = 3;
    constexpr juce::uint32 bootProbeLimitMs = 1000;
    constexpr int blockSendDelayMs = 3;
    constexpr int acknowledgePollMs = 3;

    // Opens every block payload, ahead of the CRC digits, the index digits and the packed data.
    constexpr uint8_t blockHeader[] = { 0x00, 0x3A, 0x5C, 0x00, 0x1E, 0x34, 0x00 };
    // The payload leaves out the F0 and F7 that createSysExMessage adds, so a 2364-byte frame
    // carries 2362 payload bytes.
    constexpr int blockPayloadSize = KORVEN::firmwareFrameSize - 2;
    // Packed data begins after 7 header bytes, 8 CRC digits, 2 index digits and one zero byte: 7 +
    // 8 + 2 + 1 = 18.
    constexpr int packedBlockOffset = 18;

    // The progress bar reads the value on the message thread while the update thread writes it.
    void publishProgress (double value)
    {
        __atomic_store (&updateProgress, &value, __ATOMIC_RELAXED);
    }

    // The flag is set by handleIncomingSysEx on the MIDI input thread, so it is read and cleared
    // only under replyLock.
    bool isAcknowledged()
    {
        const juce::ScopedLock sl (replyLock);
        return ackReceived;
    }

    void clearAcknowledgement()
    {
        const juce::ScopedLock sl (replyLock);
        ackReceived = false;
    }
}

double& KORVEN::getUpdateProgress()
{
    return updateProgress;
}

double KORVEN::readUpdateProgress()
{
    double value;
    __atomic_load (&updateProgress, &value, __ATOMIC_RELAXED);
    return value;
}

UpdateResult KORVEN::getLastUpdateResult() const
{
    return lastUpdateResult.load();
}

//==============================================================================
uint32_t KORVEN::exchangeBootCommand (const BootCommand& payload, bool checkQueryHeader)
{
    // Returns 0 when the reply has fewer than 12 data bytes or, for the query, fails the header
    // check. Otherwise it returns the eight 4-bit digits at data bytes 4 to 11, so a reply whose
    // digits read 0 looks the same as no reply.
    sendMessage (makeCommand (payload));
    juce::Thread::sleep (bootReplyWaitMs);
    const auto reply = takeReply();

    if (reply.getSysExDataSize() < 12)
        return 0;

    const auto* data = reply.getSysExData();

    // Byte 3 must be 0x36, the command byte of bootQuerySysEx, so a late reply to another command
    // is not taken as the query's answer.
    if (checkQueryHeader && (data[0] != 0x40 || data[3] != 0x36))
        return 0;

    return readDigits (data + 4, 8);
}

uint32_t KORVEN::queryBootloader()   { return exchangeBootCommand (bootQuerySysEx, true); }
uint32_t KORVEN::sendBootCommand8()  { return exchangeBootCommand (bootCommand8SysEx, false); }
uint32_t KORVEN::sendBootCommand3()  { return exchangeBootCommand (bootCommand3SysEx, false); }
uint32_t KORVEN::sendBootCommand4()  { return exchangeBootCommand (bootCommand4SysEx, false); }
uint32_t KORVEN::sendBootCommand5()  { return exchangeBootCommand (bootCommand5SysEx, false); }

bool KORVEN::isInUbootMode()
{
    // Retries until a non-zero answer, or until more than 1000 ms have passed since the first try.
    // Each try sleeps at least 1 + 3 ms, so there are at most about 250 tries.
    const auto t0 = juce::Time::getMillisecondCounter();

    for (;;)
    {
        if (queryBootloader() != 0)
            return true;

        juce::Thread::sleep (bootProbeRetryMs);

        if (juce::Time::getMillisecondCounter() - t0 > bootProbeLimitMs)
            return false;
    }
}

//==============================================================================
void KORVEN::startUpdate()
{
    // The thread reads firmwareData, so it must be filled before this call and left alone until
    // the change message arrives.
    startThread();
}

void KORVEN::stopUpdate()
{
    // The acknowledgement wait checks threadShouldExit every 3 ms and then returns stopped. Past
    // 200 ms the toolkit ends the thread by force.
    stopThread (200);
}

void KORVEN::run()
{
    // A new zero-filled image for each run: bytes the file does not reach, the whole first block
    // among them, stay 0.
    imageBuffer.reset (new uint8_t[(size_t) transferImageSize]());

    // A stop requested before this point leaves lastUpdateResult and the progress unchanged and
    // sends no change message.
    if (threadShouldExit())
        return;

    const auto result = transferFirmware();

    // Progress is cleared and the file data dropped before the result is stored and listeners are
    // told. A listener reacting to the asynchronous change message therefore sees the finished
    // state.
    publishProgress (0.0);
    firmwareData.reset();
    lastUpdateResult = result;
    sendChangeMessage();
}

UpdateResult KORVEN::transferFirmware()
{
    publishProgress (0.0);

    // The replies to these five commands are not checked; the transfer goes on whatever they
    // return.
    queryBootloader();
    sendBootCommand8();
    sendBootCommand3();
    sendBootCommand4();
    sendBootCommand5();

    auto* image = imageBuffer.get();
    // A file longer than 57344 bytes (28 blocks) is cut there, and a shorter one leaves zeros
    // behind it. The copy starts at offset 2048, so file byte 0 lands in block 1.
    const auto fileBytes = std::min (firmwareData.getSize(), (size_t) firmwareFileLimit);

    // Without file data the memory block holds no buffer to copy from.
    if (fileBytes > 0)
        std::memcpy (image + firmwareBlockSize, firmwareData.getData(), fileBytes);

    // The CRC slot is summed with the file's own bytes, then overwritten.
    const auto imageCrc = computeCrc32 (crcInitialValue, image + firmwareBlockSize, (size_t) firmwareFileLimit);

    // Little-endian at image bytes 2100 to 2103, which are file bytes 52 to 55.
    for (int k = 0; k < 4; ++k)
        image[imageCrcOffset + k] = (uint8_t) (imageCrc >> (8 * k));

    juce::MidiMessage frame;

    for (int block = 0; block < firmwareBlockCount; ++block)
    {
        buildFirmwareBlock (block, image, frame);
        // Cleared before this block goes out, so the previous block's acknowledgement does not
        // count for this one.
        clearAcknowledgement();
        juce::Thread::sleep (blockSendDelayMs);
        sendMessage (frame);

        // A controller that stops answering must not hold the transfer forever.
        const auto sentAt = juce::Time::getMillisecondCounter();

        while (! isAcknowledged())
        {
            if (threadShouldExit())
                return UpdateResult::stopped;

            // Unsigned subtraction keeps the elapsed time right across a wrap of the millisecond
            // counter.
            if (juce::Time::getMillisecondCounter() - sentAt > (juce::uint32) acknowledgeTimeoutMs)
                return UpdateResult::noAcknowledge;

            // Returns early if the thread is notified; otherwise the flag is checked again every 3
            // ms.
            wait (acknowledgePollMs);
        }

        // The first block counts as two steps, so the last one would pass 1.
        publishProgress (std::min (1.0, (block + 2) / (double) firmwareBlockCount));
    }

    return UpdateResult::completed;
}

void KORVEN::buildFirmwareBlock (int blockIndex, const uint8_t* image, juce::MidiMessage& frame)
{
    // Block k starts at k * 2048; block 28 ends at 59392, the end of the image.
    const auto* block = image + (size_t) firmwareBlockSize * (size_t) blockIndex;

    // The last packed group takes the block's last four bytes and three zero bytes.
    uint8_t padded[firmwareBlockSize + 3] = {};
    // 2048 bytes are 292 groups of 7 plus 4, so packing reads 293 * 7 = 2051 bytes, exactly the
    // size of padded.
    std::memcpy (padded, block, (size_t) firmwareBlockSize);

    uint8_t payload[blockPayloadSize];
    std::memcpy (payload, blockHeader, sizeof (blockHeader));
    // The CRC covers the 2048 unpadded bytes and goes into payload bytes 7 to 14 as eight digits.
    writeDigits (computeCrc32 (crcInitialValue, block, (size_t) firmwareBlockSize), payload + 7, 8);
    // Two digits, low first: block 28 (0x1C) gives 0x0C, then 0x01.
    payload[15] = (uint8_t) (blockIndex & 0x0F);
    payload[16] = (uint8_t) ((blockIndex & 0xFF) >> 4);
    payload[17] = 0;
    // 293 groups of 8 bytes make 2344 bytes from byte 18, ending at 2362, exactly
    // blockPayloadSize.
    packSevenBit (padded, payload + packedBlockOffset, (size_t) firmwareBlockSize);

    // Copy-assigned: the toolkit's move assignment would leak the frame it replaces.
    const auto built = juce::MidiMessage::createSysExMessage (payload, blockPayloadSize);
    frame = built;
}
