#pragma once

#include "tests/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Helpers for the shell's tests, which run on the message thread.
namespace shelltest
{
    using ::pumpUntil;

    inline void pump (int milliseconds = 50)   { pumpMessages (milliseconds); }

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
