#pragma once

#include "app/EditedValue.h"
#include "app/ModeComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

// What both models' editors share: the layer block that all pages edit, the
// tabbed pages with the GLOBAL page first, the device pair and the "EDITED" mark.
// The editor of each model adds its own pages.
template <typename LayerBlock, typename GlobalPage>
class TabbedModeComponent : public ModeComponent,
                            public juce::Value::Listener
{
public:
    TabbedModeComponent()
        : tabs (juce::TabbedButtonBar::TabsAtTop)
    {
        clearLayerBlock (layerBlock);

        globalPage = new GlobalPage();
        setOpaque (true);
        addPage ("GLOBAL", globalPage);

        tabs.setOutline (2);
        tabs.getTabbedButtonBar().setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (0xffffd700));
        addAndMakeVisible (tabs);

        editedLabel.setFont (juce::Font ("Arial", 16.0f, juce::Font::plain));
        editedLabel.setJustificationType (juce::Justification::centred);
        editedLabel.setEditable (false, false, false);
        editedLabel.setColour (juce::Label::textColourId, juce::Colour (0xffffd700));
        editedLabel.setColour (juce::Label::outlineColourId, juce::Colour (0xffffd700));
        editedLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xffff0000));

        editedValue = false;
        editedValue.addListener (this);

        // Shown by the first edit, in either editor.
        addChildComponent (editedLabel);
    }

    ~TabbedModeComponent() override
    {
        editedValue.removeListener (this);
        globalPage = nullptr;
        inputDevice = nullptr;
        outputDevice = nullptr;
    }

    bool setDevice (const KORVEN::Ptr& newInputDevice, const KORVEN::Ptr& newOutputDevice) override
    {
        inputDevice = newInputDevice;
        outputDevice = newOutputDevice;
        globalPage->setDevice (newInputDevice, newOutputDevice);
        return true;
    }

    void distributeData() override
    {
        globalPage->setData (&layerBlock);
    }

    GlobalPage* getGlobalPage() const noexcept   { return globalPage; }

    void valueChanged (juce::Value& value) override
    {
        // Nothing sets the flag back, so the mark stays once shown.
        if (static_cast<bool> (value.getValue()))
            editedLabel.setVisible (true);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colours::black);
        g.setColour (juce::Colour (tabColour));
        g.fillRoundedRectangle (9.0f, 11.0f, 679.0f, 574.0f, 10.0f);
    }

    void resized() override
    {
        tabs.setBounds (getLocalBounds().reduced (5));
        editedLabel.setBoundsRelative (0.9f, 0.01f, 0.08f, 0.04f);
    }

    const juce::TabbedComponent& getTabs() const noexcept   { return tabs; }
    const juce::Label& getEditedLabel() const noexcept      { return editedLabel; }
    const LayerBlock& getLayerBlock() const noexcept        { return layerBlock; }

    static constexpr juce::uint32 tabColour = 0xff333333;

protected:
    // Hands a page over to the tab control, which deletes it. An editing page (one
    // that refreshes from the layer image) is also handed to the GLOBAL page, which
    // enables it with the mode and refreshes it after a layer read or a load.
    template <typename Page>
    void addPage (const juce::String& tabName, Page* page)
    {
        tabs.addTab (tabName, juce::Colour (tabColour), page, true);

        if constexpr (refreshesFromData<Page> (0))
            globalPage->addEditingPage (*page, [page] { page->refreshFromData(); });
    }

    // Hands the fresh (cleared) layer image to the pages and shows it as it is, so
    // that every list shows what Dump and Save would write. Each model's editor
    // calls it once, when its pages are in place.
    void showFreshImage()
    {
        distributeData();
        globalPage->refreshEditingPages();
    }

    LayerBlock layerBlock;

private:
    template <typename Page>
    static constexpr auto refreshesFromData (int) -> decltype (std::declval<Page&>().refreshFromData(), bool())
    {
        return true;
    }

    template <typename Page>
    static constexpr bool refreshesFromData (...)   { return false; }

    juce::Label editedLabel { "editedLable", "EDITED" };
    KORVEN::Ptr inputDevice;
    KORVEN::Ptr outputDevice;
    GlobalPage* globalPage = nullptr;   // owned by tabs
    juce::TabbedComponent tabs;

    JUCE_DECLARE_NON_COPYABLE (TabbedModeComponent)
};
