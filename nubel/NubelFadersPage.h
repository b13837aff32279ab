#pragma once

#include "duvent/StripPage.h"

// The "FADERS" tab of the smaller model: the move record of its one fader
// (image bytes 0 .. 6) in a strip "FD 1" beside a "MOVE" header.
class NubelFadersPage final : public StripPage
{
public:
    NubelFadersPage();
    ~NubelFadersPage() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    ColumnHeader moveHeader { "MOVE" };
    MoveControlStrip faderStrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelFadersPage)
};
