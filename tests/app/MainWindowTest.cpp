/*
 * Checks the application's main window and the application object against a SimulatedMidiSystem.
 * The window is expected to use a fixed title whatever name it is given, to take its size from
 * contentBoundsForArea for its monitor, to sit centred on that monitor, and to appear on the X
 * desktop only after the first scan has attached and queried the device. The application tests
 * cover its name, version, multiple instances, and that initialise() and shutdown() create and
 * remove one top-level window. The last test runs the full application loop in a child process and
 * expects the close button to end it with exit code 0.
 */
#include "app/KORVENApplication.h"
#include "app/ContentBounds.h"
#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "tests/app/ObservedPortSystem.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/sim/SimulatedMidiSystem.h"
#include "tests/x11/DesktopStandIn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using shelltest::pump;

namespace
{
    // True if any component on the JUCE desktop is visible, which is the toolkit's own view of
    // whether a window shows.
    bool anyWindowShowing()
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (desktop.getComponent (i)->isVisible())
                return true;

        return false;
    }

    // Factory for JUCEApplicationBase::createInstance, so main() can build the application object.
    juce::JUCEApplicationBase* makeApplication()
    {
        return new KORVENApplication();
    }
}

TEST (MainWindow, OpensCentredWithTheContentsFixedSizeAndItsOwnTitle)
{
    SimulatedMidiSystem sim;
    KORVEN::takeReply();
    // Deliberately given another name, to show that the title is fixed by the window itself.
    KORVENApplication::MainWindow window ("another name");

    EXPECT_EQ (window.getName(), " KORVEN Editor");
    EXPECT_TRUE (window.isVisible());
    EXPECT_TRUE (window.isOnDesktop());
    EXPECT_TRUE (window.isUsingNativeTitleBar());
    EXPECT_FALSE (window.isResizable());
    EXPECT_EQ (window.findColour (juce::ResizableWindow::backgroundColourId), juce::Colours::black);

    const auto buttons = juce::ComponentPeer::windowHasMinimiseButton | juce::ComponentPeer::windowHasMaximiseButton
                           | juce::ComponentPeer::windowHasCloseButton;
    // Masks to the three buttons, so other style flags do not affect the check.
    EXPECT_EQ (window.getDesktopWindowStyleFlags() & buttons, buttons);

    auto* content = dynamic_cast<MainContentComponent*> (window.getContentComponent());
    ASSERT_NE (content, nullptr);

    const auto area = window.getParentMonitorArea();
    const auto expected = contentBoundsForArea (area.getWidth(), area.getHeight());
    EXPECT_EQ (content->getWidth(), expected.getWidth());
    EXPECT_EQ (content->getHeight(), expected.getHeight());
    EXPECT_EQ (window.getWidth(), content->getWidth());
    EXPECT_EQ (window.getHeight(), content->getHeight());
    // One pixel of slack, since centring an odd difference in size rounds.
    EXPECT_NEAR (window.getBounds().getCentreX(), area.getCentreX(), 1);
    EXPECT_NEAR (window.getBounds().getCentreY(), area.getCentreY(), 1);

    pump (100);
    shelltest::writeSnapshot (window, "window-no-controller");
}

TEST (MainWindow, AppearsOnceWithItsIconOnlyAfterTheFirstScanHasAttached)
{
    SimulatedMidiSystem sim;
    ObservedPortSystem observed (sim);
    DesktopStandIn desktop;
    ASSERT_TRUE (desktop.isConnected());
    KORVEN::takeReply();
    sim.addController (KorvenModel::duvent);

    // Asked from inside the scan and the attach: the toolkit's view and the X server's.
    int sent = 0, sentWhileShowing = 0, sentWhileMapped = 0;
    // Runs on each outgoing MIDI message and records whether any window was visible, to the
    // toolkit or to the X server, at that moment.
    observed.onSend = [&] (const juce::MidiMessage&)
    {
        ++sent;
        sentWhileShowing += anyWindowShowing() ? 1 : 0;
        sentWhileMapped += desktop.countMappedTopLevelWindows() > 0 ? 1 : 0;
    };

    {
        KORVENApplication::MainWindow window ("KORVEN");
        EXPECT_TRUE (window.isVisible());
        EXPECT_GE (sent, 3);   // the device info at attach, then the firmware minor and major numbers
        EXPECT_EQ (sentWhileShowing, 0);
        EXPECT_EQ (sentWhileMapped, 0);
        observed.onSend = nullptr;

        // One window reaches the desktop, and the native title bar gets the 34 x 27 icon from it.
        EXPECT_TRUE (shelltest::pumpUntil ([&] { return desktop.countMappedTopLevelWindows() == 1; }));
        // Reads the window's icon property as cardinals: width, height, then one value per pixel,
        // so 34 by 27 gives 2 + 918 = 920 values.
        const auto icon = desktop.cardinals ((unsigned long) (juce::pointer_sized_uint) window.getPeer()->getNativeHandle(),
                                             "_NET_WM_ICON");
        ASSERT_EQ (icon.size(), 2u + 34u * 27u);
        EXPECT_EQ (icon[0], 34);
        EXPECT_EQ (icon[1], 27);

        // Lets the chooser notifications attach twice more, then checks that they did not map a
        // second window.
        shelltest::pumpUntil ([&] { return sim.getNumOpenCalls (false) >= 3; });
        EXPECT_EQ (desktop.countMappedTopLevelWindows(), 1);
        shelltest::writeSnapshot (window, "window-duvent");
    }

    // Flushes messages queued by the destroyed window while the simulated system still exists.
    pump();
}

TEST (KORVENApplication, NamesItselfAndAllowsSeveralInstances)
{
    SimulatedMidiSystem sim;
    KORVEN::takeReply();

    {
        KORVENApplication app;
        EXPECT_EQ (app.getApplicationName(), "KORVEN");
        EXPECT_EQ (app.getApplicationVersion(), "1.1.0");
        EXPECT_TRUE (app.moreThanOneInstanceAllowed());

        app.initialise ({});
        EXPECT_EQ (juce::TopLevelWindow::getNumTopLevelWindows(), 1);
        EXPECT_EQ (juce::TopLevelWindow::getTopLevelWindow (0)->getName(), " KORVEN Editor");

        app.shutdown();
        EXPECT_EQ (juce::TopLevelWindow::getNumTopLevelWindows(), 0);
    }

    pump();
}

// The close button ends the whole program. Runs the real application loop, so
// it runs in a process of its own.
TEST (KORVENApplication, CloseButtonQuitsTheProgram)
{
    // The threadsafe style re-runs the test binary for the child, so the child starts without the
    // parent's threads.
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    const auto runApplicationAndPressClose = []
    {
        SimulatedMidiSystem sim;
        juce::JUCEApplicationBase::createInstance = &makeApplication;

        // Gives up when the window does not quit.
        std::thread watchdog ([] { std::this_thread::sleep_for (std::chrono::seconds (30)); std::_Exit (3); });
        watchdog.detach();

        // Fires once the message loop runs, and presses the close button of the first top-level
        // window.
        juce::Timer::callAfterDelay (200, []
        {
            if (auto* window = dynamic_cast<juce::DocumentWindow*> (juce::TopLevelWindow::getTopLevelWindow (0)))
                window->closeButtonPressed();
        });

        const char* argv[] = { "KORVEN" };
        const auto result = juce::JUCEApplicationBase::main (1, argv);

        // Printed to stderr, which EXPECT_EXIT matches against "windows left: 0".
        std::fprintf (stderr, "windows left: %d\n", juce::TopLevelWindow::getNumTopLevelWindows());
        std::exit (result);
    };

    EXPECT_EXIT (runApplicationAndPressClose(), ::testing::ExitedWithCode (0), "windows left: 0");
}
