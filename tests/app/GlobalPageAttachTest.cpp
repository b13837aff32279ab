/*
 * Tests the GLOBAL page as controllers attach: which layer it reads, which settings it sends back
 * and when, and how the standard, MC and boot-loader states enable the controls. Each typed test
 * runs for every editor in the suite against a simulated controller, and what the controller
 * received is checked by command byte through commandValues. A last test runs the whole shell and
 * checks that the controller's state reaches the status line.
 */
#include "app/MainContentComponent.h"
#include "tests/app/GlobalPageTestSupport.h"

using globalpagetest::randomImage;
using shelltest::pump;
using shelltest::pumpUntil;

namespace
{
    // The command bytes whose values the tests read back from the controller's received messages.
    constexpr uint8_t setModeCommand = 0x59;
    constexpr uint8_t setDeviceIdCommand = 0x60;
    constexpr uint8_t setChannelCommand = 0x61;
    constexpr uint8_t setPolarityCommand = 0x62;
    constexpr uint8_t layerRequestCommand = 0x52;

    // The status text expected whenever a controller in standard mode is attached.
    const juce::String standardText = "Za DA D4 Iveze Rirezo";

    template <typename Editor>
    using GlobalPageAttach = GlobalPageTest<Editor>;
}

TYPED_TEST_SUITE (GlobalPageAttach, GlobalPageEditors);

TYPED_TEST (GlobalPageAttach, FirstAttachReadsTheLayerInUseAndSendsTheSettingsBackOnce)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& page = this->page();

    DeviceInfo info;
    info.deviceId = 5;
    info.globalChannel = 18;
    info.footSwitchNegative = 1;
    // currentLayer 1 names layer B, which the page requests as layer 2; a globalChannel of 18 is
    // the value shown as Off.
    info.currentLayer = 1;

    auto& c = this->addController (false, info);
    // Layer B holds a seeded random image, so reading any other layer would not match it.
    const auto layerB = randomImage (Traits::imageSize, 3);
    c.setLayerImage (2, layerB);

    // The layer request and the image are checked right after setDevice returns, while the
    // settings lists are checked only after a pump.
    this->editor.setDevice (nullptr, this->device);

    // Layer B is in use; a good layer is taken without any box.
    EXPECT_EQ (this->commandValues (layerRequestCommand), std::vector<int> { 2 });
    EXPECT_EQ (this->editorImage(), layerB);
    EXPECT_TRUE (this->dialogs.shown.empty());

    EXPECT_EQ (page.configDataState.getText(), standardText);
    EXPECT_TRUE (page.standard.getToggleState());
    EXPECT_FALSE (page.mc.getToggleState());
    EXPECT_FALSE (page.update.isEnabled());
    EXPECT_FALSE (page.isInUbootMode());

    for (auto* b : { &page.save, &page.load, &page.getA, &page.getB, &page.dumpA, &page.dumpB, &page.standard, &page.mc })
        EXPECT_TRUE (b->isEnabled()) << b->getName();

    for (int i = 0; i < Traits::numEditingPages; ++i)
        EXPECT_TRUE (this->editingPage (i)->isEnabled());

    // Only editors with polarity have the negative and positive toggles; a footSwitchNegative of 1
    // selects negative.
    if constexpr (Traits::hasPolarity)
    {
        EXPECT_TRUE (page.negative.getToggleState());
        EXPECT_FALSE (page.positive.getToggleState());
        EXPECT_TRUE (page.negative.isEnabled());
    }

    // The lists answer later, each once, with what was just read; "Off" is channel 18.
    pump (50);
    c.waitUntilIdle();
    // Device id 5 shows as item id 6, one above the value, and is sent back as 5.
    EXPECT_EQ (page.deviceIdComboBox.getSelectedId(), 6);
    EXPECT_EQ (page.globalChannelComboBox.getText(), "Off");
    EXPECT_EQ (this->commandValues (setDeviceIdCommand), std::vector<int> { 5 });
    EXPECT_EQ (this->commandValues (setChannelCommand), std::vector<int> { 18 });
    EXPECT_TRUE (this->commandValues (setModeCommand).empty());
    EXPECT_TRUE (this->commandValues (setPolarityCommand).empty());

    // A second attach with unchanged settings sends nothing back.
    this->editor.setDevice (nullptr, this->device);
    pump (50);
    c.waitUntilIdle();
    // Still one of each, because the second attach read the same settings.
    EXPECT_EQ (this->commandValues (setDeviceIdCommand).size(), 1u);
    EXPECT_EQ (this->commandValues (setChannelCommand).size(), 1u);
    EXPECT_TRUE (this->commandValues (setModeCommand).empty());
}

TYPED_TEST (GlobalPageAttach, AttachInMcModeRunsTheModeHandlersAndDisablesEditing)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& page = this->page();

    DeviceInfo info;
    info.mcMode = 1;
    auto& c = this->attach (false, info);

    // The NUBEL page switches both toggles with notification: Standard's handler runs first.
    const auto expectedModes = Traits::hasPolarity ? std::vector<int> { 1 } : std::vector<int> { 0, 1 };
    EXPECT_EQ (this->commandValues (setModeCommand), expectedModes);
    // The controller ends in MC mode whichever order the handlers ran in.
    EXPECT_EQ (c.getDeviceInfo().mcMode, 1);
    EXPECT_EQ (page.configDataState.getText(), "MC Mode");
    EXPECT_TRUE (page.mc.getToggleState());
    EXPECT_FALSE (page.standard.getToggleState());

    // In MC mode the layer and file buttons and every editing page are disabled, while the
    // Standard toggle and the settings lists stay usable.
    for (auto* b : { &page.save, &page.load, &page.getA, &page.getB, &page.dumpA, &page.dumpB })
        EXPECT_FALSE (b->isEnabled()) << b->getName();

    EXPECT_TRUE (page.standard.isEnabled());
    EXPECT_TRUE (page.deviceIdComboBox.isEnabled());

    for (int i = 0; i < Traits::numEditingPages; ++i)
        EXPECT_FALSE (this->editingPage (i)->isEnabled()) << i;

    // Already in MC: no handler runs again.
    c.clearMessages();
    this->editor.setDevice (nullptr, this->device);
    c.waitUntilIdle();
    EXPECT_TRUE (this->commandValues (setModeCommand).empty());

    // Back in Standard: the Standard handler sends mode 0 and enables editing.
    info.mcMode = 0;
    c.setDeviceInfo (info);
    this->editor.setDevice (nullptr, this->device);
    c.waitUntilIdle();
    EXPECT_EQ (this->commandValues (setModeCommand), std::vector<int> { 0 });
    EXPECT_EQ (page.configDataState.getText(), standardText);
    EXPECT_TRUE (page.dumpB.isEnabled());

    for (int i = 0; i < Traits::numEditingPages; ++i)
        EXPECT_TRUE (this->editingPage (i)->isEnabled()) << i;
}

TYPED_TEST (GlobalPageAttach, BootLoaderAttachOffersOnlyTheUpdateWhichADetachLeaves)
{
    auto& page = this->page();
    // In the boot loader no layer or settings are requested or sent, the state stays empty, and
    // the update button gets its own colours.
    auto& c = this->attach (true);

    EXPECT_TRUE (page.isInUbootMode());
    EXPECT_TRUE (page.update.isEnabled());
    EXPECT_EQ (page.update.findColour (juce::TextButton::buttonColourId), juce::Colour (0xffffd700));
    EXPECT_EQ (page.update.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff00008b));
    EXPECT_TRUE (this->commandValues (layerRequestCommand).empty());
    EXPECT_TRUE (this->commandValues (setDeviceIdCommand).empty());
    EXPECT_EQ (page.configDataState.getText(), "empty");
    EXPECT_TRUE (page.getA.isEnabled());
    EXPECT_TRUE (page.globalChannelComboBox.isEnabled());
    EXPECT_EQ (page.deviceIdComboBox.getSelectedId(), 0);

    // Detaching leaves the update button enabled and disables every control that needs the device,
    // but loading a file stays possible.
    this->editor.setDevice (nullptr, nullptr);

    EXPECT_TRUE (page.update.isEnabled());
    EXPECT_EQ (page.configDataState.getText(), "empty");
    EXPECT_EQ (page.getOutputDevice(), nullptr);

    const std::initializer_list<juce::Component*> deviceControls { &page.getA, &page.getB, &page.dumpA, &page.dumpB,
                                                                   &page.deviceIdComboBox, &page.globalChannelComboBox };

    for (auto* comp : deviceControls)
        EXPECT_FALSE (comp->isEnabled()) << comp->getName();

    EXPECT_TRUE (page.load.isEnabled());
    EXPECT_TRUE (c.isInBootLoader());
}

TYPED_TEST (GlobalPageAttach, ModeButtonsWorkWithoutAControllerAndResendOnEveryClick)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& page = this->page();

    // With no controller attached the mode buttons still switch the page's state; in MC mode,
    // save, load and the last editing page are disabled.
    this->click (page.mc);
    EXPECT_EQ (page.configDataState.getText(), "MC Mode");
    EXPECT_FALSE (page.save.isEnabled());
    EXPECT_FALSE (page.load.isEnabled());
    EXPECT_FALSE (this->editingPage (Traits::numEditingPages - 1)->isEnabled());

    this->click (page.standard);
    EXPECT_EQ (page.configDataState.getText(), "empty");
    EXPECT_TRUE (page.save.isEnabled());
    EXPECT_TRUE (this->editingPage (0)->isEnabled());
    EXPECT_FALSE (page.getA.isEnabled());   // no controller: the layer buttons keep their state

    auto& c = this->attach();
    c.clearMessages();

    // Every click sends the mode again, even a repeated Standard: 0, 0, then 1 for MC.
    this->click (page.standard);
    this->click (page.standard);
    this->click (page.mc);
    EXPECT_EQ (this->commandValues (setModeCommand), (std::vector<int> { 0, 0, 1 }));
    EXPECT_FALSE (page.getA.isEnabled());
    EXPECT_TRUE (page.mc.getToggleState());
    EXPECT_FALSE (page.standard.getToggleState());

    if constexpr (Traits::hasPolarity)
    {
        // The polarity toggles exclude each other; negative sends 1 and positive sends 0, and the
        // controller keeps the last value sent.
        this->click (page.negative);
        EXPECT_TRUE (page.negative.getToggleState());
        EXPECT_FALSE (page.positive.getToggleState());
        this->click (page.positive);
        EXPECT_TRUE (page.positive.getToggleState());
        EXPECT_FALSE (page.negative.getToggleState());
        EXPECT_EQ (this->commandValues (setPolarityCommand), (std::vector<int> { 1, 0 }));
        EXPECT_EQ (c.getDeviceInfo().footSwitchNegative, 0);
    }
}

TYPED_TEST (GlobalPageAttach, SettingsListsSendTheirValueOnlyWhileAControllerIsAttached)
{
    auto& page = this->page();
    auto& c = this->attach();
    c.clearMessages();

    // The async selections reach the handlers only during the pump; channelOffId sends 18, and
    // list id 16 sends device id 15.
    page.globalChannelComboBox.setSelectedId (GlobalPageBase::channelOffId, juce::sendNotificationAsync);
    page.deviceIdComboBox.setSelectedId (16, juce::sendNotificationAsync);
    pump (50);
    c.waitUntilIdle();

    EXPECT_EQ (this->commandValues (setChannelCommand), std::vector<int> { 18 });
    EXPECT_EQ (this->commandValues (setDeviceIdCommand), std::vector<int> { 15 });
    EXPECT_EQ (c.getDeviceInfo().globalChannel, 18);
    // Sending settings does not mark the layer as edited.
    EXPECT_FALSE (static_cast<bool> (editedValue.getValue()));

    // After the detach, a new channel selection sends nothing, so the count stays at one.
    this->editor.setDevice (nullptr, nullptr);
    page.globalChannelComboBox.setSelectedId (3, juce::sendNotificationAsync);
    pump (50);
    c.waitUntilIdle();
    EXPECT_EQ (this->commandValues (setChannelCommand).size(), 1u);
}

TYPED_TEST (GlobalPageAttach, SettingsThatWereNotReadAreNotSentBack)
{
    auto& page = this->page();

    DeviceInfo info;
    info.deviceId = 5;
    info.globalChannel = 3;
    auto& c = this->addController (false, info);

    // The controller ignores every info request.
    c.setResponder ([] (const juce::MidiMessage& m, std::vector<juce::MidiMessage>&)
    {
        // A message is matched by its fourth sysex byte being 0x51, and the replies vector is left
        // empty.
        return m.getSysExDataSize() >= 4 && m.getSysExData()[3] == 0x51;
    });

    this->editor.setDevice (nullptr, this->device);
    pump (50);
    c.waitUntilIdle();

    // Nothing was read, so nothing is sent: the controller keeps 5 and 3, and the lists keep their
    // first items.
    EXPECT_TRUE (this->commandValues (setDeviceIdCommand).empty());
    EXPECT_TRUE (this->commandValues (setChannelCommand).empty());
    EXPECT_EQ (c.getDeviceInfo().deviceId, 5);
    EXPECT_EQ (c.getDeviceInfo().globalChannel, 3);
    EXPECT_EQ (page.deviceIdComboBox.getText(), "ID   1");
    EXPECT_EQ (page.globalChannelComboBox.getText(), "CH   1");
}

TYPED_TEST (GlobalPageAttach, SettingsThatNameNoItemAreNotSentBack)
{
    auto& page = this->page();
    auto& c = this->addController();

    // Valid data bytes all; only the values that name an item are selected and sent back.
    struct Case { int deviceId, channel; std::vector<int> idsSent, channelsSent; };
    // Device ids 16 and 78 name no item, and neither do channels 16, 17 and 127, while id 5 and
    // channel 18 do; each case's sent lists hold exactly the values that name an item.
    const Case cases[] = {
        { 16, 16,  {},    {} },
        { 78, 17,  {},    {} },
        { 5,  127, { 5 }, {} },
        { 16, 18,  {},    { 18 } },
    };

    for (const auto& tc : cases)
    {
        SCOPED_TRACE ("ID " + juce::String (tc.deviceId) + ", channel " + juce::String (tc.channel));
        DeviceInfo info;
        info.deviceId = (uint8_t) tc.deviceId;
        info.globalChannel = (uint8_t) tc.channel;
        c.setDeviceInfo (info);
        c.clearMessages();

        // The texts before the attach, which a value that is not sent must leave unchanged.
        const auto idText = page.deviceIdComboBox.getText();
        const auto channelText = page.globalChannelComboBox.getText();

        this->editor.setDevice (nullptr, this->device);
        pump (50);
        c.waitUntilIdle();

        EXPECT_EQ (this->commandValues (setDeviceIdCommand), tc.idsSent);
        EXPECT_EQ (this->commandValues (setChannelCommand), tc.channelsSent);

        if (tc.idsSent.empty())
        {
            EXPECT_EQ (page.deviceIdComboBox.getText(), idText);
        }

        if (tc.channelsSent.empty())
        {
            EXPECT_EQ (page.globalChannelComboBox.getText(), channelText);
        }

        // Every byte the controller received in every case must be below 0x80, a valid MIDI data
        // byte, whatever value the device reported.
        for (const auto& m : c.getReceivedMessages())
            for (int i = 0; i < m.getSysExDataSize(); ++i)
                ASSERT_LT (m.getSysExData()[i], 0x80) << "data byte " << i;
    }
}

// Runs the whole shell against a simulated NUBEL controller in MC mode; the shell must pick the
// NUBEL editor and show MC Mode in the status line without any dialog.
TEST (GlobalPageInShell, AttachedControllersStateReachesTheStatusLine)
{
    SimulatedMidiSystem midi;
    installLayerCodecs (midi);
    ScriptedDialogs dialogs;

    DeviceInfo info;
    info.mcMode = 1;
    auto& c = midi.addController (KorvenModel::nubel);
    c.setDeviceInfo (info);

    {
        MainContentComponent content;
        auto* referLabel = shelltest::findChild (content, "referLabel");
        ASSERT_NE (referLabel, nullptr);

        // Waits up to 30 seconds until the simulated system counts three open calls, then pumps a
        // little longer so the attach can settle.
        EXPECT_TRUE (pumpUntil ([&] { return midi.getNumOpenCalls (false) >= 3; }, 30000));
        pump (100);
        EXPECT_EQ (content.getCurrentModeComponent(), &content.getNubelEditor());
        EXPECT_EQ (referLabel->getText(), "MC Mode");
        EXPECT_EQ (c.getDeviceInfo().mcMode, 1);
        EXPECT_TRUE (dialogs.shown.empty());
    }

    // Lets the destroyed shell's queued messages run before the test ends.
    pump (20);
    KORVEN::takeReply();
}
