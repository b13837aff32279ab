/*
 * Sets up the smaller model's button pages. Each sub-page is a push strip page of eight buttons
 * whose records and labels follow from its first button, and the tab page creates two of them on
 * sub-tabs.
 */
#include "nubel/NubelButtonsPage.h"

#include "nubel/NubelPanelSchematic.h"

namespace
{
    // Only the upper row of strips: no lower header, so no lower lines.
    constexpr PushStripPage::Rules buttonPageRules { 0.06, 0.0, 0.0 };
}

// With firstButton 8, records start at 135 + 64 = 199 and labels run from "BT 9".
NubelButtonBasePage::NubelButtonBasePage (int firstButtonToUse, PanelPart lit)
    : PushStripPage ({ buttonsPerPage, firstButtonRecord + 8 * firstButtonToUse, "BT ", firstButtonToUse + 1,
                       lit, buttonPageRules }),
      firstButton (firstButtonToUse)
{
}

NubelButtonBasePage::~NubelButtonBasePage() = default;

void NubelButtonBasePage::paintSchematic (juce::Graphics& g, juce::Point<double> origin)
{
    paintNubelPanelSchematic (g, origin, { (double) getWidth(), (double) getHeight() }, highlighted);
}

NubelButtonsPage::NubelButtonsPage()
    : page1To8 (addSubPage ("BT 1-8", new NubelButton1To8Page())),
      page9To16 (addSubPage ("BT 9-16", new NubelButton9To16Page()))
{
}

NubelButtonsPage::~NubelButtonsPage() = default;
