#include "nubel/NubelGlobalPage.h"

NubelGlobalPage::NubelGlobalPage()
    : GlobalPageBase (EditorModel::nubel)
{
}

NubelGlobalPage::~NubelGlobalPage()
{
    layerBlock = nullptr;
}
