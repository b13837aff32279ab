/*
 * Implements the dialog interface with the toolkit's alert windows and file choosers, and keeps
 * the process-wide choice of which implementation answers. getCurrent returns the implementation
 * stored by setCurrent if there is one, and otherwise a single toolkit instance made on first use.
 */
#include "app/Dialogs.h"

namespace
{
    juce::MessageBoxIconType toolkitIcon (Dialogs::Icon icon)
    {
        switch (icon)
        {
            case Dialogs::Icon::warning:  return juce::MessageBoxIconType::WarningIcon;
            case Dialogs::Icon::question: return juce::MessageBoxIconType::QuestionIcon;
            // Info, and any value outside the three cases, falls through to the information icon.
            case Dialogs::Icon::info:     break;
        }

        return juce::MessageBoxIconType::InfoIcon;
    }

    Dialogs* installedDialogs = nullptr;   // message thread only
}

void JuceDialogs::showMessage (Icon icon, const juce::String& title, const juce::String& message,
                               const juce::String& buttonText)
{
    juce::AlertWindow::showMessageBox (toolkitIcon (icon), title, message, buttonText);
}

void JuceDialogs::showMessageAsync (Icon icon, const juce::String& title, const juce::String& message,
                                    const juce::String& buttonText)
{
    juce::AlertWindow::showMessageBoxAsync (toolkitIcon (icon), title, message, buttonText);
}

bool JuceDialogs::askOkCancel (Icon icon, const juce::String& title, const juce::String& message,
                               const juce::String& firstButtonText, const juce::String& secondButtonText)
{
    // With no associated component and no callback, the box runs modally and returns the choice
    // directly.
    return juce::AlertWindow::showOkCancelBox (toolkitIcon (icon), title, message,
                                               firstButtonText, secondButtonText, nullptr, nullptr);
}

juce::File JuceDialogs::browseForFileToOpen (const juce::String& title, const juce::File& startFolder,
                                             const juce::String& pattern)
{
    // The two flags ask for the native dialog and keep file packages closed instead of browsing
    // them as folders.
    juce::FileChooser chooser (title, startFolder, pattern, true, false);
    return chooser.browseForFileToOpen() ? chooser.getResult() : juce::File();
}

juce::File JuceDialogs::browseForFileToSave (const juce::String& title, const juce::File& startFolder,
                                             const juce::String& pattern, bool warnAboutOverwriting)
{
    juce::FileChooser chooser (title, startFolder, pattern, true, false);
    return chooser.browseForFileToSave (warnAboutOverwriting) ? chooser.getResult() : juce::File();
}

Dialogs& Dialogs::getCurrent()
{
    // Built on the first call and reused after that; an installed implementation takes precedence
    // over it without destroying it.
    static JuceDialogs juceDialogs;
    return installedDialogs != nullptr ? *installedDialogs : juceDialogs;
}

void Dialogs::setCurrent (Dialogs* dialogs)
{
    installedDialogs = dialogs;
}
