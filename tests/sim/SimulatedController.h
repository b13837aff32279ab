#pragma once

#include "device/KORVEN.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SimulatedHub;

enum class KorvenModel
{
    duvent,
    nubel
};

// A KORVEN controller as the editor meets it over MIDI: it takes what the editor
// sends on its output port and answers on its own thread, through its input port,
// like a real controller answering on the MIDI input thread. It runs either its
// normal firmware or its boot loader, and can misbehave on demand.
//
// Made and owned by SimulatedMidiSystem::addController. Every member may be called
// from any thread.
class SimulatedController
{
public:
    // Builds the dump frame (the bytes between F0 and F7) of a layer image;
    // layer 1 is A, 2 is B.
    using LayerEncoder = std::function<std::vector<uint8_t> (const std::vector<uint8_t>& image, int layer)>;

    // Decodes a received dump frame (the bytes between F0 and F7) into `image`
    // (already sized for the model); false when its CRC does not match.
    using LayerDecoder = std::function<bool (const std::vector<uint8_t>& frame, std::vector<uint8_t>& image)>;

    // Replaces the built-in behaviour for one message: return true and fill
    // `replies` (possibly with nothing) to answer it yourself, false to let the
    // controller answer as usual. Runs on the controller's thread.
    using Responder = std::function<bool (const juce::MidiMessage& received, std::vector<juce::MidiMessage>& replies)>;

    SimulatedController (std::shared_ptr<SimulatedHub> hub, KorvenModel model,
                         const juce::String& portName, bool bootLoader);
    ~SimulatedController();

    KorvenModel getModel() const noexcept                  { return model; }
    const juce::String& getPortName() const noexcept       { return portName; }
    int getImageSize() const noexcept;                      // 718 or 263
    uint8_t getLayerCode (int layer) const noexcept;        // 63/64 or 65/66

    //==========================================================================
    // Firmware state.
    void setBootLoader (bool runsBootLoader);
    bool isInBootLoader() const;

    // The value the boot loader answers to the boot-loader query (non-zero by default).
    void setBootLoaderValue (uint32_t value);

    //==========================================================================
    // Normal firmware: the device info it answers with; the mode, device-ID,
    // channel and polarity commands change it.
    void setDeviceInfo (const DeviceInfo& info);
    DeviceInfo getDeviceInfo() const;

    // Stored layers (1 = A, 2 = B); zero bytes of the model's image size at first.
    void setLayerImage (int layer, const std::vector<uint8_t>& image);
    std::vector<uint8_t> getLayerImage (int layer) const;

    // Without an encoder a layer request stays unanswered; without a decoder
    // a received dump is counted as rejected.
    void setLayerCodec (LayerEncoder encoder, LayerDecoder decoder);

    int getNumDumpsAccepted() const;
    int getNumDumpsRejected() const;   // bad CRC, no announcement before it, or no decoder

    //==========================================================================
    // Boot loader: the transfer image put together from the accepted blocks
    // (29 blocks of 2048 bytes, zero where no block arrived).
    std::vector<uint8_t> getReceivedImage() const;
    std::vector<int> getAcceptedBlocks() const;   // block indices, in order of arrival
    int getNumRejectedBlocks() const;             // wrong length, fixed bytes, index or CRC
    bool hasCompleteImage() const;                // every one of the 29 blocks arrived

    // True when the image CRC at image offset 2100 matches the CRC over the 57344
    // bytes from offset 2048 taken with those four bytes as zero (the file's own
    // bytes there must be zero for this to hold).
    bool isImageCrcValid() const;

    // Forgets the received blocks.
    void clearReceivedImage();

    //==========================================================================
    // Faults on demand.
    void setSilent (bool shouldNotAnswer);                  // answers nothing at all
    void setCorruptLayerCrc (bool shouldCorrupt);           // layer dumps it sends carry a wrong CRC
    void setReplySizeChange (int bytes);                    // < 0 cuts that many bytes off every reply's data, > 0 adds zero bytes
    void setReplyDelayMs (int milliseconds);                // waits this long before each answer
    void setAcknowledgeLimit (int numBlocks);               // acknowledges only that many blocks, then none; < 0 = all
    void setResponder (Responder responder);

    //==========================================================================
    // Traffic, each message time-stamped when it arrived or went out
    // (juce::Time::getMillisecondCounterHiRes).
    std::vector<juce::MidiMessage> getReceivedMessages() const;   // everything the editor sent, in order
    std::vector<juce::MidiMessage> getSentMessages() const;       // everything it answered or sent, in order
    int getNumReceivedMessages() const;
    void clearMessages();

    // Sends a message of its own to the editor, on the controller's thread.
    void sendToEditor (const juce::MidiMessage& message);

    // Waits until every message received so far has been answered (or until the
    // time runs out); true when idle.
    bool waitUntilIdle (int timeoutMs = 5000) const;

    // Waits until at least `count` messages have been received; true when they have.
    bool waitForReceivedCount (int count, int timeoutMs = 5000) const;

    // Called by the simulated output port: one message from the editor.
    void receiveFromEditor (const juce::MidiMessage& message);

    // The acknowledgement value and the command byte of the acknowledgement frame.
    static constexpr uint32_t acknowledgeValue = 0x11112222u;
    static constexpr uint8_t acknowledgeCommand = 0x39;

private:
    struct Job
    {
        juce::MidiMessage message;
        bool fromEditor;
    };

    template <typename T>
    void store (T& field, T value)
    {
        const std::lock_guard<std::mutex> l (lock);
        field = std::move (value);
    }

    template <typename T>
    T load (const T& field) const
    {
        const std::lock_guard<std::mutex> l (lock);
        return field;
    }

    void threadLoop();
    std::vector<juce::MidiMessage> answer (const juce::MidiMessage& message);
    std::vector<juce::MidiMessage> answerNormalFirmware (const uint8_t* data, int size);
    std::vector<juce::MidiMessage> answerBootLoader (const uint8_t* data, int size);
    bool acceptFirmwareBlock (const uint8_t* data, int size);
    juce::MidiMessage finishReply (std::vector<uint8_t> payload) const;
    void deliver (const std::vector<juce::MidiMessage>& replies);

    std::shared_ptr<SimulatedHub> hub;
    const KorvenModel model;
    const juce::String portName;

    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::deque<Job> queue;
    bool busy = false;
    bool quitting = false;

    bool bootLoader;
    uint32_t bootLoaderValue = 1;
    DeviceInfo deviceInfo;
    std::vector<uint8_t> layers[2];
    LayerEncoder layerEncoder;
    LayerDecoder layerDecoder;
    bool dumpAnnounced = false;
    int dumpsAccepted = 0, dumpsRejected = 0;

    std::vector<uint8_t> receivedImage;
    std::vector<int> acceptedBlocks;
    int rejectedBlocks = 0;

    bool silent = false;
    bool corruptLayerCrc = false;
    int replySizeChange = 0;
    int replyDelayMs = 0;
    int acknowledgeLimit = -1;
    Responder responder;

    std::vector<juce::MidiMessage> received, sent;

    std::thread worker;

    JUCE_DECLARE_NON_COPYABLE (SimulatedController)
};
