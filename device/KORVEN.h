#pragma once

#include "device/MidiDeviceListEntry.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

// The seven bytes that follow F0 40 41 42 and the command byte in an info reply.
struct DeviceInfo
{
    uint8_t deviceId = 0;
    uint8_t globalChannel = 0;       // 0..15, or 18 for off
    uint8_t mcMode = 0;
    uint8_t footSwitchNegative = 0;
    uint8_t firmwareMajor = 0;
    uint8_t firmwareMinor = 0;
    uint8_t currentLayer = 0;        // 0 = A, otherwise B
};

// Payloads of the commands (between F0 and F7). A command with a value carries it
// in payload byte 4; the templates themselves are never written.
using ShortCommand = std::array<uint8_t, 12>;
using BootCommand  = std::array<uint8_t, 20>;

extern const ShortCommand infoRequestSysEx;
extern const ShortCommand setModeSysEx;
extern const ShortCommand setDeviceIdSysEx;
extern const ShortCommand setGlobalChannelSysEx;
extern const ShortCommand setPolaritySysEx;
extern const ShortCommand layerRequestSysEx;
extern const ShortCommand dumpAnnounceSysEx;
extern const BootCommand  bootQuerySysEx;
extern const BootCommand  bootCommand8SysEx;
extern const BootCommand  bootCommand3SysEx;
extern const BootCommand  bootCommand4SysEx;
extern const BootCommand  bootCommand5SysEx;

// Process-wide reply state, shared by every device object. replyLock guards
// replySlot (the newest SysEx reply, at most one message) and ackReceived (set
// when a firmware block was acknowledged).
extern juce::MidiBuffer replySlot;
extern bool ackReceived;
extern juce::CriticalSection replyLock;

// Progress of the firmware transfer, 0 while none runs. Only the update thread
// writes it, with atomic stores; KORVEN::readUpdateProgress() reads it atomically.
extern double updateProgress;

// How a firmware transfer ended.
enum class UpdateResult
{
    none,           // no transfer has ended yet
    completed,      // every block was acknowledged
    stopped,        // a stop was requested while waiting
    noAcknowledge   // the controller stopped acknowledging blocks
};

// One attached controller port. All SysEx traffic with a controller goes through
// it; it also runs the firmware transfer on its own thread.
class KORVEN : public MidiDeviceListEntry,
               public juce::Thread,
               public juce::ChangeBroadcaster
{
public:
    using Ptr = juce::ReferenceCountedObjectPtr<KORVEN>;

    // Takes the entry's open ports over and asks the controller for its info.
    explicit KORVEN (MidiDeviceListEntry::Ptr entry);
    ~KORVEN() override;

    // Builds a command message from a template, with `value` (low 8 bits) in payload byte 4.
    static juce::MidiMessage makeCommand (const ShortCommand& payload);
    static juce::MidiMessage makeCommand (const ShortCommand& payload, int value);
    static juce::MidiMessage makeCommand (const BootCommand& payload);

    void sendMessage (const juce::MidiMessage& message);

    // Moves the newest reply out of the reply slot; F0 F7 when there is none.
    static juce::MidiMessage takeReply();

    // Runs on the MIDI input thread for every message of an open input.
    static void handleIncomingSysEx (const juce::MidiMessage& message);

    bool requestDeviceInfo();

    juce::String getDeviceName() const;

    // The value of a fresh info reply; nothing when none came.
    std::optional<int> readDeviceId();
    std::optional<int> readGlobalChannel();

    // As above, 0 when no reply came.
    int getDeviceId();
    int getGlobalChannel();
    bool isMcMode();
    bool isFootSwitchNegative();
    int getFirmwareMajor();
    int getFirmwareMinor();
    int getCurrentLayer();

    void setMode (int mode);
    void setDeviceId (int deviceId);
    void setGlobalChannel (int channel);
    void setFootSwitchPolarity (int negative);

    void closeDevices();

    // Firmware transfer.
    void startUpdate();
    void stopUpdate();
    static double& getUpdateProgress();
    static double readUpdateProgress();   // safe from any thread
    bool isInUbootMode();
    UpdateResult getLastUpdateResult() const;

    uint32_t queryBootloader();
    uint32_t sendBootCommand8();
    uint32_t sendBootCommand3();
    uint32_t sendBootCommand4();
    uint32_t sendBootCommand5();

    void run() override;

    static void buildFirmwareBlock (int blockIndex, const uint8_t* image, juce::MidiMessage& frame);

    // The last accepted info reply.
    const DeviceInfo& getDeviceInfo() const noexcept { return deviceInfo; }

    juce::MemoryBlock firmwareData;

    static constexpr int firmwareFileLimit = 57344;
    static constexpr int firmwareBlockSize = 2048;
    static constexpr int firmwareBlockCount = 29;
    static constexpr int transferImageSize = firmwareBlockSize * firmwareBlockCount;
    static constexpr int firmwareFrameSize = 2364;
    static constexpr int imageCrcOffset = 2100;

    // Longest wait for one block's acknowledgement before the transfer gives up.
    static constexpr int acknowledgeTimeoutMs = 5000;

private:
    UpdateResult transferFirmware();
    uint32_t exchangeBootCommand (const BootCommand& payload, bool checkQueryHeader);

    // The toolkit's output port takes one sender at a time: every send, and the
    // closing of the port, happens under this lock. Nobody sleeps or takes
    // replyLock while holding it, so it is always the last lock taken.
    juce::CriticalSection outputLock;

    std::unique_ptr<uint8_t[]> imageBuffer;
    DeviceInfo deviceInfo;
    std::atomic<UpdateResult> lastUpdateResult { UpdateResult::none };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KORVEN)
};
