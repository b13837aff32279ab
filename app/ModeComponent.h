#pragma once

#include "device/KORVEN.h"

#include <juce_gui_basics/juce_gui_basics.h>

// One model's editor, as the shell drives it.
class ModeComponent : public juce::Component
{
public:
    ModeComponent() = default;
    ~ModeComponent() override = default;

    // Attaches the controller, or works without one when both are null. Always true.
    virtual bool setDevice (const KORVEN::Ptr& inputDevice, const KORVEN::Ptr& outputDevice) = 0;

    // Hands the editor's layer image to every page.
    virtual void distributeData() = 0;
};
