/*
 * Gives each button sub-page its record range and label numbers, and groups the five sub-pages
 * under one tab. Each sub-page passes its strip count, first button and lit panel part in.
 */
#include "duvent/DuventButtonsPage.h"

namespace
{
    constexpr int firstButtonRecord = 319;
    constexpr PushStripPage::Rules buttonPageRules { 0.063, 0.543, 0.98 };
}

// Button records are 8 bytes each, from byte 319. The 9-16 page, with first button 8, starts at
// 319 + 64 = 383 and numbers its labels from 9.
DuventBasicButtonPage::DuventBasicButtonPage (int numStrips, int firstButtonToUse, PanelPart lit)
    : PushStripPage ({ numStrips, firstButtonRecord + 8 * firstButtonToUse, "BT ", firstButtonToUse + 1,
                       lit, buttonPageRules }),
      firstButton (firstButtonToUse)
{
}

DuventBasicButtonPage::~DuventBasicButtonPage() = default;

DuventButtonsPage::DuventButtonsPage()
    : page1To8 (addSubPage ("BT 1-8", new DuventButton1To8Page())),
      page9To16 (addSubPage ("BT 9-16", new DuventButton9To16Page())),
      page17To24 (addSubPage ("BT 17-24", new DuventButton17To24Page())),
      page25To33 (addSubPage ("BT 25-33", new DuventButton25To33Page())),
      page34To39 (addSubPage ("BT 34-39", new DuventButton34To39Page()))
{
}

DuventButtonsPage::~DuventButtonsPage() = default;
