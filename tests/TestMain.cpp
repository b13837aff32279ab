#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// The toolkit is set up once for the process; the test thread is its message thread.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juceSetUp;
    return RUN_ALL_TESTS();
}
