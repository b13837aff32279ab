#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the desktop tells about the room for a window: the part of a display that
// its panels leave free, and the frame that its window manager puts around a window.
namespace NativeDesktop
{
    // The part of the display that windows may use. The toolkit reports the whole
    // display on X11, so the desktop's own work area narrows it there.
    juce::Rectangle<int> usableArea (const juce::Displays::Display& display);

    // Asks the window manager, while the window is still hidden, for the frame it will get.
    void requestFrameSize (juce::ComponentPeer& peer);

    // The frame around the window as far as the window manager has told it; none
    // when it has not (without a window manager there is none).
    juce::BorderSize<int> frameSize (juce::ComponentPeer& peer);
}
