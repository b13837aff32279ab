/*
 * Declares the application class, whose one window lives in mainWindow.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The application object: opens the one window and quits when it is closed.
class KORVENApplication final : public juce::JUCEApplication
{
public:
    // Only declared here, so the unique_ptr member needs the complete type where the destructor is
    // defined, in the source file.
    class MainWindow;

    KORVENApplication();
    ~KORVENApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

private:
    std::unique_ptr<MainWindow> mainWindow;

    JUCE_DECLARE_NON_COPYABLE (KORVENApplication)
};
