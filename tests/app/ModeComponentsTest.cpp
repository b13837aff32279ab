/*
 * Typed tests run the same checks against both editor mode components, each paired with an
 * `Expected` specialization that holds its chooser text, its own model, its snapshot name and its
 * tab names. Each test builds a fresh editor, mostly sized 1210 x 651, and checks one of four
 * things: the global page's children and their looks, the tab layout and painting, the EDITED mark
 * driven by the shared `editedValue`, or how `setDevice` hands reference-counted devices to the
 * global page.
 */
#include "duvent/DuventModeComponent.h"
#include "nubel/NubelModeComponent.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <gtest/gtest.h>

using shelltest::pump;
using shelltest::pumpUntil;

namespace
{
    // Only declared, so an editor type without a specialization fails to compile instead of
    // running with wrong expectations.
    template <typename Editor> struct Expected;

    template <> struct Expected<DuventModeComponent>
    {
        static constexpr const char* chooserText = "KORVEN DUVENT Dummy";
        // The model button for this model has its text in the accent 0xffffab00, and the other
        // model's button has dark blue text.
        static constexpr EditorModel own = EditorModel::duvent;
        static constexpr EditorModel other = EditorModel::nubel;
        static constexpr const char* snapshot = "duvent-editor";
        // Compared whole with `getTabNames`, so both the count and the order of the tabs must
        // match.
        static inline const juce::StringArray tabNames { "GLOBAL", "FADERS+FOOT", "FADER-TOUCH", "ENCODERS", "BUTTONS" };
    };

    template <> struct Expected<NubelModeComponent>
    {
        static constexpr const char* chooserText = "KORVEN NUBEL Dummy";
        static constexpr EditorModel own = EditorModel::nubel;
        static constexpr EditorModel other = EditorModel::duvent;
        static constexpr const char* snapshot = "nubel-editor";
        static inline const juce::StringArray tabNames { "GLOBAL", "FADERS", "ENCODERS", "BUTTONS" };
    };

    template <typename Editor>
    class ModeComponentTest : public ::testing::Test
    {
    protected:
        SimulatedMidiSystem sim;
    };

    using Editors = ::testing::Types<DuventModeComponent, NubelModeComponent>;
}

// Each TYPED_TEST below is instantiated once per type in `Editors`, so every test runs for both
// editors.
TYPED_TEST_SUITE (ModeComponentTest, Editors);

TYPED_TEST (ModeComponentTest, GlobalPageOffersTheShellItsFiveChildrenWithTheirLooks)
{
    using Want = Expected<TypeParam>;
    TypeParam editor;
    // The bounds checked later follow from this size: the tabs reduced by 5 become (5, 5, 1200,
    // 641).
    editor.setSize (1210, 651);
    auto& page = *editor.getGlobalPage();

    // The shell reaches these by member; the pages name them for everything else.
    EXPECT_EQ (page.deviceComboBox.getName(), "");
    EXPECT_EQ (page.previewDuvent.getName(), "previewDuvent");
    EXPECT_EQ (page.previewNubel.getName(), "previewNubel");
    EXPECT_EQ (page.configDataState.getName(), "configDataState");
    EXPECT_EQ (page.descriptionLabel.getName(), "descriptionLabel");

    // With no items, the combo box shows its nothing-selected text, which differs per editor.
    EXPECT_EQ (page.deviceComboBox.getNumItems(), 0);
    EXPECT_EQ (page.deviceComboBox.getTextWhenNothingSelected(), Want::chooserText);
    EXPECT_EQ (page.deviceComboBox.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xff444444));
    EXPECT_EQ (page.deviceComboBox.findColour (juce::ComboBox::textColourId), juce::Colours::whitesmoke);
    EXPECT_EQ (page.deviceComboBox.findColour (juce::ComboBox::outlineColourId), juce::Colours::grey);
    EXPECT_TRUE (page.deviceComboBox.isVisible());

    EXPECT_EQ (page.previewDuvent.getButtonText(), "DUVENT");
    EXPECT_EQ (page.previewNubel.getButtonText(), "NUBEL");

    // Both buttons are checked on every editor: for the Nubel editor, NUBEL gets the accent text
    // and DUVENT dark blue, and the reverse for Duvent.
    for (auto model : { EditorModel::duvent, EditorModel::nubel })
    {
        auto& button = page.modelButton (model);
        EXPECT_TRUE (button.isVisible());
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colours::darkgrey);
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId),
                   model == Want::own ? juce::Colour (0xffffab00) : juce::Colours::darkblue);
    }

    EXPECT_EQ (page.configDataState.getText(), "empty");
    // Hidden but still a child of the page, so it can be shown later without being added again.
    EXPECT_FALSE (page.configDataState.isVisible());
    EXPECT_EQ (page.configDataState.getParentComponent(), &page);

    EXPECT_EQ (page.descriptionLabel.getText(), "No device is connected, please manually choose device");
    EXPECT_TRUE (page.descriptionLabel.isVisible());
    EXPECT_EQ (page.descriptionLabel.findColour (juce::Label::textColourId), juce::Colours::grey);
    EXPECT_EQ (page.descriptionLabel.getFont().getTypefaceName(), "Arial");
    EXPECT_FLOAT_EQ (page.descriptionLabel.getFont().getHeight(), 14.0f);
    EXPECT_FALSE (page.descriptionLabel.isEditable());

    shelltest::writeSnapshot (editor, Want::snapshot);
}

TYPED_TEST (ModeComponentTest, ShowsItsPagesInTabsWithTheGlobalPageFirst)
{
    TypeParam editor;
    editor.setSize (1210, 651);
    const auto& tabs = editor.getTabs();

    EXPECT_EQ (tabs.getOrientation(), juce::TabbedButtonBar::TabsAtTop);
    EXPECT_EQ (tabs.getTabNames(), Expected<TypeParam>::tabNames);
    EXPECT_EQ (tabs.getCurrentTabIndex(), 0);
    EXPECT_EQ (tabs.getTabContentComponent (0), editor.getGlobalPage());

    for (int i = 0; i < tabs.getNumTabs(); ++i)
        EXPECT_EQ (tabs.getTabBackgroundColour (i), juce::Colour (0xff333333)) << i;

    EXPECT_EQ (tabs.getTabbedButtonBar().findColour (juce::TabbedButtonBar::frontTextColourId), juce::Colour (0xffffd700));
    EXPECT_EQ (tabs.getBounds(), editor.getLocalBounds().reduced (5));
    // Placed near the right end of the 1210-pixel width, at x 1089 to 1186.
    EXPECT_EQ (editor.getEditedLabel().getBounds(), juce::Rectangle<int> (1089, 7, 97, 26));
    EXPECT_EQ (editor.getEditedLabel().findColour (juce::Label::outlineColourId), juce::Colour (0xffffd700));
    EXPECT_TRUE (editor.isOpaque());

    // The grey panel is fixed in pixels: it shows beside the tab row up to x 688.
    const auto picture = editor.createComponentSnapshot (editor.getLocalBounds());
    // x 680 lies inside the fixed grey panel, and x 695 lies past its end at 688, where the opaque
    // editor shows black.
    EXPECT_EQ (picture.getPixelAt (680, 15), juce::Colour (0xff333333));
    EXPECT_EQ (picture.getPixelAt (695, 15), juce::Colours::black);
}

TYPED_TEST (ModeComponentTest, EditedMarkAppearsInBothEditorsOnceTheFlagIsSet)
{
    DuventModeComponent duvent;
    NubelModeComponent nubel;
    TypeParam editor;   // a third one clears the flag again, as the shell's editors do at start

    // Constructing the three editors leaves the shared flag false.
    EXPECT_FALSE (static_cast<bool> (editedValue.getValue()));

    for (const juce::Label* mark : { &duvent.getEditedLabel(), &nubel.getEditedLabel(), &editor.getEditedLabel() })
    {
        EXPECT_EQ (mark->getName(), "editedLable");
        EXPECT_EQ (mark->getText(), "EDITED");
        EXPECT_FALSE (mark->isVisible());
        EXPECT_EQ (mark->findColour (juce::Label::backgroundColourId), juce::Colour (0xffff0000));
        EXPECT_EQ (mark->findColour (juce::Label::textColourId), juce::Colour (0xffffd700));
    }

    editedValue = true;
    // The labels change only once the message loop delivers the new value, so the loop runs until
    // all three are visible.
    EXPECT_TRUE (pumpUntil ([&] { return duvent.getEditedLabel().isVisible() && nubel.getEditedLabel().isVisible()
                                           && editor.getEditedLabel().isVisible(); }));

    // Nothing hides it again.
    editedValue = false;
    // Lets the change back to false be delivered before checking that the marks stay shown.
    pump();
    EXPECT_TRUE (duvent.getEditedLabel().isVisible());
    EXPECT_TRUE (editor.getEditedLabel().isVisible());
}

TYPED_TEST (ModeComponentTest, SetDeviceSharesTheDevicesWithTheGlobalPageAndNullDetaches)
{
    TypeParam editor;
    auto& page = *editor.getGlobalPage();
    // Two separate devices with the same port name, each held by the test's `Ptr`, so each count
    // starts at 1.
    KORVEN::Ptr input = new KORVEN (new MidiDeviceListEntry ("KORVEN DUVENT MIDI 1"));
    KORVEN::Ptr output = new KORVEN (new MidiDeviceListEntry ("KORVEN DUVENT MIDI 1"));

    editor.distributeData();
    EXPECT_TRUE (editor.setDevice (input, output));
    EXPECT_EQ (page.getInputDevice(), input);
    EXPECT_EQ (page.getOutputDevice(), output);
    EXPECT_EQ (output->getReferenceCount(), 3);   // the test, the editor and its page

    // The same pair again changes no count.
    EXPECT_TRUE (editor.setDevice (input, output));
    // Setting the same pair again takes no further references on either device.
    EXPECT_EQ (input->getReferenceCount(), 3);
    EXPECT_EQ (output->getReferenceCount(), 3);

    // A text other than "empty" makes the reset on detaching observable.
    page.configDataState.setText ("LayerA", juce::dontSendNotification);
    editor.distributeData();
    EXPECT_TRUE (editor.setDevice (nullptr, nullptr));
    EXPECT_EQ (page.getOutputDevice(), nullptr);
    // After detaching, only the test's own pointers hold the devices.
    EXPECT_EQ (input->getReferenceCount(), 1);
    EXPECT_EQ (output->getReferenceCount(), 1);
    EXPECT_EQ (page.configDataState.getText(), "empty");
}
