/*
 * Simulates a controller that answers the editor's SysEx on its own worker thread.
 * receiveFromEditor and sendToEditor queue jobs under one mutex, and threadLoop takes them one at
 * a time. For editor messages it builds replies through answer: a custom responder first, then the
 * boot loader or the normal firmware. It passes the replies to the hub with the lock released. The
 * normal firmware keeps device info and two layer images and accepts announced dumps through the
 * codec it is given. The boot loader checks firmware blocks and assembles a transfer image. One
 * condition variable wakes both the worker and the waiting test helpers.
 */
#include "tests/sim/SimulatedController.h"
#include "tests/sim/SimulatedHub.h"

#include "device/SysExCodec.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace
{
    // The first three bytes of every command and reply, in both firmwares.
    constexpr uint8_t header[] = { 0x40, 0x41, 0x42 };
    // The fixed opening of a firmware block frame. answerBootLoader routes on its first three
    // bytes, and acceptFirmwareBlock checks all seven.
    constexpr uint8_t blockHeader[] = { 0x00, 0x3A, 0x5C, 0x00, 0x1E, 0x34, 0x00 };
    constexpr int blockPayloadSize = KORVEN::firmwareFrameSize - 2;
    // The packed data after the 18 header bytes: 2344 / 8 = 293 groups, each unpacking to seven
    // bytes, 2051 in all. That is the block plus the three zero bytes checked later.
    constexpr int packedBlockSize = 2344;

    // Returns false instead of reading past the end when the data is shorter than the prefix.
    bool startsWith (const uint8_t* data, int size, const uint8_t* prefix, int prefixSize)
    {
        return size >= prefixSize && std::equal (prefix, prefix + prefixSize, data);
    }

    // 40 41 42, the command byte and a value as eight digits.
    std::vector<uint8_t> valueReply (uint8_t command, uint32_t value)
    {
        std::vector<uint8_t> payload { 0x40, 0x41, 0x42, command, 0, 0, 0, 0, 0, 0, 0, 0 };
        writeDigits (value, payload.data() + 4, 8);
        return payload;
    }
}

SimulatedController::SimulatedController (std::shared_ptr<SimulatedHub> h, KorvenModel m,
                                          const juce::String& name, bool runsBootLoader)
    : hub (std::move (h)), model (m), portName (name), bootLoader (runsBootLoader)
{
    deviceInfo.firmwareMajor = 1;
    deviceInfo.firmwareMinor = 5;

    for (auto& layer : layers)
        layer.assign ((size_t) getImageSize(), 0);

    // The layers and the transfer image are sized before the worker starts, so the thread never
    // sees them empty.
    receivedImage.assign ((size_t) KORVEN::transferImageSize, 0);
    worker = std::thread ([this] { threadLoop(); });
}

SimulatedController::~SimulatedController()
{
    {
        const std::lock_guard<std::mutex> l (lock);
        // quitting is set under the lock so the worker's wait predicate cannot miss it; joining
        // afterwards keeps any job from running on a destroyed object.
        quitting = true;
    }

    changed.notify_all();
    worker.join();
}

int SimulatedController::getImageSize() const noexcept
{
    return model == KorvenModel::duvent ? 718 : 263;
}

uint8_t SimulatedController::getLayerCode (int layer) const noexcept
{
    // Layer 1 gets the model's first code and any other layer number the next one: 0x63/0x64 for
    // duvent, 0x65/0x66 for nubel.
    const uint8_t first = model == KorvenModel::duvent ? 0x63 : 0x65;
    return (uint8_t) (layer == 1 ? first : first + 1);
}

//==============================================================================
void SimulatedController::setBootLoader (bool runsBootLoader) { store (bootLoader, runsBootLoader); }
bool SimulatedController::isInBootLoader() const { return load (bootLoader); }
void SimulatedController::setBootLoaderValue (uint32_t value) { store (bootLoaderValue, value); }

void SimulatedController::setDeviceInfo (const DeviceInfo& info) { store (deviceInfo, info); }
DeviceInfo SimulatedController::getDeviceInfo() const { return load (deviceInfo); }

void SimulatedController::setLayerImage (int layer, const std::vector<uint8_t>& image)
{
    jassert (layer == 1 || layer == 2);
    const std::lock_guard<std::mutex> l (lock);
    auto& stored = layers[layer == 1 ? 0 : 1];
    stored = image;
    // Shorter images are padded with zeros and longer ones are cut, so a stored layer always has
    // the model's image size.
    stored.resize ((size_t) getImageSize(), 0);
}

std::vector<uint8_t> SimulatedController::getLayerImage (int layer) const
{
    const std::lock_guard<std::mutex> l (lock);
    return layers[layer == 1 ? 0 : 1];
}

void SimulatedController::setLayerCodec (LayerEncoder encoder, LayerDecoder decoder)
{
    const std::lock_guard<std::mutex> l (lock);
    layerEncoder = std::move (encoder);
    layerDecoder = std::move (decoder);
}

int SimulatedController::getNumDumpsAccepted() const { return load (dumpsAccepted); }
int SimulatedController::getNumDumpsRejected() const { return load (dumpsRejected); }
std::vector<uint8_t> SimulatedController::getReceivedImage() const { return load (receivedImage); }
std::vector<int> SimulatedController::getAcceptedBlocks() const { return load (acceptedBlocks); }
int SimulatedController::getNumRejectedBlocks() const { return load (rejectedBlocks); }

bool SimulatedController::hasCompleteImage() const
{
    const std::lock_guard<std::mutex> l (lock);

    // Complete only when every index from 0 to firmwareBlockCount − 1 was accepted at least once;
    // order and repeats do not matter.
    for (int i = 0; i < KORVEN::firmwareBlockCount; ++i)
        if (std::find (acceptedBlocks.begin(), acceptedBlocks.end(), i) == acceptedBlocks.end())
            return false;

    return true;
}

bool SimulatedController::isImageCrcValid() const
{
    // Works on a copy, so zeroing the CRC slot below leaves the received image unchanged.
    auto image = getReceivedImage();
    auto* slot = image.data() + KORVEN::imageCrcOffset;
    // Reads the stored CRC little-endian: bytes 10 20 30 40 give 0x40302010.
    const auto stored = (uint32_t) slot[0] | ((uint32_t) slot[1] << 8) | ((uint32_t) slot[2] << 16) | ((uint32_t) slot[3] << 24);
    std::fill (slot, slot + 4, 0);

    return computeCrc32 (crcInitialValue, image.data() + KORVEN::firmwareBlockSize,
                         (size_t) KORVEN::firmwareFileLimit) == stored;
}

void SimulatedController::clearReceivedImage()
{
    const std::lock_guard<std::mutex> l (lock);
    receivedImage.assign ((size_t) KORVEN::transferImageSize, 0);
    acceptedBlocks.clear();
    rejectedBlocks = 0;
}

//==============================================================================
void SimulatedController::setSilent (bool shouldNotAnswer) { store (silent, shouldNotAnswer); }
void SimulatedController::setCorruptLayerCrc (bool shouldCorrupt) { store (corruptLayerCrc, shouldCorrupt); }
void SimulatedController::setReplySizeChange (int bytes) { store (replySizeChange, bytes); }
void SimulatedController::setReplyDelayMs (int milliseconds) { store (replyDelayMs, milliseconds); }
void SimulatedController::setAcknowledgeLimit (int numBlocks) { store (acknowledgeLimit, numBlocks); }
void SimulatedController::setResponder (Responder r) { store (responder, std::move (r)); }

//==============================================================================
std::vector<juce::MidiMessage> SimulatedController::getReceivedMessages() const { return load (received); }
std::vector<juce::MidiMessage> SimulatedController::getSentMessages() const { return load (sent); }

int SimulatedController::getNumReceivedMessages() const
{
    const std::lock_guard<std::mutex> l (lock);
    return (int) received.size();
}

void SimulatedController::clearMessages()
{
    const std::lock_guard<std::mutex> l (lock);
    received.clear();
    sent.clear();
}

void SimulatedController::sendToEditor (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> l (lock);
        // fromEditor false makes threadLoop pass this message on unchanged instead of answering
        // it.
        queue.push_back ({ message, false });
    }

    changed.notify_all();
}

void SimulatedController::receiveFromEditor (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> l (lock);
        received.push_back (message);
        // The time stamp of arrival goes only on the recorded copy; the queued job keeps the
        // message as it was sent.
        received.back().setTimeStamp (juce::Time::getMillisecondCounterHiRes());
        queue.push_back ({ message, true });
    }

    changed.notify_all();
}

bool SimulatedController::waitUntilIdle (int timeoutMs) const
{
    std::unique_lock<std::mutex> l (lock);
    // busy covers the gap in which the worker has already taken the last job but not yet delivered
    // its replies, when the queue is empty but work remains.
    return changed.wait_for (l, std::chrono::milliseconds (timeoutMs),
                             [this] { return queue.empty() && ! busy; });
}

bool SimulatedController::waitForReceivedCount (int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> l (lock);
    return changed.wait_for (l, std::chrono::milliseconds (timeoutMs),
                             [this, count] { return (int) received.size() >= count; });
}

//==============================================================================
void SimulatedController::threadLoop()
{
    std::unique_lock<std::mutex> l (lock);

    for (;;)
    {
        changed.wait (l, [this] { return quitting || ! queue.empty(); });

        // Quitting takes precedence over jobs still queued, which are dropped.
        if (quitting)
            return;

        auto job = std::move (queue.front());
        queue.pop_front();
        busy = true;
        // The lock is released while answering because answer and its helpers lock the same
        // non-recursive mutex themselves, and a responder may call the locked getters.
        l.unlock();

        auto replies = job.fromEditor ? answer (job.message)
                                      : std::vector<juce::MidiMessage> { job.message };

        l.lock();

        // The delay waits on the condition variable, so the destructor cuts it short. Messages
        // from sendToEditor and answers with no replies are never delayed.
        if (job.fromEditor && ! replies.empty() && replyDelayMs > 0)
            changed.wait_for (l, std::chrono::milliseconds (replyDelayMs), [this] { return quitting; });

        for (auto& r : replies)
            r.setTimeStamp (juce::Time::getMillisecondCounterHiRes());

        // Recorded before delivery, so getSentMessages may list a reply just before the editor
        // gets it.
        sent.insert (sent.end(), replies.begin(), replies.end());
        l.unlock();

        // Delivered with the lock released, so the hub and whatever it calls do not run under this
        // controller's lock.
        deliver (replies);

        l.lock();
        // busy is cleared only after delivery, so waitUntilIdle returns once the replies have gone
        // out.
        busy = false;
        changed.notify_all();
    }
}

void SimulatedController::deliver (const std::vector<juce::MidiMessage>& replies)
{
    for (auto& m : replies)
        hub->deliver (*this, m);
}

juce::MidiMessage SimulatedController::finishReply (std::vector<uint8_t> payload) const
{
    // Called with the lock held. A negative change drops bytes from the end but never goes below
    // empty, so 12 bytes with −20 become 0; a positive change appends zeros.
    if (replySizeChange < 0)
        payload.resize ((size_t) std::max (0, (int) payload.size() + replySizeChange));
    else
        payload.resize (payload.size() + (size_t) replySizeChange, 0);

    return juce::MidiMessage::createSysExMessage (payload.data(), (int) payload.size());
}

std::vector<juce::MidiMessage> SimulatedController::answer (const juce::MidiMessage& message)
{
    // Non-SysEx messages get no answer, whatever the responder would do.
    if (! message.isSysEx())
        return {};

    Responder custom;

    {
        const std::lock_guard<std::mutex> l (lock);
        // The responder is copied under the lock and called without it.
        custom = responder;
    }

    std::vector<juce::MidiMessage> replies;

    // When the responder returns false, anything it put in `replies` is discarded and the built-in
    // answers run.
    if (custom && custom (message, replies))
        return replies;

    const auto* data = message.getSysExData();
    const auto size = message.getSysExDataSize();

    // isInBootLoader takes the lock itself, so it must be called before either answer method takes
    // it.
    if (isInBootLoader())
        return answerBootLoader (data, size);

    return answerNormalFirmware (data, size);
}

std::vector<juce::MidiMessage> SimulatedController::answerNormalFirmware (const uint8_t* data, int size)
{
    std::unique_lock<std::mutex> l (lock);

    if (silent)
        return {};

    if (startsWith (data, size, header, 3) && size >= 4)
    {
        // size >= 4 guarantees the command byte exists; a missing value byte reads as 0.
        const auto value = (uint8_t) (size > 4 ? data[4] : 0);

        switch (data[3])
        {
            case 0x51:
            {
                const auto& d = deviceInfo;
                return { finishReply ({ 0x40, 0x41, 0x42, 0x51, d.deviceId, d.globalChannel, d.mcMode,
                                        d.footSwitchNegative, d.firmwareMajor, d.firmwareMinor, d.currentLayer, 0 }) };
            }
            // These commands change the device info and send no reply.
            case 0x59: deviceInfo.mcMode = value;               return {};
            case 0x60: deviceInfo.deviceId = value;             return {};
            case 0x61: deviceInfo.globalChannel = value;        return {};
            case 0x62: deviceInfo.footSwitchNegative = value;   return {};
            // 0x50 only arms the next dump frame.
            case 0x50: dumpAnnounced = true;                    return {};

            case 0x52:
            {
                // Only layers 1 and 2 are answered, and only when an encoder is set. The encoder,
                // the image and the fault flag are copied so the encoder runs without the lock.
                if ((value != 1 && value != 2) || ! layerEncoder)
                    return {};

                const auto encoder = layerEncoder;
                const auto image = layers[value - 1];
                const auto corrupt = corruptLayerCrc;
                l.unlock();

                auto frame = encoder (image, value);

                if (corrupt && frame.size() > 7)
                    frame[7] ^= 0x01;   // the first CRC digit

                l.lock();
                return { finishReply (std::move (frame)) };
            }

            default:
                return {};
        }
    }

    constexpr uint8_t dumpHeader[] = { 0x50, 0x51, 0x52 };

    if (startsWith (data, size, dumpHeader, 3))
    {
        // exchange clears the announcement even when the dump is rejected, so every dump needs its
        // own 0x50 before it.
        const auto announced = std::exchange (dumpAnnounced, false);
        // The byte after 50 51 52 picks the layer by the model's codes; a missing or unknown code
        // gives 0 and a rejection.
        const auto layer = size > 3 ? (data[3] == getLayerCode (1) ? 1 : data[3] == getLayerCode (2) ? 2 : 0) : 0;

        if (! announced || layer == 0 || ! layerDecoder)
        {
            ++dumpsRejected;
            return {};
        }

        const auto decoder = layerDecoder;
        l.unlock();

        // The decoder fills a zeroed image of the model's size. The stored layer is replaced only
        // when it returns true, so a rejected dump leaves the old layer in place.
        std::vector<uint8_t> image ((size_t) getImageSize(), 0);
        const auto ok = decoder (std::vector<uint8_t> (data, data + size), image);

        l.lock();

        if (ok)
        {
            layers[layer - 1] = std::move (image);
            ++dumpsAccepted;
        }
        else
        {
            ++dumpsRejected;
        }
    }

    return {};
}

std::vector<juce::MidiMessage> SimulatedController::answerBootLoader (const uint8_t* data, int size)
{
    const std::lock_guard<std::mutex> l (lock);

    if (silent)
        return {};

    if (startsWith (data, size, header, 3) && size >= 4)
    {
        switch (data[3])
        {
            // 0x36 answers with the boot-loader value; 0x38 and 0x33–0x35 echo their command with
            // value 0; any other command gets nothing.
            case 0x36: return { finishReply (valueReply (0x36, bootLoaderValue)) };
            case 0x38:
            case 0x33:
            case 0x34:
            case 0x35: return { finishReply (valueReply (data[3], 0)) };
            default:   return {};
        }
    }

    if (startsWith (data, size, blockHeader, 3))
    {
        if (! acceptFirmwareBlock (data, size))
        {
            ++rejectedBlocks;
            return {};
        }

        // With a limit of 2, the first two accepted blocks are acknowledged and later ones are
        // stored without an answer; rejected blocks are never acknowledged.
        if (acknowledgeLimit >= 0 && (int) acceptedBlocks.size() > acknowledgeLimit)
            return {};

        return { finishReply (valueReply (acknowledgeCommand, acknowledgeValue)) };
    }

    return {};
}

bool SimulatedController::acceptFirmwareBlock (const uint8_t* data, int size)
{
    if (size != blockPayloadSize || ! startsWith (data, size, blockHeader, (int) sizeof (blockHeader)))
        return false;

    // Every byte of a SysEx body has bit 7 clear; every digit byte its upper four bits.
    if (std::any_of (data, data + size, [] (uint8_t b) { return b >= 0x80; })
        || std::any_of (data + 7, data + 17, [] (uint8_t b) { return b > 0x0F; })
        || data[17] != 0)
        return false;

    const auto index = (int) readDigits (data + 15, 2);

    // The index can be at most 99 here, so this bound keeps the copy below inside the transfer
    // image.
    if (index >= KORVEN::firmwareBlockCount)
        return false;

    // 293 packed groups of eight bytes unpack to 7 bytes each, 2051 in all.
    uint8_t block[7 * (packedBlockSize / 8)];
    unpackSevenBit (data + 18, block, (size_t) packedBlockSize);

    // The last packed group carries three zero bytes after the block.
    const auto blockSize = (size_t) KORVEN::firmwareBlockSize;

    if (block[blockSize] != 0 || block[blockSize + 1] != 0 || block[blockSize + 2] != 0)
        return false;

    if (computeCrc32 (crcInitialValue, block, blockSize) != readDigits (data + 7, 8))
        return false;

    // Block n goes to offset n times the block size. A repeated index overwrites the earlier copy
    // and is listed again.
    std::copy (block, block + blockSize, receivedImage.begin() + (ptrdiff_t) (blockSize * (size_t) index));
    acceptedBlocks.push_back (index);
    return true;
}
