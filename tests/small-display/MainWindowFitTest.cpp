#include "app/MainWindow.h"
#include "device/KORVEN.h"
#include "tests/sim/SimulatedMidiSystem.h"
#include "tests/x11/DesktopStandIn.h"

#include <gtest/gtest.h>

// Runs on a display 768 pixels high.
TEST (MainWindowOnASmallDisplay, StaysInsideTheWorkAreaWithItsTitleBar)
{
    // A panel along the bottom, and a window manager that puts a title bar on the window.
    DesktopStandIn desktop;
    ASSERT_TRUE (desktop.isConnected());
    const juce::Rectangle<int> workArea (0, 0, 1366, 736);
    const juce::BorderSize<int> frame (30, 1, 1, 1);
    desktop.setWorkArea (workArea.getX(), workArea.getY(), workArea.getWidth(), workArea.getHeight());
    desktop.answerFrameRequests (frame.getLeft(), frame.getRight(), frame.getTop(), frame.getBottom());

    SimulatedMidiSystem sim;
    KORVEN::takeReply();
    KORVENApplication::MainWindow window ("KORVEN");

    EXPECT_TRUE (window.isVisible());
    EXPECT_TRUE (workArea.contains (frame.addedTo (window.getBounds()))) << window.getBounds().toString();

    // The table's width fits; the height is what the panel and the title bar leave.
    EXPECT_EQ (window.getWidth(), 980);
    EXPECT_EQ (window.getHeight(), workArea.getHeight() - frame.getTopAndBottom());
    ASSERT_NE (window.getContentComponent(), nullptr);
    EXPECT_EQ (window.getContentComponent()->getBounds(), window.getLocalBounds());
}
