#pragma once

#include "duvent/PushStripPage.h"
#include "duvent/StripTabsPage.h"

// A sub-tab of the smaller model's "BUTTONS" tab: the push strips of eight buttons
// from the zero-based button `firstButton` on, labelled "BT 1" .. "BT 16", with
// their row lit on the panel schematic.
class NubelButtonBasePage : public PushStripPage
{
public:
    ~NubelButtonBasePage() override;

    int getFirstButton() const noexcept   { return firstButton; }

    static constexpr int firstButtonRecord = 135;
    static constexpr int buttonsPerPage = 8;

protected:
    NubelButtonBasePage (int firstButton, PanelPart lit);

    void paintSchematic (juce::Graphics& g, juce::Point<double> origin) override;

private:
    const int firstButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelButtonBasePage)
};

struct NubelButton1To8Page final : NubelButtonBasePage
{
    NubelButton1To8Page() : NubelButtonBasePage (0, PanelPart::buttonRow1) {}
};

struct NubelButton9To16Page final : NubelButtonBasePage
{
    NubelButton9To16Page() : NubelButtonBasePage (8, PanelPart::buttonRow2) {}
};

// The smaller model's "BUTTONS" tab: the 16 buttons on two sub-tabs.
class NubelButtonsPage final : public StripTabsPage
{
public:
    NubelButtonsPage();
    ~NubelButtonsPage() override;

    NubelButton1To8Page* const page1To8;
    NubelButton9To16Page* const page9To16;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NubelButtonsPage)
};
