#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Every message box and file dialog of the editor goes through this interface, so
// that another implementation can answer them (the toolkit's is the default).
class Dialogs
{
public:
    enum class Icon { info, warning, question };

    virtual ~Dialogs() = default;

    // A notice that blocks until closed. An empty button text gives "OK".
    virtual void showMessage (Icon icon, const juce::String& title, const juce::String& message,
                              const juce::String& buttonText = {}) = 0;

    // A notice that returns at once.
    virtual void showMessageAsync (Icon icon, const juce::String& title, const juce::String& message,
                                   const juce::String& buttonText = {}) = 0;

    // A question that blocks until answered; true for the first button. Empty
    // button texts give "OK" and "Cancel".
    virtual bool askOkCancel (Icon icon, const juce::String& title, const juce::String& message,
                              const juce::String& firstButtonText = {},
                              const juce::String& secondButtonText = {}) = 0;

    // Native file dialogs that block until closed; a cancelled dialog gives juce::File().
    virtual juce::File browseForFileToOpen (const juce::String& title, const juce::File& startFolder,
                                            const juce::String& pattern) = 0;
    virtual juce::File browseForFileToSave (const juce::String& title, const juce::File& startFolder,
                                            const juce::String& pattern, bool warnAboutOverwriting) = 0;

    // The dialogs in use: the toolkit's unless others were installed.
    static Dialogs& getCurrent();

    // Installs other dialogs; null restores the toolkit's. The caller keeps ownership.
    static void setCurrent (Dialogs* dialogs);
};

// The toolkit's alert windows and file choosers.
class JuceDialogs final : public Dialogs
{
public:
    void showMessage (Icon, const juce::String&, const juce::String&, const juce::String&) override;
    void showMessageAsync (Icon, const juce::String&, const juce::String&, const juce::String&) override;
    bool askOkCancel (Icon, const juce::String&, const juce::String&,
                      const juce::String&, const juce::String&) override;
    juce::File browseForFileToOpen (const juce::String&, const juce::File&, const juce::String&) override;
    juce::File browseForFileToSave (const juce::String&, const juce::File&, const juce::String&, bool) override;
};
