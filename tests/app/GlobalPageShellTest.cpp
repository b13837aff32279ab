#include "app/MainContentComponent.h"
#include "tests/app/GlobalPageTestSupport.h"

#include <algorithm>
#include <functional>
#include <set>

using shelltest::pump;
using shelltest::pumpUntil;

namespace
{

    // Every list of an editor's editing pages, also those on tabs not shown.
    template <typename Editor>
    std::vector<SettingCustomComboBox*> editingListsOf (Editor& editor)
    {
        std::vector<SettingCustomComboBox*> lists;
        std::set<juce::Component*> seen;

        std::function<void (juce::Component&)> walk = [&] (juce::Component& c)
        {
            if (! seen.insert (&c).second)
                return;

            if (auto* box = dynamic_cast<SettingCustomComboBox*> (&c))
                lists.push_back (box);

            for (auto* child : c.getChildren())
                walk (*child);

            if (auto* tabs = dynamic_cast<juce::TabbedComponent*> (&c))
                for (int i = 0; i < tabs->getNumTabs(); ++i)
                    walk (*tabs->getTabContentComponent (i));
        };

        const auto& tabs = editor.getTabs();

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
            installLayerCodecs (midi);
            controller = &midi.addController (Traits::korvenModel);
            DeviceInfo info;
            info.mcMode = mcMode ? 1 : 0;
            controller->setDeviceInfo (info);
            controller->setLayerImage (1, layerA);

            content = std::make_unique<MainContentComponent>();
            settle (3);
        }

        ~ShellWithController()
        {
            content.reset();
            pump (20);
            KORVEN::takeReply();
        }

        // Waits until the shell has attached `count` times in all.
        void settle (int count)
        {
            EXPECT_TRUE (pumpUntil ([&] { return midi.getNumOpenCalls (false) >= count; }, 30000));
            pump (300);
            controller->waitUntilIdle();
            pump (50);
        }

        Editor& editor()
        {
            if constexpr (std::is_same_v<Editor, DuventModeComponent>)
                return content->getDuventEditor();
            else
                return content->getNubelEditor();
        }

        GlobalPageBase& page() { return *editor().getGlobalPage(); }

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

    shell.page().standard.triggerClick();
    pump (50);

    for (int i = 1; i < editor.getTabs().getNumTabs(); ++i)
        ASSERT_TRUE (editor.getTabs().getTabContentComponent (i)->isEnabled()) << i;

    int shown = 0;

    for (auto* box : editingListsOf (editor))
    {
        if (! box->isEnabled() || box->getSelectedId() == 0)
            continue;

        ++shown;
        EXPECT_EQ (box->getSelectedId() - 1, layer[(size_t) box->dataOffset])
            << "image byte " << box->dataOffset << " shown as " << box->getText();
    }

    EXPECT_GT (shown, Traits::imageSize / 2);
    EXPECT_EQ (imageOf (editor), layer);
    EXPECT_TRUE (shell.dialogs.shown.empty());
}
