#pragma once

#include "duvent/StripPage.h"

// The "FADERS+FOOT" tab: what moving each of the nine faders sends ("FD 1" ..
// "FD 8" in the upper half), and in the lower half, each under a header of its
// own, FD 9, the expression pedal (move strips) and the foot switch (a push strip).
class DuventFadersFootPage final : public StripPage
{
public:
    DuventFadersFootPage();
    ~DuventFadersFootPage() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int numFaders = 9;

private:
    ColumnHeader moveHeader { "MOVE" };
    ColumnHeader fader9Header { "MOVE" };
    ColumnHeader pedalHeader { "MOVE" };
    PushColumnHeader footSwitchHeader { "PUSH" };

    MoveControlStrip moveStrips[numFaders + 1];   // the faders, then the pedal
    ControlStrip footSwitchStrip;

    MoveControlStrip& pedalStrip() noexcept   { return moveStrips[numFaders]; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventFadersFootPage)
};
