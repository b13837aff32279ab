/*
 * Tests the Nubel mode editor: its four top-level tabs in order with GLOBAL first, and that
 * distributeData gives every editing page the editor's own layer image. The second test collects
 * the faders page, the encoders page and every buttons sub-tab. It then sets MAX VALUE on each
 * page's first strip and reads the change back from the editor's layer block.
 */
#include "duvent/StripPageProbe.h"

#include "nubel/NubelModeComponent.h"

#include <gtest/gtest.h>

#include <iterator>

TEST (NubelModeComponent, FourTabsWithGlobalFirstAndShown)
{
    NubelModeComponent editor;
    const auto& tabs = editor.getTabs();

    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ({ "GLOBAL", "FADERS", "ENCODERS", "BUTTONS" }));
    EXPECT_EQ (tabs.getCurrentTabIndex(), 0);
    EXPECT_EQ (tabs.getTabContentComponent (0), editor.getGlobalPage());
    EXPECT_EQ (tabs.getTabContentComponent (1), editor.fadersPage);
    EXPECT_EQ (tabs.getTabContentComponent (2), editor.encodersPage);
    EXPECT_EQ (tabs.getTabContentComponent (3), editor.buttonsPage);

    for (int i = 0; i < tabs.getNumTabs(); ++i)
        EXPECT_EQ (tabs.getTabBackgroundColour (i), juce::Colour (0xff333333));
}

TEST (NubelModeComponent, DistributeDataHandsTheLayerImageToEveryEditingPage)
{
    NubelModeComponent editor;
    editor.distributeData();

    std::vector<juce::Component*> pages { editor.fadersPage, editor.encodersPage };

    // Each buttons sub-tab is added, so the list should reach four pages, one per offset below.
    for (auto* page : stripprobe::tabPagesOf (editor.buttonsPage->getTabs()))
        pages.push_back (page);

    // MAX VALUE of each page's first strip: FD 1, EN 1 (push), BT 1, BT 9.
    const int maxValueBytes[] = { 4, 71 + 4, 135 + 4, 199 + 4 };
    ASSERT_EQ (pages.size(), std::size (maxValueBytes));

    for (size_t i = 0; i < pages.size(); ++i)
    {
        auto& max = *stripprobe::stripsOf (*pages[i]).front().boxes[4];
        ASSERT_EQ (max.dataOffset, maxValueBytes[i]);

        // Item ids are one above the stored byte, so picking id 42 must write 41 into the editor's
        // image.
        max.setSelectedId (42, juce::sendNotificationSync);
        EXPECT_EQ (editor.getLayerBlock().image[maxValueBytes[i]], 41) << "page " << i;
    }
}
