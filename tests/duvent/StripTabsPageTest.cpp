/*
 * Checks that the Duvent encoders and buttons pages each build a tabbed set of sub-pages with the
 * expected names in order, the first one selected and the tab bar at the bottom. One helper does
 * the checks for both pages: it sizes the page, then checks that the tabs fill it, that every tab
 * shares one background colour, that the front text is gold, and that the first sub-page is
 * visible, tall and ends above the bar.
 */
#include "duvent/DuventButtonsPage.h"
#include "duvent/DuventEncodersPage.h"

#include <gtest/gtest.h>

namespace
{
    void expectSubTabs (StripTabsPage& page, const juce::StringArray& names)
    {
        // The bounds checks below depend on this size; without it the tabs and content would have
        // no laid-out area to compare.
        page.setSize (970, 640);
        const auto& tabs = page.getTabs();
        const auto& bar = tabs.getTabbedButtonBar();

        EXPECT_EQ (tabs.getTabNames(), names);
        EXPECT_EQ (tabs.getCurrentTabIndex(), 0);
        EXPECT_EQ (tabs.getBounds(), page.getLocalBounds());
        EXPECT_TRUE (page.isOpaque());

        for (int i = 0; i < tabs.getNumTabs(); ++i)
            EXPECT_EQ (tabs.getTabBackgroundColour (i), juce::Colour (0xff333333)) << names[i];

        // The selected sub-tab's name is gold, and the bar stands below the page it shows.
        EXPECT_EQ (bar.findColour (juce::TabbedButtonBar::frontTextColourId), juce::Colours::gold);
        EXPECT_EQ (tabs.getOrientation(), juce::TabbedButtonBar::TabsAtBottom);

        auto* shown = tabs.getCurrentContentComponent();
        ASSERT_NE (shown, nullptr);
        EXPECT_EQ (shown, tabs.getTabContentComponent (0));
        EXPECT_TRUE (shown->isVisible());
        // The content must be over 500 of the 640 pixels, must end at or above the bar's top, and
        // the bar may stop at most 5 pixels short of the tabs' bottom edge.
        EXPECT_GT (shown->getHeight(), 500);
        EXPECT_LE (shown->getBottom(), bar.getY());
        EXPECT_GE (bar.getBottom(), tabs.getHeight() - 5);
    }
}

TEST (StripTabsPage, EncodersAndButtonsShowTheirSubTabsInOrderWithTheBarBelow)
{
    DuventEncodersPage encoders;
    expectSubTabs (encoders, { "EN 1-8", "EN 9-16" });
    // Comparing pointers shows the second sub-tab holds the page's own page9To16 member.
    EXPECT_EQ (encoders.getTabs().getTabContentComponent (1), encoders.page9To16);

    DuventButtonsPage buttons;
    expectSubTabs (buttons, { "BT 1-8", "BT 9-16", "BT 17-24", "BT 25-33", "BT 34-39" });
    EXPECT_EQ (buttons.getTabs().getTabContentComponent (4), buttons.page34To39);
}
