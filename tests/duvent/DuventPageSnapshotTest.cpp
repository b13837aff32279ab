#include "app/ShellTestSupport.h"
#include "duvent/DuventButtonsPage.h"
#include "duvent/DuventEncodersPage.h"
#include "duvent/DuventFadersFootPage.h"
#include "duvent/DuventFadersTouchPage.h"
#include "duvent/DuventLayerBlock.h"

#include <gtest/gtest.h>

namespace
{
    // About the size the editor's tab control gives a page in the smallest window.
    constexpr int pageWidth = 970;
    constexpr int pageHeight = 650;

    void snapshotEverySubTab (StripTabsPage& page, const juce::String& name)
    {
        page.setSize (pageWidth, pageHeight);
        auto& tabs = page.getTabs();

        for (int i = 0; i < tabs.getNumTabs(); ++i)
        {
            tabs.setCurrentTabIndex (i);
            shelltest::writeSnapshot (page, name + " " + tabs.getTabNames()[i]);
        }
    }
}

// Pictures for review by eye (build folder, tests/snapshots); nothing is compared.
TEST (DuventPageSnapshot, EveryPageAndSubTab)
{
    DuventLayerBlock block;
    clearLayerBlock (block);

    // Button 1 and fader 1 send Program Change, so the pictures show the bank lists too.
    block.image[319 + 1] = 3;
    block.image[0 + 1] = 3;

    DuventEncodersPage encoders;
    DuventButtonsPage buttons;
    DuventFadersTouchPage fadersTouch;
    DuventFadersFootPage fadersFoot;

    for (auto* page : std::initializer_list<juce::Component*> { &encoders, &buttons, &fadersTouch, &fadersFoot })
        page->setSize (pageWidth, pageHeight);

    snapshotEverySubTab (encoders, "ENCODERS");
    snapshotEverySubTab (buttons, "BUTTONS");
    shelltest::writeSnapshot (fadersTouch, "FADER-TOUCH");
    shelltest::writeSnapshot (fadersFoot, "FADERS+FOOT");

    buttons.setData (block.image);
    fadersFoot.setData (block.image);
    buttons.refreshFromData();
    fadersFoot.refreshFromData();
    buttons.getTabs().setCurrentTabIndex (0);
    shelltest::writeSnapshot (buttons, "BUTTONS BT 1-8 refreshed");
    shelltest::writeSnapshot (fadersFoot, "FADERS+FOOT refreshed");

    const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                            .getParentDirectory().getChildFile ("snapshots");
    EXPECT_TRUE (folder.getChildFile ("BUTTONS BT 34-39.png").existsAsFile());
}
