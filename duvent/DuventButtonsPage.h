#pragma once

#include "duvent/PushStripPage.h"
#include "duvent/StripTabsPage.h"

// A sub-tab of the "BUTTONS" tab: the push strips of `numStrips` buttons from the
// zero-based button `firstButton` on, labelled "BT 1" .. "BT 39", with the
// buttons lit on the panel schematic.
class DuventBasicButtonPage : public PushStripPage
{
public:
    ~DuventBasicButtonPage() override;

    int getFirstButton() const noexcept   { return firstButton; }

protected:
    DuventBasicButtonPage (int numStrips, int firstButton, PanelPart lit);

private:
    const int firstButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventBasicButtonPage)
};

struct DuventButton1To8Page final : DuventBasicButtonPage
{
    DuventButton1To8Page() : DuventBasicButtonPage (8, 0, PanelPart::buttonRow1) {}
};

struct DuventButton9To16Page final : DuventBasicButtonPage
{
    DuventButton9To16Page() : DuventBasicButtonPage (8, 8, PanelPart::buttonRow2) {}
};

struct DuventButton17To24Page final : DuventBasicButtonPage
{
    DuventButton17To24Page() : DuventBasicButtonPage (8, 16, PanelPart::buttonRow3) {}
};

struct DuventButton25To33Page final : DuventBasicButtonPage
{
    DuventButton25To33Page() : DuventBasicButtonPage (9, 24, PanelPart::faderButtonRow) {}
};

struct DuventButton34To39Page final : DuventBasicButtonPage
{
    DuventButton34To39Page() : DuventBasicButtonPage (6, 33, PanelPart::buttonBlockTop) {}
};

// The "BUTTONS" tab: the 39 buttons on five sub-tabs.
class DuventButtonsPage final : public StripTabsPage
{
public:
    DuventButtonsPage();
    ~DuventButtonsPage() override;

    DuventButton1To8Page* const page1To8;
    DuventButton9To16Page* const page9To16;
    DuventButton17To24Page* const page17To24;
    DuventButton25To33Page* const page25To33;
    DuventButton34To39Page* const page34To39;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DuventButtonsPage)
};
