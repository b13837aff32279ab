/*
 * Builds the full mode editor over a simulated MIDI system. It checks that the four editing pages
 * follow GLOBAL in the tab control, each in one dark tab colour. It also checks that, after
 * distributeData, a pick on each page's first strip survives a refresh of all pages, so the pages
 * share the layer image that their refresh reads back.
 */
#include "StripPageProbe.h"

#include "duvent/DuventModeComponent.h"
#include "tests/sim/SimulatedMidiSystem.h"

#include <gtest/gtest.h>

TEST (DuventModeComponentPages, EditingPagesFollowGlobalInTabOrder)
{
    SimulatedMidiSystem sim;
    DuventModeComponent editor;
    const auto& tabs = editor.getTabs();

    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ({ "GLOBAL", "FADERS+FOOT", "FADER-TOUCH", "ENCODERS", "BUTTONS" }));
    EXPECT_EQ (tabs.getTabContentComponent (1), editor.fadersFootPage);
    EXPECT_EQ (tabs.getTabContentComponent (2), editor.fadersTouchPage);
    EXPECT_EQ (tabs.getTabContentComponent (3), editor.encodersPage);
    EXPECT_EQ (tabs.getTabContentComponent (4), editor.buttonsPage);

    for (int i = 1; i < tabs.getNumTabs(); ++i)
        EXPECT_EQ (tabs.getTabBackgroundColour (i), juce::Colour (0xff333333)) << tabs.getTabNames()[i];
}

TEST (DuventModeComponentPages, DistributeDataGivesEveryEditingPageTheLayerImage)
{
    SimulatedMidiSystem sim;
    DuventModeComponent editor;
    editor.distributeData();

    const std::vector<juce::Component*> pages {
        editor.fadersFootPage, editor.fadersTouchPage,
        editor.encodersPage->page1To8, editor.encodersPage->page9To16,
        editor.buttonsPage->page1To8, editor.buttonsPage->page34To39,
    };

    // A pick is stored into the image, and a refresh shows it again.
    for (auto* page : pages)
    {
        auto& channel = *stripprobe::stripsOf (*page).front().boxes[0];
        // The synchronous notification stores id 7 into the image, while id 1 without notification
        // only changes what the box shows, so only the refresh from the image can bring 7 back.
        channel.setSelectedId (7, juce::sendNotificationSync);
        channel.setSelectedId (1, juce::dontSendNotification);

        editor.fadersFootPage->refreshFromData();
        editor.fadersTouchPage->refreshFromData();
        editor.encodersPage->refreshFromData();
        editor.buttonsPage->refreshFromData();

        EXPECT_EQ (channel.getSelectedId(), 7) << "byte " << channel.dataOffset;
    }
}
