/*
 * A tabbed holder for strip pages. Each added page goes both to the tab control, which owns and
 * deletes it, and to a plain list used to pass on the image and refresh calls in tab order.
 */
#include "duvent/StripTabsPage.h"

namespace
{
    const juce::Colour tabColour (0xff333333);
}

StripTabsPage::StripTabsPage()
{
    setOpaque (true);
    tabs.setOutline (2);
    tabs.getTabbedButtonBar().setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colours::gold);
    addAndMakeVisible (tabs);
}

StripTabsPage::~StripTabsPage()
{
    // Only the pointers are dropped here; the tab control deletes the pages.
    subPages.clear();
}

void StripTabsPage::addStripPage (const juce::String& tabName, StripPage* page)
{
    subPages.push_back (page);
    tabs.addTab (tabName, tabColour, page, true);
}

void StripTabsPage::setData (uint8_t* image)
{
    for (auto* page : subPages)
        page->setData (image);
}

void StripTabsPage::refreshFromData()
{
    for (auto* page : subPages)
        page->refreshFromData();
}

void StripTabsPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (tabColour);
    g.fillRoundedRectangle (9.0f, 11.0f, 679.0f, 574.0f, 10.0f);
}

void StripTabsPage::resized()
{
    tabs.setBounds (getLocalBounds());
}
