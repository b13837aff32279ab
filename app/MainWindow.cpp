#include "app/MainWindow.h"

#include "app/MainContentComponent.h"

#include <Artwork.h>

KORVENApplication::MainWindow::MainWindow (const juce::String&)
    : juce::DocumentWindow (title, juce::Colours::black, juce::DocumentWindow::allButtons, true)
{
    setIcon (juce::ImageCache::getFromMemory (Artwork::icon_png, Artwork::icon_pngSize));
    setTitleBarTextCentred (true);
    setUsingNativeTitleBar (true);

    // The content scans and attaches in its constructor; the window takes its size.
    setContentOwned (new MainContentComponent(), true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

KORVENApplication::MainWindow::~MainWindow() = default;

void KORVENApplication::MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
