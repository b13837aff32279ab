/*
 * Nine 8-byte fader-touch push records start at 646 and end at byte 717, the image's last.
 */
#include "duvent/DuventFadersTouchPage.h"

DuventFadersTouchPage::DuventFadersTouchPage()
    : PushStripPage ({ 9, 646, "FT ", 1, PanelPart::faderKnobs, { 0.062, 0.542, 0.95 } })
{
}

DuventFadersTouchPage::~DuventFadersTouchPage() = default;
