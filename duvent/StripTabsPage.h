#pragma once

#include "duvent/StripPage.h"

#include <cstdint>
#include <vector>

// An editor tab whose strips are spread over sub-tabs, with the sub-tab bar at the
// bottom. It hands the layer image to every sub-page and refreshes them in tab order.
class StripTabsPage : public juce::Component
{
public:
    StripTabsPage();
    ~StripTabsPage() override;

    void setData (uint8_t* image);
    void refreshFromData();

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::TabbedComponent& getTabs() noexcept               { return tabs; }
    const juce::TabbedComponent& getTabs() const noexcept   { return tabs; }

protected:
    // Appends a sub-tab showing `page`, which the tab control then owns.
    template <typename Page>
    Page* addSubPage (const juce::String& tabName, Page* page)
    {
        addStripPage (tabName, page);
        return page;
    }

private:
    void addStripPage (const juce::String& tabName, StripPage* page);

    std::vector<StripPage*> subPages;   // owned by tabs
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtBottom };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripTabsPage)
};
