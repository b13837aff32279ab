#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <dlfcn.h>

// The toolkit is set up once for the process; the test thread is its message thread.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Behave as the application does: with a factory in place the toolkit installs
    // its own X error handler, which ignores the window manager's missing atoms
    // under Xvfb instead of ending the process.
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };

    // The toolkit loads the X libraries itself and unloads them at shutdown; what
    // they keep for the process's life could then no longer be told apart by the
    // leak checker (tests/lsan.supp). Keep them loaded.
    for (auto* library : { "libX11.so.6", "libXext.so.6", "libXcursor.so.1",
                           "libXinerama.so.1", "libXrender.so.1", "libXrandr.so.2" })
        dlopen (library, RTLD_NOW | RTLD_NODELETE);

    juce::ScopedJuceInitialiser_GUI juceSetUp;
    return RUN_ALL_TESTS();
}
