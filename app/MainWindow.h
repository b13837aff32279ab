#pragma once

#include "app/KORVENApplication.h"

// The editor's single window: fixed in size, centred, its content the
// MainContentComponent. Shown only once the first device scan has attached.
class KORVENApplication::MainWindow final : public juce::DocumentWindow
{
public:
    // The window's title is always " KORVEN Editor"; `name` is not used.
    explicit MainWindow (const juce::String& name);
    ~MainWindow() override;

    // Quits the program, not only the window.
    void closeButtonPressed() override;

    static constexpr const char* title = " KORVEN Editor";

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
