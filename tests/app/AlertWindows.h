#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The toolkit's alert windows as a user meets them on the test display.
namespace alertwindows
{
    // Every alert window on the desktop, open or opening.
    inline std::vector<juce::AlertWindow*> onDesktop()
    {
        std::vector<juce::AlertWindow*> alerts;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (i)))
                alerts.push_back (alert);

        return alerts;
    }

    // The first of them; null when there is none.
    inline juce::AlertWindow* find()
    {
        const auto alerts = onDesktop();
        return alerts.empty() ? nullptr : alerts.front();
    }

    // The box on top, the one a user answers; null when that is no alert window.
    inline juce::AlertWindow* onTop()
    {
        return dynamic_cast<juce::AlertWindow*> (juce::ModalComponentManager::getInstance()->getModalComponent (0));
    }

    inline juce::StringArray buttonTexts (juce::AlertWindow& alert)
    {
        juce::StringArray texts;

        for (auto* child : alert.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                texts.add (button->getButtonText());

        return texts;
    }

    inline juce::TextButton* findButton (juce::AlertWindow& alert, const juce::String& text)
    {
        for (auto* child : alert.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == text)
                return button;

        return nullptr;
    }
}
