#pragma once

#include "app/TabbedModeComponent.h"
#include "nubel/NubelGlobalPage.h"
#include "nubel/NubelLayerBlock.h"

// The NUBEL editor: its layer block and its pages, driven by the shell.
class NubelModeComponent final : public TabbedModeComponent<NubelLayerBlock, NubelGlobalPage>
{
public:
    NubelModeComponent() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelModeComponent)
};
