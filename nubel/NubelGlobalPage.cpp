#include "nubel/NubelGlobalPage.h"

const GlobalPageModel NubelGlobalPage::modelTable {
    EditorModel::nubel,
    NubelLayerBlock::frameFormat,
    "Korven_Nubel.bin",
    "              RX MIDI CONTROL    \n"
    "\n"
    "LED Ring Behavior            CC01-CC08\n"
    "LED Ring Value                 CC09-CC16\n"
    "Button LEDs                      NOTE0-NOTE15\n"
    "Layer A Select                   Program Change 0\n"
    "Layer B Select                   Program Change 1\n"
    "Standard MODE                CC127 Value 0\n"
    "MC MODE                         CC127 Value 1\n",
    false,     // foot-switch polarity
    true,      // attach switches both mode toggles with notification
    false,     // load asks about overwriting
    600, 500, // waits for a layer, first and second look (ms)
    "Get from Layer "
};

NubelGlobalPage::NubelGlobalPage()
    : ModelGlobalPage (modelTable)
{
}
