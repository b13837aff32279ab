#pragma once

#include "app/GlobalPageBase.h"
#include "duvent/DuventLayerBlock.h"
#include "duvent/DuventPresetFile.h"

// The DUVENT editor's "GLOBAL" tab: the device as a whole.
class DuventGlobalPage : public ModelGlobalPage<DuventLayerBlock, makeDuventPresetFile, readDuventPresetFile>
{
public:
    DuventGlobalPage();

    static const GlobalPageModel modelTable;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventGlobalPage)
};
