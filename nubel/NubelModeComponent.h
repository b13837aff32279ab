#pragma once

#include "app/TabbedModeComponent.h"
#include "nubel/NubelButtonsPage.h"
#include "nubel/NubelEncodersPage.h"
#include "nubel/NubelFadersPage.h"
#include "nubel/NubelGlobalPage.h"
#include "nubel/NubelLayerBlock.h"

// The NUBEL editor: its layer block and its pages, driven by the shell.
class NubelModeComponent final : public TabbedModeComponent<NubelLayerBlock, NubelGlobalPage>
{
public:
    NubelModeComponent()
    {
        addPage ("FADERS", fadersPage);
        addPage ("ENCODERS", encodersPage);
        addPage ("BUTTONS", buttonsPage);
        showFreshImage();
    }

    void distributeData() override
    {
        TabbedModeComponent::distributeData();
        fadersPage->setData (layerBlock.image);
        encodersPage->setData (layerBlock.image);
        buttonsPage->setData (layerBlock.image);
    }

    // The editing pages, owned by the tab control.
    NubelFadersPage* const fadersPage = new NubelFadersPage();
    NubelEncodersPage* const encodersPage = new NubelEncodersPage();
    NubelButtonsPage* const buttonsPage = new NubelButtonsPage();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelModeComponent)
};
