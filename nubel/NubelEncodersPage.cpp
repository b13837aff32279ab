/*
 * Builds the smaller model's encoder page from the shared encoder base, using the nubelEncoders
 * rule variant and its own four frame lines.
 */
#include "nubel/NubelEncodersPage.h"

namespace
{
    constexpr FrameLine nubelEncoderFrameLines[DuventEncodersBasePage::numFrameLines] = {
        { 0.02, 0.06, 0.97, 0.06 },
        { 0.12, 0.01, 0.12, 0.48 },
        { 0.02, 0.55, 0.97, 0.55 },
        { 0.12, 0.5, 0.12, 0.95 },
    };
}

NubelEncodersPage::NubelEncodersPage()
    : DuventEncodersBasePage (StripRules::Variant::nubelEncoders, 0, firstPushRecord, firstTurnRecord,
                              nubelEncoderFrameLines)
{
}

NubelEncodersPage::~NubelEncodersPage() = default;
