/*
 * Supplies the JUCE application hooks: the name, the editor's version string as the application
 * version, the main window made in initialise and dropped on shutdown, and quitting on a system
 * request. A second instance starting is ignored, since several may run.
 */
#include "app/KORVENApplication.h"

#include "app/MainContentComponent.h"
#include "app/MainWindow.h"

KORVENApplication::KORVENApplication() = default;

KORVENApplication::~KORVENApplication()
{
    mainWindow = nullptr;
}

const juce::String KORVENApplication::getApplicationName()
{
    return "KORVEN";
}

const juce::String KORVENApplication::getApplicationVersion()
{
    return MainContentComponent::editorVersion;
}

bool KORVENApplication::moreThanOneInstanceAllowed()
{
    return true;
}

void KORVENApplication::initialise (const juce::String&)
{
    mainWindow = std::make_unique<MainWindow> (getApplicationName());
}

void KORVENApplication::shutdown()
{
    mainWindow = nullptr;
}

void KORVENApplication::anotherInstanceStarted (const juce::String&)
{
}

void KORVENApplication::systemRequestedQuit()
{
    quit();
}
