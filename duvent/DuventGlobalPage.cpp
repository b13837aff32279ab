#include "duvent/DuventGlobalPage.h"

DuventGlobalPage::DuventGlobalPage()
    : GlobalPageBase (EditorModel::duvent)
{
}

DuventGlobalPage::~DuventGlobalPage()
{
    layerBlock = nullptr;
}
