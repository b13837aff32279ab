/*
 * Assembles the DUVENT editor from its layer block and pages. The constructor adds the four
 * editing pages as tabs in order and then shows a fresh image. distributeData first lets the base
 * do its part, then gives the block's image to each editing page.
 */
#pragma once

#include "app/TabbedModeComponent.h"
#include "duvent/DuventButtonsPage.h"
#include "duvent/DuventEncodersPage.h"
#include "duvent/DuventFadersFootPage.h"
#include "duvent/DuventFadersTouchPage.h"
#include "duvent/DuventGlobalPage.h"
#include "duvent/DuventLayerBlock.h"

// The DUVENT editor: its layer block and its pages, driven by the shell.
class DuventModeComponent final : public TabbedModeComponent<DuventLayerBlock, DuventGlobalPage>
{
public:
    DuventModeComponent()
    {
        addPage ("FADERS+FOOT", fadersFootPage);
        addPage ("FADER-TOUCH", fadersTouchPage);
        addPage ("ENCODERS", encodersPage);
        addPage ("BUTTONS", buttonsPage);
        showFreshImage();
    }

    void distributeData() override
    {
        TabbedModeComponent::distributeData();
        fadersFootPage->setData (layerBlock.image);
        fadersTouchPage->setData (layerBlock.image);
        encodersPage->setData (layerBlock.image);
        buttonsPage->setData (layerBlock.image);
    }

    // The editing pages, owned by the tab control.
    DuventFadersFootPage* const fadersFootPage = new DuventFadersFootPage();
    // These initializers run before the constructor body, so every addPage call gets a page that
    // already exists.
    DuventFadersTouchPage* const fadersTouchPage = new DuventFadersTouchPage();
    DuventEncodersPage* const encodersPage = new DuventEncodersPage();
    DuventButtonsPage* const buttonsPage = new DuventButtonsPage();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventModeComponent)
};
