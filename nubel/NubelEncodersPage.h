#pragma once

#include "duvent/DuventEncodersPage.h"

// The "ENCODERS" tab of the smaller model: its eight encoders on one page, laid
// out as one sub-page of the larger model's encoders. Encoder k + 1 turns with the
// record at 7 + 8 k and pushes with the record at 71 + 8 k.
//
// Its rules differ from the other pages': a turn strip's TYPE leaves MAX VALUE
// alone, and a refresh shows every stored byte, also in disabled lists.
class NubelEncodersPage final : public DuventEncodersBasePage
{
public:
    NubelEncodersPage();
    ~NubelEncodersPage() override;

    static constexpr int firstTurnRecord = 7;
    static constexpr int firstPushRecord = 71;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelEncodersPage)
};
