/*
 * Drives MainContentComponent against a SimulatedMidiSystem and checks what the user sees and
 * which ports it opens. The fixture's freshSystem() tears down the content, the port observer and
 * the simulated system in that order, then builds a new system, so one test can loop over cases.
 * Ports and controllers are added before start() constructs the content, whose constructor scans
 * and attaches once. Queued chooser notifications then attach again, and settleAfterAttaches()
 * counts those opens in both directions. Checks read named labels, both global pages and the shown
 * editor, while firmware transfers are followed through the simulated controller and the scripted
 * dialogs.
 */
#include "app/MainContentComponent.h"
#include "tests/app/ObservedPortSystem.h"
#include "tests/app/ScriptedDialogs.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using shelltest::findChild;
using shelltest::pump;
using shelltest::pumpUntil;

namespace
{
    // Status-line texts the content shows while no controller is attached; the double space in the
    // firmware text is part of the expected string.
    const juce::String noDeviceText = "No KORVEN Device Connecting";
    const juce::String noFirmwareText = "Firmware Version:  N/A";
    // A port name the scan must not take for a controller, added to make sure non-matching ports
    // are skipped and shift controller positions.
    const juce::String plainPort = "Midi Through Port-0";

    class MainContentTest : public ::testing::Test
    {
    protected:
        // Records every dialog the content raises, so the transfer tests can count the warnings
        // and check their kind, icon and title.
        ScriptedDialogs dialogs;

        void SetUp() override
        {
            // Each test starts from an empty simulated system even if it never calls freshSystem()
            // itself.
            freshSystem();
        }

        // Starts over with an empty port system and nothing left in the reply slot.
        SimulatedMidiSystem& freshSystem()
        {
            // The content goes first, because it holds ports of the system torn down below.
            content.reset();
            // Runs messages still queued for the destroyed content before the system they reach is
            // replaced.
            pump();
            // The observer wraps the simulated system, so it is dropped before the system it
            // watches.
            observed.reset();
            sim.reset();
            sim.emplace();
            // Empties the reply slot so a reply left by an earlier case cannot be read as this
            // case's answer.
            KORVEN::takeReply();
            return *sim;
        }

        void TearDown() override
        {
            // Destroys the content and flushes its queued messages while the simulated system
            // still exists.
            content.reset();
            pump();
        }

        MainContentComponent& start()
        {
            // Construction already scans the ports and attaches, so callers add ports and
            // controllers before calling this.
            content = std::make_unique<MainContentComponent>();
            return *content;
        }

        // Waits until both sides have been opened `count` times in all, then a
        // little longer, so that an attach too many would show.
        void settleAfterAttaches (int count)
        {
            // Counts are cumulative since freshSystem(), so a caller that already saw 3 opens and
            // expects 3 more passes 6.
            EXPECT_TRUE (pumpUntil ([&] { return sim->getNumOpenCalls (false) >= count; }));
            pump (300);
            EXPECT_EQ (sim->getNumOpenCalls (false), count);
            EXPECT_EQ (sim->getNumOpenCalls (true), count);
        }

        juce::Label& label (const juce::String& name)
        {
            // Looks a label up by its component name; a failed lookup reports that name.
            auto* l = findChild (*content, name);
            EXPECT_NE (l, nullptr) << name;
            return *l;
        }

        DuventGlobalPage& duventPage() { return *content->getDuventEditor().getGlobalPage(); }
        NubelGlobalPage& nubelPage()   { return *content->getNubelEditor().getGlobalPage(); }

        // Both global pages are returned because the content keeps the two pages' choosers and
        // buttons in step, so checks cover both.
        std::array<GlobalPageBase*, 2> pages() { return { &duventPage(), &nubelPage() }; }

        bool isShown (juce::Component& editor)
        {
            // An editor counts as shown only if it is the current mode component, is a child of
            // the content and is visible; the editor not shown is expected to have no parent at
            // all.
            return content->getCurrentModeComponent() == &editor && editor.getParentComponent() == content.get()
                     && editor.isVisible();
        }

        GlobalPageBase& shownPage()
        {
            // Anything other than the NUBEL editor, including no current component, falls back to
            // the DUVENT page.
            if (content->getCurrentModeComponent() == &content->getNubelEditor())
                return nubelPage();

            return duventPage();
        }

        void expectNoControllerState()
        {
            EXPECT_EQ (label ("device name").getText(), noDeviceText);
            EXPECT_EQ (label ("device name").findColour (juce::Label::textColourId), juce::Colours::orangered);
            EXPECT_EQ (label ("firmwareVersion").getText(), noFirmwareText);

            // Without a controller every page shows its model buttons and description and has an
            // empty chooser with nothing selected.
            for (auto* page : pages())
            {
                EXPECT_TRUE (page->previewDuvent.isVisible());
                EXPECT_TRUE (page->previewNubel.isVisible());
                EXPECT_TRUE (page->descriptionLabel.isVisible());
                EXPECT_EQ (page->deviceComboBox.getNumItems(), 0);
                EXPECT_EQ (page->deviceComboBox.getSelectedId(), 0);
            }

            EXPECT_EQ (shownPage().getOutputDevice(), nullptr);
            EXPECT_EQ (shownPage().getInputDevice(), nullptr);
        }

        void expectControllerState (const juce::String& portName, int selectedId)
        {
            EXPECT_EQ (label ("device name").getText(), portName);
            EXPECT_EQ (label ("device name").findColour (juce::Label::textColourId), juce::Colours::gold);

            // With a controller the model buttons and description are hidden, and each chooser
            // selects the same item id.
            for (auto* page : pages())
            {
                EXPECT_FALSE (page->previewDuvent.isVisible());
                EXPECT_FALSE (page->previewNubel.isVisible());
                EXPECT_FALSE (page->descriptionLabel.isVisible());
                EXPECT_EQ (page->deviceComboBox.getSelectedId(), selectedId);
            }

            // Fatal, because the next line dereferences the output device.
            ASSERT_NE (shownPage().getOutputDevice(), nullptr);
            EXPECT_EQ (shownPage().getOutputDevice()->getDeviceName(), portName);
            EXPECT_NE (shownPage().getInputDevice(), nullptr);
        }

        // A NUBEL that answers with its own firmware version, so that the status line
        // tells which controller's input is open.
        SimulatedController& addNubelWithVersion210()
        {
            // The default reply from a simulated controller is 1.05, so 2.10 marks the NUBEL apart
            // from a DUVENT in the status line.
            auto& nubel = sim->addController (KorvenModel::nubel);
            DeviceInfo info;
            info.firmwareMajor = 2;
            info.firmwareMinor = 10;
            nubel.setDeviceInfo (info);
            return nubel;
        }

        // The shown editor holds the open input of the controller behind `portName`,
        // whose answer to the info request shows in the status line.
        void expectOwnInputOpen (const juce::String& portName, const juce::String& versionText)
        {
            // The version reaches the label only through the reply on the open input, so the right
            // text shows that input belongs to the same controller as the output.
            EXPECT_EQ (label ("firmwareVersion").getText(), versionText);
            ASSERT_NE (shownPage().getInputDevice(), nullptr);
            EXPECT_EQ (shownPage().getInputDevice()->getDeviceName(), portName);
            // Exactly one open on that input, so no second handle to the same port stays open.
            EXPECT_EQ (sim->getNumOpenPorts (true, portName), 1);
        }

        // Optional so freshSystem() can destroy and rebuild the system in place; members are
        // destroyed in reverse order, so the content goes before the observer and both before the
        // system.
        std::optional<SimulatedMidiSystem> sim;
        std::optional<ObservedPortSystem> observed;
        std::unique_ptr<MainContentComponent> content;
    };
}

// Only the plain ports exist, so the scan finds no controller and the DUVENT editor is shown by
// default.
TEST_F (MainContentTest, StartsWithoutControllerInTheNoControllerStateWithTheDuventEditor)
{
    sim->addPort (true, plainPort);
    sim->addPort (false, plainPort);
    auto& c = start();

    expectNoControllerState();
    EXPECT_TRUE (isShown (c.getDuventEditor()));
    // The editor not shown is removed from the content rather than hidden.
    EXPECT_EQ (c.getNubelEditor().getParentComponent(), nullptr);

    struct Look { const char* name; juce::String text; juce::Colour colour; juce::Justification justification; };
    // Every status-line label shares the Arial face at height 16 and is read-only; only text,
    // colour and justification differ.
    const Look looks[] = {
        { "editormode",      "Editor State:",          juce::Colours::grey,       juce::Justification::centredLeft },
        { "device name",     noDeviceText,             juce::Colours::orangered,  juce::Justification::centredLeft },
        { "firmwareVersion", noFirmwareText,           juce::Colours::grey,       juce::Justification::centredLeft },
        { "editorVersion",   "Editor Version: 1.1.0",  juce::Colours::grey,       juce::Justification::centredLeft },
        { "referLabel",      "empty",                  juce::Colours::whitesmoke, juce::Justification::centred },
    };

    for (const auto& look : looks)
    {
        auto& l = label (look.name);
        EXPECT_EQ (l.getText(), look.text) << look.name;
        EXPECT_EQ (l.findColour (juce::Label::textColourId), look.colour) << look.name;
        EXPECT_EQ (l.getJustificationType(), look.justification) << look.name;
        EXPECT_EQ (l.getFont().getTypefaceName(), "Arial") << look.name;
        EXPECT_FLOAT_EQ (l.getFont().getHeight(), 16.0f) << look.name;
        EXPECT_FALSE (l.isEditable()) << look.name;
    }

    // Only these two labels set a background colour of their own.
    EXPECT_EQ (label ("device name").findColour (juce::Label::backgroundColourId), juce::Colours::black);
    EXPECT_EQ (label ("referLabel").findColour (juce::Label::backgroundColourId), juce::Colours::dimgrey);

    // At least the smallest size, whatever the display.
    EXPECT_GE (c.getWidth(), 980);
    EXPECT_GE (c.getHeight(), 740);

    // One attach, with no device, and no chooser notification after it.
    pump (300);
    EXPECT_EQ (sim->getNumOpenCalls (true), 0);
    EXPECT_EQ (sim->getNumOpenCalls (false), 0);
    expectNoControllerState();

    // Writes an image of the content for visual inspection; it is not compared here.
    shelltest::writeSnapshot (c, "content-no-controller");
}

TEST_F (MainContentTest, StartsWithOneControllerShowingItsEditorAndAttachingThreeTimes)
{
    struct Case { KorvenModel model; const char* portName; };
    const Case cases[] = { { KorvenModel::duvent, "KORVEN DUVENT MIDI 1" },
                           { KorvenModel::nubel,  "KORVEN NUBEL MIDI 1" } };

    for (const auto& tc : cases)
    {
        SCOPED_TRACE (tc.portName);
        // A new system per case, so the open counts below start at zero for each model.
        auto& system = freshSystem();
        system.addPort (true, plainPort);
        system.addPort (false, plainPort);
        system.addController (tc.model);

        auto& c = start();
        // The cast gives both branches of the conditional the same reference type.
        juce::Component& expected = tc.model == KorvenModel::duvent ? static_cast<juce::Component&> (c.getDuventEditor())
                                                                    : c.getNubelEditor();
        juce::Component& other = tc.model == KorvenModel::duvent ? static_cast<juce::Component&> (c.getNubelEditor())
                                                                 : c.getDuventEditor();

        // The first attach happened inside the constructor.
        EXPECT_EQ (system.getNumOpenCalls (false), 1);
        EXPECT_TRUE (isShown (expected));
        EXPECT_EQ (other.getParentComponent(), nullptr);
        // Item id 2 because the plain output sits at position 0 and the controller at position 1,
        // and ids are position plus one.
        expectControllerState (tc.portName, 2);
        // 1.05 is the firmware the simulated controller answers with when no device info is set.
        EXPECT_EQ (label ("firmwareVersion").getText(), "Firmware Version: 1.05");

        for (auto* page : pages())
        {
            ASSERT_EQ (page->deviceComboBox.getNumItems(), 1);
            // Items are shown as the port name followed by the port's number among that model's
            // ports.
            EXPECT_EQ (page->deviceComboBox.getItemText (0), juce::String (tc.portName) + " #1");
            EXPECT_EQ (page->deviceComboBox.getItemId (0), 2);   // output position 1, plus one
        }

        // Both choosers' queued notifications attach it twice more.
        EXPECT_TRUE (pumpUntil ([&] { return system.getNumOpenCalls (false) >= 3; }));
        pump (300);
        // Exactly 3 after a further wait, so no fourth attach follows the two notifications.
        EXPECT_EQ (system.getNumOpenCalls (false), 3);
        EXPECT_EQ (system.getNumOpenCalls (true), 3);
        EXPECT_TRUE (isShown (expected));
        EXPECT_EQ (other.getParentComponent(), nullptr);
        expectControllerState (tc.portName, 2);

        // Only the newest pair is still open.
        EXPECT_EQ (system.getNumOpenPorts (false), 1);
        EXPECT_EQ (system.getNumOpenPorts (true), 1);

        shelltest::writeSnapshot (c, tc.model == KorvenModel::duvent ? "content-duvent" : "content-nubel");

        // Destroying the content must close the remaining input and output.
        content.reset();
        EXPECT_EQ (system.getNumOpenPorts (false), 0);
        EXPECT_EQ (system.getNumOpenPorts (true), 0);
    }
}

TEST_F (MainContentTest, FirmwareVersionShowsTwoMinorDigitsAndZeroWithoutAnswer)
{
    struct Case { int major, minor; bool silent; const char* expected; };
    // The minor number is padded to two digits: 7 gives 07 and 10 stays 10. A silent controller
    // gives 0.00 whatever its info says.
    const Case cases[] = { { 1, 7,  false, "Firmware Version: 1.07" },
                           { 1, 9,  false, "Firmware Version: 1.09" },
                           { 2, 10, false, "Firmware Version: 2.10" },
                           { 0, 0,  false, "Firmware Version: 0.00" },
                           { 3, 45, true,  "Firmware Version: 0.00" } };

    for (const auto& tc : cases)
    {
        SCOPED_TRACE (tc.expected);
        auto& system = freshSystem();

        auto& controller = system.addController (KorvenModel::duvent);
        DeviceInfo info;
        info.firmwareMajor = (uint8_t) tc.major;
        info.firmwareMinor = (uint8_t) tc.minor;
        controller.setDeviceInfo (info);
        controller.setSilent (tc.silent);

        start();
        // The version is already in the label when the constructor returns, so the info request is
        // answered inside the first attach.
        EXPECT_EQ (label ("firmwareVersion").getText(), tc.expected);
    }
}

TEST_F (MainContentTest, TwoControllersAreListedInBothChoosersAndTheLastOneIsShown)
{
    sim->addController (KorvenModel::duvent);
    sim->addController (KorvenModel::nubel);
    auto& c = start();

    EXPECT_TRUE (isShown (c.getNubelEditor()));
    // With no plain port the two controllers sit at output positions 0 and 1, so ids are 1 and 2,
    // and the later one is shown.
    expectControllerState ("KORVEN NUBEL MIDI 1", 2);

    for (auto* page : pages())
    {
        ASSERT_EQ (page->deviceComboBox.getNumItems(), 2);
        EXPECT_EQ (page->deviceComboBox.getItemText (0), "KORVEN DUVENT MIDI 1 #1");
        EXPECT_EQ (page->deviceComboBox.getItemId (0), 1);
        EXPECT_EQ (page->deviceComboBox.getItemText (1), "KORVEN NUBEL MIDI 1 #1");
        EXPECT_EQ (page->deviceComboBox.getItemId (1), 2);
    }

    // The scan opened both pairs; each chooser notification opens the chosen pair once more.
    settleAfterAttaches (4);
    EXPECT_TRUE (isShown (c.getNubelEditor()));
    expectControllerState ("KORVEN NUBEL MIDI 1", 2);
}

TEST_F (MainContentTest, PickingAPortInAChooserReopensItAndShowsItsModel)
{
    auto& duventController = sim->addController (KorvenModel::duvent);
    auto& nubelController = sim->addController (KorvenModel::nubel);
    auto& c = start();
    // Two opens from the scan plus one for each chooser notification, checked before any pick so
    // the counter below starts from a known total.
    settleAfterAttaches (4);
    ASSERT_TRUE (isShown (c.getNubelEditor()));

    // The user's pick in one model's chooser moves to the editor of the picked port's
    // model, whose chooser follows; a pick of the shown model keeps the editor.
    struct Case { bool onNubelPage; int id; bool duventShown; const char* portName; };
    const Case cases[] = { { true,  1, true,  "KORVEN DUVENT MIDI 1" },
                           { false, 2, false, "KORVEN NUBEL MIDI 1" },
                           { true,  2, false, "KORVEN NUBEL MIDI 1" } };

    // Running total of opens in each direction; every pick adds exactly one.
    auto opens = 4;

    for (const auto& tc : cases)
    {
        SCOPED_TRACE (juce::String (tc.onNubelPage ? "NUBEL page, id " : "DUVENT page, id ") + juce::String (tc.id));
        auto& chooser = tc.onNubelPage ? nubelPage().deviceComboBox : duventPage().deviceComboBox;

        // 3 - id swaps 1 and 2, so the synchronous pick on the next line always changes the
        // selection and fires its notification.
        chooser.setSelectedId (3 - tc.id, juce::dontSendNotification);   // so that the pick is a change
        chooser.setSelectedId (tc.id, juce::sendNotificationSync);
        ++opens;

        // The attach runs synchronously inside the notification, so the count rises before any
        // pumping.
        EXPECT_EQ (sim->getNumOpenCalls (false), opens);
        EXPECT_EQ (sim->getNumOpenCalls (true), opens);
        EXPECT_TRUE (isShown (tc.duventShown ? static_cast<juce::Component&> (c.getDuventEditor()) : c.getNubelEditor()));
        EXPECT_EQ (label ("device name").getText(), tc.portName);
        ASSERT_NE (shownPage().getOutputDevice(), nullptr);
        EXPECT_EQ (shownPage().getOutputDevice()->getDeviceName(), tc.portName);
        EXPECT_EQ (shownPage().deviceComboBox.getSelectedId(), tc.id);
    }

    // Without a controller a chooser change is ignored.
    sim->unplug (duventController);
    sim->unplug (nubelController);
    // Waits until the content has noticed both unplugs and gone back to the no-controller text.
    ASSERT_TRUE (pumpUntil ([&] { return label ("device name").getText() == noDeviceText; }));
    const auto opensWithout = sim->getNumOpenCalls (false);
    // The chooser is empty once no controller is left, so an item is added by hand to have
    // something to pick.
    duventPage().deviceComboBox.addItem ("KORVEN DUVENT MIDI 1 #1", 1);
    duventPage().deviceComboBox.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (sim->getNumOpenCalls (false), opensWithout);
    EXPECT_EQ (label ("device name").getText(), noDeviceText);
}

TEST_F (MainContentTest, LaysOutTheEditorAndTheStatusLineByFractions)
{
    auto& c = start();
    // A size chosen so the fractions come out whole: the editor, for example, sits at 1% of the
    // width and 1% of the height, and spans 97% of the width and 88% of the height, giving 10, 8,
    // 970, 704.
    c.setSize (1000, 800);

    struct Case { juce::Component* child; juce::Rectangle<int> bounds; };
    const Case cases[] = {
        { &label ("editormode"),      { 30, 704, 100, 48 } },
        { &label ("device name"),     { 130, 708, 200, 40 } },
        { &label ("firmwareVersion"), { 30, 728, 150, 40 } },
        { &label ("editorVersion"),   { 30, 752, 150, 40 } },
        { &c.getDuventEditor(),       { 10, 8, 970, 704 } },
        { &label ("referLabel"),      { 700, 736, 200, 40 } },
    };

    for (const auto& tc : cases)
        EXPECT_EQ (tc.child->getBounds(), tc.bounds) << tc.child->getName();
}

TEST_F (MainContentTest, PortsOfOneModelAreNumberedInOrder)
{
    // Two ports of the same model, numbered #1 and #2 by their order in the list.
    sim->addController (KorvenModel::duvent, "KORVEN DUVENT MIDI 1");
    sim->addController (KorvenModel::duvent, "KORVEN DUVENT MIDI 2");
    start();

    for (auto* page : pages())
    {
        ASSERT_EQ (page->deviceComboBox.getNumItems(), 2);
        EXPECT_EQ (page->deviceComboBox.getItemText (0), "KORVEN DUVENT MIDI 1 #1");
        EXPECT_EQ (page->deviceComboBox.getItemText (1), "KORVEN DUVENT MIDI 2 #2");
    }

    // The later port is attached and selected, as id 2 is its output position plus one.
    expectControllerState ("KORVEN DUVENT MIDI 2", 2);
}

TEST_F (MainContentTest, IgnoresPortsThatAreNotKorvenPorts)
{
    // "Juce" in the name, or the family word in other letter case.
    sim->addController (KorvenModel::duvent, "KORVEN DUVENT Juce Port");
    sim->addController (KorvenModel::nubel, "Korven NUBEL MIDI 1");
    sim->addController (KorvenModel::duvent, "korven DUVENT MIDI 1");
    auto& c = start();

    // Gives queued notifications time to act, then checks that no port was ever opened.
    pump (300);
    EXPECT_EQ (sim->getNumOpenCalls (true), 0);
    EXPECT_EQ (sim->getNumOpenCalls (false), 0);
    expectNoControllerState();
    EXPECT_TRUE (isShown (c.getDuventEditor()));
}

TEST_F (MainContentTest, FollowsAControllerThatIsUnpluggedAndPluggedInAgain)
{
    auto& controller = sim->addController (KorvenModel::nubel);
    auto& c = start();
    // A lone NUBEL: one open from the constructor and two from the chooser notifications.
    settleAfterAttaches (3);
    ASSERT_TRUE (isShown (c.getNubelEditor()));

    // Unplugging closes both ports and clears the page's state text and the status-line copy of
    // it.
    sim->unplug (controller);
    ASSERT_TRUE (pumpUntil ([&] { return label ("device name").getText() == noDeviceText; }));
    // Extra time so any late message can run before the state is checked.
    pump (100);

    expectNoControllerState();
    EXPECT_EQ (nubelPage().configDataState.getText(), "empty");
    EXPECT_EQ (label ("referLabel").getText(), "empty");
    EXPECT_EQ (sim->getNumOpenPorts (true), 0);
    EXPECT_EQ (sim->getNumOpenPorts (false), 0);

    sim->plugIn (controller);
    ASSERT_TRUE (pumpUntil ([&] { return label ("device name").getText() == "KORVEN NUBEL MIDI 1"; }));
    // Three more opens after the replug, 6 in total; the id is 1 because the controller's output
    // is now the only port, at position 0.
    settleAfterAttaches (6);
    EXPECT_TRUE (isShown (c.getNubelEditor()));
    expectControllerState ("KORVEN NUBEL MIDI 1", 1);
}

TEST_F (MainContentTest, ModelButtonsChooseTheEditorOnlyWithoutController)
{
    auto& c = start();
    // Clicks, then pumps so rescans and queued notifications triggered by the click can run.
    auto clickAndSettle = [] (juce::Button& b) { b.triggerClick(); pump (100); };

    // The NUBEL page's state text replaces the DUVENT page's in the status line.
    duventPage().configDataState.setText ("MC Mode", juce::sendNotification);
    ASSERT_EQ (label ("referLabel").getText(), "MC Mode");
    clickAndSettle (duventPage().previewNubel);
    EXPECT_TRUE (isShown (c.getNubelEditor()));
    EXPECT_EQ (c.getDuventEditor().getParentComponent(), nullptr);
    EXPECT_EQ (label ("referLabel").getText(), "empty");
    expectNoControllerState();

    // A page's button for its own model does nothing.
    clickAndSettle (nubelPage().previewNubel);
    EXPECT_TRUE (isShown (c.getNubelEditor()));

    // Without a controller the scan detaches the shown editor: its state text is "empty".
    clickAndSettle (nubelPage().previewDuvent);
    EXPECT_TRUE (isShown (c.getDuventEditor()));
    EXPECT_EQ (duventPage().configDataState.getText(), "empty");
    EXPECT_EQ (label ("referLabel").getText(), "empty");
    EXPECT_EQ (c.getNubelEditor().getParentComponent(), nullptr);

    // With a DUVENT attached, the rescan after the click shows the DUVENT editor again.
    sim->addController (KorvenModel::duvent);
    // Plugging in a controller alone makes the content rescan and attach it.
    ASSERT_TRUE (pumpUntil ([&] { return label ("device name").getText() == "KORVEN DUVENT MIDI 1"; }));
    settleAfterAttaches (3);

    // A click on the other model's button with a controller present only triggers a rescan; the
    // attached model's editor stays shown.
    clickAndSettle (duventPage().previewNubel);
    // The rescan attaches three more times, 6 in total.
    settleAfterAttaches (6);
    EXPECT_TRUE (isShown (c.getDuventEditor()));
    expectControllerState ("KORVEN DUVENT MIDI 1", 1);
}

TEST_F (MainContentTest, StateTextOfEitherGlobalPageShowsInTheStatusLineAtOnce)
{
    start();

    // Both labels update at once because the status line listens to each page's state text
    // directly.
    duventPage().configDataState.setText ("LayerA", juce::sendNotification);
    EXPECT_EQ (label ("referLabel").getText(), "LayerA");

    nubelPage().configDataState.setText ("MC Mode", juce::sendNotification);
    EXPECT_EQ (label ("referLabel").getText(), "MC Mode");
}

TEST_F (MainContentTest, PassesEveryIncomingMessageToTheDeviceLink)
{
    auto& controller = sim->addController (KorvenModel::duvent);
    start();
    settleAfterAttaches (3);
    // Waits for the controller to finish answering the attach's requests, then drains that reply
    // so the reply taken below can only be the message sent here.
    ASSERT_TRUE (controller.waitUntilIdle());
    pump();
    KORVEN::takeReply();

    const uint8_t data[] = { 0x40, 0x41, 0x42, 0x7E, 0x01 };
    const auto sent = juce::MidiMessage::createSysExMessage (data, (int) sizeof (data));
    controller.sendToEditor (sent);

    juce::MidiMessage received;
    // takeReply() empties the slot on each call, so the loop keeps polling until a message with
    // SysEx data arrives.
    EXPECT_TRUE (pumpUntil ([&] { received = KORVEN::takeReply(); return received.getSysExDataSize() > 0; }));
    // The raw bytes must match exactly, status and end bytes included.
    EXPECT_EQ (juce::MemoryBlock (received.getRawData(), (size_t) received.getRawDataSize()),
               juce::MemoryBlock (sent.getRawData(), (size_t) sent.getRawDataSize()));
}

TEST_F (MainContentTest, TheEndOfAFirmwareTransferScansAgain)
{
    // The third argument adds the controller in its boot loader, ready to take a firmware image.
    auto& controller = sim->addController (KorvenModel::duvent, {}, true);
    start();
    settleAfterAttaches (3);

    auto device = duventPage().getOutputDevice();
    ASSERT_NE (device, nullptr);
    // 4096 zero-filled bytes as the image to send.
    device->firmwareData.setSize (4096, true);
    device->startUpdate();

    // A fourth open means the end of the transfer triggered a rescan; the timeout is long because
    // the transfer runs in blocks.
    ASSERT_TRUE (pumpUntil ([&] { return sim->getNumOpenCalls (false) > 3; }, 30000));
    EXPECT_TRUE (controller.hasCompleteImage());
    settleAfterAttaches (6);
    expectControllerState ("KORVEN DUVENT MIDI 1", 1);
    // The rescan attaches a new output device object instead of reusing the old one.
    EXPECT_NE (duventPage().getOutputDevice(), device);
    EXPECT_TRUE (dialogs.shown.empty());
}

TEST_F (MainContentTest, ATransferThatIsNoLongerAcknowledgedIsReportedAndScansAgain)
{
    auto& controller = sim->addController (KorvenModel::duvent, {}, true);
    // Limits how many blocks the controller acknowledges, so the transfer stalls after those.
    controller.setAcknowledgeLimit (3);
    start();
    settleAfterAttaches (3);

    auto device = duventPage().getOutputDevice();
    ASSERT_NE (device, nullptr);
    device->firmwareData.setSize (4096, true);
    device->startUpdate();

    ASSERT_TRUE (pumpUntil ([&] { return sim->getNumOpenCalls (false) > 3; }, 30000));
    EXPECT_FALSE (controller.hasCompleteImage());
    // Exactly one asynchronous warning, titled with the content's update-failed text.
    ASSERT_EQ (dialogs.shown.size(), 1u);
    EXPECT_EQ (dialogs.shown[0].kind, ScriptedDialogs::Kind::asyncMessage);
    EXPECT_EQ (dialogs.shown[0].icon, Dialogs::Icon::warning);
    EXPECT_EQ (dialogs.shown[0].title, MainContentComponent::updateFailedText);
}

TEST_F (MainContentTest, AnUpdateCutShortIsReportedOnceExceptAtTheEnd)
{
    struct Case { const char* what; std::function<void()> cutShort; size_t warnings; };
    // A new port and a user pick both interrupt the transfer with one warning; destroying the
    // content stops it silently.
    const Case cases[] {
        { "another port appears",        [this] { sim->addPort (false, plainPort); },                                        1 },
        { "the user picks another port", [this] { duventPage().deviceComboBox.setSelectedId (1, juce::sendNotificationSync); }, 1 },
        { "the program ends",            [this] { content.reset(); },                                                        0 },
    };

    for (const auto& tc : cases)
    {
        SCOPED_TRACE (tc.what);
        auto& system = freshSystem();
        dialogs.shown.clear();

        // The DUVENT in its boot loader is listed last and so attached.
        system.addController (KorvenModel::nubel);
        auto& controller = system.addController (KorvenModel::duvent, {}, true);
        controller.setAcknowledgeLimit (3);
        start();
        settleAfterAttaches (4);

        auto device = duventPage().getOutputDevice();
        ASSERT_NE (device, nullptr);
        device->firmwareData.setSize (4096, true);
        device->startUpdate();
        // Waits for four accepted blocks so the transfer is under way when it is cut short.
        ASSERT_TRUE (pumpUntil ([&] { return controller.getAcceptedBlocks().size() == 4; }));

        tc.cutShort();
        // Each interruption must end the transfer thread, not leave it waiting.
        EXPECT_TRUE (pumpUntil ([&] { return ! device->isThreadRunning(); }));
        // Lets a warning raised after the stop reach the dialogs before they are counted.
        pump (500);

        EXPECT_FALSE (controller.hasCompleteImage());
        ASSERT_EQ (dialogs.shown.size(), tc.warnings);

        for (const auto& shown : dialogs.shown)
        {
            EXPECT_EQ (shown.kind, ScriptedDialogs::Kind::asyncMessage);
            EXPECT_EQ (shown.icon, Dialogs::Icon::warning);
            EXPECT_EQ (shown.title, MainContentComponent::updateFailedText);
        }

        // Destroys the content and drops the test's handle on the device before the next case
        // rebuilds the system.
        content.reset();
        device = nullptr;
    }
}

TEST_F (MainContentTest, ARunningTransferIsStoppedBeforeItsPortCloses)
{
    enum class Trigger { destruction, rescan };

    for (auto trigger : { Trigger::destruction, Trigger::rescan })
    {
        SCOPED_TRACE (trigger == Trigger::destruction ? "destruction" : "rescan");
        auto& system = freshSystem();
        // Wraps this case's system, so its port closes can be watched.
        observed.emplace (system);

        auto& controller = system.addController (KorvenModel::duvent, {}, true);
        controller.setAcknowledgeLimit (0);   // the transfer waits at block 0
        start();
        settleAfterAttaches (3);

        auto device = duventPage().getOutputDevice();
        ASSERT_NE (device, nullptr);

        int closes = 0, closedWhileRunning = 0;
        // Counts every output close and, for each, whether the transfer thread was still running
        // at that moment.
        observed->onOutputClosed = [&]
        {
            ++closes;
            closedWhileRunning += device->isThreadRunning() ? 1 : 0;
        };

        device->firmwareData.setSize (4096, true);
        device->startUpdate();
        // The transfer has sent its first block and now waits, so its thread is known to be
        // running.
        ASSERT_TRUE (pumpUntil ([&] { return ! controller.getAcceptedBlocks().empty(); }));
        ASSERT_TRUE (device->isThreadRunning());

        if (trigger == Trigger::destruction)
        {
            content.reset();
        }
        else
        {
            // A new port triggers a rescan, which closes the current output.
            system.addPort (false, plainPort);
            ASSERT_TRUE (pumpUntil ([&] { return ! device->isThreadRunning(); }));
        }

        EXPECT_GE (closes, 1);
        // No close may happen while the thread runs, so the thread is stopped first.
        EXPECT_EQ (closedWhileRunning, 0);
        EXPECT_EQ (device->getLastUpdateResult(), UpdateResult::stopped);

        // Cleared so the teardown's closes no longer touch this case's counters.
        observed->onOutputClosed = nullptr;
        content.reset();
        device = nullptr;
    }
}

TEST_F (MainContentTest, APickedControllerIsHeardOnItsOwnInput)
{
    // An output-only synth puts the outputs one position behind the inputs.
    sim->addPort (true, plainPort);
    sim->addPort (false, plainPort);
    // Inputs: plain, DUVENT, NUBEL; outputs: plain, Synth Out, DUVENT, NUBEL. The controllers'
    // input positions thus differ from their output positions by one.
    sim->addPort (false, "Synth Out");
    sim->addController (KorvenModel::duvent);
    addNubelWithVersion210();
    auto& c = start();

    // Two opens from the scan and two from the chooser notifications.
    ASSERT_TRUE (pumpUntil ([&] { return sim->getNumOpenCalls (false) >= 4; }));
    pump (300);
    ASSERT_TRUE (isShown (c.getNubelEditor()));
    expectOwnInputOpen ("KORVEN NUBEL MIDI 1", "Firmware Version: 2.10");

    // Id 3 is output position 2, the DUVENT output; its input sits at position 1, so pairing by
    // position alone would open the wrong one.
    nubelPage().deviceComboBox.setSelectedId (3, juce::sendNotificationSync);

    EXPECT_TRUE (isShown (c.getDuventEditor()));
    expectOwnInputOpen ("KORVEN DUVENT MIDI 1", "Firmware Version: 1.05");

    // Later reads go through the same pair.
    ASSERT_NE (shownPage().getOutputDevice(), nullptr);
    // Major number 1 matches the DUVENT's default 1.05 answer, not the NUBEL's 2.10.
    EXPECT_EQ (shownPage().getOutputDevice()->getFirmwareMajor(), 1);
}

TEST_F (MainContentTest, PickingAnotherControllerClosesThePortsOfTheOneBefore)
{
    sim->addController (KorvenModel::duvent);
    auto& nubelController = sim->addController (KorvenModel::nubel);
    auto& c = start();
    settleAfterAttaches (4);
    ASSERT_TRUE (isShown (c.getNubelEditor()));

    // Id 1 is the DUVENT output at position 0.
    nubelPage().deviceComboBox.setSelectedId (1, juce::sendNotificationSync);
    ASSERT_TRUE (isShown (c.getDuventEditor()));

    for (const bool isInput : { true, false })
    {
        EXPECT_EQ (sim->getNumOpenPorts (isInput, "KORVEN NUBEL MIDI 1"), 0) << (isInput ? "input" : "output");
        EXPECT_EQ (sim->getNumOpenPorts (isInput, "KORVEN DUVENT MIDI 1"), 1) << (isInput ? "input" : "output");
    }

    // What the controller no longer chosen sends is never taken as a reply.
    ASSERT_TRUE (nubelController.waitUntilIdle());
    pump();
    KORVEN::takeReply();

    const uint8_t data[] = { 0x50, 0x51, 0x52, 0x65 };
    nubelController.sendToEditor (juce::MidiMessage::createSysExMessage (data, (int) sizeof (data)));
    ASSERT_TRUE (nubelController.waitUntilIdle());
    pump();
    // An empty reply shows that the closed input no longer delivers the NUBEL's message.
    EXPECT_EQ (KORVEN::takeReply().getSysExDataSize(), 0);
}

TEST_F (MainContentTest, TheScanPairsTheControllersByNameWhenTheListsDifferInOrder)
{
    sim->addController (KorvenModel::duvent);
    addNubelWithVersion210();
    sim->movePort (true, 1, 0);   // inputs: NUBEL, DUVENT; outputs: DUVENT, NUBEL
    auto& c = start();

    // The last output decides, and the scan reads its version through its own input.
    EXPECT_TRUE (isShown (c.getNubelEditor()));
    // Succeeds only if the scan found the NUBEL's input by name at position 0 instead of using the
    // DUVENT input at position 1.
    expectOwnInputOpen ("KORVEN NUBEL MIDI 1", "Firmware Version: 2.10");

    // So do the choosers' queued notifications.
    settleAfterAttaches (4);
    expectOwnInputOpen ("KORVEN NUBEL MIDI 1", "Firmware Version: 2.10");
}
