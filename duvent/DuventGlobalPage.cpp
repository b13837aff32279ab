#include "duvent/DuventGlobalPage.h"

const GlobalPageModel DuventGlobalPage::modelTable {
    EditorModel::duvent,
    DuventLayerBlock::frameFormat,
    "Korven_Duvent.bin",
    "              RX MIDI CONTROL    \n"
    "\n"
    "KORVEN Fader                CC1 - CC9\n"
    "LED Ring Behavior            CC10-CC25\n"
    "LED Ring Value                 CC26-CC41\n"
    "FOOT Ctrl LEDs                CC42-CC43\n"
    "Button LEDs                      NOTE0-NOTE38\n"
    "Layer A Select                   Program Change 0\n"
    "Layer B Select                   Program Change 1\n"
    "Standard MODE                CC127 Value 0\n"
    "MC MODE                         CC127 Value 1\n",
    true,      // foot-switch polarity
    false,     // attach switches both mode toggles with notification
    true,      // load asks about overwriting
    800, 800, // waits for a layer, first and second look (ms)
    "Get from hardware Layer "
};

DuventGlobalPage::DuventGlobalPage()
    : ModelGlobalPage (modelTable)
{
}
