/*
 * Tests the Nubel buttons page: its two sub-tabs of eight buttons each, the layout their strips
 * share, and that a layer image given to the outer page reaches both sub-pages. The first test
 * checks tab names, order, bar position, colours and each sub-page's first button index. The
 * second sizes each sub-page and compares label bounds and list tops. The third writes bytes into
 * a cleared layer block, refreshes, and reads them back from the first and last strips.
 */
#include "duvent/StripPageProbe.h"

#include "nubel/NubelButtonsPage.h"
#include "nubel/NubelLayerBlock.h"

#include <gtest/gtest.h>

TEST (NubelButtonsPage, TwoSubTabsOfEightButtonsBelowWhichTheTabBarSits)
{
    NubelButtonsPage page;
    const auto& tabs = page.getTabs();

    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ({ "BT 1-8", "BT 9-16" }));
    EXPECT_EQ (tabs.getOrientation(), juce::TabbedButtonBar::TabsAtBottom);
    EXPECT_EQ (tabs.getCurrentTabIndex(), 0);
    EXPECT_EQ (tabs.getTabContentComponent (0), page.page1To8);
    EXPECT_EQ (tabs.getTabContentComponent (1), page.page9To16);
    // getFirstButton is zero-based, so the second sub-page starting at BT 9 reports 8.
    EXPECT_EQ (page.page1To8->getFirstButton(), 0);
    EXPECT_EQ (page.page9To16->getFirstButton(), 8);

    for (int i = 0; i < tabs.getNumTabs(); ++i)
        EXPECT_EQ (tabs.getTabBackgroundColour (i), juce::Colour (0xff333333));

    EXPECT_EQ (tabs.getTabbedButtonBar().findColour (juce::TabbedButtonBar::frontTextColourId), juce::Colours::gold);
}

TEST (NubelButtonsPage, BothSubTabsShareOneLayout)
{
    NubelButtonsPage page;
    page.setSize (1000, 600);

    // Eight list tops, 30 pixels apart from 42.
    const std::vector<int> tops { 42, 72, 102, 132, 162, 192, 222, 252 };   // "PUSH" header at y 12

    for (auto* subPage : { static_cast<NubelButtonBasePage*> (page.page1To8), static_cast<NubelButtonBasePage*> (page.page9To16) })
    {
        subPage->setSize (1000, 600);
        const auto strips = stripprobe::stripsOf (*subPage);
        ASSERT_EQ (strips.size(), 8u);

        for (size_t a = 0; a < strips.size(); ++a)
        {
            SCOPED_TRACE (strips[a].label());
            // Labels are one-based: on the second sub-page, a = 0 gives 8 + 0 + 1, so BT 9.
            EXPECT_EQ (strips[a].label(), "BT " + juce::String (subPage->getFirstButton() + (int) a + 1));
            // Labels are 100 pixels apart but 120 wide, so neighbours overlap by 20; for a = 2 the
            // label starts at x 370.
            EXPECT_EQ (strips[a].nameLabel->getBounds(), juce::Rectangle<int> (170 + 100 * (int) a, 0, 120, 48));
            EXPECT_EQ (stripprobe::listTops (strips[a]), tops);
            EXPECT_TRUE (stripprobe::listsHangFromLabel (strips[a]));
        }
    }
}

TEST (NubelButtonsPage, ImageAndRefreshReachBothSubTabs)
{
    NubelLayerBlock block;
    clearLayerBlock (block);
    // Byte 135 starts BT 1's record, so +2 is its NO. byte; the cleared TYPE byte leaves it on CC,
    // so 40 shows as CC 40.
    block.image[135 + 2] = 40;     // BT 1, NO.
    block.image[262] = 9;          // BT 16, LSB (the image's last byte)
    // Byte 255 starts BT 16's record, so +1 is its TYPE byte.
    block.image[255 + 1] = 3;      // BT 16 sends Program Change, enabling LSB

    NubelButtonsPage page;
    page.setData (block.image);
    page.refreshFromData();

    const auto first = stripprobe::stripsOf (*page.page1To8).front();
    const auto last = stripprobe::stripsOf (*page.page9To16).back();

    EXPECT_EQ (first.boxes[2]->getText(), "CC 40");
    // Checking the offset first shows that the last list of BT 16 is the one mapped to byte 262.
    EXPECT_EQ (last.boxes[7]->dataOffset, 262);
    EXPECT_EQ (last.boxes[7]->getText(), "9");
}
