#pragma once

#include "app/GlobalPageBase.h"
#include "duvent/DuventLayerBlock.h"

// The DUVENT editor's "GLOBAL" tab: the device as a whole.
class DuventGlobalPage : public GlobalPageBase
{
public:
    DuventGlobalPage();
    ~DuventGlobalPage() override;

    // The editor's layer block, not owned.
    void setData (DuventLayerBlock* block) noexcept   { layerBlock = block; }

private:
    DuventLayerBlock* layerBlock = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventGlobalPage)
};
