#pragma once

#include "app/GlobalPageBase.h"
#include "nubel/NubelLayerBlock.h"
#include "nubel/NubelPresetFile.h"

// The NUBEL editor's "GLOBAL" tab: the device as a whole.
class NubelGlobalPage : public ModelGlobalPage<NubelLayerBlock, makeNubelPresetFile, readNubelPresetFile>
{
public:
    NubelGlobalPage();

    static const GlobalPageModel modelTable;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelGlobalPage)
};
