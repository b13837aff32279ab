/*
 * Checks the GLOBAL page inside the whole MainContentComponent, fed by a simulated MIDI system
 * with one controller of the model under test, instead of an editor wired up by hand.
 * ShellWithController installs the layer codecs, seeds the controller with a layer image and
 * device info, creates the shell and waits for its first three attaches. Tests then add a port so
 * the shell rescans, and call settle with the new running total of attaches. editingListsOf finds
 * the lists on the editing tabs, both to make an unsaved edit and to compare what the lists show
 * with the image. ScriptedDialogs records and answers the questions, except in the last test,
 * where the toolkit's own alert windows are answered by a timer-driven ToolkitBoxUser.
 */
#include "app/MainContentComponent.h"
#include "tests/app/AlertWindows.h"
#include "tests/app/GlobalPageTestSupport.h"

#include <algorithm>
#include <functional>
#include <set>

using shelltest::pump;
using shelltest::pumpUntil;

namespace
{
    // Dialogs are counted by exact title, so this must match the page's question word for word.
    const juce::String replaceQuestion = "Replace the unsaved changes with the layer from the hardware?";
    // Adding a port of this name changes the port list; the tests then wait for three more
    // attaches.
    const juce::String plainPort = "Midi Through Port-0";

    // Every list of an editor's editing pages, also those on tabs not shown.
    template <typename Editor>
    std::vector<SettingCustomComboBox*> editingListsOf (Editor& editor)
    {
        std::vector<SettingCustomComboBox*> lists;
        // A component can be reached both as a child and as tab content; the set stops the second
        // visit, so no list is pushed twice.
        std::set<juce::Component*> seen;

        // Held in a std::function so that the lambda can call itself for each child.
        std::function<void (juce::Component&)> walk = [&] (juce::Component& c)
        {
            if (! seen.insert (&c).second)
                return;

            if (auto* box = dynamic_cast<SettingCustomComboBox*> (&c))
                lists.push_back (box);

            for (auto* child : c.getChildren())
                walk (*child);

            // The content of a tab that is not shown need not be among the TabbedComponent's
            // children, so every tab's content is walked explicitly; the seen set absorbs the one
            // that is already a child.
            if (auto* tabs = dynamic_cast<juce::TabbedComponent*> (&c))
                for (int i = 0; i < tabs->getNumTabs(); ++i)
                    walk (*tabs->getTabContentComponent (i));
        };

        const auto& tabs = editor.getTabs();

        // Starts at tab 1: only the editing pages are searched, the same tabs that
        // editingPage(index) reaches as tab index + 1.
        for (int i = 1; i < tabs.getNumTabs(); ++i)
            walk (*tabs.getTabContentComponent (i));

        return lists;
    }

    // Bytes from `low` to `high`.
    std::vector<uint8_t> randomImageInRange (int size, unsigned seed, int low, int high)
    {
        std::mt19937 rng (seed);
        std::vector<uint8_t> bytes ((size_t) size);

        for (auto& b : bytes)
            b = (uint8_t) (low + (int) (rng() % (unsigned) (high - low + 1)));

        return bytes;
    }

    template <typename Editor>
    std::vector<uint8_t> imageOf (const Editor& editor)
    {
        const auto& block = editor.getLayerBlock();
        // The length comes from the image array's own type, not from Traits::imageSize.
        return { std::begin (block.image), std::end (block.image) };
    }

    // The shell with one simulated controller of the model, after the start's
    // three attaches; the controller holds `layerA` and answers in the mode given.
    template <typename Editor>
    struct ShellWithController
    {
        using Traits = GlobalPageTraits<Editor>;

        explicit ShellWithController (const std::vector<uint8_t>& layerA, bool mcMode)
        {
            // All of the controller's setup comes before MainContentComponent exists, so the
            // shell's first scans already find it answering with this layer and mode.
            installLayerCodecs (midi);
            controller = &midi.addController (Traits::korvenModel);
            DeviceInfo info;
            info.mcMode = mcMode ? 1 : 0;
            controller->setDeviceInfo (info);
            controller->setLayerImage (1, layerA);

            content = std::make_unique<MainContentComponent>();
            // The start attaches three times; later settle calls pass 6 and 9 because the count is
            // a total over the shell's life.
            settle (3);
        }

        ~ShellWithController()
        {
            // The shell goes first, then pending messages are pumped and any reply still held is
            // taken, so the next test starts without leftovers.
            content.reset();
            pump (20);
            KORVEN::takeReply();
        }

        // Waits until the shell has attached `count` times in all.
        void settle (int count)
        {
            EXPECT_TRUE (pumpUntil ([&] { return midi.getNumOpenCalls (false) >= count; }, 30000));
            // Once the attach count is reached, the pump lets the attach's follow-up work run, the
            // controller answers everything sent, and a last pump delivers those answers.
            pump (300);
            controller->waitUntilIdle();
            pump (50);
        }

        Editor& editor()
        {
            // if constexpr keeps each instantiation to the one getter for its model.
            if constexpr (std::is_same_v<Editor, DuventModeComponent>)
                return content->getDuventEditor();
            else
                return content->getNubelEditor();
        }

        GlobalPageBase& page() { return *editor().getGlobalPage(); }

        // The user's pick of another item in the first enabled list of the editing pages.
        void editOneList()
        {
            for (auto* box : editingListsOf (editor()))
            {
                if (box->isEnabled() && box->getNumItems() > 2)
                {
                    // Choosing 3 when 2 is selected and 2 otherwise always changes the selection;
                    // the synchronous notification updates the editor's image before returning,
                    // which callers check with ASSERT_NE.
                    box->setSelectedId (box->getSelectedId() == 2 ? 3 : 2, juce::sendNotificationSync);
                    return;
                }
            }

            // FAIL only ends this method; the test goes on and is marked failed.
            FAIL() << "no list to edit";
        }

        int numQuestions (const juce::String& title) const
        {
            const auto titles = dialogs.titles();
            return (int) std::count (titles.begin(), titles.end(), title);
        }

        SimulatedMidiSystem midi;
        ScriptedDialogs dialogs;
        SimulatedController* controller = nullptr;
        std::unique_ptr<MainContentComponent> content;
    };

    template <typename Editor>
    class GlobalPageInShellTest : public ::testing::Test {};
}

TYPED_TEST_SUITE (GlobalPageInShellTest, GlobalPageEditors);

TYPED_TEST (GlobalPageInShellTest, PagesEnabledByStandardShowTheLayerReadInMcMode)
{
    using Traits = GlobalPageTraits<TypeParam>;

    // Every byte 1 to 4: no list's first or last item, and most name one.
    const auto layer = randomImageInRange (Traits::imageSize, 5, 1, 4);
    ShellWithController<TypeParam> shell (layer, true);
    auto& editor = shell.editor();

    ASSERT_EQ (imageOf (editor), layer);
    ASSERT_FALSE (editor.getTabs().getTabContentComponent (1)->isEnabled());

    // Until standard is clicked, the first editing tab stays disabled even in MC mode.
    shell.page().standard.triggerClick();
    pump (50);

    for (int i = 1; i < editor.getTabs().getNumTabs(); ++i)
        ASSERT_TRUE (editor.getTabs().getTabContentComponent (i)->isEnabled()) << i;

    int shown = 0;

    for (auto* box : editingListsOf (editor))
    {
        // Id 0 means no item is selected; disabled lists are skipped as well.
        if (! box->isEnabled() || box->getSelectedId() == 0)
            continue;

        ++shown;
        // A list shows image byte b as item id b + 1; byte 3 is shown as id 4.
        EXPECT_EQ (box->getSelectedId() - 1, layer[(size_t) box->dataOffset])
            << "image byte " << box->dataOffset << " shown as " << box->getText();
    }

    // More than half as many lists as image bytes must show a value, so the check cannot pass with
    // only a few lists.
    EXPECT_GT (shown, Traits::imageSize / 2);
    EXPECT_EQ (imageOf (editor), layer);
    // Reading the layer in MC mode asks nothing.
    EXPECT_TRUE (shell.dialogs.shown.empty());
}

TEST (GlobalPageInShell, ARescanAsksBeforeReplacingUnsavedEdits)
{
    // The page is the same for both models; each answer is tried on one of them.
    {
        SCOPED_TRACE ("No keeps the edits, asked once, and again after a new edit");
        const auto layer = globalpagetest::randomImage (718, 21);
        ShellWithController<DuventModeComponent> shell (layer, false);
        // With no unsaved edits, the three start attaches read silently.
        EXPECT_TRUE (shell.dialogs.shown.empty());   // nothing unsaved: silent

        shell.editOneList();
        const auto edited = imageOf (shell.editor());
        ASSERT_NE (edited, layer);

        shell.midi.addPort (false, plainPort);
        shell.settle (6);

        // Three attaches, but the question is asked once, and only one box is ever open.
        EXPECT_EQ (shell.numQuestions (replaceQuestion), 1);
        EXPECT_EQ (shell.dialogs.mostOpenAtOnce, 1);
        EXPECT_EQ (imageOf (shell.editor()), edited);
        EXPECT_EQ (shell.page().configDataState.getText(), "Za DA D4 Iveze Rirezo");
        // No keeps the edits, yet the page stays attached to an output device.
        EXPECT_NE (shell.page().getOutputDevice(), nullptr);

        shell.editOneList();
        const auto editedAgain = imageOf (shell.editor());
        shell.midi.addPort (true, plainPort);
        // A new edit makes the next rescan ask again, bringing the total to two questions.
        shell.settle (9);

        EXPECT_EQ (shell.numQuestions (replaceQuestion), 2);
        EXPECT_EQ (imageOf (shell.editor()), editedAgain);

        const auto& question = shell.dialogs.shown.back();
        EXPECT_EQ (question.kind, ScriptedDialogs::Kind::question);
        EXPECT_EQ (question.firstButton, "Yes");
        EXPECT_EQ (question.secondButton, "No");
    }

    {
        SCOPED_TRACE ("Yes reads the controller's layer");
        const auto layer = globalpagetest::randomImage (263, 22);
        ShellWithController<NubelModeComponent> shell (layer, false);

        shell.editOneList();
        ASSERT_NE (imageOf (shell.editor()), layer);

        // The next question is answered Yes.
        shell.dialogs.answers = { true };
        shell.midi.addPort (false, plainPort);
        shell.settle (6);

        EXPECT_EQ (shell.numQuestions (replaceQuestion), 1);
        EXPECT_EQ (shell.dialogs.mostOpenAtOnce, 1);
        // Yes replaces the edit with the layer the controller holds.
        EXPECT_EQ (imageOf (shell.editor()), layer);
    }
}

TEST (GlobalPageInShell, AttachesWhoseWarningIsOpenRunOneAfterTheOther)
{
    const auto layer = globalpagetest::randomImage (718, 25);
    ShellWithController<DuventModeComponent> shell (layer, false);
    // From here on, every layer read the controller answers fails its CRC check.
    shell.controller->setCorruptLayerCrc (true);

    shell.midi.addPort (false, plainPort);
    shell.settle (6);

    // One warning for each of the rescan's three attaches, shown one after the other; the image
    // keeps the layer read at the start.
    EXPECT_EQ (shell.numQuestions ("Data CRC error, please try get Layer again"), 3);
    EXPECT_EQ (shell.dialogs.mostOpenAtOnce, 1);
    EXPECT_EQ (imageOf (shell.editor()), layer);
}

TEST (GlobalPageInShell, APortChangeDuringAPageQuestionIsScannedAfterTheCommand)
{
    const auto layer = globalpagetest::randomImage (263, 23);
    ShellWithController<NubelModeComponent> shell (layer, false);
    auto& dialogs = shell.dialogs;

    // Long enough for the port poll to see the new port while the box is open.
    dialogs.openMs = 700;
    // Stays -1 unless a box other than the confirmation is shown.
    int opensWhenDone = -1;

    // On the confirmation, the port appears while the box is open; on the result box, the attach
    // count seen at that moment is recorded.
    dialogs.whileOpen = [&] (const ScriptedDialogs::Shown& box)
    {
        if (box.title == "Do you really want?")
            shell.midi.addPort (false, plainPort);
        else
            opensWhenDone = shell.midi.getNumOpenCalls (false);
    };

    dialogs.answers = { true };
    shell.page().getA.triggerClick();
    shell.settle (6);

    EXPECT_EQ (dialogs.titles(), juce::StringArray ({ "Do you really want?", "Get from Layer A OK" }));
    // Still the start's three attaches when the command finishes: the port change is not scanned
    // during the command but after it, giving six.
    EXPECT_EQ (opensWhenDone, 3);
    EXPECT_EQ (dialogs.mostOpenAtOnce, 1);
    EXPECT_EQ (shell.midi.getNumOpenCalls (false), 6);
    EXPECT_EQ (imageOf (shell.editor()), layer);
    EXPECT_EQ (shell.page().configDataState.getText(), "Za DA D4 Iveze Rirezo");
}

namespace
{
    // A user at the toolkit's message boxes: answers the box on top, once it has
    // been open for a while, with its button of that text, and counts the boxes
    // that are open at once.
    class ToolkitBoxUser final : private juce::Timer
    {
    public:
        explicit ToolkitBoxUser (juce::String buttonText) : answer (std::move (buttonText))  { startTimer (20); }
        ~ToolkitBoxUser() override  { stopTimer(); }

        juce::StringArray answered;
        int mostOpenAtOnce = 0;

    private:
        void timerCallback() override
        {
            // Counts the alert windows on the desktop at each 20 ms tick.
            mostOpenAtOnce = juce::jmax (mostOpenAtOnce, (int) alertwindows::onDesktop().size());

            auto* top = alertwindows::onTop();
            const auto now = juce::Time::getMillisecondCounter();

            // A new box on top restarts the clock; a box is answered only after it has stayed on
            // top for 500 ms.
            if (top != onTop)
            {
                onTop = top;
                onTopSince = now;
                return;
            }

            if (top == nullptr || now - onTopSince < 500)
                return;

            // With no button of that text, nothing happens and the next tick tries again.
            if (auto* button = alertwindows::findButton (*top, answer))
            {
                answered.add (top->getName());
                button->triggerClick();
                // Clearing onTop makes the next box wait its 500 ms, even if it reuses the same
                // component.
                onTop = nullptr;
            }
        }

        const juce::String answer;
        juce::Component* onTop = nullptr;
        juce::uint32 onTopSince = 0;
    };
}

TEST (GlobalPageInShell, TheToolkitsReplaceQuestionIsOneBoxWhoseAnswerHolds)
{
    const auto layer = globalpagetest::randomImage (718, 24);
    ShellWithController<DuventModeComponent> shell (layer, false);
    shell.editOneList();
    const auto edited = imageOf (shell.editor());
    ASSERT_NE (edited, layer);

    Dialogs::setCurrent (nullptr);   // the toolkit's own boxes
    ToolkitBoxUser user ("No");
    shell.midi.addPort (false, plainPort);
    shell.settle (6);

    // Exactly one box was answered, the replace question, and No kept the edit and the device.
    EXPECT_EQ (user.answered, juce::StringArray (replaceQuestion));
    EXPECT_EQ (user.mostOpenAtOnce, 1);
    EXPECT_EQ (imageOf (shell.editor()), edited);
    EXPECT_NE (shell.page().getOutputDevice(), nullptr);
}
