#pragma once

#include "duvent/PushStripPage.h"

// The "FADER-TOUCH" tab: what touching each of the nine fader knobs sends, as
// push strips "FT 1" .. "FT 9"; FT 9 stands alone below FT 1.
class DuventFadersTouchPage final : public PushStripPage
{
public:
    DuventFadersTouchPage();
    ~DuventFadersTouchPage() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventFadersTouchPage)
};
