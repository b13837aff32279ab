#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Helpers for the shell's tests, which run on the message thread.
namespace shelltest
{
    // Runs the message loop until `done` holds or the time is up; the result of `done`.
    inline bool pumpUntil (const std::function<bool()>& done, int timeoutMs = 10000)
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (! done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        }

        return true;
    }

    // Lets everything queued so far (and what it queues in turn) run.
    inline void pump (int milliseconds = 50)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // The direct child with that component name, as type T; null when there is none.
    template <typename T = juce::Label>
    T* findChild (juce::Component& parent, const juce::String& name)
    {
        for (auto* child : parent.getChildren())
            if (child->getName() == name)
                return dynamic_cast<T*> (child);

        return nullptr;
    }

    // Writes a picture of the component next to the test executable, for review by eye.
    inline void writeSnapshot (juce::Component& component, const juce::String& name)
    {
        const auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                .getParentDirectory().getChildFile ("snapshots");
        folder.createDirectory();

        const auto file = folder.getChildFile (name + ".png");
        file.deleteFile();

        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (component.createComponentSnapshot (component.getLocalBounds()), out);
    }
}
