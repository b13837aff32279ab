#pragma once

#include "duvent/PageFrame.h"
#include "duvent/StripTabsPage.h"

#include <cstdint>

// A sub-tab of the "ENCODERS" tab: eight encoders, their push strips in the upper
// half under a "PUSH" header and their turn strips in the lower half under a
// "TURN" header. Strip k of each half edits encoder numberOffset + k + 1, whose
// records start at pushBase + 8 k and turnBase + 8 k.
class DuventEncodersBasePage : public StripPage
{
public:
    DuventEncodersBasePage (uint8_t numberOffset, int pushBase, int turnBase);
    ~DuventEncodersBasePage() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int numEncoders = 8;
    static constexpr int numFrameLines = 4;

protected:
    // For an encoder page with its own rules and frame lines (the smaller model's).
    DuventEncodersBasePage (StripRules::Variant variant, uint8_t numberOffset, int pushBase, int turnBase,
                            const FrameLine (&frameLines)[numFrameLines]);

    const uint8_t numberOffset;
    const int pushBase;
    const int turnBase;
    const FrameLine (&frameLines)[numFrameLines];

    PushColumnHeader pushHeader { "PUSH" };
    TurnColumnHeader turnHeader { "TURN" };
    ControlStrip pushStrips[numEncoders];
    ControlStrip turnStrips[numEncoders];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventEncodersBasePage)
};

struct DuventEncoders1to8Page final : DuventEncodersBasePage
{
    DuventEncoders1to8Page() : DuventEncodersBasePage (0, 127, 63) {}
};

struct DuventEncoders9to16Page final : DuventEncodersBasePage
{
    DuventEncoders9to16Page() : DuventEncodersBasePage (8, 255, 191) {}
};

// The "ENCODERS" tab: the 16 encoders on two sub-tabs.
class DuventEncodersPage final : public StripTabsPage
{
public:
    DuventEncodersPage();
    ~DuventEncodersPage() override;

    DuventEncoders1to8Page* const page1To8;
    DuventEncoders9to16Page* const page9To16;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventEncodersPage)
};
