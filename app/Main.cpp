#include <juce_gui_basics/juce_gui_basics.h>

// Placeholder entry point until the window arrives.
class KORVENApplication final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override    { return "KORVEN"; }
    const juce::String getApplicationVersion() override { return "1.1.0"; }
    void initialise (const juce::String&) override       { quit(); }
    void shutdown() override {}
};

START_JUCE_APPLICATION (KORVENApplication)
