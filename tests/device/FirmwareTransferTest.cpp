/*
 * Tests the firmware transfer that the KORVEN device object runs against a simulated controller in
 * boot-loader mode. The FirmwareTransfer fixture puts a file into firmwareData, starts the update
 * thread and counts the change broadcast that ends each run, which only arrives while the message
 * thread is pumped. expectedImage and referenceCrc rebuild the 59392-byte image on their own, so
 * the image the controller assembles from the block frames can be compared byte for byte.
 * watchOutput wraps the device's output port to hold block sends open and record overlapping sends
 * or closes; it must come after attach and before the transfer starts.
 */
#include "device/SysExCodec.h"
#include "tests/device/DeviceTestSupport.h"
#include "tests/device/WatchedOutputPort.h"

#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

using Bytes = std::vector<uint8_t>;

namespace
{
    // 29 blocks of 2048 bytes; block 0 stays zero, so a file fills at most 28 blocks, which is
    // 57344 bytes.
    constexpr size_t imageSize = 59392;

    // The transfer image worked out independently: block 0 empty, the file from
    // 2048 (at most 57344 bytes), its bytes 52 to 55 replaced by the image CRC.
    Bytes expectedImage (const Bytes& file)
    {
        Bytes image (imageSize, 0);
        // A longer file is cut at 57344 bytes and a shorter one leaves the rest zero: a 1000-byte
        // file fills image bytes 2048 to 3047.
        std::copy (file.begin(), file.begin() + (long) std::min (file.size(), (size_t) 57344), image.begin() + 2048);

        // The CRC covers blocks 1 to 28 with the file's own bytes 52 to 55 still in place, so that
        // slot only reads as zero here when firmwareFile zeroed it.
        const auto crc = referenceCrc (Bytes (image.begin() + 2048, image.end()));

        // Written low byte first at 2100, which is 2048 + 52: a CRC of 0x11223344 becomes 44 33 22
        // 11.
        for (int k = 0; k < 4; ++k)
            image[2100 + (size_t) k] = (uint8_t) (crc >> (8 * k));

        return image;
    }

    Bytes firmwareFile (size_t size, unsigned seed, bool zeroCrcSlot)
    {
        auto file = randomBytes (size, seed);

        // Zeroes only those of bytes 52 to 55 that exist, so a 40-byte file is left as it is.
        if (zeroCrcSlot)
            for (size_t i = 52; i < 56 && i < file.size(); ++i)
                file[i] = 0;

        return file;
    }

    bool isBlockFrame (const juce::MidiMessage& m)
    {
        // Only a block frame has this size: F0, 7 header bytes, 8 CRC digits, 2 index digits, one
        // zero, 2344 packed bytes and F7.
        return m.getRawDataSize() == 2364;
    }

    int blockIndexOf (const juce::MidiMessage& m)
    {
        // The sysex data starts after F0, so offset 15 is raw byte 16, the low index digit; block
        // 28 reads as 0x0C + 0x01 * 16.
        return (int) readDigits (m.getSysExData() + 15, 2);
    }

    int countBlockFrames (const std::vector<juce::MidiMessage>& messages)
    {
        return (int) std::count_if (messages.begin(), messages.end(), isBlockFrame);
    }

    std::vector<int> allBlocks()
    {
        std::vector<int> blocks (29);
        std::iota (blocks.begin(), blocks.end(), 0);
        return blocks;
    }
}

class FirmwareTransfer : public ControllerFixture
{
protected:
    void TearDown() override
    {
        // Stopping first keeps the transfer thread from sending while the base class releases the
        // ports, and the member counter is unhooked before the device goes.
        if (device != nullptr)
        {
            device->stopUpdate();
            device->removeChangeListener (&changes);
        }

        ControllerFixture::TearDown();
    }

    void startTransfer (const Bytes& file)
    {
        device->addChangeListener (&changes);
        device->firmwareData.replaceAll (file.data(), file.size());
        device->startUpdate();
    }

    // Puts a watch between the device object and its output port; a block frame
    // stays inside the send for up to holdMs.
    std::shared_ptr<OutputPortWatch> watchOutput (int holdMs)
    {
        auto watch = std::make_shared<OutputPortWatch>();
        watch->holdMs = holdMs;
        // The device's own port moves into the watch, and the wrapper sends through it, so every
        // later send passes the watch.
        watch->port = std::move (device->output);
        device->output = std::make_unique<WatchedOutputPort> (watch);
        return watch;
    }

    bool waitForEnd (int timeoutMs = 60000)
    {
        // The change broadcast reaches the counter only while messages are pumped here.
        return pumpUntil ([this] { return changes.count > 0; }, timeoutMs);
    }

    ChangeCounter changes;
};

TEST_F (FirmwareTransfer, BootLoaderProbe)
{
    // Each case below changes one setting after the loop has reset all of them to these defaults.
    auto& c = attach (KorvenModel::duvent, true);

    const struct { const char* what; std::function<void()> set; bool inBootLoader; } cases[] {
        { "boot loader",            [&] { c.setBootLoaderValue (1); },                      true },
        { "slow boot loader",       [&] { c.setReplyDelayMs (100); },                       true },
        { "value zero",             [&] { c.setBootLoaderValue (0); },                      false },
        { "reply one byte short",   [&] { c.setReplySizeChange (-1); },                     false },
        { "normal firmware",        [&] { c.setBootLoader (false); },                       false },
        { "not the query's answer", [&] { c.setResponder ([] (const juce::MidiMessage&, std::vector<juce::MidiMessage>& r) {
                                              // The responder answers with this reply, whose
                                              // command byte 0x37 is not the query's 0x36, so the
                                              // probe must say no.
                                              r.push_back (sysEx ({ 0x40, 0x41, 0x42, 0x37, 1, 0, 0, 0, 0, 0, 0, 0 }));
                                              return true; }); },                             false },
    };

    const auto isQuery = [] (const juce::MidiMessage& m) { return m.getSysExDataSize() == 20 && m.getSysExData()[3] == 0x36; };

    for (const auto& probe : cases)
    {
        // Every setting is reset before the case sets its own, so one case can't leak into the
        // next.
        c.clearMessages();
        c.setBootLoader (true);
        c.setBootLoaderValue (1);
        c.setReplySizeChange (0);
        c.setResponder (nullptr);
        probe.set();

        const auto start = juce::Time::getMillisecondCounter();
        // isInUbootMode blocks until it decides: a yes can come early, but a no only after about a
        // second of missing or wrong replies.
        EXPECT_EQ (device->isInUbootMode(), probe.inBootLoader) << probe.what;
        const auto elapsed = juce::Time::getMillisecondCounter() - start;

        // About a second of asking, again every 4 ms (1 ms for the answer, 3 between).
        if (! probe.inBootLoader)
        {
            EXPECT_GE (elapsed, 1000u) << probe.what;
            EXPECT_LT (elapsed, 2500u) << probe.what;
            // The median ignores a single late wake-up; 3.9 allows 0.1 ms of slack below the 4 ms
            // pacing.
            const auto gap = medianGapMs (c.getReceivedMessages(), isQuery);
            EXPECT_GE (gap, 3.9) << probe.what;
            EXPECT_LT (gap, 20.0) << probe.what;
        }

        // A slow reply may still be on its way; letting it arrive and then clearing the slot keeps
        // it out of the next case.
        c.setReplyDelayMs (0);
        c.waitUntilIdle();
        clearReplyState();
    }
}

TEST (FirmwareBlockFrame, LayoutOfEveryBlock)
{
    auto image = randomBytes (imageSize, 11);
    std::fill (image.begin(), image.begin() + 2048, 0);

    for (int i = 0; i < 29; ++i)
    {
        juce::MidiMessage frame;
        KORVEN::buildFirmwareBlock (i, image.data(), frame);
        const auto bytes = bytesOf (frame);
        const Bytes block (image.begin() + 2048 * i, image.begin() + 2048 * (i + 1));

        ASSERT_EQ (bytes.size(), 2364u) << i;
        EXPECT_EQ (bytes.front(), 0xF0);
        EXPECT_EQ (bytes.back(), 0xF7);
        // The seven header bytes after F0 are the same for every block.
        EXPECT_EQ (Bytes (bytes.begin() + 1, bytes.begin() + 8), (Bytes { 0x00, 0x3A, 0x5C, 0x00, 0x1E, 0x34, 0x00 }));

        const auto crc = referenceCrc (block);

        // The CRC goes out as eight 4-bit digits, lowest first: a CRC of 0x1234ABCD starts with
        // 0x0D, 0x0C.
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ (bytes[8 + (size_t) k], (crc >> (4 * k)) & 0x0F) << i;

        // The index goes out as two 4-bit digits, low first: block 28 is 0x0C, 0x01, as checked
        // below.
        EXPECT_EQ (bytes[16], i & 0x0F);
        EXPECT_EQ (bytes[17], i >> 4);
        EXPECT_EQ (bytes[18], 0x00);

        for (size_t k = 1; k < 2363; ++k)
            ASSERT_LT (bytes[k], 0x80) << "block " << i << " byte " << k;

        // The 2344 bytes after byte 18 unpack into 2051 bytes: the block, then three zero bytes.
        Bytes unpacked (2051);
        unpackSevenBit (bytes.data() + 19, unpacked.data(), 2344);
        EXPECT_TRUE (std::equal (block.begin(), block.end(), unpacked.begin())) << i;
        EXPECT_EQ (Bytes (unpacked.begin() + 2048, unpacked.end()), (Bytes { 0, 0, 0 })) << i;
    }

    juce::MidiMessage last, first;
    KORVEN::buildFirmwareBlock (28, image.data(), last);
    EXPECT_EQ (last.getRawData()[16], 0x0C);
    EXPECT_EQ (last.getRawData()[17], 0x01);

    KORVEN::buildFirmwareBlock (0, image.data(), first);
    // Block 0 is all zeros, yet it still carries the CRC of 2048 zero bytes.
    EXPECT_EQ (readDigits (first.getRawData() + 8, 8), referenceCrc (Bytes (2048, 0)));
}

TEST_F (FirmwareTransfer, SendsTheWholeImageBlockByBlock)
{
    auto& c = attach (KorvenModel::duvent, true);

    // The progress as each block arrives, and the largest value ever published.
    std::mutex progressLock;
    std::vector<std::pair<int, double>> progressAtBlock;
    // Runs for each message the controller receives and returns false; the controller still
    // accepts every block, as checked below.
    c.setResponder ([&] (const juce::MidiMessage& m, std::vector<juce::MidiMessage>&) {
        if (isBlockFrame (m))
        {
            const std::lock_guard<std::mutex> l (progressLock);
            progressAtBlock.emplace_back (blockIndexOf (m), KORVEN::readUpdateProgress());
        }

        return false;
    });

    // A second thread reads the progress as fast as it can, so a value above 1 that is published
    // even briefly shows up in largest.
    std::atomic<bool> sampling { true };
    double largest = 0;
    std::thread sampler ([&] {
        while (sampling)
        {
            largest = std::max (largest, KORVEN::readUpdateProgress());
            std::this_thread::yield();
        }
    });

    const auto file = firmwareFile (57344, 5, false);
    startTransfer (file);
    device->startUpdate();   // a second start while running starts nothing
    const auto ended = waitForEnd();
    // The thread is stopped and joined before the assert, so a failed wait can't leave a joinable
    // std::thread to end the process.
    sampling = false;
    sampler.join();
    ASSERT_TRUE (ended);

    EXPECT_EQ (device->getLastUpdateResult(), UpdateResult::completed);
    EXPECT_EQ (KORVEN::readUpdateProgress(), 0.0);
    EXPECT_EQ (device->firmwareData.getSize(), 0u);
    EXPECT_LE (largest, 1.0);
    // Above 0.9 shows the last values were seen: 28/29 is about 0.966.
    EXPECT_GT (largest, 0.9);

    ASSERT_TRUE (c.waitUntilIdle());
    EXPECT_EQ (c.getAcceptedBlocks(), allBlocks());
    EXPECT_EQ (c.getNumRejectedBlocks(), 0);
    EXPECT_EQ (c.getReceivedImage(), expectedImage (file));

    // The preamble comes first, in order, then nothing but the 29 blocks.
    const auto received = c.getReceivedMessages();
    ASSERT_EQ (received.size(), 5u + 29u);
    // The query comes first, then boot commands 8, 3, 4 and 5, told apart by the fourth payload
    // byte.
    const uint8_t preamble[] = { 0x36, 0x38, 0x33, 0x34, 0x35 };

    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ (received[i].getSysExDataSize(), 20);
        EXPECT_EQ (received[i].getSysExData()[3], preamble[i]);
    }

    // Block i goes out once block i - 1 was acknowledged: (i + 1) / 29 by then.
    ASSERT_EQ (progressAtBlock.size(), 29u);

    // Block 0 goes out at progress 0, block 1 at 2/29 and block 28 at 29/29 = 1.
    for (int i = 0; i < 29; ++i)
    {
        EXPECT_EQ (progressAtBlock[(size_t) i].first, i);
        EXPECT_DOUBLE_EQ (progressAtBlock[(size_t) i].second, i == 0 ? 0.0 : (i + 1) / 29.0) << i;
    }

    // Paced by the acknowledgements: 3 ms after each one the next block goes out,
    // and an acknowledgement is looked for every 3 ms.
    std::vector<double> blockTimes, acknowledgeTimes;

    for (const auto& m : received)
        if (isBlockFrame (m))
            blockTimes.push_back (m.getTimeStamp());

    for (const auto& m : c.getSentMessages())
        if (m.getSysExDataSize() > 3 && m.getSysExData()[3] == SimulatedController::acknowledgeCommand)
            acknowledgeTimes.push_back (m.getTimeStamp());

    ASSERT_EQ (blockTimes.size(), 29u);
    ASSERT_EQ (acknowledgeTimes.size(), 29u);

    // A 3 ms wait with 0.1 ms of slack; the last acknowledgement has no next block.
    for (size_t i = 0; i + 1 < 29; ++i)
        EXPECT_GE (blockTimes[i + 1] - acknowledgeTimes[i], 2.9) << i;

    // Bounding the median gap at 50 ms makes a run that stalls between blocks fail.
    EXPECT_LT (medianGapMs (received, isBlockFrame), 50.0);

    pumpMessages (50);
    // Exactly one broadcast for the run, so the second startUpdate added none.
    EXPECT_EQ (changes.count, 1);
}

TEST_F (FirmwareTransfer, ShortAndLongFiles)
{
    auto& c = attach (KorvenModel::nubel, true);

    // From no file at all, which sends an image of zero bytes, to more than fits.
    for (size_t size : { 0u, 40u, 1000u, 57344u, 57344u + 500u })
    {
        c.clearReceivedImage();
        changes.count = 0;

        // Seeded by its size, so each file is the same on every run; 57344 bytes fill blocks 1 to
        // 28 exactly, and 57844 loses its last 500.
        const auto file = firmwareFile (size, (unsigned) size, true);
        startTransfer (file);
        ASSERT_TRUE (waitForEnd()) << size;
        ASSERT_TRUE (c.waitUntilIdle());

        EXPECT_EQ (device->getLastUpdateResult(), UpdateResult::completed) << size;
        EXPECT_EQ (c.getAcceptedBlocks(), allBlocks()) << size;
        EXPECT_EQ (c.getReceivedImage(), expectedImage (file)) << size;
        // The file's slot was zeroed, so the CRC written into the image must check out on the
        // controller's side.
        EXPECT_TRUE (c.isImageCrcValid()) << size;
    }
}

// Like the toolkit's ALSA output, the port fails when two threads send at once or
// when it is closed under a sender: the device object lets one in at a time.
TEST_F (FirmwareTransfer, CommandsWaitWhileABlockIsBeingSent)
{
    auto& c = attach (KorvenModel::duvent, true);
    // Each block frame stays 50 ms inside its send, a wide window for a colliding setMode.
    const auto watch = watchOutput (50);
    startTransfer (firmwareFile (57344, 4, true));

    // The message thread sends meanwhile, as clicks on MC would.
    while (device->isThreadRunning())
    {
        device->setMode (1);
        juce::Thread::sleep (1);
    }

    ASSERT_TRUE (waitForEnd());
    EXPECT_EQ (device->getLastUpdateResult(), UpdateResult::completed);
    EXPECT_EQ (c.getAcceptedBlocks(), allBlocks());
    // The total is above the 5 preamble messages and 29 blocks, so the setMode calls were sent and
    // not only held back.
    EXPECT_GT (c.getNumReceivedMessages(), 5 + 29);   // the commands got through
    EXPECT_EQ (watch->longSendsEntered, 29);
    EXPECT_EQ (watch->overlaps, 0);
}

TEST_F (FirmwareTransfer, ClosingWaitsForABlockBeingSent)
{
    attach (KorvenModel::nubel, true);
    // 500 ms leaves closeDevices time to run while a block is still inside the send.
    const auto watch = watchOutput (500);
    startTransfer (firmwareFile (57344, 6, true));

    // Waits until a block send has been entered and not yet left.
    ASSERT_TRUE (watch->waitFor ([&] { return watch->longSendsEntered > 0 && watch->inside > 0; }));
    device->closeDevices();

    EXPECT_TRUE (watch->closed);
    // The port was closed after the send finished, never during it.
    EXPECT_EQ (watch->closesDuringSend, 0);
    EXPECT_EQ (watch->overlaps, 0);
}

TEST_F (FirmwareTransfer, StopWhileWaitingEndsAtOnceAndSendsNothingMore)
{
    auto& c = attach (KorvenModel::duvent, true);
    // The controller acknowledges three blocks only, so the device sends block 3 and then waits
    // for an acknowledgement that never comes.
    c.setAcknowledgeLimit (3);

    startTransfer (firmwareFile (57344, 9, true));
    // Block 3 is the fourth one accepted, and progress was set to 4/29 when it went out.
    ASSERT_TRUE (pumpUntil ([&] { return c.getAcceptedBlocks().size() == 4; }));
    c.waitUntilIdle();
    EXPECT_DOUBLE_EQ (KORVEN::readUpdateProgress(), 4 / 29.0);

    // A thread still waiting after 200 ms would be killed and record no result.
    device->stopUpdate();
    EXPECT_FALSE (device->isThreadRunning());
    EXPECT_EQ (device->getLastUpdateResult(), UpdateResult::stopped);
    EXPECT_EQ (KORVEN::readUpdateProgress(), 0.0);
    EXPECT_EQ (device->firmwareData.getSize(), 0u);

    pumpMessages (100);
    EXPECT_EQ (changes.count, 1);
    // No block was sent after the stop, even with 100 ms of pumping.
    EXPECT_EQ (countBlockFrames (c.getReceivedMessages()), 4);
}

TEST_F (FirmwareTransfer, GivesUpWhenBlocksAreNoLongerAcknowledged)
{
    auto& c = attach (KorvenModel::nubel, true);
    // No block is ever acknowledged.
    c.setAcknowledgeLimit (0);

    const auto start = juce::Time::getMillisecondCounter();
    // A one-block file still makes a 29-block image, so only the acknowledgement timeout can end
    // this run.
    startTransfer (firmwareFile (2048, 3, true));
    ASSERT_TRUE (waitForEnd());
    const auto elapsed = juce::Time::getMillisecondCounter() - start;

    EXPECT_GE (elapsed, (juce::uint32) KORVEN::acknowledgeTimeoutMs);
    EXPECT_EQ (device->getLastUpdateResult(), UpdateResult::noAcknowledge);
    EXPECT_EQ (KORVEN::readUpdateProgress(), 0.0);
    EXPECT_EQ (device->firmwareData.getSize(), 0u);
    // Only block 0 went out: no second block and no resend.
    EXPECT_EQ (countBlockFrames (c.getReceivedMessages()), 1);
}

TEST_F (FirmwareTransfer, ARunAskedToStopBeforehandDoesNothing)
{
    auto& c = attach (KorvenModel::duvent, true);
    device->addChangeListener (&changes);
    device->firmwareData.replaceAll ("abcd", 4);

    // The exit flag is set before run is called directly on this thread, so run has to check it
    // before it sends anything.
    device->signalThreadShouldExit();
    device->run();

    pumpMessages (50);
    c.waitUntilIdle();
    EXPECT_EQ (c.getNumReceivedMessages(), 0);
    EXPECT_EQ (changes.count, 0);
    EXPECT_EQ (device->firmwareData.getSize(), 4u);
    EXPECT_EQ (device->getLastUpdateResult(), UpdateResult::none);
}
