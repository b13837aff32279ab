// Codec cost over a whole firmware image, and what the editor adds per firmware
// block when the boot loader acknowledges at once.
#include "device/KORVEN.h"
#include "device/SysExCodec.h"
#include "tests/sim/ControllerConnection.h"
#include "tests/sim/ReplyForwarder.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
    constexpr size_t imageBytes = (size_t) KORVEN::firmwareFileLimit;

    std::vector<uint8_t> firmwareFile()
    {
        // A fixed seed gives every run the same bytes, so results compare between runs.
        std::mt19937 rng (42);
        // Eight bytes longer than the image, but every benchmark here reads only the first
        // imageBytes.
        std::vector<uint8_t> bytes (imageBytes + 8);

        for (auto& b : bytes)
            b = (uint8_t) rng();

        return bytes;
    }

    void Crc32OfImage (benchmark::State& state)
    {
        const auto data = firmwareFile();

        // DoNotOptimize keeps the checksum, so the computation cannot be dropped as unused.
        for (auto _ : state)
            benchmark::DoNotOptimize (computeCrc32 (crcInitialValue, data.data(), imageBytes));

        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) imageBytes);
    }

    void PackImage (benchmark::State& state)
    {
        const auto data = firmwareFile();
        // Room for one 8-byte group per 7 input bytes, plus one group for a remainder: 700 bytes
        // would need (100 + 1) * 8 = 808.
        std::vector<uint8_t> packed ((imageBytes / 7 + 1) * 8);

        for (auto _ : state)
        {
            packSevenBit (data.data(), packed.data(), imageBytes);
            benchmark::ClobberMemory();
        }

        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) imageBytes);
    }

    void UnpackImage (benchmark::State& state)
    {
        const auto data = firmwareFile();
        std::vector<uint8_t> packed ((imageBytes / 7 + 1) * 8), unpacked (imageBytes + 8);
        packSevenBit (data.data(), packed.data(), imageBytes);

        for (auto _ : state)
        {
            // Unpacks the whole packed buffer, including the unused tail of its last group.
            unpackSevenBit (packed.data(), unpacked.data(), packed.size());
            benchmark::ClobberMemory();
        }

        // Throughput is counted in image bytes, not packed bytes, so the CRC, pack and unpack
        // rates compare directly.
        state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) imageBytes);
    }

    void BuildFirmwareBlock (benchmark::State& state)
    {
        std::vector<uint8_t> image ((size_t) KORVEN::transferImageSize, 0);
        const auto file = firmwareFile();
        // The file goes in after one firmwareBlockSize of zeros at the start of the transfer
        // image.
        std::copy (file.begin(), file.begin() + (long) imageBytes, image.begin() + KORVEN::firmwareBlockSize);
        juce::MidiMessage frame;
        int block = 0;

        for (auto _ : state)
        {
            KORVEN::buildFirmwareBlock (block, image.data(), frame);
            // Cycles through every block number, wrapping back to 0 after the last one.
            block = (block + 1) % KORVEN::firmwareBlockCount;
        }
    }

    // A whole transfer against a boot loader that acknowledges at once. The editor's
    // share of a block runs from the acknowledgement leaving the controller to the
    // next block arriving there; it includes the fixed 3 ms pause before each block
    // and the up to 3 ms until the acknowledgement is looked at.
    void FirmwareTransfer (benchmark::State& state)
    {
        juce::ScopedJuceInitialiser_GUI toolkit;
        SimulatedMidiSystem midi;
        auto& controller = midi.addController (KorvenModel::duvent, {}, true);
        ReplyForwarder forwarder;
        auto connection = connectController (midi, controller, forwarder);
        auto& device = connection.device;

        const auto file = firmwareFile();
        double editorMs = 0;
        int gaps = 0;

        for (auto _ : state)
        {
            // Waiting for idle and clearing the controller's logs means the timestamps below come
            // only from this iteration's transfer.
            controller.waitUntilIdle();
            controller.clearMessages();
            device->firmwareData.replaceAll (file.data(), imageBytes);
            device->startUpdate();

            // The polling, with its 1 ms sleeps, falls inside the timed part, so an iteration
            // measures the whole transfer.
            while (device->isThreadRunning())
                juce::Thread::sleep (1);

            state.PauseTiming();
            controller.waitUntilIdle();

            std::vector<double> acks, blocks;

            // A message the controller sent whose fourth SysEx data byte is the acknowledge
            // command counts as an acknowledgement; a received message exactly firmwareFrameSize
            // long counts as a firmware block.
            for (const auto& m : controller.getSentMessages())
                if (m.getSysExDataSize() >= 4 && m.getSysExData()[3] == SimulatedController::acknowledgeCommand)
                    acks.push_back (m.getTimeStamp());

            for (const auto& m : controller.getReceivedMessages())
                if (m.getRawDataSize() == KORVEN::firmwareFrameSize)
                    blocks.push_back (m.getTimeStamp());

            // Gap i pairs block i with acknowledgement i - 1, so block 0, which follows no
            // acknowledgement, is skipped and counting stops when acknowledgements run out. An
            // acknowledgement at 10.0 ms followed by the next block at 14.5 ms adds 4.5 ms.
            for (size_t i = 1; i < blocks.size() && i <= acks.size(); ++i, ++gaps)
                editorMs += blocks[i] - acks[i - 1];

            if (device->getLastUpdateResult() != UpdateResult::completed)
                state.SkipWithError ("transfer did not complete");

            state.ResumeTiming();
        }

        // Averaged over every gap of every iteration, and 0 when none was measured; the second
        // counter takes off the fixed 3 ms pause that precedes each block.
        const auto perBlock = gaps > 0 ? editorMs / gaps : 0.0;
        state.counters["editor_ms_per_block"] = perBlock;
        state.counters["editor_ms_per_block_without_3ms_pause"] = perBlock - 3.0;
        // The device and then the input are released here, before the forwarder, the simulated
        // system and the toolkit are destroyed in reverse order at the end of the function.
        device->stopUpdate();
        device = nullptr;
        connection.input = nullptr;
    }
}

BENCHMARK (Crc32OfImage);
BENCHMARK (PackImage);
BENCHMARK (UnpackImage);
BENCHMARK (BuildFirmwareBlock);
// Ten fixed iterations, since each one is a complete firmware transfer.
BENCHMARK (FirmwareTransfer)->Unit (benchmark::kMillisecond)->Iterations (10);
