#include "app/MainWindow.h"

#include "app/ContentBounds.h"
#include "app/MainContentComponent.h"
#include "app/NativeDesktop.h"

#include <Artwork.h>

KORVENApplication::MainWindow::MainWindow (const juce::String&)
    // Built off the desktop: switching a window on the desktop to the native title
    // bar brings it to the front, which shows it before the content exists.
    : juce::DocumentWindow (title, juce::Colours::black, juce::DocumentWindow::allButtons, false)
{
    const auto icon = juce::ImageCache::getFromMemory (Artwork::icon_png, Artwork::icon_pngSize);
    setIcon (icon);
    setTitleBarTextCentred (true);
    setUsingNativeTitleBar (true);

    // Hidden on the desktop: the window manager estimates the frame while the content scans.
    addToDesktop();
    NativeDesktop::requestFrameSize (*getPeer());

    // The content scans and attaches in its constructor; the window takes its size.
    setContentOwned (new MainContentComponent(), true);

    const auto& displays = juce::Desktop::getInstance().getDisplays();
    const auto area = displays.getPrimaryDisplay() != nullptr ? NativeDesktop::usableArea (*displays.getPrimaryDisplay())
                                                              : getParentMonitorArea();
    setBounds (windowBoundsInArea (area, NativeDesktop::frameSize (*getPeer()), getWidth(), getHeight()));

    // The toolkit's setIcon only serves its own title bar; the native one takes it from the peer.
    getPeer()->setIcon (icon);
    setVisible (true);
}

KORVENApplication::MainWindow::~MainWindow() = default;

void KORVENApplication::MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
