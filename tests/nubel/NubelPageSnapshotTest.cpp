#include "app/ShellTestSupport.h"
#include "nubel/NubelButtonsPage.h"
#include "nubel/NubelEncodersPage.h"
#include "nubel/NubelFadersPage.h"
#include "nubel/NubelLayerBlock.h"

#include <gtest/gtest.h>

// Pictures for review by eye (build folder, tests/snapshots); nothing is compared.
TEST (NubelPageSnapshot, EveryPageAndSubTab)
{
    // About the size the editor's tab control gives a page in the smallest window.
    constexpr int pageWidth = 970;
    constexpr int pageHeight = 650;

    NubelLayerBlock block;
    clearLayerBlock (block);

    // The fader and button 9 send Program Change, encoder 1 turns relatively, so the
    // pictures show the bank lists and a dashed maximum too.
    block.image[0 + 1] = 3;
    block.image[199 + 1] = 3;
    block.image[7 + 3] = 130;

    NubelFadersPage faders;
    NubelEncodersPage encoders;
    NubelButtonsPage buttons;

    for (auto* page : std::initializer_list<juce::Component*> { &faders, &encoders, &buttons })
        page->setSize (pageWidth, pageHeight);

    faders.setData (block.image);
    encoders.setData (block.image);
    buttons.setData (block.image);

    shelltest::writeSnapshot (faders, "NUBEL FADERS");
    shelltest::writeSnapshot (encoders, "NUBEL ENCODERS");

    faders.refreshFromData();
    encoders.refreshFromData();
    buttons.refreshFromData();
    shelltest::writeSnapshot (faders, "NUBEL FADERS refreshed");
    shelltest::writeSnapshot (encoders, "NUBEL ENCODERS refreshed");

    auto& tabs = buttons.getTabs();

    for (int i = 0; i < tabs.getNumTabs(); ++i)
    {
        tabs.setCurrentTabIndex (i);
        shelltest::writeSnapshot (buttons, "NUBEL BUTTONS " + tabs.getTabNames()[i]);
    }

    const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                            .getParentDirectory().getChildFile ("snapshots");
    EXPECT_TRUE (folder.getChildFile ("NUBEL BUTTONS BT 9-16.png").existsAsFile());
}
