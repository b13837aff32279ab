#pragma once

#include "app/GlobalPageBase.h"
#include "nubel/NubelLayerBlock.h"

// The NUBEL editor's "GLOBAL" tab: the device as a whole.
class NubelGlobalPage : public GlobalPageBase
{
public:
    NubelGlobalPage();
    ~NubelGlobalPage() override;

    // The editor's layer block, not owned.
    void setData (NubelLayerBlock* block) noexcept   { layerBlock = block; }

private:
    NubelLayerBlock* layerBlock = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelGlobalPage)
};
