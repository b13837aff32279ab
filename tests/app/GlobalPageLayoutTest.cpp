/*
 * Typed tests that build each editor at a fixed size with no controller attached, then check the
 * global page's children. They cover names, texts, enabled and toggle states, colours, the two
 * combo boxes' items, the help text, and the bounds laid out at two page sizes. A snapshot's
 * sampled pixels check the drawn frame. The polarity buttons and their caption exist only where
 * the model's traits report polarity, and each model has its own help text. The fixture declares
 * the MIDI system before the editor, so the editor is built after it and destroyed before it.
 */
#include "tests/app/GlobalPageTestSupport.h"

using shelltest::findChild;

namespace
{
    template <typename Editor>
    class GlobalPageLayout : public ::testing::Test
    {
    protected:
        GlobalPageLayout()
        {
            // Gives the editor a size before any test looks at the page.
            editor.setSize (1210, 651);
        }

        // Dereferences without a check. Every test here requires the page to exist.
        GlobalPageBase& page() { return *editor.getGlobalPage(); }

        SimulatedMidiSystem midi;
        Editor editor;
    };

    // Expected help text for models with polarity, compared by exact equality, so every space and
    // newline matters.
    const char* const duventHelp =
        "              RX MIDI CONTROL    \n\n"
        "KORVEN Fader                CC1 - CC9\n"
        "LED Ring Behavior            CC10-CC25\n"
        "LED Ring Value                 CC26-CC41\n"
        "FOOT Ctrl LEDs                CC42-CC43\n"
        "Button LEDs                      NOTE0-NOTE38\n"
        "Layer A Select                   Program Change 0\n"
        "Layer B Select                   Program Change 1\n"
        "Standard MODE                CC127 Value 0\n"
        "MC MODE                         CC127 Value 1\n";

    // Expected help text for models without polarity. It has fewer lines and different CC ranges.
    const char* const nubelHelp =
        "              RX MIDI CONTROL    \n\n"
        "LED Ring Behavior            CC01-CC08\n"
        "LED Ring Value                 CC09-CC16\n"
        "Button LEDs                      NOTE0-NOTE15\n"
        "Layer A Select                   Program Change 0\n"
        "Layer B Select                   Program Change 1\n"
        "Standard MODE                CC127 Value 0\n"
        "MC MODE                         CC127 Value 1\n";
}

TYPED_TEST_SUITE (GlobalPageLayout, GlobalPageEditors);

TYPED_TEST (GlobalPageLayout, BuildsEveryChildWithItsNameTextAndStartingState)
{
    using Traits = GlobalPageTraits<TypeParam>;
    auto& page = this->page();

    struct Expect { const char* name; const char* text; bool enabled; };

    const Expect buttons[] = {
        { "load", "Load", true }, { "save", "Save", true }, { "getA", "Get A", false }, { "getB", "Get B", false },
        { "dumpA", "Dump A", false }, { "dumpB", "Dump B", false }, { "update", "Update", false },
        { "standard", "Standard", true }, { "mc", "MC", true }, { "negative", "-", false }, { "positive", "+", false },
    };

    for (const auto& e : buttons)
    {
        auto* button = findChild<juce::TextButton> (page, e.name);
        // The polarity buttons must be absent, not just hidden, on models without polarity.
        const auto isPolarity = juce::String (e.name) == "negative" || juce::String (e.name) == "positive";

        if (isPolarity && ! Traits::hasPolarity)
        {
            EXPECT_EQ (button, nullptr) << e.name;
            continue;
        }

        ASSERT_NE (button, nullptr) << e.name;
        EXPECT_EQ (button->getButtonText(), e.text);
        EXPECT_EQ (button->isEnabled(), e.enabled) << e.name;
        EXPECT_TRUE (button->isVisible());
        // Of all the buttons, only "standard" starts toggled on.
        EXPECT_EQ (button->getToggleState(), juce::String (e.name) == "standard") << e.name;
        EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff444444));
        EXPECT_EQ (button->findColour (juce::TextButton::textColourOffId), juce::Colour (0xffa8a8a8));
    }

    EXPECT_EQ (page.standard.findColour (juce::TextButton::textColourOnId), juce::Colour (0xffffab00));

    const std::pair<const char*, const char*> captions[] = {
        { "presetsOnComputer", "PRESETS ON COMPUTER" }, { "fromHardware", "FROM HARDWARE" },
        { "toHardware", "TO HARDWARE" }, { "firmware", "FIRMWARE" }, { "layerTransfer", "LAYER TRANSFER" },
        { "mode", "MODE" }, { "deviceID", "DEVICE ID" }, { "globalCH", "GLOBAL CH" }, { "hardware", "HARDWARE" },
        { "footSwitchPolarity", "FOOT SWITCH POLARITY" },
    };

    for (auto [name, text] : captions)
    {
        auto* label = findChild (page, name);

        if (juce::String (name) == "footSwitchPolarity" && ! Traits::hasPolarity)
        {
            EXPECT_EQ (label, nullptr);
            continue;
        }

        ASSERT_NE (label, nullptr) << name;
        EXPECT_EQ (label->getText(), text);
        EXPECT_FALSE (label->isEditableOnSingleClick() || label->isEditableOnDoubleClick());
        EXPECT_EQ (label->findColour (juce::Label::textColourId), juce::Colour (0xffffab00));
        // Every caption is 16 high except "layerTransfer", which is 15.
        EXPECT_FLOAT_EQ (label->getFont().getHeight(), juce::String (name) == "layerTransfer" ? 15.0f : 16.0f);
    }

    auto* help = findChild (page, "rxMidiControl");
    ASSERT_NE (help, nullptr);
    EXPECT_EQ (help->getText(), Traits::hasPolarity ? duventHelp : nubelHelp);

    // The lists show a text that is no selection, and "CH   1" is no item's text.
    EXPECT_EQ (page.deviceIdComboBox.getText(), "ID   1");
    // Selected id 0 means no item is chosen, although the box shows a text.
    EXPECT_EQ (page.deviceIdComboBox.getSelectedId(), 0);
    // The initial text has three spaces after "CH", while items like "CH  1" have two, so the text
    // matches no item.
    EXPECT_EQ (page.globalChannelComboBox.getText(), "CH   1");
    EXPECT_EQ (page.globalChannelComboBox.getSelectedId(), 0);
    EXPECT_FALSE (page.deviceIdComboBox.isEnabled());
    EXPECT_FALSE (page.globalChannelComboBox.isEnabled());

    ASSERT_EQ (page.deviceIdComboBox.getNumItems(), 16);
    EXPECT_EQ (page.deviceIdComboBox.getItemText (15), "ID   16");
    EXPECT_EQ (page.deviceIdComboBox.getItemId (15), 16);
    ASSERT_EQ (page.globalChannelComboBox.getNumItems(), 17);
    EXPECT_EQ (page.globalChannelComboBox.getItemText (0), "Off");
    // "Off" is first with id 19, and the channels take ids equal to their numbers, so item 16 has
    // id 16.
    EXPECT_EQ (page.globalChannelComboBox.getItemId (0), 19);
    EXPECT_EQ (page.globalChannelComboBox.getItemText (1), "CH  1");
    EXPECT_EQ (page.globalChannelComboBox.getItemId (16), 16);
    EXPECT_EQ (page.globalChannelComboBox.findColour (juce::ComboBox::textColourId), juce::Colours::gold);

    // The bar waits outside the page for the first update.
    EXPECT_EQ (page.getUpdateProgressBar().getParentComponent(), nullptr);
    EXPECT_EQ (page.getUpdateProgressBar().findColour (juce::ProgressBar::foregroundColourId), juce::Colour (50, 50, 100));
}

TYPED_TEST (GlobalPageLayout, PlacesChildrenAtFractionsOfThePageAtAnySize)
{
    auto& page = this->page();

    for (auto size : { juce::Point<int> (1000, 600), juce::Point<int> (1500, 900) })
    {
        page.setSize (size.x, size.y);
        // Converts page fractions to pixels, rounding each value separately. At 1000x600, load's
        // (0.04, 0.1, 0.1, 0.05) becomes (40, 60, 100, 30).
        const auto at = [&size] (double x, double y, double w, double h)
        {
            return juce::Rectangle<int> (juce::roundToInt (x * size.x), juce::roundToInt (y * size.y),
                                         juce::roundToInt (w * size.x), juce::roundToInt (h * size.y));
        };

        EXPECT_EQ (page.load.getBounds(), at (0.04, 0.1, 0.1, 0.05));
        EXPECT_EQ (page.dumpB.getBounds(), at (0.72, 0.1, 0.1, 0.05));
        EXPECT_EQ (page.update.getBounds(), at (0.88, 0.1, 0.1, 0.05));
        EXPECT_EQ (page.mc.getBounds(), at (0.2, 0.39, 0.1, 0.05));
        EXPECT_EQ (page.globalChannelComboBox.getBounds(), at (0.45, 0.65, 0.1, 0.05));
        EXPECT_EQ (page.rxMidiControl.getBounds(), at (0.65, 0.38, 0.35, 0.35));
        EXPECT_EQ (page.descriptionLabel.getBounds(), at (0.3, 0.9, 0.4, 0.05));

        if (GlobalPageTraits<TypeParam>::hasPolarity)
        {
            EXPECT_EQ (page.positive.getBounds(), at (0.2, 0.65, 0.1, 0.05));
        }
    }

    // The frame in the accent colour, the page black inside.
    page.setSize (1000, 600);
    // The snapshot includes child components, so the sampled points must fall where no child
    // covers the frame.
    const auto image = page.createComponentSnapshot (page.getLocalBounds(), true, 1.0f);
    EXPECT_EQ (image.getPixelAt (1, 300).getARGB(), 0xffffab00u);
    EXPECT_EQ (image.getPixelAt (300, 150).getARGB(), 0xffffab00u);   // the line at a quarter of the height
    EXPECT_EQ (image.getPixelAt (620, 400).getARGB(), 0xffffab00u);   // the upright between the panels
    // A point inside a panel with no child on it shows the black background.
    EXPECT_EQ (image.getPixelAt (100, 200).getARGB(), 0xff000000u);

    // Writes the page image under a name chosen by whether the model has polarity.
    shelltest::writeSnapshot (page, GlobalPageTraits<TypeParam>::hasPolarity ? "duvent-global" : "nubel-global");
}
