#pragma once

#include "app/TabbedModeComponent.h"
#include "duvent/DuventGlobalPage.h"
#include "duvent/DuventLayerBlock.h"

// The DUVENT editor: its layer block and its pages, driven by the shell.
class DuventModeComponent final : public TabbedModeComponent<DuventLayerBlock, DuventGlobalPage>
{
public:
    DuventModeComponent() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventModeComponent)
};
