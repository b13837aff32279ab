/*
 * Shared pieces for the GLOBAL page tests: per-model traits, helpers for random images and file
 * bytes, a temporary folder, and the GlobalPageTest fixture. The fixture owns a simulated MIDI
 * system, a reply forwarder, the input port, the device pointer, scripted dialogs, a temp folder
 * and one real editor. addController creates and connects a controller; attach then hands the
 * device to the editor and pumps until the lists' notifications have arrived. Teardown detaches
 * the editor before dropping the device and input, and resets the application file.
 * GlobalPageEditors runs each typed test once for each model.
 */
#pragma once

#include "duvent/DuventModeComponent.h"
#include "nubel/NubelModeComponent.h"
#include "tests/app/ScriptedDialogs.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/sim/ControllerConnection.h"
#include "tests/sim/ReplyForwarder.h"
#include "tests/sim/SimulatedLayerCodec.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// What the GLOBAL page tests expect of each model's editor.
template <typename Editor> struct GlobalPageTraits;

template <> struct GlobalPageTraits<DuventModeComponent>
{
    static constexpr KorvenModel korvenModel = KorvenModel::duvent;
    // The length of the layer image that editorImage copies and the tests' random images match.
    static constexpr int imageSize = 718;
    static constexpr int frameSize = 839;
    static constexpr uint8_t layerBCode = 0x64;
    static constexpr std::array<uint8_t, 5> presetHeader { 0x20, 0x15, 0x01, 0x04, 0x03 };
    static constexpr bool hasPolarity = true;
    static constexpr int numEditingPages = 4;
    static constexpr const char* layerReadTitle = "Get from hardware Layer ";
    static constexpr const char* firmwareFileName = "Korven_Duvent.bin";
};

template <> struct GlobalPageTraits<NubelModeComponent>
{
    static constexpr KorvenModel korvenModel = KorvenModel::nubel;
    static constexpr int imageSize = 263;
    static constexpr int frameSize = 319;
    static constexpr uint8_t layerBCode = 0x66;
    static constexpr std::array<uint8_t, 5> presetHeader { 0x20, 0x15, 0x00, 0x00, 0x00 };
    static constexpr bool hasPolarity = false;
    static constexpr int numEditingPages = 3;
    static constexpr const char* layerReadTitle = "Get from Layer ";
    static constexpr const char* firmwareFileName = "Korven_Nubel.bin";
};

namespace globalpagetest
{
    inline std::vector<uint8_t> randomImage (size_t size, unsigned seed)
    {
        std::mt19937 rng (seed);
        std::vector<uint8_t> bytes (size);

        // The mask keeps each byte within 0 to 127, the range of a MIDI SysEx data byte.
        for (auto& b : bytes)
            b = (uint8_t) (rng() & 0x7f);

        return bytes;
    }

    inline std::vector<uint8_t> fileBytes (const juce::File& file)
    {
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        const auto* p = static_cast<const uint8_t*> (data.getData());
        return { p, p + data.getSize() };
    }

    inline void writeBytes (const juce::File& file, const std::vector<uint8_t>& bytes)
    {
        // Creating the parent first lets nested paths such as Contents/Resources/UpdateFiles be
        // written in one call.
        file.getParentDirectory().createDirectory();
        file.replaceWithData (bytes.data(), bytes.size());
    }

    // A fresh folder, deleted with everything in it.
    struct TempFolder
    {
        TempFolder()   { folder.createDirectory(); }
        ~TempFolder()  { folder.deleteRecursively(); }

        juce::File operator/ (const juce::String& path) const { return folder.getChildFile (path); }

        // A name not yet present in the temp directory, created by the constructor and deleted
        // with all its contents by the destructor.
        const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                      .getNonexistentChildFile ("korven-global-page", {}, false);
    };

    // Counts the refreshes that the page asks of an editing page.
    struct PageProbe
    {
        juce::Component component;
        int refreshes = 0;
    };
}

// One model's real editor with its GLOBAL page, a simulated controller of that
// model reached through its ports, and scripted dialogs.
template <typename Editor>
class GlobalPageTest : public ::testing::Test
{
protected:
    using Traits = GlobalPageTraits<Editor>;

    GlobalPageTest()
    {
        // Any reply left by an earlier test is taken before the editor is sized and its data is
        // distributed.
        KORVEN::takeReply();
        editor.setSize (1210, 651);
        editor.distributeData();
    }

    ~GlobalPageTest() override
    {
        // The editor lets go of the device before the fixture drops its own reference and the
        // input port; waiting until the controller is idle stops late answers from reaching the
        // next test.
        editor.setDevice (nullptr, nullptr);
        device = nullptr;
        input.reset();

        if (controller != nullptr)
            controller->waitUntilIdle();

        shelltest::pump (20);
        KORVEN::takeReply();
        // Undoes the application file that GlobalPageUpdate sets.
        GlobalPageBase::setApplicationFile ({});
    }

    GlobalPageBase& page() { return *editor.getGlobalPage(); }

    // A controller with its ports open and the output-side device object made.
    SimulatedController& addController (bool bootLoader = false, DeviceInfo info = {})
    {
        // The controller stays owned by midi; only a pointer is kept.
        controller = &midi.addController (Traits::korvenModel, {}, bootLoader);
        installLayerCodec (*controller);
        controller->setDeviceInfo (info);

        auto connection = connectController (midi, *controller, forwarder);
        input = std::move (connection.input);
        device = connection.device;
        controller->waitUntilIdle();
        // Replies and messages from connecting are dropped, so later checks see only what follows.
        KORVEN::takeReply();
        controller->clearMessages();
        return *controller;
    }

    SimulatedController& attach (bool bootLoader = false, DeviceInfo info = {})
    {
        auto& c = addController (bootLoader, info);
        editor.setDevice (nullptr, device);
        shelltest::pump (50);   // the lists' asynchronous notifications
        c.waitUntilIdle();
        return c;
    }

    // A user's click: delivered by the message loop, ignored while disabled.
    void click (juce::Button& button)
    {
        button.triggerClick();
        // The pump delivers the click, then waiting until the controller is idle lets it answer
        // whatever the click sent.
        shelltest::pump (20);

        if (controller != nullptr)
            controller->waitUntilIdle();
    }

    // Payload bytes 4 of every command with this command byte the controller got.
    std::vector<int> commandValues (uint8_t command) const
    {
        std::vector<int> values;

        for (const auto& m : controller->getReceivedMessages())
        {
            const auto* d = m.getSysExData();

            // Only 12-byte SysEx with this header and command byte counts; the values come in the
            // order received.
            if (m.isSysEx() && m.getSysExDataSize() == 12 && d[0] == 0x40 && d[1] == 0x41 && d[2] == 0x42 && d[3] == command)
                values.push_back (d[4]);
        }

        return values;
    }

    std::vector<uint8_t> editorImage() const
    {
        const auto& block = editor.getLayerBlock();
        // Copies exactly imageSize bytes from the layer block.
        return { block.image, block.image + Traits::imageSize };
    }

    juce::Component* editingPage (int index) { return editor.getTabs().getTabContentComponent (index + 1); }

    SimulatedMidiSystem midi;
    ReplyForwarder forwarder;
    std::unique_ptr<MidiInputPort> input;
    SimulatedController* controller = nullptr;
    KORVEN::Ptr device;
    ScriptedDialogs dialogs;
    globalpagetest::TempFolder temp;
    // Declared last, so the editor is destroyed before the dialogs, device, ports and MIDI system
    // it may use.
    Editor editor;
};

using GlobalPageEditors = ::testing::Types<DuventModeComponent, NubelModeComponent>;
